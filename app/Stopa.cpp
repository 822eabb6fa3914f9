// The track window: the points of one track or route, its profile and statistics drawn from the
// two routes made of it (heights and speeds), its saves and prints, the waypoint search and the
// conversion of the track into places and paths of the working area.
#include "app/Stopa.h"

#include <QAction>
#include <QComboBox>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPrinter>
#include <QProgressBar>
#include <QScrollArea>
#include <QSplitter>
#include <QStyledItemDelegate>
#include <QTabBar>
#include <QTimer>
#include <QVBoxLayout>
#include <QWheelEvent>
#include <cmath>
#include <set>

#include "app/ExportGpx.h"
#include "app/ExportHtml.h"
#include "app/ExportObr.h"
#include "app/Nastaveni.h"
#include "app/Ovladace.h"
#include "app/Prubeh.h"
#include "app/Tisk.h"
#include "app/Unit1.h"
#include "app/Unit1Seznamy.h"
#include "app/Unit1Udalosti.h"
#include "app/Zprava.h"
#include "editing/StopaNaMista.h"
#include "gps/ExportOzi.h"
#include "gps/Gps.h"
#include "gps/GpxZapis.h"
#include "gps/Vysky.h"
#include "gps/ZapisTrasy.h"
#include "mapview/Piktogramy.h"
#include "model/Hrana.h"
#include "model/NazvyKonstant.h"
#include "model/Oblast.h"
#include "model/Pomocne.h"
#include "model/Stat.h"
#include "model/Uzel.h"
#include "platform/DatumCas.h"
#include "platform/Kodovani.h"
#include "platform/Registr.h"
#include "publishing/Tisk.h"
#include "route/Itinerar.h"
#include "route/Profil.h"
#include "settings/Jazyk.h"
#include "settings/NastaveniOken.h"

// Shows one track in a modal window and hands back what the user changed there. Otevri turns the
// track into two routes, fills the point list and draws the profile; the saves, exports and the
// dot on the profile then work from those routes. A list row is matched by its number with a node
// of the height route and by its Data pointer with a point of the track, so a change to the track
// must refill the list and remake the routes. Changes are noted in vysledek_, which Otevri clears
// and Zobraz returns. User actions arrive through menu actions, the list's selection and an event
// filter on the list and the profile.
TFStopa* FStopa = nullptr;

namespace {

// Literals in the source are UTF-8, while row captions and window titles are kept in cp1250, so a
// literal with Czech letters must pass through here before it joins them.
std::string C(const char* utf8) { return platform::utf8ToCp1250(utf8); }

std::string Zprava(const char* id) { return TextZpravy("FStopa", id); }

// A failure with the window's words for it, then the reason given.
void Hlas(bool ok, const char* coSeNepodarilo, const std::string& chyba)
{
    // Nothing is shown on success or before FZprava exists. The reason arrives in UTF-8 and is
    // converted so that it can be joined to the cp1250 message text.
    if (!ok && FZprava)
        FZprava->Zobraz(Zprava(coSeNepodarilo) + platform::utf8ToCp1250(chyba), TFZprava::IkonaChyba,
                        TFZprava::SadaOk);
}

// The point list's number columns stand right-aligned.
class TVpravo : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

protected:
    void initStyleOption(QStyleOptionViewItem* o, const QModelIndex& i) const override
    {
        // The base call comes first because it fills the option from the model, alignment
        // included; run after the next line it could put the model's alignment back.
        QStyledItemDelegate::initStyleOption(o, i);
        o->displayAlignment = Qt::AlignRight | Qt::AlignVCenter;
    }
};

} // namespace

// Builds the menus, the point list above and the profile or statistics below, then wires them up.
// No track is known yet: the lists stay empty and the chart combo holds stand-by names until
// Otevri fills them.
TFStopa::TFStopa(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("FStopa"));
    setWindowTitle(U("Detail stopy nebo trasy"));
    setModal(true);
    resize(640, 560);
    auto* l = new QVBoxLayout(this);
    l->setContentsMargins(0, 0, 0, 0);
    l->setSpacing(0);

    Menu = new QMenuBar(this);
    l->setMenuBar(Menu);
    // Adds one menu action and gives it its object name, so it can be found by name apart from its
    // translated caption.
    auto akce = [this](QMenu* m, const char* jmeno, const char* text) {
        auto* a = m->addAction(U(text));
        a->setObjectName(QString::fromLatin1(jmeno));
        return a;
    };
    QMenu* mStopa = Menu->addMenu(U("&Stopa"));
    MUlozitJako = akce(mStopa, "MUlozitJako", "&Uložit jako...");
    QMenu* mExport = mStopa->addMenu(U("Export"));
    MExportHtml = akce(mExport, "MExportHtml", " &Webová stránka...");
    MExportObr = akce(mExport, "MExportObr", " &Obrázek...");
    QMenu* mTisk = mStopa->addMenu(U("&Tisk"));
    MTiskMapy = akce(mTisk, "MTiskMapy", "&Mapy...");
    MTiskVyskovehoProfilu = akce(mTisk, "MTiskVyskovehoProfilu", "&Výškového profilu...");
    MTiskRychlostnihoProfilu = akce(mTisk, "MTiskRychlostnihoProfilu", "&Rychlostního profilu...");
    MTiskStatistiky = akce(mTisk, "MTiskStatistiky", "&Statistiky...");
    mStopa->addSeparator();
    MZavrit = akce(mStopa, "MZavrit", "&Zavřít");
    QMenu* mBody = Menu->addMenu(U("&Body"));
    MWptsPodleCasu = akce(mBody, "MWptsPodleCasu", "Najdi WayPoints podle času");
    MWptsPodlePolohy = akce(mBody, "MWptsPodlePolohy", "Najdi WayPoints podle polohy");
    MOdstranitBod = akce(mBody, "MOdstranitBod", "&Odstranit");
    MOdstranitBod->setShortcut(QKeySequence::Delete);
    MOdstranitBod->setEnabled(false);
    MAdministrace = Menu->addMenu(U("Administrace"));
    MAdministrace->setObjectName(QStringLiteral("MAdministrace"));
    Pevenamstaacesty1 = akce(MAdministrace, "Pevenamstaacesty1", "Převeď na místa a cesty");

    SOddelovac = new QSplitter(Qt::Vertical, this);
    SOddelovac->setObjectName(QStringLiteral("SOddelovac"));
    SOddelovac->setChildrenCollapsible(false);
    LVTrack = new TSeznamRadku({U("Název"), U("Výška"), U("Šířka"), U("Délka"), U("Datum"), U("Čas"), U("Komentář")},
                               true, SOddelovac);
    LVTrack->setObjectName(QStringLiteral("LVTrack"));
    auto* vpravo = new TVpravo(LVTrack);
    // Columns 1 to 5 are height, latitude, longitude, date and time; the name (0) and the comment
    // (6) keep their usual alignment.
    for (int s = 1; s <= 5; ++s)
        LVTrack->setItemDelegateForColumn(s, vpravo);
    LVTrack->installEventFilter(this);
    // Wide enough for the values at the window's first size; the comment takes the rest.
    for (const auto& [sloupec, sirka] : {std::pair{0, 110}, {1, 50}, {2, 105}, {3, 105}, {4, 75}, {5, 60}})
        LVTrack->header()->resizeSection(sloupec, sirka);
    LVTrack->header()->setStretchLastSection(true);
    SOddelovac->addWidget(LVTrack);

    PDolni = new QWidget(SOddelovac);
    PDolni->setObjectName(QStringLiteral("PDolni"));
    PDolni->setMinimumHeight(100);
    auto* ld = new QVBoxLayout(PDolni);
    ld->setContentsMargins(0, 0, 0, 0);
    auto* horni = new QHBoxLayout;
    TSTrasa = new QTabBar(PDolni);
    TSTrasa->setObjectName(QStringLiteral("TSTrasa"));
    TSTrasa->addTab(U(" Profil "));
    TSTrasa->addTab(U(" Statistika "));
    horni->addWidget(TSTrasa);
    horni->addStretch(1);
    horni->addWidget(new QLabel(U("Graf"), PDolni));
    CTypProfilu = new QComboBox(PDolni);
    CTypProfilu->setObjectName(QStringLiteral("CTypProfilu"));
    CTypProfilu->addItems({U("Výškový"), U("Rychlostní")});
    horni->addWidget(CTypProfilu);
    ld->addLayout(horni);
    SBProfil = new QScrollArea(PDolni);
    SBProfil->setObjectName(QStringLiteral("SBProfil"));
    // VykresliProfil sets the picture's size itself. If the scroll area resized it, a profile
    // wider than the panel would be squeezed into it instead of getting scroll bars.
    SBProfil->setWidgetResizable(false);
    // With tracking on, mouse moves arrive without a pressed button; the event filter needs them
    // to know whether the pointer is over the profile.
    SBProfil->setMouseTracking(true);
    SBProfil->viewport()->installEventFilter(this);
    IProfil = new TObrazek;
    IProfil->setObjectName(QStringLiteral("IProfil"));
    IProfil->setMouseTracking(true);
    IProfil->installEventFilter(this);
    SBProfil->setWidget(IProfil);
    // The dot is a child of the picture, so it is placed in picture pixels and scrolls along with
    // it.
    PuntikProfil = new TKolecko(10, IProfil);
    ld->addWidget(SBProfil, 1);
    LVStatistika = new TSeznamRadku({U("Název"), U("Hodnota")}, false, PDolni);
    LVStatistika->setObjectName(QStringLiteral("LVStatistika"));
    LVStatistika->Model()->NastavObrazky(&ILStatistika());
    // A row's pictogram and name, then its value with its note in the rest of the width.
    LVStatistika->header()->resizeSection(0, 260);
    LVStatistika->header()->setStretchLastSection(true);
    // The list and the profile share the same place in the layout. The Profil tab is the first
    // one, so the list starts hidden, and the tab bar's currentChanged swaps the two.
    LVStatistika->hide();
    ld->addWidget(LVStatistika, 1);
    Progress = new QProgressBar(PDolni);
    Progress->setObjectName(QStringLiteral("Progress"));
    Progress->setRange(0, 100);
    Progress->setValue(0);
    Progress->setTextVisible(false);
    Progress->setMaximumHeight(10);
    ld->addWidget(Progress);
    SOddelovac->addWidget(PDolni);
    SOddelovac->setSizes({280, 280});
    l->addWidget(SOddelovac, 1);

    TPuntik = new QTimer(this);
    TPuntik->setInterval(300);
    SluzbaVysek = NactiSluzbuVysek;
    prubeh_ = std::make_unique<TPrubehOkna>(Progress);

    // Connects an action to a handler without arguments; the lambda drops the signal's checked
    // flag. The window is the connection's context, which is what lets sender() name the action
    // inside the handler.
    auto spoj = [this](QAction* a, void (TFStopa::*f)()) {
        connect(a, &QAction::triggered, this, [this, f] { Bezpecne([&] { (this->*f)(); }); });
    };
    spoj(MUlozitJako, &TFStopa::MUlozitJakoClick);
    spoj(MTiskMapy, &TFStopa::MTiskMapyClick);
    spoj(MExportHtml, &TFStopa::MExportHtmlClick);
    spoj(MExportObr, &TFStopa::MExportObrClick);
    spoj(MTiskVyskovehoProfilu, &TFStopa::MTiskVyskovehoProfiluClick);
    // Both profile prints share one handler, which tells them apart by the sending action.
    spoj(MTiskRychlostnihoProfilu, &TFStopa::MTiskVyskovehoProfiluClick);
    spoj(MTiskStatistiky, &TFStopa::MTiskStatistikyClick);
    spoj(MOdstranitBod, &TFStopa::MOdstranitBodClick);
    spoj(MWptsPodleCasu, &TFStopa::MWptsPodleCasuClick);
    spoj(MWptsPodlePolohy, &TFStopa::MWptsPodlePolohyClick);
    spoj(Pevenamstaacesty1, &TFStopa::Pevenamstaacesty1Click);
    connect(MZavrit, &QAction::triggered, this, &QDialog::close);
    connect(LVTrack->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            [this] { Bezpecne([&] { LVTrackSelectItem(); }); });
    connect(TPuntik, &QTimer::timeout, this, [this] { TPuntikTimer(); });
    connect(TSTrasa, &QTabBar::currentChanged, this, [this](int i) {
        SBProfil->setVisible(i == 0);
        LVStatistika->setVisible(i == 1);
    });
    // Another chart or panel height changes only the drawing, so the statistics rows are left as
    // they are.
    connect(CTypProfilu, &QComboBox::currentIndexChanged, this, [this] { Bezpecne([&] { VykresliProfil(false); }); });
    connect(SOddelovac, &QSplitter::splitterMoved, this, [this] { Bezpecne([&] { VykresliProfil(false); }); });

    RegistrujOknoSGeometrii(this);
    // The save directory is held in UTF-8 in memory and in cp1250 in the registry, so it is
    // converted on reading and again on writing.
    RegistrujSekciOkna(
        this, "FStopa",
        [this](const platform::TRegistr& reg) {
            AdresarUlozeni = platform::cp1250ToUtf8(reg.ReadString("FStopa", "AdresarUlozeni", ""));
        },
        [this](platform::TRegistr& reg) {
            reg.WriteString("FStopa", "AdresarUlozeni", platform::utf8ToCp1250(AdresarUlozeni));
        });
}

TFStopa::~TFStopa()
{
    // The global is cleared only if it points to this window; destroying another instance leaves
    // it alone.
    if (FStopa == this)
        FStopa = nullptr;
}

// The scale against 96 pixels per inch: 96 gives 1.0 and 144 gives 1.5. The lower bound of 1 keeps
// the result above zero, as sizes are multiplied by it.
double TFStopa::faktor() const { return std::max(1, MeritkoOkna(this).q) / 96.0; }

// Runs the window on the track and returns the changes made. The track, area, state and name
// tables are kept as plain pointers, so they must outlive the modal run.
TVysledekStopy TFStopa::Zobraz(TTrack* stopa, TOblast* oblast, TStat* stat, const TNazvyKonstant* nazvy,
                               bool rezimUprav)
{
    Otevri(stopa, oblast, stat, nazvy, rezimUprav);
    // Opened from the GPS window, which stays on top: the modal window must not hide under it.
    NadOknyNahore(this);
    exec();
    // The routes live while the window is open; their places and paths are their own.
    PuntikProfil->hide();
    // The timer would go on blinking the dot of a closed window. The profile is dropped before the
    // routes it was measured on, the same order as in prevedTrasy.
    TPuntik->stop();
    profil_.reset();
    trasaVysky_.reset();
    trasaRychlosti_.reset();
    return vysledek_;
}

// Everything that precedes the modal run. The order matters: the routes are made first, then the
// list, and last the drawing, which needs the routes. A null `nazvy` gives built-in chart names
// and leaves the statistics unfilled.
void TFStopa::Otevri(TTrack* stopa, TOblast* oblast, TStat* stat, const TNazvyKonstant* nazvy, bool rezimUprav)
{
    vysledek_ = {};
    stopa_ = stopa;
    oblast_ = oblast;
    stat_ = stat;
    nazvy_ = nazvy;
    rezimUprav_ = rezimUprav;
    MAdministrace->menuAction()->setVisible(rezimUprav);
    {
        // Clearing and refilling the combo would emit currentIndexChanged and draw a profile
        // before the routes are made from the new track.
        const QSignalBlocker b(CTypProfilu);
        CTypProfilu->clear();
        for (int i = 0; i < PocetTypuProfilu; ++i)
            CTypProfilu->addItem(nazvy ? platform::cp1250ToQString(nazvy->NazevTypuProfilu[i])
                                       : (i == 0 ? U("Výškový") : U("Rychlostní")));
        CTypProfilu->setCurrentIndex(0);
    }
    TSTrasa->setCurrentIndex(0);
    prevedTrasy();
    naplnBody();
    VykresliProfil(true);
}

// Remakes both routes from the track as it is now, and must run after each change of its points.
// The profile goes first, so nothing drawn from the old routes stays in use. Without a track all
// three stay null, which the other methods check for.
void TFStopa::prevedTrasy()
{
    profil_.reset();
    trasaVysky_.reset();
    trasaRychlosti_.reset();
    if (!stopa_)
        return;
    double maxRychlost = 0;
    // The 0 asks for the route with heights, the 1 for the one whose profile shows speeds.
    trasaVysky_ = PrevedStopuNaTrasu(*stopa_, 0, maxRychlost);
    trasaRychlosti_ = PrevedStopuNaTrasu(*stopa_, 1, maxRychlost);
}

// Makes one row per track point, in track order; LVTrackSelectItem relies on that order to find
// the matching node. The subitems must be added in the order of the column headings.
void TFStopa::naplnBody()
{
    const int zapis = FNast ? FNast->Prostredi.ZapisPolohy : 2;
    std::vector<platform::TRadek> radky;
    if (stopa_)
        for (TPlt* b : *stopa_) {
            platform::TRadek r;
            r.Caption = b->Nazev.empty() ? C("(bod)") : b->Nazev;
            // The row keeps the point itself, used by deletion, the waypoint search and the
            // conversion to places. The pointer is borrowed, so after a point is deleted the list
            // must be filled again.
            r.Data = b;
            // Exactly 0 counts as no height and stays blank. The test comes before the rounding,
            // so 0.4 is shown as "0" and 249.6 as "250".
            r.PridejSubItem(b->Vyska == 0 ? std::string() : std::to_string(std::lround(b->Vyska)));
            // Here 1 asks for the latitude and 0 for the longitude, in line with the column order.
            r.PridejSubItem(VratTextSouradnice(b, 1, zapis));
            r.PridejSubItem(VratTextSouradnice(b, 0, zapis));
            r.PridejSubItem(b->Datum > 0 ? platform::formatDate(b->Datum, '.') : std::string());
            r.PridejSubItem(b->Cas > 0 ? platform::formatTime(b->Cas, false) : std::string());
            r.PridejSubItem(b->Komentar);
            radky.push_back(std::move(r));
        }
    LVTrack->Model()->NastavRadky(std::move(radky));
}

// Draws the chosen profile to fit the panel or at the set ratio, and leaves profil_ ready to
// convert points to pixels. With `statistika` the statistics rows are filled again too; without it
// they stay untouched. It does nothing until the settings exist.
void TFStopa::VykresliProfil(bool statistika)
{
    if (!FNast)
        return;
    // An empty combo reports -1, which counts as the height profile.
    const bool vyskovy = CTypProfilu->currentIndex() <= 0;
    TTrasaStopy* trasa = vyskovy ? trasaVysky_.get() : trasaRychlosti_.get();
    // A profile needs at least two nodes. With fewer, profil_ is dropped as well, which keeps
    // LVTrackSelectItem from placing a dot on a profile that isn't there.
    if (!trasa || trasa->Uzly->VratPocet() < 2) {
        IProfil->hide();
        PuntikProfil->hide();
        profil_.reset();
        if (statistika)
            LVStatistika->Model()->Vyprazdni();
        return;
    }
    const TNastaveniProfilu& p = FNast->Profil;
    profil_ = std::make_unique<TProfil>();
    TPismoProfilu pismo;
    pismo.Font = QFont(platform::cp1250ToQString(p.Font.Nazev), std::max(1, p.Font.Velikost));
    pismo.Barva = p.Font.Barva;
    profil_->NastavZobrazeni(p.CykloZnaceni, p.PesiZnaceni, p.Nazev, false, false, false, true, false, &pismo,
                             rezimUprav_, false, false, true);
    // With a colour transition switched off, the first colour is passed twice, so the sky or the
    // ground comes out in one plain colour.
    profil_->NastavBarvy(p.Nebe, p.BarvaNebe1, p.BarevnyPrechodNebe ? p.BarvaNebe2 : p.BarvaNebe1, p.Zeme,
                         p.BarvaZeme1, p.BarevnyPrechodZeme ? p.BarvaZeme2 : p.BarvaZeme1, p.BarvaPodkladu,
                         p.BarvaMrizek, p.BarvaOs, p.BarvaKrivky, p.BarvaPodkladuNazvu);
    const double f = faktor();
    const int okraj = int(40 * f);
    // The speed profile always fits the panel's height and ignores the fixed lower and upper
    // limits; those settings apply to the height profile alone.
    const bool autoY = vyskovy ? p.AutoY : true;
    const bool minY = vyskovy && p.MinY;
    const bool maxY = vyskovy && p.MaxY;
    const QSize klient = SBProfil->viewport()->size();
    // Remembered so that poZmeneVelikosti can tell whether the panel has really changed since this
    // drawing.
    velikostProfilu_ = klient;
    // The value passed on has two meanings: the pixels available when the axis fits itself, or
    // else the ratio from the settings. At scale 1.0 the margin is 40, so a panel 640 wide leaves
    // 600 for the curve.
    const double x = p.AutoX ? double(klient.width() - okraj) : p.PomerX;
    const double y = autoY ? double(klient.height() - okraj) : p.PomerY;
    // The first pass has no painter: the scale must be worked out before the picture's size is
    // known, and only then can the bitmap be made and painted on.
    profil_->NastavOsy(nullptr, nullptr, p.AutoX, autoY, minY, maxY, p.MrizkaX, p.MrizkaY, nullptr, f, f,
                       prubeh_.get());
    profil_->SpocitejMeritko(*trasa, x, y, p.HodnotaMinY, p.HodnotaMaxY);
    // The margin taken off above is added back here. The size is kept to at least one pixel,
    // because QPainter can't paint on an empty picture.
    IProfil->resize(std::max(1, int(profil_->VratSirku() + okraj)), std::max(1, int(profil_->VratVysku() + okraj)));
    IProfil->NastavVelikostBitmapy(IProfil->width(), IProfil->height());
    {
        QPainter platno(&IProfil->Bitmapa);
        profil_->NastavOsy(&platno, nullptr, p.AutoX, autoY, minY, maxY, p.MrizkaX, p.MrizkaY, nullptr, f, f,
                           prubeh_.get());
        profil_->Vykresli(nullptr, IProfil->width(), IProfil->height(), 0, statistika ? 80 : 100);
        // The profile outlives this block but the painter doesn't, so the painter is taken away
        // from it before the block ends. The axis settings stay the same, since LVTrackSelectItem
        // still converts points with this profile.
        profil_->NastavOsy(nullptr, nullptr, p.AutoX, autoY, minY, maxY, p.MrizkaX, p.MrizkaY, nullptr, f, f,
                           nullptr);
    }
    IProfil->show();
    IProfil->update();
    if (statistika && nazvy_) {
        std::vector<platform::TRadek> radky;
        VyplnItinerar(*trasa, nullptr, *nazvy_, nullptr, radky, false, false, FNast->Prostredi.ZapisPolohy,
                      prubeh_.get(), 20);
        LVStatistika->Model()->NastavRadky(std::move(radky));
    }
    Progress->setValue(0);
}

// Asks for one redraw after a resize. Several resizes in a row share a single pending redraw, as
// prekreslitPoZmene_ stays set until the timer fires.
void TFStopa::poZmeneVelikosti()
{
    // The window is filled before its first layout, when the panel has no size yet: the profile
    // is drawn again at the size the panel gets, once the resizing has settled.
    if (prekreslitPoZmene_ || !isVisible())
        return;
    prekreslitPoZmene_ = true;
    QTimer::singleShot(0, this, [this] {
        prekreslitPoZmene_ = false;
        // Checked again when the timer fires: the window may have closed meanwhile, and a panel
        // that ended at the size last drawn needs no work. Skipping equal sizes also keeps a
        // redraw from calling for another one endlessly.
        if (isVisible() && profil_ && SBProfil->viewport()->size() != velikostProfilu_)
            Bezpecne([&] {
                // The dot's position comes from the profile's scale, so the selection is handled
                // again after the redraw to move it.
                VykresliProfil(false);
                LVTrackSelectItem();
            });
    });
}

// Puts the blinking dot on the profile at the selected point. The dot is first hidden and its
// timer stopped, so every early return leaves none showing; it needs exactly one selected row, a
// height route and a drawn profile. Deleting is allowed for one or more rows.
void TFStopa::LVTrackSelectItem()
{
    const std::vector<int> vybrane = LVTrack->Vybrane();
    MOdstranitBod->setEnabled(!vybrane.empty());
    PuntikProfil->hide();
    PuntikProfil->setEnabled(false);
    TPuntik->stop();
    if (vybrane.size() != 1 || !trasaVysky_ || !profil_)
        return;
    const std::size_t i = std::size_t(vybrane.front());
    if (i >= trasaVysky_->VlastniUzly.size())
        return;
    double d = 0;
    // A point's distance is the sum of the edges before it: row 0 lies at 0, and row 3 adds up
    // edges 0, 1 and 2.
    for (std::size_t k = 0; k < i && k < trasaVysky_->VlastniHrany.size(); ++k)
        d += trasaVysky_->VlastniHrany[k]->Delka;
    int x = 0, y = 0;
    profil_->PrevedBodNaPixel(d, trasaVysky_->VlastniUzly[i]->Vyska, x, y);
    // The pixel is the point's centre, while move() takes the top left corner, hence the halves
    // taken off.
    PuntikProfil->move(x - PuntikProfil->width() / 2, y - 1 - PuntikProfil->height() / 2);
    if (FNast) {
        const TColor m = FNast->Mapa.BarvaMista;
        const TColor pero = FNast->Profil.Font.Barva;
        // The red part is in the lowest byte and the blue in the third: 0x336699 gives red 0x99,
        // green 0x66 and blue 0x33.
        PuntikProfil->Vypln = QColor(int(m & 0xFF), int((m >> 8) & 0xFF), int((m >> 16) & 0xFF));
        PuntikProfil->Obrys = QColor(int(pero & 0xFF), int((pero >> 8) & 0xFF), int((pero >> 16) & 0xFF));
    }
    PuntikProfil->show();
    PuntikProfil->setEnabled(true);
    TPuntik->start();
}

void TFStopa::TPuntikTimer()
{
    // The enabled state serves as the switch for blinking, because visibility itself changes on
    // each tick and can't tell whether a point is selected.
    if (PuntikProfil->isEnabled())
        PuntikProfil->setVisible(!PuntikProfil->isVisible());
}

// Deletes the selected points from the track for good and rebuilds what was made from it: the
// list, the routes and the profile.
void TFStopa::MOdstranitBodClick()
{
    const std::vector<int> vybrane = LVTrack->Vybrane();
    if (vybrane.empty() || !stopa_)
        return;
    // The points are gathered by pointer before anything is deleted, since row numbers would no
    // longer match the track once the first one is gone.
    const std::set<const void*> pryc = [&] {
        std::set<const void*> s;
        for (int i : vybrane)
            s.insert(LVTrack->Model()->Radek(i)->Data);
        return s;
    }();
    // The routes refer to nothing of the track, but are remade from it below.
    for (auto it = stopa_->begin(); it != stopa_->end();) {
        if (pryc.count(*it)) {
            delete *it;
            // erase returns the next element, so the loop moves on by itself only when the point
            // is kept.
            it = stopa_->erase(it);
        } else
            ++it;
    }
    const int prvni = vybrane.front();
    naplnBody();
    const int pocet = LVTrack->Model()->VratPocet();
    // Selects the row that moved into the freed place, or the last one: with `prvni` 8 and 8 rows
    // left, row 7 is chosen.
    if (pocet > 0)
        LVTrack->Vyber(std::min(prvni, pocet - 1));
    prevedTrasy();
    VykresliProfil(false);
    // The selection above was handled while the old routes were still in place, so the dot is set
    // once more against the new profile.
    LVTrackSelectItem();
    vysledek_.StopaZmenena = true;
}

// Changes the horizontal ratio by the wheel and returns whether the wheel was used. False, as when
// the axis fits itself, lets the scroll area scroll as usual. The ratio is written straight into
// the program's settings, so it also holds for the next track.
bool TFStopa::KoleckoNadProfilem(int delta)
{
    if (!nadProfilem_ || !FNast || FNast->Profil.AutoX || !trasaVysky_)
        return false;
    double& pomer = FNast->Profil.PomerX;
    // One wheel notch is 120, so 240 makes two steps and 60 makes none, though the event still
    // counts as used. The ratio stays between 0.01 and 1.0, and a step that would leave this range
    // is skipped: 0.8 * 1.3 is 1.04, so 0.8 remains.
    for (int kroku = std::abs(delta) / 120; kroku > 0; --kroku) {
        if (delta > 0 && pomer / 1.3 >= 0.01)
            pomer /= 1.3;
        else if (delta < 0 && pomer * 1.3 <= 1.0)
            pomer *= 1.3;
        VykresliProfil(false);
        Progress->setValue(0);
    }
    return true;
}

// Selects, for each waypoint, the list point with the least distance, provided it is within `mez`.
// The measure and the limit must share a unit; a measure without a value leaves that pair out.
// Without a state the old selection is still cleared.
void TFStopa::oznacNejblizsi(const std::function<std::optional<double>(const TWpt&, const TPlt&)>& vzdalenost,
                             double mez)
{
    LVTrack->clearSelection();
    if (!stat_)
        return;
    const TModelRadku* m = LVTrack->Model();
    for (const TWpt* w : stat_->Wpts) {
        // The first of equally near points wins.
        int nejblizsi = -1;
        double nejmensi = 0;
        for (int i = 0; i < m->VratPocet(); ++i) {
            const std::optional<double> d = vzdalenost(*w, *static_cast<const TPlt*>(m->Radek(i)->Data));
            if (d && (nejblizsi < 0 || *d < nejmensi)) {
                nejblizsi = i;
                nejmensi = *d;
            }
        }
        // The limit is tested on the winner alone. A point that is nearest to several waypoints
        // simply stays selected.
        if (nejblizsi >= 0 && nejmensi <= mez)
            LVTrack->selectionModel()->select(m->index(nejblizsi, 0),
                                              QItemSelectionModel::Select | QItemSelectionModel::Rows);
    }
}

void TFStopa::MWptsPodlePolohyClick()
{
    oznacNejblizsi(
        [](const TWpt& w, const TPlt& b) -> std::optional<double> {
            // The distance is in kilometres and the limit 0.1 is 100 metres: a waypoint 80 metres
            // from its nearest point selects it, one 120 metres away selects nothing.
            return SpocitejVzdalenostKm(w.ZemDelka, w.ZemSirka, b.ZemDelka, b.ZemSirka);
        },
        0.1);
}

void TFStopa::MWptsPodleCasuClick()
{
    // Only points and waypoints with a time stamp take part; one minute at the most.
    oznacNejblizsi(
        [](const TWpt& w, const TPlt& b) -> std::optional<double> {
            if (w.Datum + w.Cas == 0 || b.Datum + b.Cas == 0)
                return std::nullopt;
            // Date and time are added in days, so the difference holds across midnight: 23:59:40
            // and 00:00:10 the next day are 30 seconds apart, about 0.00035, below the limit of
            // 0.00069.
            return std::abs(b.Datum + b.Cas - (w.Datum + w.Cas));
        },
        1.0 / 1440);
}

// Turns the track into places and paths of the area, with the selected rows as the places. It
// works only in edit mode, the same condition that shows its menu, and needs the area's nodes and
// edges.
void TFStopa::Pevenamstaacesty1Click()
{
    if (!rezimUprav_ || !oblast_ || !oblast_->Uzly || !oblast_->Hrany)
        return;
    TModelRadku* m = LVTrack->Model();
    std::vector<TBodPrevodu> body(static_cast<std::size_t>(m->VratPocet()));
    for (int i = 0; i < m->VratPocet(); ++i) {
        const auto* b = static_cast<const TPlt*>(m->Radek(i)->Data);
        body[std::size_t(i)] = {b->ZemDelka, b->ZemSirka, b->Vyska, b->Nazev, false};
    }
    // Rows and `body` share their numbering, so a selected row marks its own entry.
    for (int i : LVTrack->Vybrane())
        body[std::size_t(i)].Misto = true;
    const TVysledekPrevodu r = PrevedStopuNaMistaACesty(*oblast_, body);
    if (r.Stav == TVysledekPrevodu::StejnaMista) {
        // The point is shown so the user sees where to mark one more.
        LVTrack->scrollTo(m->index(r.Bod, 0));
        // The point's number counts from 0, while the message counts from 1.
        if (FZprava)
            FZprava->Zobraz(NahradText(Zprava("StejnaMista"), "#", std::to_string(r.Bod + 1)), TFZprava::IkonaVarovani,
                            TFZprava::SadaOk);
        return;
    }
    if (r.Stav != TVysledekPrevodu::Prevedeno)
        return;
    // The area has been changed, so the caller learns of it and of the new places through
    // vysledek_; closing ends the modal run in Zobraz.
    vysledek_.OblastZmenena = true;
    vysledek_.NovaMista = r.NovaMista;
    close();
}

std::string TFStopa::VychoziTitulek() const
{
    if (!stopa_)
        return {};
    if (!stopa_->Nazev.empty())
        return stopa_->Nazev;
    // An unnamed track takes its title from its comment read as a file path, without directory and
    // extension: "trasy/okruh.gpx" gives "okruh".
    return std::filesystem::path(stopa_->Komentar).stem().string();
}

// Writes the height route in the format given by `filtr` and returns whether the file was saved.
// GPX needs both the options and the name tables; the other formats do without them and get
// defaults. A missing route or an unknown format returns false without a message.
bool TFStopa::UlozJako(const std::filesystem::path& soubor, int filtr, const TVolbyGpx* volby)
{
    if (!trasaVysky_)
        return false;
    if (filtr < FormatGpx || filtr > FormatWpt || (filtr == FormatGpx && (!volby || !nazvy_)))
        return false;
    // The track's time stamps need a speed; the refusal is the window's, in its language.
    if (filtr == FormatGpx && volby->CoExportovat[1] > 0 && !(volby->Rychlost > 0 && std::isfinite(volby->Rychlost))) {
        if (FZprava)
            FZprava->Zobraz(TextZpravy("FExportGPX", "NulovaRychlost"), TFZprava::IkonaChyba, TFZprava::SadaOk);
        return false;
    }
    const TVolbyGpx zadne;
    const TNazvyKonstant bezNazvu;
    // The height service is asked for only for GPX. The writer gets its address only when it is
    // set up, and the local copy lives until the writing ends.
    const TSluzbaVysek sluzba = filtr == FormatGpx && SluzbaVysek ? SluzbaVysek() : TSluzbaVysek{};
    const TVysledekZapisuGpx r = UlozTrasuJako(*trasaVysky_, soubor, filtr, volby ? *volby : zadne,
                                               nazvy_ ? *nazvy_ : bezNazvu, sluzba.Nastavena() ? &sluzba : nullptr);
    // Points written without a height are told once for the file, with the reason.
    if (r.Ok && r.BezVysky > 0 && FZprava)
        FZprava->Zobraz(NahradText(Zprava("BezVysky"), "#", std::to_string(r.BezVysky)) + "\n" +
                            Zprava(sluzba.Nastavena() ? "ChybaVysek" : "SluzbaNenastavena"),
                        TFZprava::IkonaVarovani, TFZprava::SadaOk);
    Hlas(r.Ok, "SouborNeulozen", r.Chyba);
    return r.Ok;
}

void TFStopa::MUlozitJakoClick()
{
    if (!trasaVysky_)
        return;
    QFileDialog d(this, U("Uložení stopy nebo trasy"));
    d.setObjectName(QStringLiteral("SD"));
    d.setOption(QFileDialog::DontUseNativeDialog);
    d.setAcceptMode(QFileDialog::AcceptSave);
    // The order is part of the logic: the position plus one becomes the format number UlozJako
    // takes, from 1 for GPX to 5 for WPT.
    const QStringList filtry{U("GPS eXchange (*.gpx)"), U("GoogleEarth (*.kml)"), U("GoogleEarth komprimovaný (*.kmz)"),
                             U("Trasa OziExploreru (*.plt)"), U("Body OziExploreru (*.wpt)")};
    d.setNameFilters(filtry);
    if (!AdresarUlozeni.empty())
        d.setDirectory(QString::fromStdString(AdresarUlozeni));
    if (stopa_)
        d.selectFile(QString::fromStdString(std::filesystem::path(stopa_->Komentar).stem().string()));
    if (d.exec() != QDialog::Accepted || d.selectedFiles().isEmpty())
        return;
    const std::filesystem::path soubor = d.selectedFiles().front().toStdString();
    // The directory is remembered as soon as a file is chosen, whether or not the saving then goes
    // through.
    AdresarUlozeni = soubor.parent_path().string();
    const int filtr = int(filtry.indexOf(d.selectedNameFilter())) + 1;
    if (filtr == 1) {
        // The options window is made on first use and kept for later saves. GPX is written only
        // when the user confirms it; the other formats have no options and go straight to
        // UlozJako.
        if (!FExportGPX)
            FExportGPX = new TFExportGPX(parentWidget() ? parentWidget() : this);
        if (FExportGPX->Zobraz())
            UlozJako(soubor, 1, FExportGPX);
        return;
    }
    UlozJako(soubor, filtr, nullptr);
}

// Prints the map page under the given title. The page is drawn in a callback that uses this
// method's locals by reference.
void TFStopa::TiskniMapu(const std::string& titulek)
{
    if (!oblast_ || !stopa_ || !FNast)
        return;
    std::string chyba;
    const bool ok = Tiskni(
        TiskarnaProgramu(), titulek,
        [&](QPainter& p, int W, int H, bool) {
            KresliStranuMapyStopy(p, W, H, titulek, *oblast_, stat_, stopa_, *FNast, &ILItinerar(), prubeh_.get());
        },
        &chyba);
    Progress->setValue(0);
    HlasTisk(ok, chyba);
}

void TFStopa::MExportHtmlClick()
{
    if (!FExportHtml || !trasaVysky_)
        return;
    // A track page: no itinerary list, the speed route for the speed profile.
    TParametryExportuHtml p;
    p.Titulek = VychoziTitulek();
    p.Trasa = trasaVysky_.get();
    p.RychlostniTrasa = trasaRychlosti_.get();
    p.Oblast = oblast_;
    p.Stat = stat_;
    p.Statistika = LVStatistika;
    p.ObrazkyStatistiky = &ILStatistika();
    p.Nazvy = nazvy_;
    // The export gets pointers to the routes and the statistics list, which stay owned by this
    // window.
    FExportHtml->Zobraz(p);
}

void TFStopa::MExportObrClick()
{
    if (!FExportObr || !oblast_ || !stopa_ || !trasaVysky_)
        return;
    FExportObr->Zobraz(VychoziTitulek(), trasaVysky_.get(), oblast_, stat_, &ILItinerar(), stopa_, LVStatistika,
                       nazvy_);
    if (FExportObr->ZmenaNastaveni)
        vysledek_.NastaveniZmenena = true;
}

void TFStopa::MTiskMapyClick()
{
    if (!FTisk || !oblast_)
        return;
    if (FTisk->Zobraz(VychoziTitulek(), "Mapa", stat_, nazvy_))
        TiskniMapu(FTisk->Nadpis());
    // Read outside the branch above, so a changed look is reported even when the print itself was
    // cancelled.
    if (FTisk->ZmenaVzhledu)
        vysledek_.NastaveniZmenena = true;
}

void TFStopa::MTiskVyskovehoProfiluClick()
{
    // The speed profile for its own menu item, the height profile for any other.
    const bool rychlost = sender() == MTiskRychlostnihoProfilu;
    TTrasaStopy* trasa = rychlost ? trasaRychlosti_.get() : trasaVysky_.get();
    if (!FTisk || !FNast || !trasa || trasa->Uzly->VratPocet() < 2)
        return;
    if (FTisk->Zobraz(VychoziTitulek(), rychlost ? C("Rychlostní profil") : C("Výškový profil"), stat_, nazvy_)) {
        const std::string titulek = FTisk->Nadpis();
        std::string chyba;
        const bool ok = Tiskni(
            TiskarnaProgramu(), titulek,
            [&](QPainter& p, int W, int H, bool naSirku) {
                KresliStranuProfilu(p, W, H, naSirku, titulek, *trasa, *FNast, &ILItinerar(), 1.0, prubeh_.get());
            },
            &chyba);
        Progress->setValue(0);
        HlasTisk(ok, chyba);
    }
    if (FTisk->ZmenaVzhledu)
        vysledek_.NastaveniZmenena = true;
}

// Prints the statistics as they stand in the list, without working them out again.
void TFStopa::MTiskStatistikyClick()
{
    if (!FTisk || !FTisk->Zobraz(VychoziTitulek(), "", nullptr, nazvy_))
        return;
    const std::string titulek = FTisk->Nadpis();
    std::vector<platform::TRadek> radky;
    for (const platform::TRadek& r : LVStatistika->Model()->Radky()) {
        platform::TRadek t;
        t.Caption = r.Caption;
        // Only the first subitem, the value, is printed. A row without one gets an empty text, so
        // each printed row has both columns.
        t.PridejSubItem(r.SubItems.empty() ? std::string() : r.SubItems.front());
        radky.push_back(std::move(t));
    }
    std::string chyba;
    const bool ok = Tiskni(
        TiskarnaProgramu(), titulek,
        [&](QPainter& p, int W, int H, bool naSirku) { KresliStatistiku(p, W, H, naSirku, titulek, radky); }, &chyba);
    HlasTisk(ok, chyba);
}

// Watches the point list, the profile picture and the panel around it. Returning true stops the
// event there; the answer is carried out of the Bezpecne lambda in `vzato`.
bool TFStopa::eventFilter(QObject* o, QEvent* e)
{
    bool vzato = false;
    Bezpecne([&] {
        // Moving over the list switches the wheel zoom off, moving over the profile switches it
        // on. Escape in the list closes the window and goes no further.
        if (o == LVTrack) {
            if (e->type() == QEvent::Enter || e->type() == QEvent::MouseMove)
                nadProfilem_ = false;
            else if (e->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(e)->key() == Qt::Key_Escape) {
                close();
                vzato = true;
            }
        } else if (o == IProfil || o == SBProfil->viewport()) {
            // Only the panel's own resize asks for a redraw. VykresliProfil resizes the picture
            // itself, so reacting to that too would make each drawing ask for the next.
            if (o == SBProfil->viewport() && e->type() == QEvent::Resize)
                poZmeneVelikosti();
            else if (e->type() == QEvent::Enter || e->type() == QEvent::MouseMove)
                nadProfilem_ = true;
            else if (e->type() == QEvent::Wheel) {
                nadProfilem_ = true;
                // A wheel turn used for zooming must not reach the scroll area, which would scroll
                // the profile as well.
                vzato = KoleckoNadProfilem(static_cast<QWheelEvent*>(e)->angleDelta().y());
            }
        }
    });
    return vzato;
}
