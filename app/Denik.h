// The diary window TFDenik: the trip list with its file, trip and export commands, and below it
// the selected trip's detail with the profile, itinerary and statistics of its stored route.
#pragma once
#include <QDialog>
#include <QImage>
#include <filesystem>
#include <memory>
#include <string>

#include "model/NazvyKonstant.h"

class QAction;
class QFileDialog;
class QLabel;
class QMenu;
class QMenuBar;
class QProgressBar;
class QScrollArea;
class QSplitter;
class QTabBar;
class QToolBar;
class QWidget;
class TDenik;
class TOblast;
class TPrubeh;
class TSeznamObrazku;
class TSeznamRadku;
class TStat;
class TTrasa;
class TVylet;

class TFDenik : public QDialog {
    Q_OBJECT
public:
    explicit TFDenik(QWidget* parent = nullptr);
    ~TFDenik() override;

    // Opens the diary file first when the diary is empty and has a name; with `soubor` a new
    // trip of that route or GPS file is offered first (cancelled: false, the window not shown).
    // True when the user left with "Otevřít trasu": SouborVyletu is then the trip's file.
    bool Zobraz(TStat* stat, const TSeznamObrazku* obrazkyItinerare, const TNazvyKonstant& nazvy,
                const std::filesystem::path& soubor);
    bool PridejVylet(const std::filesystem::path& soubor);
    void UpravVylet();
    void SmazVylet();
    void OtevriSoubor();
    bool UlozJako();
    bool ZeptejSeNaUlozeni();

    void MNovyClick();
    void MOtevrit();
    void BUlozitClick();
    void MExportCSVClick();
    void MPridatViceClick();
    void MSouhrnClick();
    // The diary's web site through the web page export dialog in diary mode.
    void MExportHtmlClick();
    void MNastaveniClick();
    void MUpravitClick();
    void MOtevritTrasuClick();
    void LVVyletyColumnClick(int sloupec);

    // The trip detail. `odEditoru` says the trip editor just confirmed the row.
    void LVVyletySelectItem(bool odEditoru = false);
    // Takes the trip's stored route out of the working archive and shows it.
    void NactiTrasuVyletu(TVylet* vylet, bool nacistOblasti, TPrubeh* prubeh);
    void VymazDetail();
    void VykresliProfil(int podil, TPrubeh* prubeh);
    void ZmensiMeritko();
    void ZvetsiMeritko();
    // The wheel over the window: true when it zoomed (the event is then handled).
    bool FormMouseWheel(int delta);
    void TSTrasaChange(int tab);
    void SOddelovacMoved();

    // The window's text of a diary's caption: NazevOkna, and " : " with the file name.
    void NastavTitulek(bool sNazvem);
    // Whether the diary has changes not saved (the save button is enabled).
    bool Zmenen() const;
    // The trip of a row in the list's current order; null outside it.
    TVylet* VyletRadku(int radek) const;
    int VybranyRadek() const;
    // The column widths of the trip list, 0 for a hidden column.
    int SirkaSloupce(int sloupec) const;
    void NastavSirkuSloupce(int sloupec, int sirka);

    TStat* Stat = nullptr;
    const TSeznamObrazku* ObrazkyItinerare = nullptr;
    TNazvyKonstant Nazvy;
    std::unique_ptr<TDenik> Denik;
    std::filesystem::path NazevDeniku; // empty for a diary never saved
    std::filesystem::path SouborNovehoVyletu;
    int RaditSloupec = 0;
    bool RaditVzestupne = true;
    bool OtevritTrasu = false;
    std::string NazevOkna; // windows-1250
    std::string AdresarOtevreni;
    std::string AdresarUlozeni;

    // The current trip and what was loaded for it.
    TVylet* Vylet = nullptr;
    std::unique_ptr<TOblast> Oblast;
    std::unique_ptr<TTrasa> Trasa;
    std::filesystem::path SouborVyletu;
    bool MysNadProfilem = false;
    QImage Profil; // the profile as last drawn

    QMenuBar* MainMenu1;
    QToolBar* ToolBar1;
    QAction *BNovy, *BOtevrit, *BUlozit, *BExportOnLine, *BPridat, *BPridatVice, *BUpravit, *BSmazat,
        *BOtevritTrasu, *BStatistika, *BNastaveni;
    QAction *MNovy, *Otevt1, *MUlozit, *MUlozitJako, *MExportHtml, *MExportCSV, *MExportOnLine, *MZavrit;
    QMenu *MExport, *MImport;
    QAction *MStatistika, *MSouhrn, *MNastaveni, *MOnLineDenik;
    QAction *MPridat, *MPridatVice, *MUpravit, *MSmazat, *MOtevritTrasu;
    QMenu* PopUpVylet;
    QAction *MUpravit2, *MSmazat2, *MOtevritTrasu2;
    TSeznamRadku* LVVylety;
    QWidget* PVylet;
    QLabel *LNazev2, *LNazev, *LDatum2, *LDatum, *LPocasi2, *LPocasi, *LKolo2, *LKolo, *LPopis2, *LPopis;
    QSplitter* SOddelovac;
    QWidget* PDolni;
    QTabBar* TSTrasa;
    QScrollArea* SBProfil;
    QLabel* IProfil;
    TSeznamRadku* LVItinerar;
    TSeznamRadku* LVStatistika;
    QProgressBar* Progress;

    int VyskaProfilu = 180;

public slots:
    void reject() override;

protected:
    bool eventFilter(QObject* o, QEvent* e) override;
    void showEvent(QShowEvent* e) override;

private:
    void zapomenVylet();
    void naplnSeznam(TVylet* vybrat);
    void zmeneno();
    void ukazPopisky(bool ukazat);
    void nastavPrikazyTrasy(bool povolit);
    std::filesystem::path slozkaMap() const;
    void novyDenik();
    bool ulozDo(const std::filesystem::path& soubor);
    // The file dialog starts in the diary's folder when it exists, else in `jinak`.
    void nastavSlozku(QFileDialog& d, const std::string& jinak) const;

    bool menim_ = false; // code changes the rows: the selection handler does nothing
    bool zobrazeno_ = false; // the window is being shown by Zobraz
    bool splitterPriznak_ = false;
    bool vyskaProfiluPouzita_ = false;
};

extern TFDenik* FDenik;

// The detail's date text: d.m.yyyy, and ", h:nn - h:nn" when a time was recorded.
std::string TextDataVyletu(const TVylet& v);
// The detail's weather text: the weather name, ", " and the wind name, each only above 0.
std::string TextPocasiVyletu(const TVylet& v, const TNazvyKonstant& nazvy);
