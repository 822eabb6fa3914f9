// TFMisto, the place dialog: shows one place of an area and, in editing mode, creates or changes
// it (mode 0 new, 1 change, 2 view). While open it writes its controls into the place itself; OK
// completes the place and writes one journal line, cancel puts a changed place back.
#pragma once
#include <QDialog>
#include <QImage>
#include <QPoint>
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
class QScrollBar;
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
class TObrazek;
class TPosuvnikOkna;
class TPrubehOkna;
struct TSluzbaVysek;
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
    // The position in four notations ("Des.", "Min.", "Vt.", "Vše"), one panel shown at a time;
    // ESirka and EDelka always hold what OK checks, every other notation writes into them.
    QLabel* LZapis;
    QComboBox* CZapis;
    QWidget* PDesetiny;
    QLabel* LSirka;
    QLineEdit* ESirka;
    QLabel* LDelka;
    QLineEdit* EDelka;
    QWidget* PMinuty;
    QLineEdit* ESirka5;
    QLineEdit* ESirka6;
    QComboBox* CSirka7;
    QLineEdit* EDelka5;
    QLineEdit* EDelka6;
    QComboBox* CDelka7;
    QWidget* PVteriny;
    QLineEdit* ESirka1;
    QLineEdit* ESirka2;
    QLineEdit* ESirka3;
    QComboBox* CSirka4;
    QLineEdit* EDelka1;
    QLineEdit* EDelka2;
    QLineEdit* EDelka3;
    QComboBox* CDelka4;
    QWidget* PVse;
    QLabel* LVse;
    QLineEdit* EVse;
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
    TObrazek* IMapa; // the preview map of the tab "Mapa"
    QScrollBar* SBHoriz;
    QScrollBar* SBVert;
    QTimer* TPreview;
    QTimer* THledani; // clears the typed prefix of the kind list
    QLabel* LCyklisteVitani;
    QLineEdit* ECyklisteVitani;
    QPushButton* BImportujPrvni;
    QPushButton* BImportujPosledni;
    QPushButton* BImportSRTM;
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

    // The folder the import's open dialog starts in (UTF-8), kept with the window's settings.
    std::string AdresarOtevreni;

    // The elevation service asked by "Import SRTM" (the settings' one; tests put their own in).
    std::function<TSluzbaVysek()> SluzbaVysek;
    // The place's height from the elevation service; a failed lookup is reported and leaves the
    // height as it was.
    void BImportSRTMClick();

    // Shows the panel of the chosen notation, filled from the decimal edits.
    void CZapisChange();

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
    // The mouse wheel turns the importance while it has the focus, and zooms the preview while
    // the mouse is over it.
    void wheelEvent(QWheelEvent* e) override;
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
    void ukazPanel();
    void naplnPanel();
    void panelZmenen(bool sirka, bool vteriny);
    void EVseChange();
    void neniCislo(QWidget* pole, const QString& text);
    void kresliNahled();
    bool mysNahledu(QEvent* udalost);
    void krouzek(QPoint bod);
    bool zoomNahledu(QPoint bod, int delta);
    bool dulezitostKoleckem(int delta);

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
    std::unique_ptr<TPosuvnikOkna> posuvnikX_, posuvnikY_;
    std::unique_ptr<TPrubehOkna> prubeh_;
    // The preview's mouse: press and last points, panning or dragging the place, over it.
    QPoint stisk_, posledni_;
    bool posouvani_ = false;
    bool tazeni_ = false;
    bool nadNahledem_ = false;
    QImage podTazenim_; // the frame under the dragged circle
};

extern TFMisto* FMisto;
