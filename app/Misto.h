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
class TSvy;
class TUzel;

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
    QLabel* LCyklisteVitani;
    QLineEdit* ECyklisteVitani;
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

    // How a web page is opened (the desktop's browser; tests put their own in).
    std::function<void(const QUrl&)> OtevriAdresu;

    int Rezim() const { return rezim_; }
    int IndexFotky() const { return fotka_; }
    int IndexTextu() const { return text_; }

private:
    void zobrazFotku();
    void zobrazText();
    void obnovZalozky();
    void tlacitkaFotek();
    void tlacitkaTextu();
    void chybaOk(std::string_view id);

    TOblast* oblast_ = nullptr;
    TUzel* misto_ = nullptr;
    const TNazvyKonstant* nazvy_ = nullptr;
    int rezim_ = 0;
    std::unique_ptr<TUzel> kopie_;
    std::unique_ptr<TSvy> svy_;
    int fotka_ = 0;
    int text_ = 0;
    bool plneni_ = false;
    bool vysledek_ = false;
};

extern TFMisto* FMisto;
