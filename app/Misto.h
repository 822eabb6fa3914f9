// TFMisto, the place dialog: shows one place of an area and, in editing mode, creates or changes
// it (mode 0 new, 1 change, 2 view). While open it writes its controls into the place itself; OK
// completes the place and writes one journal line, cancel puts a changed place back.
#pragma once
#include <QDialog>
#include <QUrl>
#include <functional>
#include <memory>
#include <string>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class QSpinBox;
class QTabWidget;
class QTextBrowser;
class QTreeWidget;
class QWidget;
class TNazvyKonstant;
class TOblast;
class TSeznamObrazku;
class TStat;
class TMapa;
class TSvy;
class TUzel;
class QTimer;

class TFMisto : public QDialog {
    Q_OBJECT
public:
    explicit TFMisto(QWidget* parent = nullptr);
    ~TFMisto() override;

    QLabel* LID;
    QLineEdit* EID;
    QPushButton* BMinID;
    QPushButton* BMaxID;
    QLabel* LNazev;
    QLineEdit* ENazev;
    QLabel* LDruhMista;
    QComboBox* CTyp;
    QLabel* LVyska;
    QLabel* LCislo;
    QLineEdit* EVyska;
    QLabel* LSirka;
    QLineEdit* ESirka;
    QLabel* LDelka;
    QLineEdit* EDelka;
    QLabel* LPoznamka;
    QPlainTextEdit* MPoznamka;
    QTabWidget* PCData;
    QWidget* TSFotka;
    QWidget* TSText;
    QWidget* TSMapa;
    QWidget* PFotka;
    QLabel* IFoto;
    QLineEdit* ENazevFotky;
    QLabel* LPoznFotky;
    QLabel* LFotkaNebudeZobrazena;
    QPushButton* BFotkaPred;
    QPushButton* BFotkaZa;
    QPushButton* BPridejFotku;
    QPushButton* BSmazFotku;
    QWidget* PText;
    QPlainTextEdit* MText;
    QTextBrowser* RtfText;
    QLineEdit* ENazevTextu;
    QLabel* LPoznTextu;
    QLabel* LTextNebudeZobrazen;
    QPushButton* BTextPred;
    QPushButton* BTextZa;
    QPushButton* BPridejText;
    QPushButton* BSmazText;
    QLabel* LDulezitost;
    QSpinBox* SEDulezitost;
    QLabel* LNejdulezitejsi;
    QCheckBox* CBZobrazovatVysku;
    QGroupBox* GBSvy;
    QTreeWidget* LVSvy;
    QPushButton* BPridejSev;
    QPushButton* BUpravSev;
    QPushButton* BOdstranSev;
    QLabel* IMapa; // the preview map of the tab "Mapa"
    QTimer* TPreview;
    QTimer* THledani; // clears the typed prefix of the kind list
    QLabel* LCyklisteVitani;
    QLineEdit* ECyklisteVitani;
    QPushButton* BImportujPrvni;
    QPushButton* BImportujPosledni;
    QPushButton* BOK;
    QPushButton* BStorno;
    QProgressBar* Progress;

    // Shows the place modally in mode 0 (new: it gets the next free ID), 1 (change) or 2 (view).
    // True when OK closed it; in modes 0 and 1 the place is then complete and journalled.
    bool Zobraz(int rezim, TOblast* oblast, TUzel* misto, TStat* stat, const TNazvyKonstant* nazvy,
                const TSeznamObrazku* obrazky = nullptr);
    // Fills the dialog as Zobraz does without showing it; Dokonci ends it as closing does.
    void Priprav(int rezim, TOblast* oblast, TUzel* misto, TStat* stat, const TNazvyKonstant* nazvy,
                 const TSeznamObrazku* obrazky = nullptr);
    bool Dokonci(bool ok);

    void BOKClick();
    void BStornoClick();
    void BPridejSevClick();
    void BUpravSevClick();
    void BOdstranSevClick();
    void BMinIDClick();
    void BMaxIDClick();
    void CTypChange(int druh);
    void BFotkaPredClick();
    void BFotkaZaClick();
    void BPridejFotkuClick();
    void BSmazFotkuClick();
    void BTextPredClick();
    void BTextZaClick();
    void BPridejTextClick();
    void BSmazTextClick();
    // The web page of the certification scheme for the place's field 14 (OdkazCertifikace).
    void LCyklisteVitaniClick();

    // The file a position is imported from; the open dialog's choice unless a test puts its own in.
    std::function<QString()> VyberSoubor;
    // Position (and height) from the first or the last point of a GPS file.
    void BImportujPrvniClick(bool prvni);

    // How a web page is opened (the desktop's browser; tests put their own in).
    std::function<void(const QUrl&)> OtevriAdresu;

    // Draws the preview map (only while the tab "Mapa" is shown); true when it drew.
    bool VykresliNahled();
    // The view of the preview, null before the first opening.
    const TMapa* Nahled() const { return mapa_.get(); }

    int Rezim() const { return rezim_; }
    int IndexFotky() const { return fotka_; }
    int IndexTextu() const { return text_; }

protected:
    void resizeEvent(QResizeEvent* e) override;
    // Typing in the kind list chooses the first kind whose name begins with what was typed.
    bool eventFilter(QObject* objekt, QEvent* udalost) override;

private:
    void zobrazFotku();
    void zobrazText();
    void obnovZalozky();
    void tlacitkaFotek();
    void tlacitkaTextu();
    void chybaOk(std::string_view id);
    void naplnSvy();

    TOblast* oblast_ = nullptr;
    TUzel* misto_ = nullptr;
    const TNazvyKonstant* nazvy_ = nullptr;
    TStat* stat_ = nullptr;
    int rezim_ = 0;
    std::unique_ptr<TUzel> kopie_;
    std::unique_ptr<TSvy> svy_;
    std::unique_ptr<TMapa> mapa_;
    const TSeznamObrazku* obrazky_ = nullptr;
    int fotka_ = 0;
    int text_ = 0;
    bool plneni_ = false;
    bool vysledek_ = false;
    QString hledani_;
};

extern TFMisto* FMisto;
