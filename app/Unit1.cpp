// The main window: construction of its controls and owned objects, its menus and tool bar, the
// first show with the language and settings load, and the close with the settings save.
#include "app/Unit1.h"

#include <QActionGroup>
#include <QApplication>
#include <QCloseEvent>
#include <QCheckBox>
#include <QComboBox>
#include <QDesktopServices>
#include <QUrl>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>
#include <QPrinter>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QSplitter>
#include <QStyle>
#include <QTabBar>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>
#include <array>
#include <cstring>
#include <exception>
#include <functional>
#include <system_error>

#include "app/About.h"
#include "app/Aktualizace.h"
#include "app/ExportObr.h"
#include "app/Cesta.h"
#include "app/Geocaching.h"
#include "app/GpsZaznamy.h"
#include "app/HromadnyExport.h"
#include "app/Denik.h"
#include "app/NastTras.h"
#include "app/Ovladace.h"
#include "app/Rozcestnik.h"
#include "app/Tisk.h"
#include "app/Media.h"
#include "app/Misto.h"
#include "app/Nastaveni.h"
#include "app/Objekt.h"
#include "app/Svy.h"
#include "app/Otevrioblast.h"
#include "app/Pravitko.h"
#include "app/ProfilTvar.h"
#include "app/Servis.h"
#include "app/SeznamTras.h"
#include "app/Prubeh.h"
#include "app/Unit1Seznamy.h"
#include "app/Unit1Udalosti.h"
#include "app/ViceCest.h"
#include "app/Vysvetlivky.h"
#include "app/Zprava.h"
#include "mapview/Mapa.h"
#include "mapview/Piktogramy.h"
#include "model/Entita.h"
#include "model/Hrana.h"
#include "model/Oblast.h"
#include "model/Uklid.h"
#include "model/Slozky.h"
#include "model/Stat.h"
#include "model/Uzel.h"
#include "platform/Http.h"
#include "publishing/Tisk.h"
#include "platform/Kodovani.h"
#include "platform/Registr.h"
#include "model/Trasa.h"
#include "settings/Jazyk.h"
#include "settings/NastaveniOken.h"
#include "settings/Zpravy.h"

// Builds the main window, connects its commands and carries it from the first show to the close.
// The constructor makes the controls first, then the data holders, the event connections and the
// dialogs, because the later steps use pointers the earlier ones fill. SpustUvod marks a real
// program start; the first show then runs FormShow for the language, the settings and the areas,
// and the TUvod timer fades the splash and acts on the file from the command line. On closing,
// closeEvent offers the unsaved changes, and ulozPriZavreni stores the settings and frees the map
// and the area. The print commands ask through the print dialogs and hand a page drawing callback
// to Tiskni.
TForm1* Form1 = nullptr;

namespace {

// Literals in this source are UTF-8, while the message box, the settings and the print titles take
// windows-1250, so a literal with accents has to pass through here first.
std::string C(const char* utf8) { return platform::utf8ToCp1250(utf8); }


// Commands whose windows are not built yet, by object name (a submenu by its menu's name). The
// opening and closing of areas and routes enables and disables them as for the whole program;
// while a command is named here it stays disabled all the same, so nothing is offered that does
// nothing. Take a command out of the list when its handler is connected.
const std::array<const char*, 1> CekajiciPrikazy{"MMedia"};

bool Ceka(const char* jmeno)
{
    // Compared by content, as two equal literals need not share one address. The match is exact,
    // including letter case.
    return std::any_of(std::begin(CekajiciPrikazy), std::end(CekajiciPrikazy),
                       [&](const char* c) { return std::strcmp(c, jmeno) == 0; });
}

QStringList Seznam(std::initializer_list<const char*> texty)
{
    QStringList l;
    for (const char* t : texty)
        l << U(t);
    return l;
}

} // namespace

// ---------------------------------------------------------------------------------------------

TObrazek::TObrazek(QWidget* parent) : QWidget(parent) {}

void TObrazek::NastavVelikostBitmapy(int sirka, int vyska)
{
    // The image is allocated in device pixels and told its ratio, so drawing code can go on
    // working in logical units: 300 by 200 at a ratio of 1.5 gives 450 by 300 pixels. The lower
    // bound of 1 keeps the image from being null when a side is 0.
    const qreal r = devicePixelRatioF();
    QImage b(QSize(std::max(1, int(sirka * r)), std::max(1, int(vyska * r))), QImage::Format_RGB32);
    b.setDevicePixelRatio(r);
    b.fill(Qt::white);
    Bitmapa = std::move(b);
}

void TObrazek::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    // Posun shifts the finished bitmap at paint time, so the picture can be moved without being
    // drawn anew.
    if (!Bitmapa.isNull())
        p.drawImage(Posun, Bitmapa);
}

TKolecko::TKolecko(int prumer, QWidget* parent) : QWidget(parent)
{
    setFixedSize(prumer, prumer);
    // Mouse events pass through the marker to the widget under it, which would otherwise miss them
    // whenever the pointer is over the circle. The marker starts hidden, so whoever places it must
    // also show it.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    hide();
}

void TKolecko::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Obrys);
    p.setBrush(Vypln);
    // The half-pixel inset keeps a one-pixel outline inside the widget: with a diameter of 16 the
    // ellipse runs from 0.5 to 15.5.
    p.drawEllipse(QRectF(0.5, 0.5, width() - 1.0, height() - 1.0));
}

// ---------------------------------------------------------------------------------------------

namespace {

// A picture that opens something when clicked, like a link.
class TObrazekOdkazu : public QLabel {
public:
    TObrazekOdkazu(std::function<void()> klik, QWidget* rodic) : QLabel(rodic), klik_(std::move(klik)) {}

protected:
    void mouseReleaseEvent(QMouseEvent* e) override
    {
        // The click counts on release and only while the pointer is still over the picture, so a
        // press can be taken back by dragging away. The base handler runs after the callback, so
        // the callback must not delete this label.
        if (e->button() == Qt::LeftButton && rect().contains(e->position().toPoint()) && klik_)
            klik_();
        QLabel::mouseReleaseEvent(e);
    }

private:
    std::function<void()> klik_;
};

// The partner's logo, drawn here: a framed badge with the host of the partner's site.
QPixmap LogoPartnera(const QString& adresa)
{
    QString nazev = QUrl(adresa).host();
    if (nazev.startsWith(QLatin1String("www.")))
        nazev = nazev.mid(4);
    // A text in which QUrl finds no host, such as a bare name without a scheme, is shown as it
    // stands.
    if (nazev.isEmpty())
        nazev = adresa;
    // Narrow enough to stand beside the label in the side panel at its smallest.
    QFont f(QStringLiteral("Tahoma"), 8, QFont::Bold);
    const QFontMetrics m(f);
    // A host too long for the badge is named by its first part.
    if (m.horizontalAdvance(nazev) + 12 > 88 && nazev.indexOf(QLatin1Char('.')) > 0)
        nazev = nazev.left(nazev.indexOf(QLatin1Char('.')));
    // The text's width plus 12 is held between 48 and 88. A text 50 wide gives a badge of 62, one
    // of 20 gives 48, and one of 100 gives 88, where the drawing below shortens the text to 78.
    const int sirka = std::clamp(m.horizontalAdvance(nazev) + 12, 48, 88);
    QPixmap obraz(sirka, m.height() + 10);
    obraz.fill(Qt::transparent);
    QPainter p(&obraz);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(0x2E, 0x7D, 0x32), 1.5));
    p.setBrush(QColor(0xF1, 0xF8, 0xE9));
    p.drawRoundedRect(QRectF(obraz.rect()).adjusted(1, 1, -1, -1), 5, 5);
    p.setFont(f);
    p.setPen(QColor(0x1B, 0x5E, 0x20));
    p.drawText(obraz.rect().adjusted(5, 0, -5, 0), Qt::AlignCenter,
               m.elidedText(nazev, Qt::ElideRight, sirka - 10));
    return obraz;
}

} // namespace

TForm1::TForm1(QWidget* parent) : QMainWindow(parent)
{
    setObjectName(QStringLiteral("Form1"));
    RegistrujOknoJazyka(this);

    // These three fill the control pointers that everything below reads. Progress, for one, is
    // made in vytvorPanely and must exist before prubeh_ takes it.
    vytvorMenu();
    vytvorNastroje();
    vytvorPanely();
    prubeh_ = std::make_unique<TPrubehOkna>(Progress);

    // The country object and the four lists are plain pointers owned by the window; its destructor
    // deletes them.
    Stat = new TStat;
    OblastiVBode = new THlavicky(false);
    MistaVOkoli = new TVektorUzlu;
    CestyVOkoli = new TVektorHran;
    ObjektyVOkoli = new TVektorEntit;

    // The create handler: the removed commands, the administrator's items and the caption.
    platform::TRegistr reg;
    // Read before the first show, because it decides the visibility of the items below and, in
    // FormShow, whether the export submenu gets its entries.
    Administrator = reg.ReadBool("", "Administrator", false);
    for (QAction* a : {MZobrazovatOznaceni, MExportMistDoWPT, MExportCestDoGPX, MExportCestDoPLT,
                       MExportObjektuDoPLT->menuAction()})
        a->setVisible(Administrator);
    MJazyk->setVisible(false);
    MAktualizaceWeb->setVisible(false);
    {
        const std::string partner = NactiAdresySluzeb().Partner;
        IPartner->setPixmap(LogoPartnera(QString::fromStdString(partner)));
        IPartner->setMinimumSize(IPartner->pixmap().deviceIndependentSize().toSize());
        IPartner->setToolTip(QString::fromStdString(partner));
        IPartner->show();
    }
    setWindowTitle(U(TitulekProgramu));
    // The opener is a replaceable callback. The help, web and partner commands call it without
    // testing it, so it must never be left empty.
    OtevriAdresu = [](const QUrl& u) { QDesktopServices::openUrl(u); };
    // A route file named on the command line opens as from the menu (tests count the calls).
    OtevriTrasuPriStartu = [this](const std::filesystem::path& soubor) { OtevriTrasuZeSouboru(soubor, false); };

    // This minimum is also the floor FormShow applies to a stored window size.
    setMinimumSize(400, 450);
    resize(792, 584);

    // Comes after the menus, the tool bar and the panels, since connect needs the sending objects
    // to exist.
    propojUdalosti();

    // The two dialogs the main window needs from its first show on.
    if (!FZprava)
        FZprava = new TFZprava(this);
    // Each global is filled only while it is empty, so a dialog made earlier by someone else is
    // kept. The parent test in the destructor later tells such a dialog from this window's own.
    if (!FNast)
        FNast = new TFNast(this);
    // The other dialogs exist before the first show, whose language load reaches only the
    // windows made by then.
    if (!FOblast)
        FOblast = new TFOblast(this);
    if (!FViceCest)
        FViceCest = new TFViceCest(this);
    // The item windows of map editing.
    if (!FMisto)
        FMisto = new TFMisto(this);
    if (!FObjekt)
        FObjekt = new TFObjekt(this);
    if (!FMedia)
        FMedia = new TFMedia(this);
    // The detail window is a child of FMedia, so FMedia has to be made first.
    if (!FDetailMedia)
        FDetailMedia = new TFDetailMedia(FMedia);
    if (!FSev)
        FSev = new TFSev(this);
    if (!FAktualizace)
        FAktualizace = new TFAktualizace(this);
    if (!FNastTras)
        FNastTras = new TFNastTras(this);
    if (!FNastDeniku)
        FNastDeniku = new TFNastDeniku(this);
    if (!FTisk)
        FTisk = new TFTisk(this);
    // The launcher and the presentation exist like every window; nothing shows them.
    if (!FRozcestnik)
        FRozcestnik = new TFRozcestnik(this);
    if (!FFilm)
        FFilm = new TFFilm(this);
    if (!FTiskItinerare)
        FTiskItinerare = new TFTiskItinerare(this);
    if (!FVysvetlivky)
        FVysvetlivky = new TFVysvetlivky(this);
    if (!FExportObr)
        FExportObr = new TFExportObr(this);
    if (!FHromadnyExport)
        FHromadnyExport = new TFHromadnyExport(this);
    if (!FGeocaching)
        FGeocaching = new TFGeocaching(this);
    // The path dialog and its point entry, reused by every call.
    if (!FCesta)
        FCesta = new TFCesta(this);
    if (!FProfilTvar)
        FProfilTvar = new TFProfilTvar(this);
    // The route list, the ruler and the service records keep their sizes and options between
    // runs, so they exist when the start-up load runs.
    SeznamTras(this);
    if (!FPravitko)
        FPravitko = new TFPravitko(this);
    if (!FServis)
        FServis = new TFServis(this);
    // By now the dialog globals are set, so the attach steps from here on may use them.
    pripojGeocaching();
    // The area commands: opening, joining, detaching, saving and the map updates.
    pripojOblasti();
    // The settings dialog from the menu, the route panel and the itinerary's pop-up menu.
    pripojNastaveni();
    pripojGps();
    pripojExporty();
    pripojWeb();
    pripojDenik();
    pripojUpravy();
    // The map checker, the elevation reviews and the route paths' properties.
    pripojKontroly();
    pripojPanelUprav();
    pripojJazyk();

    // The waiting commands join a disabled group: an action in it cannot be enabled.
    CekajiciAkce = new QActionGroup(this);
    // A QActionGroup is exclusive by default, which would let only one of its checkable actions be
    // ticked. With None the group serves just to disable its members together.
    CekajiciAkce->setExclusionPolicy(QActionGroup::ExclusionPolicy::None);
    for (const char* jmeno : CekajiciPrikazy) {
        const QString n = QString::fromLatin1(jmeno);
        // A name may belong to a plain action or to a submenu, and a submenu joins through its
        // menuAction. MMedia, for example, is created enabled in vytvorMenu and becomes disabled
        // once it is in this group.
        if (QAction* a = findChild<QAction*>(n))
            CekajiciAkce->addAction(a);
        else if (QMenu* m = findChild<QMenu*>(n))
            CekajiciAkce->addAction(m->menuAction());
    }
    CekajiciAkce->setEnabled(false);
}

TForm1::~TForm1()
{
    smazProfil();
    // After a normal close Mapa and Oblast are already null, because ulozPriZavreni freed them,
    // and deleting null does nothing. A window destroyed without having been closed frees them
    // here.
    delete Trasa;
    Trasa = nullptr;
    delete Mapa;
    Mapa = nullptr;
    delete Oblast;
    Oblast = nullptr;
    delete MistaVOkoli;
    delete CestyVOkoli;
    delete ObjektyVOkoli;
    delete OblastiVBode;
    delete Stat;
    // The copies the diary makes for viewing a trip's route or GPS file.
    const std::filesystem::path tmp = VratDocasnouSlozku();
    // The test for an empty folder matters: an empty path joined with a file name is relative, and
    // the files would then be removed from the working directory.
    if (!tmp.empty())
        for (const char* p : {"temp_prohlizet.t", "temp_prohlizet.gpx", "temp_prohlizet.kmz",
                              "temp_prohlizet.kml", "temp_prohlizet.plt"}) {
            // This form of remove reports through the code instead of throwing, so a missing or
            // locked copy cannot end the program from within a destructor.
            std::error_code ec;
            std::filesystem::remove(tmp / p, ec);
        }
    // The dialogs are children of this window and go with it.
    if (FNast && FNast->parent() == this)
        FNast = nullptr;
    // The globals are cleared before the base class destroys the children, so none is left
    // pointing at a deleted dialog. A dialog with another parent, or with none, goes on living and
    // keeps its global.
    if (FZprava && FZprava->parent() == this)
        FZprava = nullptr;
    if (FOblast && FOblast->parent() == this)
        FOblast = nullptr;
    if (FViceCest && FViceCest->parent() == this)
        FViceCest = nullptr;
    if (FAktualizace && FAktualizace->parent() == this)
        FAktualizace = nullptr;
    if (FNastTras && FNastTras->parent() == this)
        FNastTras = nullptr;
    if (FNastDeniku && FNastDeniku->parent() == this)
        FNastDeniku = nullptr;
    if (FAbout && FAbout->parent() == this)
        FAbout = nullptr;
    if (FTisk && FTisk->parent() == this)
        FTisk = nullptr;
    if (FRozcestnik && FRozcestnik->parent() == this)
        FRozcestnik = nullptr;
    if (FFilm && FFilm->parent() == this)
        FFilm = nullptr;
    if (FTiskItinerare && FTiskItinerare->parent() == this)
        FTiskItinerare = nullptr;
    if (FVysvetlivky && FVysvetlivky->parent() == this)
        FVysvetlivky = nullptr;
    if (FExportObr && FExportObr->parent() == this)
        FExportObr = nullptr;
    if (FHromadnyExport && FHromadnyExport->parent() == this)
        FHromadnyExport = nullptr;
    if (Form1 == this)
        Form1 = nullptr;
}

// Takes the text of the loaded language first and falls back to the built-in one, found by its
// index. An empty translation counts as a missing one, and a key unknown to both gives an empty
// string.
std::string TForm1::Zpravy(const char* klic)
{
    const std::string& t = ZpravyOken.Text("Form1", klic);
    if (!t.empty())
        return t;
    const int i = IndexZpravy("Form1", klic);
    return i >= 0 ? TZpravyOken::Vestaveny(i) : std::string();
}

void TForm1::vytvorMenu()
{
    QMenuBar* mb = menuBar();
    // An item starts disabled unless the last argument says otherwise, and whoever can serve the
    // command enables it later. The object name is what the constructor's findChild looks for, so
    // it has to be spelled exactly as in CekajiciPrikazy.
    auto akce = [this](QMenu* m, const char* jmeno, const char* text, bool povolena = false) {
        QAction* a = m->addAction(U(text));
        a->setObjectName(QString::fromLatin1(jmeno));
        a->setEnabled(povolena);
        return a;
    };
    auto menu = Nabidka;

    MMapa = menu(mb, "MMapa", "&Mapa");
    MOtevritOblast = akce(MMapa, "MOtevritOblast", "&Otevřít...");
    MPripojitOblast = akce(MMapa, "MPripojitOblast", "&Připojit");
    MOdpojitOblast = akce(MMapa, "MOdpojitOblast", "O&dpojit");
    MUlozitOblast = akce(MMapa, "MUlozitOblast", "&Uložit");
    MRezimUprav = akce(MMapa, "MRezimUprav", "&Režim úprav", true);
    MRezimUprav->setCheckable(true);
    MStrankaOblasti = menu(MMapa, "MStrankaOblasti", "I&nformace...");
    MStrankaOblasti->menuAction()->setEnabled(false);
    MMapa->addSeparator();
    MKonec = akce(MMapa, "MKonec", "&Konec", true);

    MTrasa = menu(mb, "MTrasa", "&Trasa");
    MNovaTrasa = akce(MTrasa, "MNovaTrasa", "&Nová", true);
    MNovaTrasa->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_N));
    MNovaTrasa->setVisible(false);
    MOtevritTrasu = menu(MTrasa, "MOtevritTrasu", "&Otevřít");
    MOtevritReg = akce(MOtevritTrasu, "MOtevritReg", "&Trasy mapy...");
    MOtevritSoub = akce(MOtevritTrasu, "MOtevritSoub", "&Soubory...", true);
    GPSsoubory1 = akce(MOtevritTrasu, "GPSsoubory1", "Soubory navigace...", true);
    MUlozitTrasu = akce(MTrasa, "MUlozitTrasu", "&Uložit");
    MUlozitTrasuJako = menu(MTrasa, "MUlozitTrasuJako", "Uložit &jako");
    MUlozitReg = akce(MUlozitTrasuJako, "MUlozitReg", "&Mezi trasy mapy...");
    MUlozitSoub = akce(MUlozitTrasuJako, "MUlozitSoub", "&Do souboru...");
    MExportOzi = akce(MUlozitTrasuJako, "MExportOzi", "Soubor pro navigaci...");
    MExportCSV = akce(MUlozitTrasuJako, "MExportCSV", "Tabulka...");
    MExportHtml = akce(MUlozitTrasuJako, "MExportHtml", "&Webová stránka...");
    MExportObrazku = akce(MUlozitTrasuJako, "MExportObrazku", "Obrázek...");
    MUlozitTrasuJako->menuAction()->setEnabled(false);
    MOdeslatTrasu = akce(MTrasa, "MOdeslatTrasu", "Odeslat e-mailem...");
    MTrasaDoDeniku = akce(MTrasa, "MTrasaDoDeniku", "Vložit trasu do deníku...");
    MTisk = menu(MTrasa, "MTisk", "&Tisk");
    MTiskMapy = akce(MTisk, "MTiskMapy", "&Mapy...", true);
    MTiskVyskovehoProfilu = akce(MTisk, "MTiskVyskovehoProfilu", "&Výškového profilu...", true);
    MTiskStatistiky = akce(MTisk, "MTiskStatistiky", "&Statistiky...", true);
    MTiskItinerare = akce(MTisk, "MTiskItinerare", "&Itineráře...", true);
    MTisk->menuAction()->setEnabled(false);
    MTrasa->addSeparator();
    MOtocitTrasu = akce(MTrasa, "MOtocitTrasu", "Otoč&it trasu");
    MUzavritTrasu = akce(MTrasa, "MUzavritTrasu", "Uz&avřít okruh");
    MStejnouCestouZpet = akce(MTrasa, "MStejnouCestouZpet", "Stejnou trasou &zpět");
    MVlastnostiTrasy = akce(MTrasa, "MVlastnostiTrasy", "&Vlastnosti...");
    MTrasa->addSeparator();
    MHromadnyExport = akce(MTrasa, "MHromadnyExport", "Převod tras do obrázků...", true);

    MZobrazeni = menu(mb, "MZobrazeni", "&Zobrazení");
    MMnozstviCest = menu(MZobrazeni, "MMnozstviCest", "Množství cest");
    const char* const detaily[5][2] = {{"MMaloCest", "&Málo cest"},
                                       {"MMeneCest", "Méně &cest"},
                                       {"MStredneCest", "&Středně cest"},
                                       {"MViceCest", "&Více cest"},
                                       {"MHodneCest", "&Hodně cest"}};
    // The group is exclusive, so ticking one level unticks the others. Index 0 to 4 stands for the
    // setting's values 1 to 5: MStredneCest has index 2 and means level 3. FormShow and the
    // connection in propojUdalosti both convert in this way.
    auto* skupina = new QActionGroup(this);
    for (int i = 0; i < 5; ++i) {
        MDetail[size_t(i)] = akce(MMnozstviCest, detaily[i][0], detaily[i][1], true);
        MDetail[size_t(i)]->setCheckable(true);
        skupina->addAction(MDetail[size_t(i)]);
    }
    MNepojmenovane = akce(MZobrazeni, "MNepojmenovane", "Bezejmenné křižovatky", true);
    MNepojmenovane->setCheckable(true);
    MAutoNazev = akce(MZobrazeni, "MAutoNazev", "Pojmenovávat křižovatky", true);
    MAutoNazev->setCheckable(true);
    MVysvtlivky = akce(MZobrazeni, "MVysvtlivky", "&Legenda", true);

    MUpravy = menu(mb, "MUpravy", "&Úpravy");
    MZpet = akce(MUpravy, "MZpet", "Zpět");
    MZpet->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Z));
    MVpred = akce(MUpravy, "MVpred", "Vpřed");
    MVpred->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Y));
    MUpravy->addSeparator();
    // The captions name the keys the items have; Ctrl with 1, 2 or 3 creates the same items
    // without picking on the map.
    MVytvoritMisto = akce(MUpravy, "MVytvoritMisto", "Vytvořit &místo", true);
    MVytvoritMisto->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_M));
    MVytvoritCestu = akce(MUpravy, "MVytvoritCestu", "Vytvořit &cestu", true);
    MVytvoritCestu->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_C));
    MVytvoritObjekt = akce(MUpravy, "MVytvoritObjekt", "Vytvořit &objekt", true);
    MVytvoritObjekt->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_B));
    MVlozit = akce(MUpravy, "MVlozit", "Vložit ze &schránky", true);
    MVlozit->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_V));
    MUpravy->addSeparator();
    MPanelUprav = akce(MUpravy, "MPanelUprav", "&Panel úprav mapy...", true);
    MPanelUprav->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_A));
    MMedia = akce(MUpravy, "MMedia", "Mé&dia...", true);
    MNacistUpravy = akce(MUpravy, "MNacistUpravy", "Načíst uživatelské úpravy mapy");
    MUpravy->addSeparator();
    MPravitko = akce(MUpravy, "MPravitko", "Pravítko");
    MZobrazovatOznaceni = akce(MUpravy, "MZobrazovatOznaceni", "&Zobrazovat objekty označení");
    MZobrazovatOznaceni->setCheckable(true);
    MExportMistDoWPT = akce(MUpravy, "MExportMistDoWPT", "Export všech míst do &WPT...");
    MExportCestDoGPX = akce(MUpravy, "MExportCestDoGPX", "Export všech cest do &GPX...");
    MExportCestDoPLT = akce(MUpravy, "MExportCestDoPLT", "Export všech cest do PLT...");
    MExportObjektuDoPLT = menu(MUpravy, "MExportObjektuDoPLT", "Export objektů do PLT...");
    MVlastnostiCest = akce(MUpravy, "MVlastnostiCest", "&Vlastnosti cest v trase...");
    // The editing menu is enabled only in editing mode, which the editing commands bring.
    MUpravy->menuAction()->setEnabled(true);
    MUpravy->setEnabled(false);

    MFunkce = menu(mb, "MFunkce", "&Funkce");
    MDenik = akce(MFunkce, "MDenik", "&Deník...");
    MDenik->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_D));
    MGps = akce(MFunkce, "MGps", "GPS &záznamy...");
    MGps->setCheckable(true);
    MGeocaching = akce(MFunkce, "MGeocaching", "&Geocaching...");
    MGeocaching->setCheckable(true);
    MImport = menu(MFunkce, "MImport", "&Import");
    GPSsouboru1 = akce(MImport, "GPSsouboru1", "&Soubory navigace...", true);
    Geocache1 = akce(MImport, "Geocache1", "&Geocaches...", true);
    MFunkce->addSeparator();
    MNastaveni = akce(MFunkce, "MNastaveni", "&Nastavení...");
    MJazyk = akce(MFunkce, "MJazyk", "Vygeneruj jazykový soubor");
    MJazyk->setProperty("Tag", -1); // no translation needs the generator's own command

    MNapoveda = menu(mb, "MNapoveda", "&Nápověda");
    MTemataNapovedy = akce(MNapoveda, "MTemataNapovedy", "&Témata nápovědy...");
    MTemataNapovedy->setShortcut(QKeySequence(Qt::Key_F1));
    MStrankyProduktu = akce(MNapoveda, "MStrankyProduktu", "Web &produktu");
    MFAQ = akce(MNapoveda, "MFAQ", "Často &kladené dotazy");
    MKontakt = akce(MNapoveda, "MKontakt", "&Našli jste chybu?");
    MAktualizaceWeb = akce(MNapoveda, "MAktualizaceWeb", "&Aktualizace na webu");
    MNapoveda->addSeparator();
    MOAplikaci = akce(MNapoveda, "MOAplikaci", "O &aplikaci...");
}

void TForm1::vytvorNastroje()
{
    PHorni = new QToolBar(this);
    PHorni->setObjectName(QStringLiteral("PHorni"));
    PHorni->setMovable(false);
    PHorni->setFloatable(false);
    PHorni->setIconSize(QSize(16, 16));
    addToolBar(Qt::TopToolBarArea, PHorni);

    // A tool bar shows again, at its next layout, every widget of its own whose action is
    // visible, whatever was hidden: a button that is hidden and shown (`skryvane`) stands in a
    // holder of its own, whose layout keeps it as it was put.
    auto tlacitko = [this](const char* jmeno, const char* napoveda, const QString& text,
                           QStyle::StandardPixmap ikona = QStyle::SP_CustomBase, bool skryvane = false) {
        auto* b = new QToolButton(PHorni);
        b->setObjectName(QString::fromLatin1(jmeno));
        b->setToolTip(U(napoveda));
        b->setAutoRaise(true);
        // SP_CustomBase serves here as the mark for "no icon", and the button then shows `text`.
        // With a real icon the text is not used, which is why those calls pass an empty one.
        if (ikona != QStyle::SP_CustomBase) {
            b->setIcon(style()->standardIcon(ikona));
            b->setToolButtonStyle(Qt::ToolButtonIconOnly);
        } else {
            b->setText(text);
            b->setToolButtonStyle(Qt::ToolButtonTextOnly);
        }
        b->setEnabled(false);
        // The list of waiting commands names no button at present, so a holder is made only for
        // the buttons created with `skryvane`.
        const bool ceka = Ceka(jmeno);
        if (!ceka && !skryvane) {
            PHorni->addWidget(b);
            return b;
        }
        // A waiting button stands in a disabled holder, which keeps it disabled whatever is done
        // to the button itself.
        auto* drzak = new QWidget(PHorni);
        auto* l = new QHBoxLayout(drzak);
        l->setContentsMargins(0, 0, 0, 0);
        l->addWidget(b);
        drzak->setEnabled(!ceka);
        PHorni->addWidget(drzak);
        return b;
    };
    BOtevritOblast = tlacitko("BOtevritOblast", "Otevřít mapu", {}, QStyle::SP_DirOpenIcon);
    BUlozitOblast = tlacitko("BUlozitOblast", "Uložit mapu", {}, QStyle::SP_DriveHDIcon, true);
    PHorni->addSeparator();
    BNovaTrasa = tlacitko("BNovaTrasa", "Nová trasa (Ctrl + N)", {}, QStyle::SP_FileIcon, true);
    // The button is ready to use but hidden. Its holder, asked for by the last argument above, is
    // what keeps the tool bar from showing it again.
    BNovaTrasa->setEnabled(true);
    BNovaTrasa->setVisible(false);
    BOtevritReg = tlacitko("BOtevritReg", "Otevřít trasu mapy", {}, QStyle::SP_DialogOpenButton);
    BUlozitTrasu = tlacitko("BUlozitTrasu", "Uložit trasu", {}, QStyle::SP_DialogSaveButton);
    BOtocitTrasu = tlacitko("BOtocitTrasu", "Otočit trasu", U("⇄"));
    BUzavritTrasu = tlacitko("BUzavritTrasu", "Uzavřít trasu", U("○"));
    BStejnouCestouZpet = tlacitko("BStejnouCestouZpet", "Stejnou cestou zpět", U("↩"));
    PHorni->addSeparator();
    BPriblizitMapu = tlacitko("BPriblizitMapu", "Přiblížit mapu (Ctrl + +)", U("+"));
    BOddalitMapu = tlacitko("BOddalitMapu", "Oddálit mapu (Ctrl + -)", U("−"));
    BCelaMapa = tlacitko("BCelaMapa", "Celá mapa (Ctrl + *)", U("▣"));
    BZoomTrasa = tlacitko("BZoomTrasa", "Celá trasa (Ctrl + /)", U("⤢"));
    CMeritkoMapy = new QComboBox(PHorni);
    CMeritkoMapy->setObjectName(QStringLiteral("CMeritkoMapy"));
    // An editable box can show a scale that is not among its entries. The read-only line keeps the
    // user from typing into it, so a choice is still made only from the list. CMeritkoProfilu is
    // set up in the same way.
    CMeritkoMapy->setEditable(true);
    CMeritkoMapy->lineEdit()->setReadOnly(true);
    CMeritkoMapy->setMinimumContentsLength(9);
    CMeritkoMapy->setEnabled(false);
    PHorni->addWidget(CMeritkoMapy);
    PHorni->addSeparator();
    BZoomProfilu = tlacitko("BZoomProfilu", "Celý profil", U("↔"));
    BPriblizitProfil = tlacitko("BPriblizitProfil", "Přiblížit profil", U("+"));
    BOddalitProfil = tlacitko("BOddalitProfil", "Oddálit profil", U("−"));
    CMeritkoProfilu = new QComboBox(PHorni);
    CMeritkoProfilu->setObjectName(QStringLiteral("CMeritkoProfilu"));
    CMeritkoProfilu->setEditable(true);
    CMeritkoProfilu->lineEdit()->setReadOnly(true);
    CMeritkoProfilu->setMinimumContentsLength(9);
    CMeritkoProfilu->setEnabled(false);
    PHorni->addWidget(CMeritkoProfilu);
    PHorni->addSeparator();
    BGps = tlacitko("BGps", "GPS záznamy", U("GPS"));
    BGeocaching = tlacitko("BGeocaching", "Geocaching", U("GC"));
    BDenik = tlacitko("BDenik", "Deník (Ctrl + D)", U("D"));
    BPravitko = tlacitko("BPravitko", "Pravítko", U("📏"));
    BAdministrace = tlacitko("BAdministrace", "Administrace...", U("A"), QStyle::SP_CustomBase, true);
    BZpet = tlacitko("BZpet", "Zpět (Ctrl+Z)", {}, QStyle::SP_ArrowBack, true);
    BVpred = tlacitko("BVpred", "Vpřed (Ctrl+Y)", {}, QStyle::SP_ArrowForward, true);
    BNapoveda = tlacitko("BNapoveda", "Nápověda (F1)", U("?"));
    // Service records, on-line routes and marked-trail routes are not in this program: their
    // buttons and menu items are never made.
    // Shown with editing mode (see pripojUpravy).
    BAdministrace->setVisible(false);
    BZpet->setVisible(false);
    BVpred->setVisible(false);
}

void TForm1::vytvorPanely()
{
    // Two splitters are nested: SPravy divides the window into SDolni on the left and the side
    // panel on the right, and SDolni divides its part into the map above and the route panel
    // below.
    SPravy = new QSplitter(Qt::Horizontal, this);
    SPravy->setObjectName(QStringLiteral("SPravy"));
    SPravy->setChildrenCollapsible(false);
    setCentralWidget(SPravy);

    SDolni = new QSplitter(Qt::Vertical, SPravy);
    SDolni->setObjectName(QStringLiteral("SDolni"));
    SDolni->setChildrenCollapsible(false);

    // The map panel: the picture, the mouse surface over it, the marker and the scroll bars.
    PMapa = new QWidget(SDolni);
    PMapa->setObjectName(QStringLiteral("PMapa"));
    PMapa->setMinimumSize(100, 100);
    auto* lm = new QGridLayout(PMapa);
    lm->setContentsMargins(0, 0, 0, 0);
    lm->setSpacing(0);
    IMapa = new TObrazek(PMapa);
    IMapa->setObjectName(QStringLiteral("IMapa"));
    // The Ignored policy lets the layout give the picture whatever room there is, instead of
    // holding it to a size hint.
    IMapa->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    // Lies on the picture outside any layout, so its size does not follow IMapa by itself. The
    // marker is a child of this surface and lets the mouse through, so the surface gets the events
    // under the marker as well.
    PBMapa = new QWidget(IMapa);
    PBMapa->setObjectName(QStringLiteral("PBMapa"));
    PuntikMapa = new TKolecko(16, PBMapa);
    PuntikMapa->setObjectName(QStringLiteral("PuntikMapa"));
    SBMapaHoriz = new QScrollBar(Qt::Horizontal, PMapa);
    SBMapaHoriz->setObjectName(QStringLiteral("SBMapaHoriz"));
    SBMapaVert = new QScrollBar(Qt::Vertical, PMapa);
    SBMapaVert->setObjectName(QStringLiteral("SBMapaVert"));
    // The bars are shown by the setting Mapa/PosuvneListy, not by the view; the view only
    // enables them.
    for (QScrollBar* s : {SBMapaHoriz, SBMapaVert}) {
        s->setEnabled(false);
        s->setVisible(false);
    }
    lm->addWidget(IMapa, 0, 0);
    lm->addWidget(SBMapaVert, 0, 1);
    lm->addWidget(SBMapaHoriz, 1, 0);

    // The route panel: tabs over the profile, the itinerary and the statistics.
    PTrasa = new QWidget(SDolni);
    PTrasa->setObjectName(QStringLiteral("PTrasa"));
    PTrasa->setMinimumHeight(130);
    auto* lt = new QVBoxLayout(PTrasa);
    lt->setContentsMargins(0, 0, 0, 0);
    lt->setSpacing(0);
    TSTrasa = new QTabBar(PTrasa);
    TSTrasa->setObjectName(QStringLiteral("TSTrasa"));
    TSTrasa->setShape(QTabBar::RoundedNorth);
    TSTrasa->setDrawBase(false);
    TSTrasa->setExpanding(false);
    // TSTrasaChange receives the position of the tab, 0 for the profile, 1 for the itinerary and 2
    // for the statistics, so the order of these three calls is part of its contract.
    TSTrasa->addTab(U(" Profil "));
    TSTrasa->addTab(U(" Itinerář "));
    TSTrasa->addTab(U(" Statistika "));
    lt->addWidget(TSTrasa);

    PProfil = new QWidget(PTrasa);
    PProfil->setObjectName(QStringLiteral("PProfil"));
    PProfil->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    PProfil->setAutoFillBackground(true);
    // No layout manages the children of PProfil; they stay where they are until code moves or
    // resizes them.
    Panel3 = new QWidget(PProfil);
    Panel3->setObjectName(QStringLiteral("Panel3"));
    IMeritkoY = new TObrazek(Panel3);
    IMeritkoY->setObjectName(QStringLiteral("IMeritkoY"));
    IProfil = new TObrazek(PProfil);
    IProfil->setObjectName(QStringLiteral("IProfil"));
    PuntikProfil = new TKolecko(10, IProfil);
    PuntikProfil->setObjectName(QStringLiteral("PuntikProfil"));
    SBProfilHoriz = new QScrollBar(Qt::Horizontal, PProfil);
    SBProfilHoriz->setObjectName(QStringLiteral("SBProfilHoriz"));
    SBProfilHoriz->setSingleStep(20);
    SBProfilHoriz->setPageStep(100);
    SBProfilVert = new QScrollBar(Qt::Vertical, PProfil);
    SBProfilVert->setObjectName(QStringLiteral("SBProfilVert"));
    SBProfilVert->setSingleStep(10);
    SBProfilVert->setPageStep(50);
    SBProfilHoriz->hide();
    SBProfilVert->hide();
    // The panel's events reach this window's eventFilter before the panel itself handles them.
    PProfil->installEventFilter(this);
    lt->addWidget(PProfil, 1);

    QStringList it;
    for (const char* s : SloupceItinerare)
        it << U(s);
    LVItinerar = new TSeznamRadku(it, false, PTrasa);
    LVItinerar->setObjectName(QStringLiteral("LVItinerar"));
    LVItinerar->Model()->NastavObrazky(&ILItinerar());
    for (int i = 0; i < PocetSloupcuItinerare; ++i)
        LVItinerar->header()->resizeSection(i, VychoziSirkySloupcuItinerare[i]);
    // The profile, the itinerary and the statistics share the room under the tabs. The two lists
    // start hidden, which leaves the profile visible to match the first tab.
    LVItinerar->hide();
    lt->addWidget(LVItinerar, 1);
    LVStatistika = new TSeznamRadku(Seznam({"Název", "Hodnota"}), false, PTrasa);
    LVStatistika->setObjectName(QStringLiteral("LVStatistika"));
    LVStatistika->Model()->NastavObrazky(&ILStatistika());
    LVStatistika->header()->resizeSection(0, 220);
    LVStatistika->header()->resizeSection(1, 400);
    LVStatistika->hide();
    lt->addWidget(LVStatistika, 1);

    SDolni->addWidget(PMapa);
    SDolni->addWidget(PTrasa);
    SDolni->setStretchFactor(0, 1);
    SDolni->setStretchFactor(1, 0);
    // The route panel starts hidden, and the height of a hidden panel says nothing. FormShow and
    // ulozPriZavreni therefore test its visibility before they use the height.
    PTrasa->hide();

    // The side panel: places, the route's passing and forbidden places, the progress bar.
    PLevy = new QWidget(SPravy);
    PLevy->setObjectName(QStringLiteral("PLevy"));
    PLevy->setMinimumWidth(200);
    auto* ll = new QVBoxLayout(PLevy);
    ll->setContentsMargins(2, 2, 2, 2);
    ll->setSpacing(3);

    GBMista = new QGroupBox(U(" Místa"), PLevy);
    GBMista->setObjectName(QStringLiteral("GBMista"));
    auto* lg = new QVBoxLayout(GBMista);
    lg->setContentsMargins(4, 4, 4, 4);
    lg->setSpacing(3);
    auto* radekHledat = new QHBoxLayout;
    LHledat = new QLabel(U("Hledat"), GBMista);
    LHledat->setObjectName(QStringLiteral("LHledat"));
    EMisto = new QLineEdit(GBMista);
    EMisto->setObjectName(QStringLiteral("EMisto"));
    radekHledat->addWidget(LHledat);
    radekHledat->addWidget(EMisto, 1);
    lg->addLayout(radekHledat);
    auto* radekMista = new QHBoxLayout;
    BZobrazInfo = new QPushButton(U("Info..."), GBMista);
    BZobrazInfo->setObjectName(QStringLiteral("BZobrazInfo"));
    BPridejMisto = new QPushButton(U("Do trasy"), GBMista);
    BPridejMisto->setObjectName(QStringLiteral("BPridejMisto"));
    BMapa = new QPushButton(U("Mapa"), GBMista);
    BMapa->setObjectName(QStringLiteral("BMapa"));
    for (QPushButton* b : {BZobrazInfo, BPridejMisto, BMapa}) {
        b->setEnabled(false);
        radekMista->addWidget(b);
    }
    lg->addLayout(radekMista);
    LVMista = new TSeznamRadku(Seznam({"Název"}), false, GBMista);
    LVMista->setObjectName(QStringLiteral("LVMista"));
    LVMista->setHeaderHidden(true);
    LVMista->header()->setStretchLastSection(true);
    LVMista->Model()->NastavObrazky(&ILItinerar());
    lg->addWidget(LVMista, 1);
    ll->addWidget(GBMista, 1);

    GBTrasa = new QGroupBox(U(" Průchozí místa trasy"), PLevy);
    GBTrasa->setObjectName(QStringLiteral("GBTrasa"));
    auto* lr = new QVBoxLayout(GBTrasa);
    lr->setContentsMargins(4, 4, 4, 4);
    lr->setSpacing(3);
    auto* radekTrasa = new QHBoxLayout;
    radekTrasa->setSpacing(2);
    BNajdiTrasu = new QPushButton(U("Hledat"), GBTrasa);
    BNajdiTrasu->setObjectName(QStringLiteral("BNajdiTrasu"));
    BNastaveni2 = new QPushButton(U("Nastavení"), GBTrasa);
    BNastaveni2->setObjectName(QStringLiteral("BNastaveni2"));
    for (QPushButton* b : {BNajdiTrasu, BNastaveni2}) {
        b->setEnabled(false);
        b->setMinimumWidth(b->fontMetrics().horizontalAdvance(b->text()) + 12);
        radekTrasa->addWidget(b, 1);
    }
    auto sipka = [this](const char* jmeno, const char* napoveda, QStyle::StandardPixmap ikona) {
        auto* b = new QToolButton(GBTrasa);
        b->setObjectName(QString::fromLatin1(jmeno));
        b->setToolTip(U(napoveda));
        b->setIcon(style()->standardIcon(ikona));
        b->setAutoRaise(true);
        b->setEnabled(false);
        return b;
    };
    BPruchoziPred = sipka("BPruchoziPred", "Posunout místo v trase dopředu", QStyle::SP_ArrowUp);
    BPruchoziZa = sipka("BPruchoziZa", "Posunout místo v trase dozadu", QStyle::SP_ArrowDown);
    BPruchoziSmaz = sipka("BPruchoziSmaz", "Odstranit místo z trasy", QStyle::SP_DialogDiscardButton);
    // The order buttons stand beside the list, so the two text buttons keep their captions in
    // the narrow panel.
    auto* sloupecPoradi = new QVBoxLayout;
    sloupecPoradi->setSpacing(1);
    for (QToolButton* b : {BPruchoziPred, BPruchoziZa, BPruchoziSmaz})
        sloupecPoradi->addWidget(b);
    sloupecPoradi->addStretch(1);
    lr->addLayout(radekTrasa);
    LVPruchoziMista = new TSeznamRadku(Seznam({"Název"}), true, GBTrasa);
    LVPruchoziMista->setObjectName(QStringLiteral("LVPruchoziMista"));
    LVPruchoziMista->setHeaderHidden(true);
    LVPruchoziMista->header()->setStretchLastSection(true);
    LVPruchoziMista->Model()->NastavObrazky(&ILItinerar());
    auto* radekPruchozich = new QHBoxLayout;
    radekPruchozich->setSpacing(2);
    radekPruchozich->addWidget(LVPruchoziMista, 1);
    radekPruchozich->addLayout(sloupecPoradi);
    lr->addLayout(radekPruchozich, 1);
    PZakazanaMista = new QWidget(GBTrasa);
    PZakazanaMista->setObjectName(QStringLiteral("PZakazanaMista"));
    auto* lz = new QVBoxLayout(PZakazanaMista);
    lz->setContentsMargins(0, 0, 0, 0);
    lz->setSpacing(2);
    LZakazanaMista = new QLabel(U(" Zakázaná průchozí místa"), PZakazanaMista);
    LZakazanaMista->setObjectName(QStringLiteral("LZakazanaMista"));
    LVZakazanaMista = new TSeznamRadku(Seznam({"Název"}), true, PZakazanaMista);
    LVZakazanaMista->setObjectName(QStringLiteral("LVZakazanaMista"));
    LVZakazanaMista->setHeaderHidden(true);
    LVZakazanaMista->header()->setStretchLastSection(true);
    LVZakazanaMista->Model()->NastavObrazky(&ILItinerar());
    lz->addWidget(LZakazanaMista);
    lz->addWidget(LVZakazanaMista, 1);
    PZakazanaMista->hide();
    lr->addWidget(PZakazanaMista, 1);
    ll->addWidget(GBTrasa, 0);

    // The partner strip: the label and the partner's logo, which the create handler shows.
    PPartner = new QWidget(PLevy);
    PPartner->setObjectName(QStringLiteral("PPartner"));
    auto* lp = new QHBoxLayout(PPartner);
    lp->setContentsMargins(2, 2, 2, 2);
    LPartner = new QLabel(U("Hlavní partner "), PPartner);
    LPartner->setObjectName(QStringLiteral("LPartner"));
    IPartner = new TObrazekOdkazu([this] { Bezpecne([&] { IPartnerClick(); }); }, PPartner);
    IPartner->setObjectName(QStringLiteral("IPartner"));
    IPartner->setCursor(Qt::PointingHandCursor);
    IPartner->hide();
    lp->addWidget(LPartner);
    lp->addWidget(IPartner);
    lp->addStretch(1);
    ll->addWidget(PPartner);

    Progress = new QProgressBar(PLevy);
    Progress->setObjectName(QStringLiteral("Progress"));
    Progress->setRange(0, 100);
    Progress->setValue(0);
    Progress->setTextVisible(false);
    Progress->setMaximumHeight(14);
    ll->addWidget(Progress);

    SPravy->addWidget(SDolni);
    SPravy->addWidget(PLevy);
    // Only the first pane takes up the room gained or lost when the window is resized; the side
    // panel keeps its width. SDolni does the same for the map and the route panel.
    SPravy->setStretchFactor(0, 1);
    SPravy->setStretchFactor(1, 0);
    // The widths add up to 792, the window width the constructor asks for. Of the heights below,
    // 218 for the route panel is the same number FormShow uses while the panel is hidden.
    SPravy->setSizes({592, 200});
    SDolni->setSizes({366, 218});

    // All three timers are single-shot. Starting one again before it runs out begins the wait
    // anew, so a quick run of starts ends in one call of the handler.
    TZoomMapa = new QTimer(this);
    TZoomMapa->setObjectName(QStringLiteral("TZoomMapa"));
    TZoomMapa->setSingleShot(true);
    TZoomMapa->setInterval(200);
    TPuntik = new QTimer(this);
    TPuntik->setObjectName(QStringLiteral("TPuntik"));
    TPuntik->setSingleShot(true);
    TPuntik->setInterval(300);
    TUvod = new QTimer(this);
    TUvod->setObjectName(QStringLiteral("TUvod"));
    TUvod->setInterval(1000);
    TUvod->setSingleShot(true);
    connect(TUvod, &QTimer::timeout, this, [this] { Bezpecne([&] { TUvodTimer(); }); });
}

void TForm1::MVysvtlivkyClick()
{
    if (FVysvetlivky)
        FVysvetlivky->Zobraz(&ILItinerar(), Nazvy);
}

void TForm1::propojUdalosti()
{
    // The help commands need neither an area nor a route, so they are enabled at once and not when
    // something is opened.
    for (QAction* a : {MTemataNapovedy, MStrankyProduktu, MFAQ, MKontakt, MOAplikaci})
        a->setEnabled(true);
    BNapoveda->setEnabled(true);
    // The member pointer is captured by value, because the connection outlives this call. The
    // inner lambda may capture by reference, since it is used only while Bezpecne runs; closeEvent
    // relies on the same when it reads its result right afterwards.
    auto spoj = [this](QAction* a, void (TForm1::*f)()) {
        connect(a, &QAction::triggered, this, [this, f] { Bezpecne([&] { (this->*f)(); }); });
    };
    auto spojB = [this](QAbstractButton* b, void (TForm1::*f)()) {
        connect(b, &QAbstractButton::clicked, this, [this, f] { Bezpecne([&] { (this->*f)(); }); });
    };
    spoj(MKonec, &TForm1::MKonecClick);
    spoj(MTiskMapy, &TForm1::MTiskMapyClick);
    spoj(MTiskVyskovehoProfilu, &TForm1::MTiskProfiluClick);
    spoj(MTiskItinerare, &TForm1::MTiskItinerareClick);
    spoj(MTiskStatistiky, &TForm1::MTiskStatistikyClick);
    spoj(MTemataNapovedy, &TForm1::MTemataNapovedyClick);
    spojB(BNapoveda, &TForm1::MTemataNapovedyClick);
    spoj(MStrankyProduktu, &TForm1::MStrankyProduktuClick);
    spoj(MFAQ, &TForm1::MFAQClick);
    spoj(MKontakt, &TForm1::MKontaktClick);
    spoj(MOAplikaci, &TForm1::MOAplikaciClick);
    spoj(MVysvtlivky, &TForm1::MVysvtlivkyClick);
    spoj(MNovaTrasa, &TForm1::MNovaTrasaClick);
    spojB(BNovaTrasa, &TForm1::MNovaTrasaClick);
    spoj(MOtevritReg, &TForm1::MOtevritTrasuClick);
    spojB(BOtevritReg, &TForm1::MOtevritTrasuClick);
    spoj(MUlozitReg, &TForm1::MUlozitTrasuJakoClick);
    spoj(MUlozitTrasu, &TForm1::MUlozitTrasuClick);
    spojB(BUlozitTrasu, &TForm1::MUlozitTrasuClick);
    spoj(MUlozitSoub, &TForm1::MUlozitSoubClick);
    spoj(MOtevritSoub, &TForm1::MImportTrasyClick);
    spoj(MVlastnostiTrasy, &TForm1::MVlastnostiTrasyClick);
    spoj(MExportObrazku, &TForm1::MExportObrazkuClick);
    spoj(MHromadnyExport, &TForm1::MHromadnyExportClick);
    spoj(MOtocitTrasu, &TForm1::MOtocitTrasuClick);
    spojB(BOtocitTrasu, &TForm1::MOtocitTrasuClick);
    spoj(MUzavritTrasu, &TForm1::MUzavritTrasuClick);
    spojB(BUzavritTrasu, &TForm1::MUzavritTrasuClick);
    spoj(MStejnouCestouZpet, &TForm1::MStejnouCestouZpetClick);
    spojB(BStejnouCestouZpet, &TForm1::MStejnouCestouZpetClick);
    spoj(MNepojmenovane, &TForm1::MNepojmenovaneClick);
    spoj(MAutoNazev, &TForm1::MAutoNazevClick);
    // Each lambda has its own copy of i, as the loop variable is gone when a click comes. The last
    // item, at index 4, calls MHodneCestClick(5).
    for (int i = 0; i < 5; ++i)
        connect(MDetail[size_t(i)], &QAction::triggered, this,
                [this, i] { Bezpecne([&] { MHodneCestClick(i + 1); }); });
    spojB(BPriblizitMapu, &TForm1::BPriblizitMapuClick);
    spojB(BOddalitMapu, &TForm1::BOddalitMapuClick);
    spojB(BCelaMapa, &TForm1::BCelaMapaClick);
    spojB(BZoomTrasa, &TForm1::BZoomTrasaClick);
    spojB(BZoomProfilu, &TForm1::BZoomProfiluClick);
    spojB(BPriblizitProfil, &TForm1::BPriblizitProfilClick);
    spojB(BOddalitProfil, &TForm1::BOddalitProfilClick);
    connect(TZoomMapa, &QTimer::timeout, this, [this] { Bezpecne([&] { TZoomMapaTimer(); }); });
    connect(TPuntik, &QTimer::timeout, this, [this] { Bezpecne([&] { TPuntikTimer(); }); });
    connect(TSTrasa, &QTabBar::currentChanged, this, [this](int i) { Bezpecne([&] { TSTrasaChange(i); }); });
    for (QSplitter* s : {SPravy, SDolni})
        connect(s, &QSplitter::splitterMoved, this, [this] { Bezpecne([&] { SplitterMoved(); }); });

    // The map's scroll bars: a step or a page is a whole scroll; dragging ends when the slider is
    // released.
    for (QScrollBar* s : {SBMapaHoriz, SBMapaVert}) {
        connect(s, &QAbstractSlider::actionTriggered, this, [this, s](int akce) {
            Bezpecne([&] {
                switch (akce) {
                // While the slider is dragged the view is only told of the movement. The closing
                // call with KonecPosuvu then comes from the sliderReleased connection below.
                case QAbstractSlider::SliderMove:
                    SBMapaVertScroll(PosunTazeni);
                    return;
                case QAbstractSlider::SliderNoAction:
                    return;
                default:
                    // The bar takes its new value after this signal; finish the scroll then.
                    QTimer::singleShot(0, this, [this, s] {
                        // If the slider is being held by the time this runs, the release will
                        // finish the scroll instead. The window is the timer's context object, so
                        // the call is dropped should the window be gone by then.
                        if (!s->isSliderDown())
                            Bezpecne([&] { SBMapaVertScroll(KonecPosuvu); });
                    });
                }
            });
        });
        connect(s, &QAbstractSlider::sliderReleased, this,
                [this] { Bezpecne([&] { SBMapaVertScroll(KonecPosuvu); }); });
    }
    // Unlike the map's bars, these two react to valueChanged, which is sent also when code sets a
    // new value. SBProfilScroll therefore has to cope with calls that no user action caused.
    for (QScrollBar* s : {SBProfilHoriz, SBProfilVert})
        connect(s, &QAbstractSlider::valueChanged, this, [this] { Bezpecne([&] { SBProfilScroll(); }); });

    connect(LVMista->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            [this] { Bezpecne([&] { LVMistaSelectItem(); }); });
    connect(LVPruchoziMista->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            [this] { Bezpecne([&] { NastavPuntikProfilu(); }); });
    // The panel of forbidden places is visible exactly while its list has rows. All three signals
    // are needed, because a model can lose its rows one by one or in a single reset.
    auto poZmeneZakazanych = [this] { PZakazanaMista->setVisible(LVZakazanaMista->Model()->VratPocet() > 0); };
    connect(LVZakazanaMista->Model(), &QAbstractItemModel::rowsInserted, this, poZmeneZakazanych);
    connect(LVZakazanaMista->Model(), &QAbstractItemModel::rowsRemoved, this, poZmeneZakazanych);
    connect(LVZakazanaMista->Model(), &QAbstractItemModel::modelReset, this, poZmeneZakazanych);
    // The passing-place buttons follow the list whoever changes it: closing or detaching areas
    // empties it without going through the list's own commands.
    auto poZmenePruchozich = [this] { Bezpecne([&] { nastavTlacitkaPruchozich(); }); };
    connect(LVPruchoziMista->Model(), &QAbstractItemModel::rowsInserted, this, poZmenePruchozich);
    connect(LVPruchoziMista->Model(), &QAbstractItemModel::rowsRemoved, this, poZmenePruchozich);
    connect(LVPruchoziMista->Model(), &QAbstractItemModel::modelReset, this, poZmenePruchozich);
    propojSeznamyTrasy();
    propojMysAKlavesy();
}

// ---------------------------------------------------------------------------------------------

std::filesystem::path TForm1::slozkaMap() const
{
    return FNast ? std::filesystem::path(FNast->Prostredi.SlozkaMap) : std::filesystem::path();
}

void TForm1::changeEvent(QEvent* e)
{
    QMainWindow::changeEvent(e);
    // A caption set by anyone else is remembered without the star, and the star is then added to
    // it. The flag keeps the window's own change from being taken for a new caption; without it
    // "Trasa *" would become the base and the next pass would make "Trasa * *".
    if (e->type() == QEvent::WindowTitleChange && !oznacujeTitulek_) {
        titulekBezZnacky_ = windowTitle();
        oznacTitulek();
    }
}

void TForm1::oznacTitulek()
{
    // A changed route's caption ends in a star until the route is saved or closed.
    const QString t = TrasaZmenena && Trasa ? titulekBezZnacky_ + QStringLiteral(" *") : titulekBezZnacky_;
    if (t == windowTitle())
        return;
    // setWindowTitle delivers the change event before it returns, so the flag has to be up only
    // around this one call.
    oznacujeTitulek_ = true;
    setWindowTitle(t);
    oznacujeTitulek_ = false;
}

void TForm1::showEvent(QShowEvent* e)
{
    QMainWindow::showEvent(e);
    // A show event comes each time the window appears, also when it is restored. PrvniZobrazeni is
    // cleared only near the end of FormShow, so the loading is done once, yet a run that was left
    // early is tried again at the next show.
    if (PrvniZobrazeni)
        Bezpecne([&] { FormShow(); });
}

void TForm1::FormShow()
{
    if (!PrvniZobrazeni)
        return;
    // The splash belongs to a start announced by SpustUvod. A window shown without that call loads
    // its language and settings all the same, but has no splash, no update notice and no start-up
    // timer.
    if (Spousteni) {
        if (!FAbout)
            FAbout = new TFAbout(this);
        FAbout->Zobraz(false, nullptr);
    }
    // The catalogue is filled first, because the update check and the reopening of the last areas
    // further down depend on the country object.
    Stat->NactiHlavickyOblasti(slozkaMap());
    Stat->NactiObrysSveta();
    // repaint draws at once. A plain update would wait for the event loop, which does not get its
    // turn while this method is loading.
    if (FAbout)
        FAbout->repaint();
    // Nazvy is handed over here and read at the end of this method for the captions of the export
    // items, so the language has to come before them.
    NactiJazykProgramu(this, &Nazvy, true);
    NastavSirkySloupcu();

    platform::TRegistr reg;
    // The structure starts with the window's present state, so a field that NactiForm1 leaves
    // alone keeps the current value instead of an arbitrary one.
    TNastaveniForm1 f;
    f.X = x();
    f.Y = y();
    f.Sirka = width();
    f.Vyska = height();
    f.VyskaProfilu = PTrasa->height() > 0 && PTrasa->isVisible() ? PTrasa->height() : 218;
    f.SirkaPanelu = PLevy->width() > 0 ? PLevy->width() : 200;
    f.StatistikaSirkaNazvu = LVStatistika->header()->sectionSize(0);
    f.StatistikaSirkaHodnoty = LVStatistika->header()->sectionSize(1);
    f.OznaceniViditelne = MZobrazovatOznaceni->isVisible();
    f.ZobrazovatOznaceni = MZobrazovatOznaceni->isChecked();
    f.RezimAdmin = MRezimUprav->isChecked();
    // This size is used only when the window has no screen to ask.
    QSize obrazovka(1024, 768);
    if (const QScreen* s = screen())
        obrazovka = s->availableSize();
    NactiForm1(reg, f, MeritkoObrazovky(this), obrazovka);
    // A stored size of 0 or less leaves the constructor's geometry in place. Otherwise each side
    // is raised to the minimum: 300 by 500 becomes 400 by 500.
    if (f.Sirka > 0 && f.Vyska > 0)
        setGeometry(f.X, f.Y, std::max(f.Sirka, minimumWidth()), std::max(f.Vyska, minimumHeight()));
    LVStatistika->header()->resizeSection(0, f.StatistikaSirkaNazvu);
    LVStatistika->header()->resizeSection(1, f.StatistikaSirkaHodnoty);
    if (f.SirkaPanelu > 0) {
        // The total is at least 100 more than the panel, so the map side always gets some room. A
        // panel of 200 in a splitter of 792 gives 592 and 200; in a splitter of only 250 the total
        // becomes 300, and the map side gets 100.
        const int celkem = std::max(SPravy->width(), f.SirkaPanelu + 100);
        SPravy->setSizes({celkem - f.SirkaPanelu, f.SirkaPanelu});
    }
    if (f.VyskaProfilu > 0) {
        // Kept apart from the splitter, because the route panel may be hidden when the window
        // closes; ulozPriZavreni then stores this number.
        vyskaTrasy_ = f.VyskaProfilu;
        const int celkem = std::max(SDolni->height(), f.VyskaProfilu + 100);
        SDolni->setSizes({celkem - f.VyskaProfilu, f.VyskaProfilu});
    }
    // The application's title, only when one was put into the settings by hand: setting it makes
    // the desktop add it to every window's caption.
    if (reg.ValueExists("Form1", "NazevProgramu"))
        QGuiApplication::setApplicationDisplayName(platform::cp1250ToQString(f.NazevProgramu));
    // The starting folders of the route open and save dialogs.
    SlozkaOtevreni = f.AdresarOtevreni;
    SlozkaTras = f.AdresarUlozeni;
    MZobrazovatOznaceni->setChecked(f.ZobrazovatOznaceni);
    // Editing mode of the last close: its items are shown as its check mark says.
    MRezimUprav->setChecked(f.RezimAdmin);
    ZobrazPrikazyUprav(f.RezimAdmin);
    // Maximising comes after setGeometry, so the stored geometry is the one the window returns to
    // when it is restored.
    if (f.Maximalizovano)
        setWindowState(windowState() | Qt::WindowMaximized);
    // The lines below read the settings in FNast and the check box of FAktualizace, so they have
    // to stay after this load.
    NactiNastaveniOken(reg);

    // The map's scroll bars and the menus that mirror settings.
    ZobrazPosuvnikyMapy();
    // The level is held between 1 and 5 because detail - 1 indexes the array of five items. A
    // stored 0 becomes 1 and ticks index 0; a stored 9 becomes 5 and ticks index 4.
    const int detail = std::clamp(FNast->Mapa.Detail, 1, 5);
    MDetail[size_t(detail - 1)]->setChecked(true);
    MNepojmenovane->setChecked(FNast->Itinerar.Nepojmenovane);
    MAutoNazev->setChecked(FNast->Itinerar.AutoNazev);

    // The update notice: the splash gives way to the question and the dialog.
    if (Spousteni && FAktualizace && FAktualizace->CBUpozorneniNaAktualizace->isChecked()) {
        // Remembered so that the splash comes back only if it was really visible. FAbout is tested
        // again afterwards, since the check may have run dialogs in the meantime.
        const bool splash = FAbout && FAbout->isVisible();
        if (splash)
            FAbout->hide();
        if (FAktualizace->ZkontrolujPriStartu(Stat))
            PrenactiOblasti(-1);
        if (splash && FAbout)
            FAbout->Zobraz(false, Stat);
    }

    // The areas of the last close, when the settings ask for it and no route file is to be
    // opened (it brings its own areas); the start-up timer then comes sooner.
    const bool otevreno = PriponaParametru() != ".t" && OtevriOblastiZMinule(true);
    // This is only the wait before the splash begins to fade. TUvodTimer sets the shorter interval
    // for the steps of the fading itself.
    TUvod->setInterval(otevreno ? 100 : 1000);

    // The administrator's object export: one item per line kind, per surface kind and for labels.
    if (Administrator && MExportObjektuDoPLT->actions().isEmpty()) {
        // The items are numbered in one run across the three groups: the line kinds begin at 0,
        // the surface kinds continue from PocetLinioveEntity, and the labels take the last number.
        // MExportObjektuDoPLTClick receives just this number, so the order of the groups must stay
        // in step with it.
        int tag = 0;
        auto polozka = [&](const std::string& text) {
            QAction* a = MExportObjektuDoPLT->addAction(platform::cp1250ToQString(text));
            // The value is fixed before the lambda copies it; tag itself goes on counting and is
            // gone by the time of a click.
            const int vyber = tag++;
            a->setData(vyber);
            connect(a, &QAction::triggered, this, [this, vyber] { Bezpecne([&] { MExportObjektuDoPLTClick(vyber); }); });
        };
        for (int i = 0; i < PocetLinioveEntity; ++i)
            polozka(Nazvy.NazevLinioveEntity[i]);
        for (int i = 0; i < PocetPlosneEntity; ++i)
            polozka(Nazvy.NazevPlosneEntity[i]);
        polozka(Nazvy.NazevTypuEntity[2]);
    }
    PrvniZobrazeni = false;
    update();
    if (Spousteni)
        TUvod->start();
}

void TForm1::SpustUvod()
{
    // What runs that were killed left behind goes before anything is opened.
    UklidPoUkoncenychBezich(slozkaMap());
    // FormShow tests this flag for the splash, the update notice and the timer, so SpustUvod has
    // to be called before the window is first shown.
    Spousteni = true;
}

// Gives the extension with its dot and with A to Z lowered, so "Vylet.GPX" yields ".gpx". Without
// a parameter, or for a name without an extension, the result is empty and matches none of the
// comparisons.
std::string TForm1::PriponaParametru() const
{
    std::string p = std::filesystem::path(ParametrPrikazoveRadky).extension().string();
    for (char& c : p)
        if (c >= 'A' && c <= 'Z')
            c = char(c - 'A' + 'a');
    return p;
}

bool TForm1::JsouNainstalovaneOblasti(const std::filesystem::path& slozka)
{
    std::error_code ec;
    // A folder that is missing or cannot be read sets ec instead of throwing. The loop then ends
    // and the answer is false, which at start-up leads to the same guidance as a folder without
    // areas.
    for (std::filesystem::directory_iterator it(slozka, ec), konec; !ec && it != konec; it.increment(ec)) {
        // The pattern "*.obl" takes any letter case; only the overview's exact name is passed over.
        const std::string jmeno = it->path().filename().string();
        // The last four characters are compared in lower case, so "111.OBL" counts as an area
        // file. A file named only ".obl" does not, because more than four characters are required.
        std::string pripona = jmeno.size() > 4 ? jmeno.substr(jmeno.size() - 4) : std::string();
        for (char& c : pripona)
            if (c >= 'A' && c <= 'Z')
                c = char(c - 'A' + 'a');
        if (pripona == ".obl" && jmeno != "000.obl")
            return true;
    }
    return false;
}

// The difference between the frame and the client size is the room taken by borders and bars, and
// it is added to the frame's corner. A frame at 100, 50 of 808 by 630 with a client of 792 by 584
// and a tool bar of 30 gives x = 100 + 16 = 116 and y = 50 + 30 + 46 = 126.
QPoint TForm1::PoziceVedleMapy(const QRect& ramecek, const QSize& klient, int vyskaNastroju)
{
    return {ramecek.x() + (ramecek.width() - klient.width()),
            ramecek.y() + vyskaNastroju + (ramecek.height() - klient.height())};
}

void TForm1::TUvodTimer()
{
    if (!FAbout) {
        TUvod->stop();
        return;
    }
    // Each tick takes off 10 and starts the single-shot timer again. From 100, nine ticks bring
    // the value down to 10, and the tenth passes this test and goes on to the start-up steps.
    if (FAbout->Pruhlednost() > 10) {
        TUvod->setInterval(50);
        FAbout->NastavPruhlednost(FAbout->Pruhlednost() - 10);
        TUvod->start();
        return;
    }
    TUvod->stop();
    FAbout->hide();
    // Set to null as well as deleted: MOAplikaciClick makes a new window when it finds none, and a
    // further tick of the timer would end at the test at the top instead of opening the file
    // again.
    delete FAbout;
    FAbout = nullptr;

    // The file named on the command line, by its extension.
    const std::string pripona = PriponaParametru();
    const std::filesystem::path soubor(ParametrPrikazoveRadky);
    // After a GPS file the method goes on to the diary and the first-run steps below, while a
    // cache list, a route or a diary file ends the start-up in its own branch.
    if (pripona == ".kml" || pripona == ".kmz" || pripona == ".plt" || pripona == ".gpx") {
        OtevriGpsSoubor(soubor);
    } else if (pripona == ".loc") {
        OtevriKesePriStartu(soubor);
        return;
    } else if (pripona == ".t") {
        if (OtevriTrasuPriStartu)
            OtevriTrasuPriStartu(soubor);
        return;
    } else if ((pripona == ".dnk" || pripona == ".dnz") && FDenik && !FDenik->isVisible()) {
        // The name has to be in place before MDenikClick, which takes no parameter and so cannot
        // be told which diary is meant.
        FDenik->NazevDeniku = soubor;
        MDenikClick();
        return;
    }

    // When the settings open the diary at start, the start-up ends here, so the guidance about
    // areas does not come on top of it.
    if (FNast && FNast->Prostredi.OtevreniDeniku && FDenik && !FDenik->isVisible()) {
        MDenikClick();
        return;
    }

    // The first-run guidance: the map download when no area is installed, else the choice of
    // areas.
    if (!JsouNainstalovaneOblasti(slozkaMap()))
        MAktualizaceClick();
    else if (!Oblast && !(FOblast && FOblast->isVisible()))
        VyberOblasti();
}

void TForm1::closeEvent(QCloseEvent* e)
{
    // Starts as a refusal and becomes true only when every offer has been settled. The && chain
    // stops at the first refusal, so a user who cancels at the area is not asked about the route
    // any more. Without a geocaching window that step counts as settled.
    bool smi = false;
    Bezpecne([&] {
        // The area's changes are offered first, then the route's, then the cache list's.
        smi = NabidniUlozeniOblasti() && NabidniUlozeniTrasy() && (!FGeocaching || FGeocaching->UlozZmeny());
    });
    if (!smi) {
        e->ignore();
        return;
    }
    // Only reached when the close is certain, because this call also frees the map and the area,
    // which a window that stays open would still need.
    Bezpecne([&] { ulozPriZavreni(); });
    // No worker outlives the window whose lists it fills.
    if (FGps)
        FGps->ZastavNacitani();
    e->accept();
}

void TForm1::ulozPriZavreni()
{
    std::string chyba;
    bool ok = true;
    // The widths of the visible itinerary columns, at 96 pixels per inch.
    const int q = std::max(1, dpi());
    // A hidden column is passed over and keeps the width stored earlier. The others are converted
    // to a common scale: 150 pixels at 144 per inch are stored as 150 * 96 / 144 = 100. The lower
    // bound of 1 above guards this division.
    for (int i = 0; i < PocetSloupcuItinerare; ++i)
        if (FNast->Itinerar.Sloupec[size_t(i)])
            FNast->Itinerar.SirkaSloupce[size_t(i)] = LVItinerar->header()->sectionSize(i) * 96 / q;
    // The call stands before `&& ok`, so it is carried out even if something failed earlier.
    // Failures are only gathered here and in the Sync below, and one message at the end reports
    // them.
    ok = FNast->UlozSirkySloupcu(&chyba) && ok;

    platform::TRegistr reg;
    TNastaveniForm1 f;
    const bool max = isMaximized();
    // For a maximised window the geometry to store is the one it would return to; otherwise the
    // next start would take the full screen for the normal size.
    const QRect g = max ? normalGeometry() : geometry();
    f.X = g.x();
    f.Y = g.y();
    f.Sirka = g.width();
    f.Vyska = g.height();
    f.Maximalizovano = max;
    f.StatistikaSirkaNazvu = LVStatistika->header()->sectionSize(0);
    f.StatistikaSirkaHodnoty = LVStatistika->header()->sectionSize(1);
    f.VyskaProfilu = PTrasa->isVisible() ? PTrasa->height() : vyskaTrasy_;
    f.SirkaPanelu = PLevy->width();
    f.OznaceniViditelne = MZobrazovatOznaceni->isVisible();
    f.ZobrazovatOznaceni = MZobrazovatOznaceni->isChecked();
    f.RezimAdmin = MRezimUprav->isChecked();
    f.AdresarOtevreni = SlozkaOtevreni.string();
    f.AdresarUlozeni = SlozkaTras.string();
    // The file name has to be taken now, since the area is deleted further down in this method.
    if (Oblast)
        f.OtevrenaOblast = Oblast->Soubor;
    UlozForm1(reg, f, MeritkoObrazovky(this), Oblast != nullptr);
    UlozZmenyMimoDialog(reg, *FNast);
    UlozNastaveniOken(reg);
    std::string chybaSync;
    // Comes after the three writing calls above, so that its result covers what they have put into
    // the store.
    ok = reg.Sync(&chybaSync) && ok;
    if (!ok)
        FZprava->Zobraz(Zpravy("SouborNeulozen"), TFZprava::IkonaChyba, TFZprava::SadaOk);

    // Both pointers are set to null straight after the delete, because the window object lives on
    // after closing and its destructor deletes them again.
    delete Mapa;
    Mapa = nullptr;
    delete Oblast;
    Oblast = nullptr;
    novaBitmapaMapy();

    // What sending a route by e-mail left in the temporary folder.
    const std::filesystem::path tmp = VratDocasnouSlozku();
    // With an empty folder name the recursive removal would fall on a "trasa" folder in the
    // working directory, so nothing is removed unless the temporary folder is known.
    if (!tmp.empty()) {
        std::error_code ec;
        std::filesystem::remove_all(tmp / "trasa", ec);
        std::filesystem::remove(tmp / "trasa.html", ec);
    }
}

void TForm1::MKonecClick()
{
    // Goes through closeEvent, so the menu command makes the same offers to save as the window's
    // own close button. Quitting the application directly could pass them by.
    close();
}

// ---------------------------------------------------------------------------------------------
// The help menu.

void TForm1::MTemataNapovedyClick()
{
    const std::filesystem::path napoveda = VratSlozkuProgramu() / "sordana.chm";
    std::error_code ec;
    // With the error code a missing or unreachable file simply gives false, and the user gets the
    // warning with the full path instead of an exception.
    if (!std::filesystem::is_regular_file(napoveda, ec)) {
        FZprava->Zobraz(C("Nápověda ") + platform::utf8ToCp1250(napoveda.string()) + C(" nebyla nalezena."),
                        TFZprava::IkonaVarovani, TFZprava::SadaOk);
        return;
    }
    OtevriAdresu(QUrl::fromLocalFile(QString::fromStdString(napoveda.string())));
}

void TForm1::OtevriStrankuWebu(const std::string& stranka)
{
    OtevriAdresu(QUrl(QString::fromStdString(platform::spojUrl(NactiAdresySluzeb().Web, stranka))));
}

void TForm1::MStrankyProduktuClick() { OtevriStrankuWebu(""); }

void TForm1::IPartnerClick()
{
    // The address is asked for again at each click, while the badge and its tool tip show the one
    // found when the window was built. An empty address opens nothing.
    const std::string adresa = NactiAdresySluzeb().Partner;
    if (!adresa.empty())
        OtevriAdresu(QUrl(QString::fromStdString(adresa)));
}
void TForm1::MFAQClick() { OtevriStrankuWebu("index.php?stranka=faq"); }
void TForm1::MKontaktClick() { OtevriStrankuWebu("index.php?stranka=kontakt"); }

void TForm1::MOAplikaciClick()
{
    // The start-up timer deletes the splash, so the first call after it makes the window anew, and
    // later calls reuse it. The language load of the first show could not reach a window made this
    // late, hence the separate translation for languages other than Czech.
    if (!FAbout) {
        FAbout = new TFAbout(this);
        FAbout->OtevriAdresu = OtevriAdresu;
        if (FNast && FNast->Prostredi.Jazyk != C("Česky"))
            FAbout->Prelozit(FNast->Prostredi.Jazyk);
    }
    FAbout->Zobraz(true, Stat);
}

// ---------------------------------------------------------------------------------------------
// Printing.

void TForm1::PoZmeneVzhledu()
{
    // The changed settings go to the map view first, so the redraw that follows already uses them.
    NastavZobrazeniMapy();
    ObnovZobrazeni(false, true, false, Progress, 100);
}

void TForm1::TiskniMapu(const std::string& titulek)
{
    if (!Oblast)
        return;
    std::string chyba;
    // Tiskni is given the printer, the name of the job and a callback that draws onto the page of
    // W by H. It returns success and puts the reason of a failure into chyba, and HlasTisk passes
    // that on to the user.
    const bool ok = Tiskni(
        TiskarnaProgramu(), titulek,
        [&](QPainter& p, int W, int H, bool) {
            KresliStranuMapy(p, W, H, titulek, *Oblast, Stat, Trasa, *FNast, &ILItinerar(), PrubehOkna());
        },
        &chyba);
    // The drawing reports its progress on the window's own bar, so the bar is put back to 0 after
    // the job whether it succeeded or not.
    Progress->setValue(0);
    HlasTisk(ok, chyba);
}

void TForm1::TiskniProfil(const std::string& titulek)
{
    if (!Trasa)
        return;
    std::string chyba;
    const bool ok = Tiskni(
        TiskarnaProgramu(), titulek,
        [&](QPainter& p, int W, int H, bool naSirku) {
            KresliStranuProfilu(p, W, H, naSirku, titulek, *Trasa, *FNast, &ILItinerar(), faktorZarizeni(),
                                PrubehOkna());
        },
        &chyba);
    Progress->setValue(0);
    HlasTisk(ok, chyba);
}

void TForm1::MTiskMapyClick()
{
    if (!Trasa)
        return;
    if (FTisk->Zobraz(Trasa->VratNazev(SouborTrasy), "Mapa", Stat, &Nazvy))
        TiskniMapu(FTisk->Nadpis());
    // Tested apart from the result of Zobraz: the appearance may have been confirmed and the
    // printing then cancelled, and the map on the screen still has to follow the new settings.
    if (FTisk->ZmenaVzhledu)
        PoZmeneVzhledu();
}

void TForm1::MTiskProfiluClick()
{
    if (!Trasa)
        return;
    if (FTisk->Zobraz(Trasa->VratNazev(SouborTrasy), C("Výškový profil"), Stat, &Nazvy))
        TiskniProfil(FTisk->Nadpis());
    if (FTisk->ZmenaVzhledu)
        PoZmeneVzhledu();
}

void TForm1::MTiskItinerareClick()
{
    if (!Trasa || !FTiskItinerare->Zobraz(Trasa->VratNazev(SouborTrasy)))
        return;
    const std::string titulek = FTiskItinerare->Nadpis();
    QPrinter& tiskarna = TiskarnaProgramu();
    std::string chyba;
    // The name of the job is the route's own name and may be empty; the title printed on the page
    // is the one chosen in the dialog.
    const bool ok = Tiskni(
        tiskarna, Trasa->Nazev.empty() ? std::string() : Trasa->Nazev,
        [&](QPainter& p, int W, int H, bool naSirku) {
            // An itinerary can take more than one page. The drawing code begins each further page
            // itself through the last callback, which works on the same printer that Tiskni was
            // given.
            KresliItinerar(p, W, H, naSirku, titulek, *Trasa, &ILItinerar(), Nazvy, FTiskItinerare->Nepojmenovane,
                           FTiskItinerare->AutoNazev, FNast->Prostredi.ZapisPolohy, FTiskItinerare->Sloupce,
                           [&] { tiskarna.newPage(); });
        },
        &chyba);
    HlasTisk(ok, chyba);
}

void TForm1::MTiskStatistikyClick()
{
    // The empty page name hides the appearance button, so there is no ZmenaVzhledu to look at
    // afterwards, and no country object has to be passed.
    if (!Trasa || !FTisk->Zobraz(Trasa->VratNazev(SouborTrasy), "", nullptr, &Nazvy))
        return;
    const std::string titulek = FTisk->Nadpis();
    std::vector<platform::TRadek> radky;
    // The rows are copied from the list on the screen and not computed anew, so the printout
    // agrees with what the statistics tab holds. The texts are turned from Qt strings into
    // windows-1250 on the way.
    for (int i = 0; i < LVStatistika->Model()->VratPocet(); ++i) {
        platform::TRadek r;
        r.Caption = platform::qStringToCp1250(LVStatistika->Model()->Text(i, 0));
        r.PridejSubItem(platform::qStringToCp1250(LVStatistika->Model()->Text(i, 1)));
        radky.push_back(std::move(r));
    }
    std::string chyba;
    const bool ok = Tiskni(
        TiskarnaProgramu(), titulek,
        [&](QPainter& p, int W, int H, bool naSirku) { KresliStatistiku(p, W, H, naSirku, titulek, radky); }, &chyba);
    HlasTisk(ok, chyba);
}
