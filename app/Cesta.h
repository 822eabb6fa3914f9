// TFCesta, the path dialog: a new path, a change of an existing one or only a look at it. Every
// control writes into the path at once (the end places are relinked at once), so the previews
// and the area show the current state; Cancel puts back what was there, OK checks the path and
// writes one journal line. The right half holds the shape and profile lists with their imports
// and the map and profile previews.
#pragma once
#include <QDialog>
#include <functional>
#include <memory>
#include <string>

class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPainter;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class QScrollBar;
class QSpinBox;
class QTabWidget;
class QTimer;
class QToolButton;
class QTreeWidget;
class QTreeWidgetItem;
class THrana;
class TMapa;
class TNazvyKonstant;
class TObrazek;
class TOblast;
class TProfil;
class TRetezec;
class TPrubeh;
class TStat;
class TTrasa;
class TUpravaCesty;
class TUzel;
struct TSluzbaVysek;

class TFCesta : public QDialog {
    Q_OBJECT
public:
    explicit TFCesta(QWidget* parent = nullptr);
    ~TFCesta() override;

    QLineEdit* EID;
    QPushButton* BMinID;
    QPushButton* BMaxID;
    QToolButton* BOtocMista;
    QComboBox* CUzel1;
    QComboBox* CUzel2;
    QLineEdit* EDelka;
    QComboBox* CTyp;
    QListWidget* LVZnaceniPesi;
    QListWidget* LVZnaceniSport;
    QLabel* LCasTam;
    QLineEdit* ECasTam;
    QLabel* LCasZpet;
    QLineEdit* ECasZpet;
    QLineEdit* ECislaTras;
    QLineEdit* ENazev;
    QComboBox* CSpecialniCesta;
    QPlainTextEdit* MPoznamka;
    QPushButton* BOK;
    QPushButton* BStorno;

    QTabWidget* PCData;
    QWidget* TSTvar;
    QWidget* TSProfil;
    TObrazek* IMapa;
    QScrollBar* SBHoriz;
    QScrollBar* SBVert;
    QTreeWidget* LVTvar;
    QWidget* PTvarOvladani;
    QToolButton* BTvarPred;
    QToolButton* BTvarZa;
    QPushButton* BTvarPridej;
    QPushButton* BTvarUprav;
    QPushButton* BTvarOdstran;
    QPushButton* BTvarImport;
    QToolButton* BTvarOtoc;
    TObrazek* IProfil;
    QTreeWidget* LVProfil;
    QWidget* PProfilOvladani;
    QToolButton* BProfilPred;
    QToolButton* BProfilZa;
    QPushButton* BProfilPridej;
    QPushButton* BProfilUprav;
    QPushButton* BProfilOdstran;
    QPushButton* BImportSrtm;
    QWidget* PImport;
    QPushButton* BImportVseho;
    QSpinBox* SEKoeficientDelky;
    QPushButton* BOtocVse;
    QProgressBar* Progress;
    QTimer* THledani;
    QTimer* TPreview;

    TOblast* Oblast = nullptr;
    TStat* Stat = nullptr;
    THrana* Hrana = nullptr;
    int Rezim = 0; // 0 new, 1 change, 2 view
    bool Vysledek = false;
    bool Plneni = true;
    bool CekaNahled = false;
    QString HledanyText;
    // The open dialog's folder (UTF-8), kept in section FCesta.
    std::string AdresarOtevreni;
    // The file the imports read; the open dialog asks when it is empty. Tests set it.
    std::function<QString(const QString& filtr)> VyberSouboru;
    // The elevation service of "Import SRTM", read from the settings at each use; tests put
    // their own here.
    std::function<TSluzbaVysek()> SluzbaVysek;

    // Shows the dialog modally; true when OK was accepted (the journal line written in modes 0
    // and 1). On false a changed path has been restored and a new one unlinked from its ends.
    bool Zobraz(int rezim, TOblast* oblast, TStat* stat, THrana* hrana, const TNazvyKonstant* nazvy);
    // Zobraz's steps before the modal run, and those after it.
    void Otevri(int rezim, TOblast* oblast, TStat* stat, THrana* hrana, const TNazvyKonstant* nazvy);
    bool Dokonci();

    TTrasa* Trasa() const { return trasa_.get(); }
    TMapa* Mapa() const { return mapa_.get(); }
    TProfil* Profil() const { return profil_.get(); }

    void FormShow();
    void BOKClick();
    void BStornoClick();
    void EIDChange();
    void BMinIDClick();
    void BMaxIDClick();
    void CUzelSelect(int konec);
    void BOtocMistaClick();
    void EDelkaChange();
    void CTypSelect();
    void CSpecialniCestaSelect();
    void LVZnaceniChange(int typ);
    void ECasChange(bool tam);
    void ECislaTrasChange();
    void ENazevChange();
    void MPoznamkaChange();
    void THledaniTimer();
    void TPreviewTimer();
    void PCDataChange();
    // Type-ahead of a chooser: the character joins the prefix and the first matching item is chosen.
    void CTypKeyPress(QComboBox* sender, QChar znak);

    void BTvarPridejClick();
    void BTvarUpravClick();
    void BTvarOdstranClick();
    void BProfilPridejClick();
    void BProfilUpravClick();
    void BProfilOdstranClick();
    void BPredClick(QTreeWidget* seznam);
    void BZaClick(QTreeWidget* seznam);
    void BTvarOtocClick();
    void BOtocVseClick();
    void BTvarImportClick();
    void BImportVsehoClick();
    void BImportSrtmClick();

    void NactiTvar(bool prekreslit);
    void NactiProfil();
    void OtocTvar();
    void OtocProfil();
    // Moves the first selected row of the list to row t (the drop of a row onto row t).
    void PresunRadek(QTreeWidget* seznam, int t);

    void ObnovNahled();
    void Prekresli();
    // A double click on the map preview at (x, y): a shape point inserted at the nearest segment.
    void VlozBodTvaru(int x, int y);
    // A double click on the profile preview at (x, y): a profile point inserted by its distance.
    void VlozBodProfilu(int x, int y);
    // A marker of the profile dragged to (x, y) and released: the selected row moves when the
    // distance stays strictly between its neighbours'.
    void PresunBodProfilu(int x, int y);

protected:
    bool eventFilter(QObject* o, QEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

private:
    void naplnUzly(QComboBox* c, TUzel* konec);
    void naplnZnaceni();
    void naplnRadky();
    void zobrazDelku();
    void zobrazCasy();
    bool lzeZobrazit() const;
    void vytvorTrasu();
    void vytvorMapu();
    void vytvorProfil();
    void kresliMapu();
    void kresliProfil();
    void filtrujText(QLineEdit* e);
    // A text edit's value stored into the path's field, what would cut its record left out.
    void ulozText(QLineEdit* e, TRetezec& pole);
    void importuj(bool sProfilem);
    // Shows the message of section FCesta; the question's answer index.
    int zprava(const char* id, int ikona, int sada, const std::string& nahrada = {});

    const TNazvyKonstant* nazvy_ = nullptr;
    std::unique_ptr<TUpravaCesty> uprava_;
    std::unique_ptr<TTrasa> trasa_;
    std::unique_ptr<TMapa> mapa_;
    std::unique_ptr<TProfil> profil_;
    std::unique_ptr<TPrubeh> prubeh_;
    // Open on the map picture for as long as the map view is bound to it.
    std::unique_ptr<QPainter> platnoMapy_;
    bool dvojKlik_ = false;
    bool tazeniZnacky_ = false;
};

extern TFCesta* FCesta;
