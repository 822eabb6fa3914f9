// The main window TForm1: the objects it owns, its controls, the view refresh and the routes in it.
#pragma once
#include <QImage>
#include <QMainWindow>
#include <QTimer>
#include <QWidget>
#include <array>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "editing/Kresleni.h"
#include "editing/Prikazy.h"
#include "model/NazvyKonstant.h"

struct TProstrediGps;
struct TParametryExportuHtml;
struct TParametryExportu;
struct TSloupecItinerare;

class QAction;
class QUrl;
class QActionGroup;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QProgressBar;
class QPushButton;
class QScrollBar;
class QSplitter;
class QTabBar;
class QToolBar;
class QToolButton;

class TMapa;
class TOblast;
class TProfil;
class TStat;
class TEntita;
class TTrasa;
class TWpt;
class TTrack;
class TVektorUzlu;
class TVektorHran;
class TVektorEntit;
class THlavicky;
class TSeznamRadku;
class TPrubeh;
class TObrazek;
class TKolecko;
class THrana;
class TUzel;
class TZakladniInfo;
class TEntita;
class TFRozdeleni;

// Program name and version as the caption starts.
inline constexpr const char* TitulekProgramu = "Sordana 2.52";

// The scroll codes of a scroll bar's handler: only the last one, the end of a scroll, redraws.
enum TKodPosuvu {
    PosunRadekNahoru = 0,
    PosunRadekDolu = 1,
    PosunStranuNahoru = 2,
    PosunStranuDolu = 3,
    PosunNaPozici = 4,
    PosunTazeni = 5,
    PosunNaZacatek = 6,
    PosunNaKonec = 7,
    KonecPosuvu = 8,
};

// A widget that shows a picture it holds (the map's and the profile's bitmaps).
class TObrazek : public QWidget {
    Q_OBJECT
public:
    explicit TObrazek(QWidget* parent = nullptr);
    QImage Bitmapa;
    // Where the bitmap is drawn: moved while the map is dragged, so no frame is drawn until the
    // button is released.
    QPoint Posun;
    // Gives the bitmap a size in widget pixels (device pixels by the screen's ratio), white.
    void NastavVelikostBitmapy(int sirka, int vyska);

protected:
    void paintEvent(QPaintEvent*) override;
};

// A filled circle laid over a picture (the position dots of the map and the profile).
class TKolecko : public QWidget {
    Q_OBJECT
public:
    TKolecko(int prumer, QWidget* parent = nullptr);
    QColor Vypln = Qt::red;
    QColor Obrys = Qt::red;

protected:
    void paintEvent(QPaintEvent*) override;
};

// A flag that tells its owner each time it changes, so what shows it follows whoever sets it.
class TPriznakZmeny {
public:
    explicit TPriznakZmeny(std::function<void()> poZmene) : poZmene_(std::move(poZmene)) {}
    TPriznakZmeny(const TPriznakZmeny&) = delete;
    TPriznakZmeny& operator=(const TPriznakZmeny&) = delete;
    TPriznakZmeny& operator=(bool hodnota)
    {
        if (hodnota != hodnota_) {
            hodnota_ = hodnota;
            if (poZmene_)
                poZmene_();
        }
        return *this;
    }
    operator bool() const { return hodnota_; }

private:
    bool hodnota_ = false;
    std::function<void()> poZmene_;
};

class TForm1 : public QMainWindow {
    Q_OBJECT
public:
    explicit TForm1(QWidget* parent = nullptr);
    ~TForm1() override;

    // Owned state.
    TStat* Stat = nullptr;
    TOblast* Oblast = nullptr;
    TMapa* Mapa = nullptr;
    TProfil* Profil = nullptr;
    TTrasa* Trasa = nullptr;
    TVektorUzlu* MistaVOkoli = nullptr;
    TVektorHran* CestyVOkoli = nullptr;
    TVektorEntit* ObjektyVOkoli = nullptr;
    THlavicky* OblastiVBode = nullptr;
    // The route has changes that were not saved; the caption carries a mark meanwhile.
    TPriznakZmeny TrasaZmenena{[this] { oznacTitulek(); }};
    bool TrasaMapy = false;
    bool SpojeneOblasti = false;
    bool PopUpZobrazeno = false;
    bool PrvniZobrazeni = true;
    std::string SouborTrasy; // UTF-8 path, empty when none
    TNazvyKonstant Nazvy;

    // One of the main window's fifteen message texts (windows-1250): the loaded language's, or
    // the built-in Czech text before the first load.
    static std::string Zpravy(const char* klic);

    // Controls: the tool bar panel and its buttons.
    QToolBar* PHorni;
    QToolButton* BOtevritOblast;
    QToolButton* BUlozitOblast;
    QToolButton* BNovaTrasa;
    QToolButton* BOtevritReg;
    QToolButton* BUlozitTrasu;
    QToolButton* BOtocitTrasu;
    QToolButton* BUzavritTrasu;
    QToolButton* BStejnouCestouZpet;
    QToolButton* BPriblizitMapu;
    QToolButton* BOddalitMapu;
    QToolButton* BCelaMapa;
    QToolButton* BZoomTrasa;
    QComboBox* CMeritkoMapy;
    QToolButton* BZoomProfilu;
    QToolButton* BPriblizitProfil;
    QToolButton* BOddalitProfil;
    QComboBox* CMeritkoProfilu;
    QToolButton* BGps;
    QToolButton* BGeocaching;
    QToolButton* BDenik;
    QToolButton* BPravitko;
    QToolButton* BAdministrace;
    QToolButton* BZpet;
    QToolButton* BVpred;
    QToolButton* BNapoveda;

    // The map panel.
    QSplitter* SPravy;
    QSplitter* SDolni;
    QWidget* PMapa;
    TObrazek* IMapa;
    QWidget* PBMapa;
    TKolecko* PuntikMapa;
    QScrollBar* SBMapaHoriz;
    QScrollBar* SBMapaVert;

    // The side panel.
    QWidget* PLevy;
    QGroupBox* GBMista;
    QLabel* LHledat;
    QLineEdit* EMisto;
    QPushButton* BZobrazInfo;
    QPushButton* BPridejMisto;
    QPushButton* BMapa;
    TSeznamRadku* LVMista;
    QGroupBox* GBTrasa;
    QPushButton* BNajdiTrasu;
    QPushButton* BNastaveni2;
    QToolButton* BPruchoziPred;
    QToolButton* BPruchoziZa;
    QToolButton* BPruchoziSmaz;
    TSeznamRadku* LVPruchoziMista;
    QWidget* PZakazanaMista;
    QLabel* LZakazanaMista;
    TSeznamRadku* LVZakazanaMista;
    QWidget* PPartner; // the partner strip: its label and logo
    QLabel* LPartner;
    QLabel* IPartner;
    QProgressBar* Progress;

    // The route panel.
    QWidget* PTrasa;
    QTabBar* TSTrasa;
    QWidget* PProfil;
    QWidget* Panel3;
    TObrazek* IMeritkoY;
    TObrazek* IProfil;
    TKolecko* PuntikProfil;
    QScrollBar* SBProfilHoriz;
    QScrollBar* SBProfilVert;
    TSeznamRadku* LVItinerar;
    TSeznamRadku* LVStatistika;

    QTimer* TZoomMapa;
    QTimer* TUvod;
    // One-shot, 300 ms after one passing place was selected: shows both position dots.
    QTimer* TPuntik;
    void TPuntikTimer();

    // Menus.
    QMenu* MMapa;
    QAction* MOtevritOblast;
    QAction* MUlozitOblast;
    QAction* MPripojitOblast;
    QAction* MOdpojitOblast;
    QAction* MNacistUpravy;
    QMenu* MStrankaOblasti;
    QAction* MKonec;
    QMenu* MTrasa;
    QAction* MNovaTrasa;
    QMenu* MOtevritTrasu;
    QAction* MOtevritReg;
    QAction* MOtevritSoub;
    QAction* GPSsoubory1;
    QAction* MUlozitTrasu;
    QMenu* MUlozitTrasuJako;
    QAction* MUlozitReg;
    QAction* MUlozitSoub;
    QAction* MExportObrazku;
    QAction* MExportOzi;
    QAction* MExportCSV;
    QAction* MExportHtml;
    QAction* MHromadnyExport;
    QAction* MOdeslatTrasu;
    QAction* MTrasaDoDeniku;
    QMenu* MTisk;
    QAction* MTiskMapy;
    QAction* MTiskVyskovehoProfilu;
    QAction* MTiskStatistiky;
    QAction* MTiskItinerare;
    QAction* MOtocitTrasu;
    QAction* MUzavritTrasu;
    QAction* MStejnouCestouZpet;
    QAction* MVlastnostiCest;
    QAction* MVlastnostiTrasy;
    QMenu* MZobrazeni;
    QMenu* MMnozstviCest;
    std::array<QAction*, 5> MDetail{}; // MMaloCest .. MHodneCest, Mapa/Detail 1..5
    QAction* MNepojmenovane;
    QAction* MAutoNazev;
    QAction* MVysvtlivky;
    QMenu* MUpravy;
    QAction* MRezimUprav;
    QAction* MZobrazovatOznaceni;
    QAction* MExportMistDoWPT;
    QAction* MExportCestDoGPX;
    QAction* MExportCestDoPLT;
    QMenu* MExportObjektuDoPLT;
    QAction* MPravitko;
    QMenu* MFunkce;
    QAction* MDenik;
    QAction* MGps;
    QAction* MGeocaching;
    QMenu* MImport;
    QAction* GPSsouboru1;
    QAction* Geocache1;
    QAction* MNastaveni;
    QAction* MJazyk;
    QMenu* MNapoveda;
    QAction* MTemataNapovedy;
    QAction* MStrankyProduktu;
    QAction* MFAQ;
    QAction* MKontakt;
    QAction* MAktualizaceWeb;
    QAction* MOAplikaci;

    // The progress bar as long operations of the model move it.
    TPrubeh* PrubehOkna() const { return prubeh_.get(); }

    // View refresh and layout.
    void ObnovZobrazeni(bool itinerar, bool mapa, bool prizpusobit, QProgressBar* progress, int podil);
    void PrizpusobVelikost();
    void NastavSirkySloupcu();
    void NastavPosuvnikyProfilu();
    void NastavPuntikProfilu();
    // While TPuntik runs, the dots are placed but kept hidden; the profile's is placed when
    // NastavPuntikProfilu found the selected place on the profile.
    bool CekaPuntik = false;
    bool PuntikProfiluUmisten = false;
    // Shows the map's scroll bars exactly when Mapa/PosuvneListy is on.
    void ZobrazPosuvnikyMapy();
    void UkonciMereni();
    void AktualizujPravitko();
    // Hands the map settings to the map view (when one exists).
    void NastavZobrazeniMapy();
    // Draws one map frame with the current route (when a map view exists).
    void KresliMapu(bool sTrasou = true);

    // Routes.
    bool NabidniUlozeniTrasy();
    void ZavriTrasu(bool smazatSeznamy);
    void ZobrazOtevrenouTrasu();
    bool UlozTrasuMapy(TTrasa* nahradit, TTrasa* nova);
    bool UlozJakoTrasuMapy();
    bool UlozTrasuDoSouboru();
    // Opening a chosen stored route: the last step of MOtevritTrasuClick, after the route list.
    void OtevriUlozenouTrasu(const TTrasa& vybrana);
    // The caption "Sordana 2.52" with the area and the route parts.
    void NastavTitulek();

    // Route commands that reshape the passing places or the route (Unit1Trasa.cpp).
    QAction* MStartOkruhu = nullptr; // "Začít okruh zde" of the passing places' pop-up menu
    void MStartOkruhuClick();
    void MUzavritTrasuClick();
    void MOtocitTrasuClick();
    void MStejnouCestouZpetClick();
    // Opening a separate route file and the route's properties (Unit1Trasy.cpp).
    void OtevriTrasuZeSouboru(const std::filesystem::path& soubor, bool docasna);
    void MImportTrasyClick();
    void MVlastnostiTrasyClick();
    // The image export of the current route and the batch export of route files.
    void MExportObrazkuClick();
    void MHromadnyExportClick();
    // The properties of the current route's paths changed at once (editing mode).
    void MVlastnostiCestClick();
    std::filesystem::path SlozkaTras; // the route file dialogs' starting folder
    std::filesystem::path SlozkaOtevreni; // the route open dialog's, when it has one of its own

    // Makes the first show a program start: the splash comes up and the start-up timer runs. The
    // program calls it once before showing the window (tests that show the window do not, so no
    // dialog of the start-up opens under them).
    void SpustUvod();
    bool Spousteni = false;
    // The first command-line parameter (UTF-8), empty when none.
    std::string ParametrPrikazoveRadky;
    // Its extension in lower case, with the dot; empty when there is none.
    std::string PriponaParametru() const;
    // Whether the folder holds an area file other than "000.obl" (the name compared exactly).
    static bool JsouNainstalovaneOblasti(const std::filesystem::path& slozka);
    // Opens a separate route file named on the command line.
    std::function<void(const std::filesystem::path&)> OtevriTrasuPriStartu;
    // Opens a web page or a file in the desktop's viewer; tests replace it.
    std::function<void(const QUrl&)> OtevriAdresu;
    // Where a tool window (GPS records, geocaches) starts: over the client area, below the tool bar.
    static QPoint PoziceVedleMapy(const QRect& ramecek, const QSize& klient, int vyskaNastroju);

    // Event handlers.
    void FormShow();
    void TUvodTimer();
    void FormResize();
    void SBMapaVertScroll(int kod);
    void SBProfilScroll();
    void TSTrasaChange(int zalozka);
    void BPriblizitMapuClick();
    void BOddalitMapuClick();
    void BCelaMapaClick();
    void BZoomTrasaClick();
    void TZoomMapaTimer();
    void MKonecClick();
    void MVysvtlivkyClick(); // the legend window
    void MOtevritTrasuClick();
    void MUlozitTrasuJakoClick();
    void MUlozitTrasuClick();
    void MUlozitSoubClick();
    void MNovaTrasaClick();
    void MHodneCestClick(int detail);
    void MNepojmenovaneClick();
    void MAutoNazevClick();
    void SplitterMoved();
    void BZoomProfiluClick();
    void BPriblizitProfilClick();
    void BOddalitProfilClick();
    void LVMistaSelectItem();
    // Printing the route: the option dialogs, then one page (the itinerary: as many as it needs)
    // on the program's printer.
    void MTiskMapyClick();
    void MTiskProfiluClick();
    void MTiskItinerareClick();
    void MTiskStatistikyClick();
    void TiskniMapu(const std::string& titulek);
    void TiskniProfil(const std::string& titulek);
    // After a print dialog changed the page appearance: the settings reach the screen.
    void PoZmeneVzhledu();
    // The help menu and the about box.
    void MTemataNapovedyClick();
    void MStrankyProduktuClick();
    void MFAQClick();
    void MKontaktClick();
    void MOAplikaciClick();
    // The product web site's page: its home page followed by `stranka`.
    void OtevriStrankuWebu(const std::string& stranka);
    // The partner logo's click: the partner's site (setting Sluzby/AdresaPartnera).
    void IPartnerClick();

    // Opening, joining and closing areas (Unit1Oblasti.cpp).
    QAction* MAktualizace = nullptr;        // "&Stahování a aktualizace..."
    QMenu* MPripojitOblastMenu = nullptr;   // the join submenu of MPripojitOblast
    QMenu* MOdpojitOblastMenu = nullptr;    // the detach submenu of MOdpojitOblast
    // Creates the update command and the two submenus and connects the area commands.
    void pripojOblasti();
    void OtevriOblasti(bool kreslit);
    void ZavriOblast();
    bool NabidniUlozeniOblasti();
    bool UlozOblast();
    void VyberOblasti();
    void MOtevritOblastClick();
    void PopUpMapaOblastClick(int cislo);
    void NaplnMenuPripojit();
    void NaplnMenuOdpojit();
    void MPripojOblastClick(int cislo);
    void MOdpojOblastClick(int cislo);
    void PrenactiOblasti(int cislo);
    void MAktualizaceClick();
    // Replays the area's edit file onto the working area (asks first); lines left out are reported.
    void MNacistUpravyClick();
    void MStrankaOblastiClick(int cislo);
    // At the first show: reopens the areas of the last close (Form1/OtevrenaOblast) when
    // Prostredi/OtevreniOblasti is on; true when an area was opened.
    bool OtevriOblastiZMinule(bool kreslit);
    // The numbers of the opened areas joined by ';' (Form1/OtevrenaOblast at close).
    std::string OtevreneOblastiText() const;

    // The settings dialog and applying its settings (Unit1Nastaveni.cpp); the tag chooses the
    // page: 1 profile, 2 map, 3 itinerary, any other the route search.
    void pripojNastaveni();
    void pripojGeocaching();
    // The hidden command that writes a language file of what the windows show (Unit1Jazyk.cpp):
    // its save dialog SDJazyk starts on "(Nový).ini" in the language folder; a file that cannot
    // be written is reported by the handler's guard.
    void pripojJazyk();
    void MJazykClick();
    // Opens the settings on the page of the sender's tag; true when they were confirmed.
    bool MNastaveniClick(int tag);
    void PouzijNastaveni();
    QAction* MNastaveniItinerare = nullptr; // "Nastavení..." of the itinerary's pop-up menu
    // The colour motifs of the profile's pop-up menu (Motivy.cpp): one item per motif file.
    void NaplnMenuMotivu(QMenu* menu);
    void PopUpMotivProfiluClick(QAction* polozka);

    // The GPS records window (Unit1Gps.cpp): made and connected once; the GPS command opens or
    // closes it, a GPS file of the command line opens it loading that file.
    void pripojGps();
    void MGpsClick();
    // "Soubory navigace..." of the import and route-open menus: files into the GPS records window.
    void GPSsouboru1Click();
    bool OtevriGpsSoubor(const std::filesystem::path& soubor);
    // The trip diary (Unit1Denik.cpp): the diary command, the diary window with a route file for
    // a new trip (or none) and the trip file it hands back, and the current route as a new trip.
    void pripojDenik();
    void MDenikClick();
    void OtevriDenik(const std::filesystem::path& soubor);
    void MTrasaDoDenikuClick();
    TProstrediGps ProstrediGps();
    // The administrator's exports of the working area to OziExplorer files (Unit1Exporty.cpp):
    // all places as waypoints, all paths as track segments, the objects of one kind (the item's
    // data: 0-14 line kinds, 15-36 surface kinds, 37 labels) likewise.
    void pripojExporty();
    void pripojKontroly();
    void MExportMistDoWPTClick();
    void MExportCestDoPLTClick();
    void MExportCestDoGPXClick();
    void MExportOziClick();
    void MExportCSVClick();
    // The web page of the route (app/Unit1Web.cpp).
    void pripojWeb();
    void MExportHtmlClick();
    void MOdeslatTrasuClick();
    // The current route, its area and lists as the web page and the e-mail take them.
    TParametryExportuHtml ParametryWebu() const;
    // The itinerary list's captions and widths as the CSV export writes them (hidden ones 0 wide).
    std::vector<TSloupecItinerare> SloupceItinerareProCsv() const;
    void MExportObjektuDoPLTClick(int vyber);

    // Ready-made routes offered in the route list (Unit1NabidkyTras.cpp): one per marked trail of
    // the working area, and the routes stored at the on-line diary service for its areas. No
    // menu item or button leads to them.
    void MOtevritZnaceneClick();
    void BOtevritOnLineClick();

    // The menu commands whose windows are not built yet: disabled whatever the area and route
    // code does to them (their buttons stand in disabled holders of the tool bar).
    QActionGroup* CekajiciAkce = nullptr;

    // Counters the tests read: frames drawn and bindings of the map view.
    int PocetKresleniMapy = 0;
    int PocetVazaniMapy = 0;
    // The progress step of the last view refresh.
    int KrokPrubehu = 0;
    // The "Administrator" value as read at construction.
    bool Administrator = false;

protected:
    void showEvent(QShowEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    // Keeps the changed route's mark on every caption the window is given.
    void changeEvent(QEvent* e) override;

private:
    // The caption as last set, and whether it now shows the changed route's mark.
    QString titulekBezZnacky_;
    bool oznacujeTitulek_ = false;
    void oznacTitulek();
    void vytvorMenu();
    void vytvorNastroje();
    void vytvorPanely();
    void propojUdalosti();
    void nastavStavTrasy(bool zobrazena);
    void rozmistiProfil();
    void ulozPriZavreni();
    void vazMapu();
    double faktorZarizeni() const;
    int dpi() const;
    std::filesystem::path slozkaMap() const;
    bool eventFilter(QObject* o, QEvent* e) override;

    // The work done through the map view, the itinerary and the profile (Unit1Mapa.cpp).
    struct TVazby;
    void vazMapuKOblasti();
    void kresliSnimek(TTrasa* trasa);
    void nactiPosuvnikyMapy();
    void zobrazTrasuVMape();
    void zobrazCelouMapu();
    void vyplnSeznamyTrasy(int krok);
    void vyplnItinerarPodleSpinacu();
    void obnovProfil(int krok);
    void smazProfil();
    void novaBitmapaMapy();

    std::unique_ptr<TPrubeh> prubeh_;
    struct TSmazVazby {
        void operator()(TVazby* v) const;
    };
    std::unique_ptr<TVazby, TSmazVazby> vazby_;
    int vyskaTrasy_ = 218;
    QSize velikostProfilu_; // the profile panel's size the profile was last drawn for

public: // Route finding and the place lists (app/Unit1Trasa.cpp).
    void NajdiTrasu(bool zpravy, bool prizpusobit);
    void BNajdiTrasuClick();
    // Extends the route by a path of the map; needs a passing place.
    void PridejCestuDoTrasy(THrana* cesta);
    // Inserts a passing place at a list index; false when it was refused.
    bool PridejPruchoziMisto(int pozice, TUzel* misto);
    void OdstranPruchoziMista();
    void PresunPruchoziMisto(int z, int na);
    void ProhodPolozky(int a, int b);
    void ZakazMista(const std::vector<TUzel*>& mista);
    void OdstranZakazanaMista();
    void ObnovPolozkyMist(TSeznamRadku* seznam);
    void ZvyrazniMisto(TUzel* misto);
    void BPridejMistoClick();
    void BMapaClick();
    void EMistoChange();
    // True when the key was handled and goes no further.
    bool EMistoKeyPress(int klavesa);
    void LVPruchoziMistaSelectItem();
    void LVZakazanaMistaSelectItem();
    void LVItinerarSelectItem();
    void LVStatistikaSelectItem();
    void BPruchoziPredClick();
    void BPruchoziZaClick();
    void BPruchoziSmazClick();
    // A drop at (x, y) of the passing list's viewport, dragged from zdroj.
    void LVPruchoziMistaDragDrop(QWidget* zdroj, int x, int y);
    void LVZakazanaMistaDragDrop(QWidget* zdroj);
    void MZakazanyUzel2Click();
    void MZakazanyUzel3Click();
    void MZakazanyUzel4Click();
    void MOdstranitZakazaneClick();
    void MOznacitPruchoziClick();
    void MOznacitZakazaneClick();
    void MOznacitVMape2Click();
    void PopUpMapaZakazClick(int tag);
    // A double click at (x, y) of the map: a place there becomes a passing place, else a path
    // there is added to the route.
    void PBMapaDblClick(int x, int y);
    // After the search settings changed: the cached legs no longer hold; a shown route is
    // searched again.
    void PoZmeneNastaveniHledani();
    QMenu* PopUpMista = nullptr;
    QAction* MPridatDoTrasy = nullptr;
    QAction* MZakazanyUzel2 = nullptr;
    QMenu* PopUpPruchozi = nullptr;
    QAction* MOznacitPruchozi = nullptr;
    QAction* MZakazanyUzel3 = nullptr;
    QAction* MOdstranitPruchozi = nullptr;
    QMenu* PopUpZakazana = nullptr;
    QAction* MOznacitZakazane = nullptr;
    QAction* MOdstranitZakazane = nullptr;
    QMenu* PopUpItinerar = nullptr;
    QAction* MOznacitVMape2 = nullptr;
    QAction* MZakazanyUzel4 = nullptr;
    bool Zaneprazdneno = false; // code is changing a list: its change handlers do nothing
    bool Zvyrazneno = false;    // the map shows a highlighted place

private:
    void propojSeznamyTrasy();
    // Puts the passing items into the order of `poradi` (indexes into the old list).
    void preusporadejPruchozi(const std::vector<int>& poradi);
    void nastavTlacitkaPruchozich();
    void smazPruchozi(int radek);
    void kresliZvyraznene(TZakladniInfo* zvyrazneny);
    void zobrazMistoSCestami(TUzel* misto);
    // A place of an itinerary or statistics row: centred unless drawn, then highlighted.
    void ukazMistoRadku(TUzel* misto);

public: // Mouse, wheel and keys over the map and the profile (app/Unit1Mapa.cpp).
    // 0 while the mouse is over the map, 1 over the profile, 2 over one of the lists.
    int OblastKurzoru = 0;
    // Map and profile picture pixels of the last press and the last move.
    int MysDoleX = 0, MysDoleY = 0, MysPosledniX = 0, MysPosledniY = 0;
    bool TlacitkoDrzeno = false;
    bool Posouvani = false;     // the map is being dragged
    bool DvojKlik = false;      // a double click on the map, seen by the release after it
    bool TazeniProfilu = false; // the profile is being dragged
    bool DvojKlikProfilu = false;
    bool MenuZobrazeno = false; // the pop-up menu opened from the profile is up
    QTimer* TMapaClick = nullptr;
    QTimer* TProfilClick = nullptr;
    // The pop-up menu of the profile; its submenus (places, paths, colour motifs) are filled at
    // each right click.
    QMenu* PopUpMapa = nullptr;
    QMenu* MLocalInformace = nullptr;
    QAction* MLocalNastaveni = nullptr; // "Nastavení..." of the pop-up menu
    QMenu* MZakazatUzel = nullptr;
    QMenu* MMotivProfilu = nullptr;
    QMenu* MMnozstviCestMapy = nullptr; // "Množství cest" of the pop-up menu (the map's own)

    // True when the wheel was used (the map or the profile zoomed).
    bool FormMouseWheel(int delta, const QPoint& globalni);
    // True when the key was used up.
    bool FormKeyDown(int klavesa, Qt::KeyboardModifiers shift);
    void CMeritkoMapySelect(int polozka);
    void CMeritkoProfiluSelect(int polozka);
    void TMapaClickTimer();
    // The item windows that clicks on the map and the profile and the "Informace" items open: in
    // editing mode to change the item (refreshing after OK), otherwise to view it. True on a
    // confirmed change.
    bool ZobrazMisto(TUzel* misto);
    bool ZobrazObjekt(TEntita* objekt);
    bool ZobrazCestu(THrana* cesta);
    // "Informace" item k of the pop-up menu: the place MistaVOkoli holds at k.
    void PopUpMapaInfoUzelClick(int k);
    void TProfilClickTimer();
    void Image3MouseDown(Qt::MouseButton tlacitko, int x, int y);
    void Image3MouseMove(int x, int y);
    void Image3MouseUp(Qt::MouseButton tlacitko, int x, int y);
    void IProfilMouseDown(Qt::MouseButton tlacitko, Qt::KeyboardModifiers shift, int x, int y);
    void IProfilMouseMove(int x, int y);
    void IProfilMouseUp(Qt::MouseButton tlacitko, Qt::KeyboardModifiers shift, int x, int y);
    void IProfilDblClick();
    // Opens the ruler window, or closes it when it is open.
    void MPravitkoClick();
    // Opens the geocache window beside the map (and its open dialog while its list is empty),
    // or closes it when it is open.
    void MGeocachingClick();
    // Reads cache files into the geocache window; a window opened for it closes again when
    // nothing was read.
    void Geocache1Click();
    // Opens the geocache window for a cache file named on the command line.
    void OtevriKesePriStartu(const std::filesystem::path& soubor);
    // A geocache clicked on the map: the geocache window opens with its row the only one selected.
    void UkazKes(TWpt* kes);
    // A waypoint or a track clicked on the map: the GPS records window opens when it is not open
    // and shows the item's row as the only one selected.
    void UkazBodVGps(TWpt* bod);
    void UkazStopuVGps(TTrack* stopa);
    // A double click outside the working area on another area's sheet opens that area; false
    // when the click was not one.
    bool DvojklikNaList(int x, int y);
    void MZobrazovatOznaceniClick();
    // The measured line over the map picture (called while the map's mouse surface paints).
    void KresliMereni();
    // One zoom step of the profile's fixed scale; false when refused at the limit.
    bool PriblizProfil();
    bool OddalProfil();
    // Fills and shows the profile's pop-up menu for column x (picture pixel x, y).
    void NaplnMenuProfilu(int x);

public: // Editing mode: its commands, the refresh after an edit, drawing and picking on the map,
        // the map's pop-up edit commands, copy and paste, splitting a path (app/Unit1Upravy.cpp).
    QAction* MZpet = nullptr;
    QAction* MVpred = nullptr;
    QAction* MVytvoritMisto = nullptr;
    QAction* MVytvoritCestu = nullptr;
    QAction* MVytvoritObjekt = nullptr;
    QAction* MPanelUprav = nullptr;
    QAction* MMedia = nullptr;
    QAction* MVlozit = nullptr;
    QAction* MOdstranit = nullptr; // "Odstranit" of the places list's pop-up menu
    QMenu* MPridejDoTrasy = nullptr;
    QMenu* MLocalOdstranit = nullptr;
    QMenu* MRozdelitCestuMistem = nullptr;
    QMenu* MLocalKopirovat = nullptr;
    QMenu* MOtevritRychleOblast = nullptr;
    QMenu* MPripojitRychleOblast = nullptr;
    // The dialogs of new items (mode 0: the item gets its ID and its creation line on OK); the
    // commands that create an item are enabled only while the dialog of its kind is set.
    TPotvrzeniPolozek DialogyNovych;
    // The height of a point from the elevation service; nothing when it gave none.
    std::function<std::optional<double>(double, double)> VyskaBodu;
    // Heights of a drawn path's points from the elevation service.
    TVyskyBodu VyskyBodu;
    void pripojUpravy();
    // The editing panel (app/Unit1Admin.cpp): made at start, opened by MPanelUprav and
    // BAdministrace.
    void pripojPanelUprav();
    void MPanelUpravClick();
    // The maintainer's generators that work through the windows (app/Unit1Admin.cpp). Their items
    // are hidden: nothing in the program shows them.
    QAction* Vygenerujcelkovoumapu1 = nullptr;
    QAction* Vygenerujmapyaprofily1 = nullptr;
    QAction* Vygenerujvechnytrasy1 = nullptr;
    QAction* VygenerujvechnaXML1 = nullptr;
    void Vygenerujcelkovoumapu1Click();
    void Vygenerujmapyaprofily1Click();
    void Vygenerujvechnytrasy1Click();
    void VygenerujvechnaXML1Click();
    // The current route, its area and lists as the XML export takes them.
    TParametryExportu ParametryXml() const;
    void MRezimUpravClick();
    // Shows or hides the items and buttons that editing mode governs.
    void ZobrazPrikazyUprav(bool zobrazit);
    // The enabled states of save, undo and redo (menu items and buttons alike).
    void NastavStavUprav(const TStavUprav& stav);
    void MZpetClick();
    void MVpredClick();
    void ObnovPoZmeneMista(TUzel* misto);
    void ObnovPoPridaniMista(TUzel* misto);
    // The place only finds its row by identity: it may be freed already.
    void ObnovPoOdstraneniMista(const TUzel* misto);
    void ObnovPoZmeneCesty();
    void ObnovPoZmeneObjektu();
    void MOdstranitClick();
    void MVlozitClick();
    // The map's pop-up menu for the map pixel (x, y), shown at it.
    void NaplnMenuMapy(int x, int y);
    void PopUpMapaSmazUzelClick(int tag);
    void PopUpMapaSmazHranuClick(int tag);
    void PopUpMapaSmazEntituClick(int tag);
    void PopUpMapaKopirujUzelClick(int tag);
    void PopUpMapaKopirujHranuClick(int tag);
    void PopUpMapaKopirujEntituClick(int tag);
    void PopUpMapaRozdelHranuClick(int tag);
    void PopUpMapaPridejUzelClick(int tag);
    void PopUpMapaInfoHranaClick(int tag);
    void PopUpMapaInfoEntitaClick(int tag);
    void PopUpMapaPridejHranuClick(int tag);
    // Splits the remembered path at a new place (picked, or without position).
    void RozdelCestuMistem(std::unique_ptr<TUzel> misto);
    void MVytvoritMistoClick();
    void MVytvoritCestuClick();
    void MVytvoritObjektClick();
    void VytvorMisto(std::unique_ptr<TUzel> misto);
    void VytvorCestu();
    void VytvorObjekt();
    // A new place at the map pixel (rounded position, the service's height, kind 21).
    std::unique_ptr<TUzel> NoveMistoVBode(int x, int y);
    // A click on the map while a point is being picked (modes 1 to 4); false when none is.
    bool KlikVyberu(int x, int y);
    // Esc while picking, and Ctrl with 1, 2 or 3 in editing mode; true when the key was used.
    bool KlavesaVyberu(int klavesa, Qt::KeyboardModifiers shift);
    // The path chosen for splitting, the path being drawn (and the drawn one, handed to its
    // dialog) and the object being drawn.
    THrana* RozdelovanaCesta = nullptr;
    TKresleniCesty KresleniCesty;
    std::unique_ptr<THrana> HotovaCesta;
    std::unique_ptr<TEntita> NovyObjekt;
    // A zoom rectangle is being drawn from the press point to the last point.
    bool ZoomObdelnik = false;
    TFRozdeleni* FRozdeleni = nullptr;
    // The text copied by the pop-up's copy commands (also on the clipboard).
    std::string ZkopirovanyZaznam;

private:
    bool upravyMozne() const;
    void obnovPoZmene(int druh, TUzel* misto);
    void krokR();
    void krokD();
    void pripojMenuMapy();
    void umistiVyber(int rezim);
    void kopiruj(const std::string& zaznam);
    void vlozRadekMista(TUzel* misto);
    void smazRadekMista(const TUzel* misto);

public: // Hover bubbles over the map and the profile (app/Unit1Bubliny.cpp).
    QTimer* TBublina = nullptr; // one-shot, 500 ms after the mouse stopped
    void TBublinaTimer();
    // Hides all four bubbles, or only the place and path bubbles.
    void SkryjBubliny(bool vsechny = true);
    // The mouse moved over the map or the profile: hide and start waiting again.
    void PohybNadMapou();
    void PohybNadProfilem();
    // Strict tests of the cursor's screen position against a shown window, the map picture
    // and the profile picture (only while the profile tab is shown).
    bool JeKurzorNadOknem(const QWidget* okno) const;
    bool JeKurzorNadMapou() const;
    bool JeKurzorNadProfilem() const;

private:
    void pripojBubliny();
    void propojMysAKlavesy();
    bool krokProfilu(bool priblizit);
    // The map's own picture pixel under a screen point.
    QPoint bodMapy(const QPoint& globalni) const;
    void kurzorMapy(int x, int y);
};

extern TForm1* Form1;

// The profile's scroll position after a zoom from `stary` to `novy` km per pixel that keeps the
// kilometre under the cursor column `sloupec` (counted from the picture's visible left edge).
int PoziceProfiluPoZoomu(int pozice, int sloupec, double stary, double novy);
