// The GPS records window and its loading worker: files are read off the main thread, each into
// its own TGpx, and only the main thread turns them into list rows and copies on the map.
#include "app/GpsZaznamy.h"

#include <QAction>
#include <QCloseEvent>
#include <QCollator>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QProgressBar>
#include <QPushButton>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>
#include <exception>

#include "app/Nastaveni.h"
#include "app/Ovladace.h"
#include "app/Unit1Seznamy.h"
#include "app/Unit1Udalosti.h"
#include "app/Zprava.h"
#include "gps/Kml.h"
#include "gps/Ozi.h"
#include "mapview/Mapa.h"
#include "model/Pomocne.h"
#include "model/Stat.h"
#include "platform/DatumCas.h"
#include "platform/Kodovani.h"
#include "platform/Registr.h"
#include "settings/Jazyk.h"

// Loads GPS files in the background and keeps their tracks, routes and points in three lists.
// SpustNacteni starts the worker, prijmi gathers its results on the main thread, and
// ThreadTerminated then copies the records into TStat and adds a row pointing at each copy.
// nacitani_ marks a running load: it blocks a second one and the closing of the window, and
// results that arrive after it was cleared are dropped. Selecting a single row shows its record on
// the map, and removal takes the record out of TStat and the list together. Problems are gathered
// into one message at the end.
TFGps* FGps = nullptr;

namespace {

// Literals here are UTF-8 while row captions are cp1250, so placeholders are converted before they
// stand beside names from files.
std::string C(const char* utf8) { return platform::utf8ToCp1250(utf8); }

// A reader's message in the interface language: the catalogue's text (its built-in one before
// the language loader ran) with the excerpt in place of '#'.
std::string TextZpravyCteni(const TZpravaCteni& z)
{
    std::string t = TextZpravy("FGps", z.Id);
    // Only the first '#' is replaced, and the inserted excerpt is not searched again, so a '#'
    // inside it stays.
    if (const std::size_t k = t.find('#'); k != std::string::npos)
        t.replace(k, 1, platform::utf8ToCp1250(z.Argument));
    return t;
}

// Changes ASCII letters only and ignores the locale, so bytes of multi-byte characters pass
// unchanged. It turns ".GPX" into the ".gpx" that CteckaProPriponu compares with.
std::string MalymiPismeny(std::string s)
{
    for (char& c : s)
        if (c >= 'A' && c <= 'Z')
            c = char(c - 'A' + 'a');
    return s;
}

// A value of 0 or less stands for an unknown date or time and gives an empty cell.
std::string DatumBodu(const TPlt& b) { return b.Datum > 0 ? platform::formatDate(b.Datum, '.') : std::string(); }
std::string CasBodu(const TPlt& b) { return b.Cas > 0 ? platform::formatTime(b.Cas, false) : std::string(); }

// Cells after the caption of a track or route row: points, date and time of the first point, file.
void BunkyStopy(platform::TRadek& r, const TTrack& t, const std::string& soubor)
{
    // Cleared first because BDetailClick refills a row that already has cells. The order below
    // must match the columns after the first: SubItems[0] is column 1.
    r.SmazSubItems();
    r.PridejSubItem(std::to_string(t.VratPocet()));
    const TPlt* prvni = t.empty() ? nullptr : t.front();
    r.PridejSubItem(prvni ? DatumBodu(*prvni) : std::string());
    r.PridejSubItem(prvni ? CasBodu(*prvni) : std::string());
    r.PridejSubItem(soubor);
}

// Data keeps a bare pointer: the row does not delete the track, so whoever deletes the track must
// also remove the row.
platform::TRadek RadekStopy(TTrack* t, const std::string& soubor, const char* bezNazvu)
{
    platform::TRadek r;
    r.Caption = t->Nazev.empty() ? C(bezNazvu) : t->Nazev;
    r.Data = t;
    BunkyStopy(r, *t, soubor);
    return r;
}

platform::TRadek RadekBodu(TWpt* w, const std::string& soubor)
{
    platform::TRadek r;
    r.Caption = w->Nazev.empty() ? C("(bod)") : w->Nazev;
    r.Data = w;
    const int zapis = FNast ? FNast->Prostredi.ZapisPolohy : 2;
    // Altitude 0 counts as not known. Others are rounded to whole units, halves away from zero:
    // 312.5 is shown as 313.
    r.PridejSubItem(w->Vyska == 0 ? std::string() : std::to_string(std::lround(w->Vyska)));
    r.PridejSubItem(VratTextSouradnice(w, 1, zapis));
    r.PridejSubItem(VratTextSouradnice(w, 0, zapis));
    r.PridejSubItem(DatumBodu(*w));
    r.PridejSubItem(CasBodu(*w));
    r.PridejSubItem(soubor);
    return r;
}

std::string BezSlozky(const std::string& cesta)
{
    const std::size_t i = cesta.find_last_of("/\\");
    return i == std::string::npos ? cesta : cesta.substr(i + 1);
}

} // namespace

// Expects a lower-case extension with its dot. An unknown one gives an empty function, which the
// worker reports as a skipped file. The returned functions capture nothing, so they carry no
// shared state into the worker thread.
TCteckaGps CteckaProPriponu(const std::string& pripona)
{
    using P = const std::filesystem::path&;
    if (pripona == ".gpx")
        return [](TGpx& g, P s, const TSluzbaVysek* v) { return NactiZGpx(g, s, v); };
    if (pripona == ".kml")
        return [](TGpx& g, P s, const TSluzbaVysek* v) { return NactiZKml(g, s, v); };
    if (pripona == ".kmz")
        return [](TGpx& g, P s, const TSluzbaVysek* v) { return NactiZKmz(g, s, v); };
    if (pripona == ".plt")
        return [](TGpx& g, P s, const TSluzbaVysek* v) { return NactiZPlt(g, s, v); };
    return {};
}

// ---------------------------------------------------------------------------------------------

TThreadNacteni::TThreadNacteni(std::vector<std::filesystem::path> soubory,
                               std::function<TCteckaGps(const std::string&)> ctecky,
                               std::optional<TSluzbaVysek> sluzba, QObject* vlastnik)
    : QThread(vlastnik), soubory_(std::move(soubory)), ctecky_(std::move(ctecky)), sluzba_(std::move(sluzba))
{
}

// The request only sets a flag that run looks at between files, so wait can last as long as the
// file being read. Destroying a QThread that still runs would end the program.
TThreadNacteni::~TThreadNacteni()
{
    requestInterruption();
    wait();
}

// Sends one Nacteno for each file it takes up, whatever the outcome, which keeps the count in
// prijmi in step with the number of files. The window and its lists are not touched from here.
void TThreadNacteni::run()
{
    for (const std::filesystem::path& cesta : soubory_) {
        if (isInterruptionRequested())
            break;
        TNactenySoubor vysledek;
        vysledek.Jmeno = cesta.filename().string();
        // Nothing a reader throws may leave the thread: it is reported with the file's name, and
        // the next file is read.
        try {
            const TCteckaGps ctecka = ctecky_ ? ctecky_(MalymiPismeny(cesta.extension().string())) : TCteckaGps();
            if (!ctecka) {
                vysledek.Stav = TNactenySoubor::Preskocen;
                emit Nacteno(std::move(vysledek));
                continue;
            }
            // Shared, because the queued signal copies its argument: the copies then point at one
            // TGpx instead of duplicating the records.
            auto gpx = std::make_shared<TGpx>();
            gpx->NazevSouboru = vysledek.Jmeno;
            const TVysledekGpx r = ctecka(*gpx, cesta, sluzba_ ? &*sluzba_ : nullptr);
            // A file that could not be opened gets the general text only if the reader gave no
            // message id. With an id, or with text in Chyba after opening, the reader's own words
            // are used, the id first.
            if (!r.Otevreno && r.Zprava.Id.empty())
                vysledek.Stav = TNactenySoubor::NelzeOtevrit;
            else if (!r.Zprava.Id.empty() || !r.Chyba.empty()) {
                // The reader's message in the interface language, where the catalogue has it.
                vysledek.Stav = TNactenySoubor::Chyba;
                vysledek.Text = !r.Zprava.Id.empty() ? TextZpravyCteni(r.Zprava) : r.Chyba;
            }
            vysledek.BezPolohy = r.BezPolohy;
            vysledek.BezVysky = int(r.BezVysky.size());
            vysledek.ChybaVysek = !r.ChybaVysek.empty();
            // Handed over even with Stav at Chyba, so records read before the error still reach
            // the lists; ThreadTerminated looks only at whether Gpx is set.
            vysledek.Gpx = std::move(gpx);
        } catch (const std::exception& e) {
            // After an exception nothing of the file is kept, unlike after an error that the
            // reader returned.
            vysledek.Gpx.reset();
            vysledek.Stav = TNactenySoubor::Vyjimka;
            vysledek.Text = platform::utf8ToCp1250(e.what());
        } catch (...) {
            vysledek.Gpx.reset();
            vysledek.Stav = TNactenySoubor::NeznamaVyjimka;
        }
        emit Nacteno(std::move(vysledek));
    }
}

namespace {

std::string Zprava(const char* id) { return TextZpravy("FGps", id); }

std::string ZpravaSCislem(const char* id, int n) { return NahradText(Zprava(id), "#", std::to_string(n)); }

} // namespace

// Builds one line per finding, so a file may give two: its state and what it lacks. For a read
// a.gpx with BezVysky 3, a skipped b.txt and no service set up, Text gets three lines and Chyba
// stays false, so a warning is shown instead of an error. With nothing to report Text stays empty
// and no message appears.
TZpravaNacteni ZpravaONacteni(const std::vector<TNactenySoubor>& soubory, bool sluzbaNastavena)
{
    TZpravaNacteni z;
    bool chybiVysky = false;
    auto radek = [&](const TNactenySoubor& s, const std::string& text) {
        z.Text += (z.Text.empty() ? "" : "\n") + platform::utf8ToCp1250(s.Jmeno) + ": " + text;
    };
    for (const TNactenySoubor& s : soubory) {
        switch (s.Stav) {
        case TNactenySoubor::Nacten: break;
        case TNactenySoubor::Preskocen: radek(s, Zprava("Preskocen")); break;
        case TNactenySoubor::NelzeOtevrit: radek(s, Zprava("NelzeOtevrit")); break;
        case TNactenySoubor::Chyba:
        case TNactenySoubor::Vyjimka: radek(s, s.Text); break;
        case TNactenySoubor::NeznamaVyjimka: radek(s, Zprava("NeznamaChyba")); break;
        }
        if (s.Stav != TNactenySoubor::Nacten && s.Stav != TNactenySoubor::Preskocen)
            z.Chyba = true;
        // What a read file lacks, once for the file.
        std::vector<std::string> chybi;
        if (s.BezPolohy > 0)
            chybi.push_back(ZpravaSCislem("BezPolohy", s.BezPolohy));
        if (s.BezVysky > 0) {
            chybi.push_back(ZpravaSCislem("BezVysky", s.BezVysky));
            chybiVysky = true;
        }
        if (s.ChybaVysek)
            chybi.push_back(Zprava("ChybaVysek"));
        if (!chybi.empty()) {
            std::string t;
            for (const std::string& c : chybi)
                t += (t.empty() ? "" : "; ") + c;
            radek(s, t);
        }
    }
    // Said once for the whole load, not for each file.
    if (chybiVysky && !sluzbaNastavena)
        z.Text += (z.Text.empty() ? "" : "\n") + Zprava("SluzbaNenastavena");
    return z;
}

// ---------------------------------------------------------------------------------------------

TFGps::TFGps(QWidget* parent) : QDialog(parent, Qt::Tool | Qt::WindowStaysOnTopHint)
{
    // Nacteno crosses threads as a queued signal, and Qt can store its argument only for a
    // registered type.
    qRegisterMetaType<TNactenySoubor>();
    setObjectName(QStringLiteral("FGps"));
    setWindowTitle(U("GPS záznamy"));
    setModal(false);
    setMinimumSize(320, 150);
    resize(660, 280);
    auto* l = new QVBoxLayout(this);
    l->setContentsMargins(2, 2, 2, 2);
    auto* tlacitka = new QHBoxLayout;
    auto tlacitko = [&](const char* jmeno, const char* text, const char* napoveda) {
        auto* b = new QPushButton(U(text), this);
        b->setObjectName(QString::fromLatin1(jmeno));
        if (napoveda)
            b->setToolTip(U(napoveda));
        b->setAutoDefault(false);
        b->installEventFilter(this);
        tlacitka->addWidget(b);
        return b;
    };
    BNovy = tlacitko("BNovy", "&Nové", nullptr);
    BNacist = tlacitko("BNacist", "&Otevřít...", "Načíst cache do oblasti...");
    BOdstranit = tlacitko("BOdstranit", "&Odstranit", "Odstranit cache z oblasti");
    BDetail = tlacitko("BDetail", "&Detail...", nullptr);
    tlacitka->addStretch(1);
    for (QPushButton* b : {BNovy, BOdstranit, BDetail})
        b->setEnabled(false);
    l->addLayout(tlacitka);

    PCGpx = new QTabWidget(this);
    PCGpx->setObjectName(QStringLiteral("PCGpx"));
    const QStringList sloupceStop{U("Název"), U("Bodů"), U("Datum"), U("Čas"), U("Soubor")};
    auto zalozka = [&](const char* jmeno, const char* text, const char* seznam, const QStringList& sloupce,
                       TSeznamRadku*& lv) {
        auto* w = new QWidget(PCGpx);
        w->setObjectName(QString::fromLatin1(jmeno));
        auto* wl = new QVBoxLayout(w);
        wl->setContentsMargins(0, 0, 0, 0);
        lv = new TSeznamRadku(sloupce, true, w);
        lv->setObjectName(QString::fromLatin1(seznam));
        lv->header()->setSectionsClickable(true);
        lv->installEventFilter(this);
        wl->addWidget(lv);
        PCGpx->addTab(w, U(text));
        return w;
    };
    // The order of these calls fixes the tab indices 0, 1 and 2, which aktivniSeznam,
    // jeSeznamBodu, ThreadTerminated and AktualizujZalozky rely on.
    TSTracks = zalozka("TSTracks", "Stopy", "LVTracks", sloupceStop, LVTracks);
    TSRoutes = zalozka("TSRoutes", "Trasy", "LVRoutes", sloupceStop, LVRoutes);
    TSWpts = zalozka("TSWpts", "Body", "LVWpts",
                     {U("Název"), U("Výška"), U("Šírka"), U("Délka"), U("Datum"), U("Čas"), U("Soubor")}, LVWpts);
    // Columns wide enough for their values at the window's first size; the file takes the rest.
    for (TSeznamRadku* lv : {LVTracks, LVRoutes}) {
        for (const auto& [sloupec, sirka] : {std::pair{0, 150}, {1, 45}, {2, 75}, {3, 60}})
            lv->header()->resizeSection(sloupec, sirka);
        lv->header()->setStretchLastSection(true);
    }
    for (const auto& [sloupec, sirka] : {std::pair{0, 110}, {1, 50}, {2, 105}, {3, 105}, {4, 75}, {5, 60}})
        LVWpts->header()->resizeSection(sloupec, sirka);
    LVWpts->header()->setStretchLastSection(true);
    PCGpx->setCurrentIndex(0);
    l->addWidget(PCGpx, 1);

    connect(BNovy, &QPushButton::clicked, this, [this] { Bezpecne([&] { BNovyClick(); }); });
    connect(BNacist, &QPushButton::clicked, this, [this] { Bezpecne([&] { BNacistClick(); }); });
    connect(BOdstranit, &QPushButton::clicked, this, [this] { Bezpecne([&] { BOdstranitClick(); }); });
    connect(BDetail, &QPushButton::clicked, this, [this] { Bezpecne([&] { BDetailClick(); }); });
    connect(PCGpx, &QTabWidget::currentChanged, this, [this] { Bezpecne([&] { PCGpxChange(); }); });
    for (TSeznamRadku* lv : {LVTracks, LVRoutes, LVWpts}) {
        // One handler serves the three lists; it is told which one changed because a list on a
        // hidden tab can change too.
        connect(lv->selectionModel(), &QItemSelectionModel::selectionChanged, this,
                [this, lv] { Bezpecne([&] { LVTracksSelectItem(lv); }); });
        connect(lv->header(), &QHeaderView::sectionClicked, this,
                [this, lv](int s) { Bezpecne([&] { SeradPodleSloupce(lv, s); }); });
        // Any row inserted into any list makes "Nové" usable.
        connect(lv->Model(), &QAbstractItemModel::rowsInserted, this, [this] { BNovy->setEnabled(true); });
        if (lv != LVWpts)
            connect(lv, &QAbstractItemView::doubleClicked, this, [this] { Bezpecne([&] { BDetailClick(); }); });
    }

    RegistrujOknoSGeometrii(this);
    // AdresarOtevreni is UTF-8 in memory and cp1250 in the stored section, so both functions
    // convert. The three sortings are restored as settings only; no rows are sorted here.
    RegistrujSekciOkna(
        this, "FGps",
        [this](const platform::TRegistr& reg) {
            RazeniWpts = NactiRazeni(reg, "FGps", "Wpts");
            RazeniRoutes = NactiRazeni(reg, "FGps", "Routes");
            RazeniTracks = NactiRazeni(reg, "FGps", "Tracks");
            AdresarOtevreni = platform::cp1250ToUtf8(reg.ReadString("FGps", "AdresarOtevreni", ""));
        },
        [this](platform::TRegistr& reg) {
            UlozRazeni(reg, "FGps", "Wpts", RazeniWpts);
            UlozRazeni(reg, "FGps", "Routes", RazeniRoutes);
            UlozRazeni(reg, "FGps", "Tracks", RazeniTracks);
            reg.WriteString("FGps", "AdresarOtevreni", platform::utf8ToCp1250(AdresarOtevreni));
        });
}

TFGps::~TFGps()
{
    rusen_ = true;
    // The worker must not outlive its window: it is asked to stop after its current file and
    // waited for; what it had sent is dropped with the pending events.
    vlakno_.reset();
    if (FGps == this)
        FGps = nullptr;
}

// With a file the result tells whether the load started, not how the reading went. Without one it
// is true even if the dialog, opened at once for empty lists, is cancelled.
bool TFGps::Zobraz(const TProstrediGps& prostredi, const std::filesystem::path& soubor)
{
    p_ = prostredi;
    if (p_.MGps)
        p_.MGps->setChecked(true);
    if (p_.BGps)
        p_.BGps->setEnabled(false);
    show();
    raise();
    if (!soubor.empty())
        return NactiSoubory(soubor);
    if (Prazdny())
        NactiSoubory();
    return true;
}

bool TFGps::Prazdny() const
{
    return LVTracks->Model()->VratPocet() == 0 && LVRoutes->Model()->VratPocet() == 0 &&
           LVWpts->Model()->VratPocet() == 0;
}

bool TFGps::NactiSoubory(const std::filesystem::path& soubor)
{
    // One load at a time: a second request is dropped, yet answered with true because a load is
    // under way.
    if (nacitani_)
        return true;
    std::vector<std::filesystem::path> soubory;
    if (soubor.empty()) {
        QFileDialog d(this, U("Import GPS"));
        d.setObjectName(QStringLiteral("OD"));
        d.setOption(QFileDialog::DontUseNativeDialog);
        d.setAcceptMode(QFileDialog::AcceptOpen);
        d.setFileMode(QFileDialog::ExistingFiles);
        d.setNameFilters({U("Vše podporované (*.gpx *.kml *.kmz *.plt)"), U("GPS eXchange (*.gpx)"),
                          U("GoogleEarth (*.kml *.kmz)"), U("OziExplorer (*.plt)")});
        if (!AdresarOtevreni.empty())
            d.setDirectory(QString::fromStdString(AdresarOtevreni));
        if (d.exec() != QDialog::Accepted || d.selectedFiles().isEmpty())
            return false;
        for (const QString& s : d.selectedFiles())
            soubory.emplace_back(s.toStdString());
    } else {
        std::error_code ec;
        // A folder or a missing path is refused here; through the error code a failed query also
        // counts as not a file.
        if (!std::filesystem::is_regular_file(soubor, ec))
            return false;
        soubory.push_back(soubor);
    }
    return SpustNacteni(std::move(soubory));
}

bool TFGps::SpustNacteni(std::vector<std::filesystem::path> soubory)
{
    // Tested again, because the event loop of the file dialog may have let another load begin.
    if (nacitani_)
        return true;
    if (soubory.empty())
        return false;
    // The folder and the count are taken from soubory before it is moved into the worker.
    AdresarOtevreni = soubory.front().parent_path().string();
    nacitani_ = true;
    pocetSouboru_ = int(soubory.size());
    nactene_.clear();
    // The settings are read here, on the main thread; the worker gets its own copy.
    std::optional<TSluzbaVysek> sluzba;
    // Only a service that says it is set up is passed on; otherwise the worker gets none and the
    // final message can mention it.
    if (SluzbaVysek)
        if (TSluzbaVysek s = SluzbaVysek(); s.Nastavena())
            sluzba = std::move(s);
    sluzbaNastavena_ = sluzba.has_value();
    // No parent is given: vlakno_ alone owns the thread and decides when it goes.
    vlakno_ = std::make_unique<TThreadNacteni>(std::move(soubory), Ctecky, std::move(sluzba), nullptr);
    // Both reach this window as queued events, in the order the worker sent them.
    connect(vlakno_.get(), &TThreadNacteni::Nacteno, this, [this](TNactenySoubor s) { prijmi(std::move(s)); },
            Qt::QueuedConnection);
    connect(vlakno_.get(), &QThread::finished, this, [this] { Bezpecne([&] { ThreadTerminated(); }); },
            Qt::QueuedConnection);
    // Started last, so no signal is sent before its connection stands.
    vlakno_->start();
    return true;
}

// Events still queued when a load was stopped find nacitani_ false and are dropped. The product
// comes before the division: with a maximum of 100, the second of 3 files gives 200 / 3 = 66.
void TFGps::prijmi(TNactenySoubor soubor)
{
    if (!nacitani_)
        return;
    nactene_.push_back(std::move(soubor));
    if (p_.Progress && pocetSouboru_ > 0)
        p_.Progress->setValue(p_.Progress->maximum() * int(nactene_.size()) / pocetSouboru_);
}

// Stops a load and throws its results away; the lists stay as they were. It blocks until the file
// being read is finished. A finished event still in the queue then ends at the first test of
// ThreadTerminated.
void TFGps::ZastavNacitani()
{
    if (vlakno_) {
        vlakno_->requestInterruption();
        vlakno_->wait();
        vlakno_.reset();
    }
    nacitani_ = false;
    nactene_.clear();
}

// Runs once the worker's last result has been received, since finished is queued behind them, so
// nactene_ is complete.
void TFGps::ThreadTerminated()
{
    if (!nacitani_)
        return;
    if (vlakno_) {
        // finished is sent while the thread is still winding down; it must have ended before the
        // object is deleted.
        vlakno_->wait();
        vlakno_.reset();
    }
    nacitani_ = false;
    // The window is free for a new load from here on, so the results are worked on in a local and
    // nactene_ starts empty.
    std::vector<TNactenySoubor> nactene = std::move(nactene_);
    nactene_.clear();
    const TZpravaNacteni zprava = ZpravaONacteni(nactene, sluzbaNastavena_);
    auto ohlas = [&] {
        if (!zprava.Text.empty() && FZprava)
            FZprava->Zobraz(zprava.Text, zprava.Chyba ? TFZprava::IkonaChyba : TFZprava::IkonaVarovani,
                            TFZprava::SadaOk);
    };
    // Without a TStat nothing can be kept, but what the load reported is still shown.
    if (nactene.empty() || !p_.Stat) {
        if (p_.Progress)
            p_.Progress->setValue(0);
        ohlas();
        return;
    }
    TSeznamRadku* seznamy[3] = {LVTracks, LVRoutes, LVWpts};
    // The old row counts are also the indices of the first new rows.
    int pred[3];
    for (int i = 0; i < 3; ++i)
        pred[i] = seznamy[i]->Model()->VratPocet();
    int k = 0;
    for (const TNactenySoubor& s : nactene) {
        if (s.Gpx) {
            const std::string soubor = platform::utf8ToCp1250(BezSlozky(s.Gpx->NazevSouboru));
            for (const TTrack* t : s.Gpx->Tracks) {
                // The records in Gpx go when nactene is cleared, so the map and the lists get
                // copies that live on.
                auto* kopie = new TTrack;
                t->Kopiruj(kopie);
                p_.Stat->Tracks.Pridej(kopie);
                LVTracks->Model()->Pridej(RadekStopy(kopie, soubor, "(stopa)"));
            }
            for (const TTrack* t : s.Gpx->Routes) {
                auto* kopie = new TTrack;
                t->Kopiruj(kopie);
                // Routes join the tracks in TStat; only the list tells them apart. Hence
                // BNovyClick empties both by clearing Tracks.
                p_.Stat->Tracks.Pridej(kopie);
                LVRoutes->Model()->Pridej(RadekStopy(kopie, soubor, "(trasa)"));
            }
            for (const TWpt* w : s.Gpx->Wpts) {
                auto* kopie = new TWpt;
                w->Kopiruj(kopie);
                p_.Stat->Wpts.Pridej(kopie);
                LVWpts->Model()->Pridej(RadekBodu(kopie, soubor));
            }
        }
        ++k;
        if (p_.Progress)
            p_.Progress->setValue(p_.Progress->maximum() * k / std::max(1, pocetSouboru_));
    }
    nactene.clear();
    BNovy->setEnabled(true);
    // The map's bounds take the new records in, so that one far from the maps can be shown.
    if (p_.ObnovHraniceMapy)
        p_.ObnovHraniceMapy();

    // Stay on the active tab when it got rows, else go to the first that did.
    int aktivni = PCGpx->currentIndex();
    // With row counts of 4, 0 and 2 before, 4, 3 and 5 after, and the first tab active, nove(0) is
    // false, so the routes tab is opened and its row 0 selected.
    auto nove = [&](int i) { return seznamy[i]->Model()->VratPocet() > pred[i]; };
    if (!nove(aktivni))
        for (int i = 0; i < 3; ++i)
            if (nove(i)) {
                PCGpx->setCurrentIndex(i);
                aktivni = i;
                break;
            }
    if (nove(aktivni)) {
        TSeznamRadku* lv = seznamy[aktivni];
        // The tab has to be switched before this: LVTracksSelectItem ignores a list that is not
        // the active one, and the first new record would not be shown on the map.
        lv->clearSelection();
        lv->Vyber(pred[aktivni]);
        lv->setFocus();
    }
    AktualizujZalozky();
    if (p_.Progress)
        p_.Progress->setValue(0);
    ohlas();
}

TSeznamRadku* TFGps::aktivniSeznam() const
{
    switch (PCGpx->currentIndex()) {
    case 1: return LVRoutes;
    case 2: return LVWpts;
    default: return LVTracks;
    }
}

bool TFGps::jeSeznamBodu() const { return PCGpx->currentIndex() == 2; }

void TFGps::prekresli()
{
    if (p_.KresliMapu)
        p_.KresliMapu();
    if (p_.Progress)
        p_.Progress->setValue(0);
}

// Sets the buttons for any selection of the active list but moves the map only for a single row.
// The highlight is set for one redraw and then cleared, so the map keeps no pointer to a record
// that may be deleted later.
void TFGps::LVTracksSelectItem(TSeznamRadku* seznam)
{
    TMapa* m = mapa();
    if (rusen_ || !m || seznam != aktivniSeznam())
        return;
    const std::vector<int> vybrane = seznam->Vybrane();
    BOdstranit->setEnabled(!vybrane.empty());
    BDetail->setEnabled(vybrane.size() == 1 && !jeSeznamBodu() && OtevriDetail);
    if (vybrane.size() != 1)
        return;
    const platform::TRadek* r = seznam->Model()->Radek(vybrane.front());
    if (!r || !r->Data)
        return;
    if (jeSeznamBodu()) {
        auto* w = static_cast<TWpt*>(r->Data);
        m->ZobrazBod(w);
        m->NastavPosuvniky();
        m->VybranyBod = w;
        prekresli();
        m->VybranyBod = nullptr;
    } else {
        auto* t = static_cast<TTrack*>(r->Data);
        m->ZobrazStopu(t);
        m->NastavPosuvniky();
        m->VybranaStopa = t;
        prekresli();
        m->VybranaStopa = nullptr;
    }
}

// Each list keeps its own selection while hidden, so the buttons are worked out anew for the list
// that comes to the front.
void TFGps::PCGpxChange()
{
    BOdstranit->setEnabled(!aktivniSeznam()->Vybrane().empty());
    BDetail->setEnabled(BOdstranit->isEnabled() && !jeSeznamBodu() && OtevriDetail);
}

void TFGps::BOdstranitClick()
{
    if (!BOdstranit->isEnabled() || !p_.Stat)
        return;
    TSeznamRadku* lv = aktivniSeznam();
    // Expected in ascending order: both the backward walk and the position below depend on it.
    const std::vector<int> vybrane = lv->Vybrane();
    if (vybrane.empty())
        return;
    TModelRadku* m = lv->Model();
    // The map draws the copies until the next frame: no highlight may point at a deleted one.
    if (TMapa* mp = mapa()) {
        mp->VybranaStopa = nullptr;
        mp->VybranyBod = nullptr;
        mp->SmazTracksMapy();
        mp->SmazWptsMapy();
    }
    // From the last selected row back, so the rows before keep their positions.
    for (auto it = vybrane.rbegin(); it != vybrane.rend(); ++it) {
        const platform::TRadek* r = m->Radek(*it);
        if (!r)
            continue;
        // Data is untyped, and the active tab alone tells which class to delete; the cast has to
        // match what ThreadTerminated stored.
        if (jeSeznamBodu()) {
            auto* w = static_cast<TWpt*>(r->Data);
            p_.Stat->Wpts.remove(w);
            delete w;
        } else {
            auto* t = static_cast<TTrack*>(r->Data);
            p_.Stat->Tracks.remove(t);
            delete t;
        }
        m->Odeber(*it);
    }
    // The walk's position after the last deleted row is where that row was less the rows
    // deleted before it.
    const int pozice = vybrane.back() - int(vybrane.size()) + 1;
    // Selecting a row redraws the map through LVTracksSelectItem; an emptied list has none to
    // select, so the map is redrawn directly.
    if (m->VratPocet() > 0) {
        lv->clearSelection();
        lv->Vyber(std::min(pozice, m->VratPocet() - 1));
    } else {
        BOdstranit->setEnabled(false);
        BDetail->setEnabled(false);
        prekresli();
    }
    BNovy->setEnabled(LVTracks->Model()->VratPocet() + LVRoutes->Model()->VratPocet() +
                          LVWpts->Model()->VratPocet() > 0);
    AktualizujZalozky();
}

void TFGps::BNovyClick()
{
    if (p_.Stat) {
        p_.Stat->Tracks.SmazVse();
        // Points are taken out one by one, so points in TStat that did not come from this list,
        // such as caches that TFGeocaching puts into Wpts, stay.
        for (const platform::TRadek& r : LVWpts->Model()->Radky()) {
            auto* w = static_cast<TWpt*>(r.Data);
            p_.Stat->Wpts.remove(w);
            delete w;
        }
    }
    if (TMapa* m = mapa()) {
        m->VybranaStopa = nullptr;
        m->VybranyBod = nullptr;
        m->SmazTracksMapy();
        m->SmazWptsMapy();
    }
    LVWpts->Model()->Vyprazdni();
    LVRoutes->Model()->Vyprazdni();
    LVTracks->Model()->Vyprazdni();
    BOdstranit->setEnabled(false);
    BDetail->setEnabled(false);
    prekresli();
    BNovy->setEnabled(false);
    AktualizujZalozky();
}

void TFGps::BNacistClick() { NactiSoubory(); }

// The list is asked again for a single selected row, since the button's state alone does not
// promise one.
void TFGps::BDetailClick()
{
    if (!BDetail->isEnabled() || jeSeznamBodu())
        return;
    TSeznamRadku* lv = aktivniSeznam();
    const std::vector<int> vybrane = lv->Vybrane();
    if (vybrane.size() != 1 || !OtevriDetail)
        return;
    const int radek = vybrane.front();
    const platform::TRadek* r = lv->Model()->Radek(radek);
    auto* t = r ? static_cast<TTrack*>(r->Data) : nullptr;
    if (!t)
        return;
    bool stopaZmenena = false, oblastZmenena = false;
    OtevriDetail(t, stopaZmenena, oblastZmenena);
    if (stopaZmenena) {
        // Copied before Odeber destroys the original row, then put back at the same index, so the
        // order of the list does not change even when the sorted value did.
        platform::TRadek novy = *lv->Model()->Radek(radek);
        BunkyStopy(novy, *t, t->Komentar);
        lv->Model()->Odeber(radek);
        lv->Model()->Vloz(radek, std::move(novy));
        lv->clearSelection();
        lv->Vyber(radek);
    }
    if (oblastZmenena) {
        if (p_.ObnovHraniceMapy)
            p_.ObnovHraniceMapy();
        if (p_.MUlozitOblast)
            p_.MUlozitOblast->setEnabled(true);
        if (p_.BUlozitOblast)
            p_.BUlozitOblast->setEnabled(true);
        // In the other case, reselecting the row has already redrawn the map.
        if (!stopaZmenena)
            prekresli();
    }
}

// Returns the member itself, so a change made by SeradPodleSloupce is what the section's save
// function later writes.
TRazeni& TFGps::razeni(TSeznamRadku* seznam)
{
    return seznam == LVWpts ? RazeniWpts : seznam == LVRoutes ? RazeniRoutes : RazeniTracks;
}

// A click on the sorted column turns the direction round, another column starts ascending: from
// column 0 ascending, clicks on 2, 2 and 0 give 2 ascending, 2 descending and 0 ascending.
void TFGps::SeradPodleSloupce(TSeznamRadku* seznam, int sloupec)
{
    TRazeni& r = razeni(seznam);
    if (r.Sloupec == sloupec)
        r.Vzestupne = !r.Vzestupne;
    else {
        r.Sloupec = sloupec;
        r.Vzestupne = true;
    }
    seradSeznam(seznam);
}

void TFGps::seradSeznam(TSeznamRadku* seznam)
{
    const TRazeni r = razeni(seznam);
    const bool body = seznam == LVWpts;
    QCollator c;
    c.setCaseSensitivity(Qt::CaseSensitive);
    auto text = [&](const platform::TRadek& radek) {
        if (r.Sloupec == 0)
            return platform::cp1250ToQString(radek.Caption);
        // Column 0 is the caption, so column n is SubItems[n - 1]; a row short of cells sorts as
        // if the text were empty.
        const std::size_t i = std::size_t(r.Sloupec - 1);
        return i < radek.SubItems.size() ? platform::cp1250ToQString(radek.SubItems[i]) : QString();
    };
    // Negative, zero or positive as in the list's compare handler, before the direction.
    auto porovnej = [&](const platform::TRadek& a, const platform::TRadek& b) -> int {
        // Altitude and coordinates are compared as numbers from the point itself: as text, "1050"
        // would come before "312", and coordinates would depend on the chosen notation. Data must
        // not be null here.
        if (body && r.Sloupec >= 1 && r.Sloupec <= 3) {
            const auto* x = static_cast<const TWpt*>(a.Data);
            const auto* y = static_cast<const TWpt*>(b.Data);
            const double u = r.Sloupec == 1 ? x->Vyska : r.Sloupec == 2 ? x->ZemSirka : x->ZemDelka;
            const double v = r.Sloupec == 1 ? y->Vyska : r.Sloupec == 2 ? y->ZemSirka : y->ZemDelka;
            return u < v ? -1 : u > v ? 1 : 0;
        }
        if (!body && r.Sloupec == 1) {
            const int u = static_cast<const TTrack*>(a.Data)->VratPocet();
            const int v = static_cast<const TTrack*>(b.Data)->VratPocet();
            return u < v ? -1 : u > v ? 1 : 0;
        }
        return c.compare(text(a), text(b));
    };
    std::vector<platform::TRadek> radky = seznam->Model()->Radky();
    // The sort needs a strict order, so descending tests v > 0 rather than negating v < 0. Equal
    // rows keep their earlier order, for example that of a previous sort by another column.
    std::stable_sort(radky.begin(), radky.end(), [&](const platform::TRadek& a, const platform::TRadek& b) {
        const int v = porovnej(a, b);
        return r.Vzestupne ? v < 0 : v > 0;
    });
    seznam->Model()->NastavRadky(std::move(radky));
}

// Works on the caption the tab has now, so a translated one is kept: "Stopy (12)" is cut to
// "Stopy" and becomes "Stopy (3)". Cutting first keeps numbers from piling up, and an empty list
// gets none.
void TFGps::AktualizujZalozky()
{
    for (int i = 0; i < 3; ++i) {
        TSeznamRadku* lv = i == 0 ? LVTracks : i == 1 ? LVRoutes : LVWpts;
        QString t = PCGpx->tabText(i);
        const int z = t.indexOf('(');
        if (z >= 0)
            t = t.left(z).trimmed();
        const int n = lv->Model()->VratPocet();
        if (n > 0)
            t += QStringLiteral(" (%1)").arg(n);
        PCGpx->setTabText(i, t);
    }
}

void TFGps::closeEvent(QCloseEvent* e)
{
    // A running load hands its files to this window's lists; it may not go from under it.
    if (nacitani_) {
        e->ignore();
        return;
    }
    Bezpecne([&] {
        if (p_.MGps)
            p_.MGps->setChecked(false);
        if (p_.BGps)
            p_.BGps->setEnabled(true);
    });
    // Accepting without QDialog's handler avoids a loop: that handler calls reject, and reject
    // here calls close.
    e->accept();
}

void TFGps::reject() { close(); }

// Escape acts on press, the keys of the lists on release. Returning false lets the event go on to
// the widget it was meant for.
bool TFGps::eventFilter(QObject* o, QEvent* e)
{
    if (e->type() == QEvent::KeyPress) {
        const auto* k = static_cast<QKeyEvent*>(e);
        if (k->key() == Qt::Key_Escape) {
            close();
            return true;
        }
        // A alone is not a search in the lists; Ctrl+A is handled on release.
        return k->key() == Qt::Key_A && qobject_cast<TSeznamRadku*>(o);
    }
    if (e->type() != QEvent::KeyRelease)
        return false;
    // The filter is also on the buttons, where only Escape has a meaning.
    auto* lv = qobject_cast<TSeznamRadku*>(o);
    if (!lv)
        return false;
    const auto* k = static_cast<QKeyEvent*>(e);
    bool vzato = false;
    Bezpecne([&] {
        if (k->key() == Qt::Key_Insert) {
            NactiSoubory();
            vzato = true;
        } else if (k->key() == Qt::Key_Delete && BOdstranit->isEnabled()) {
            BOdstranitClick();
            vzato = true;
        } else if (k->key() == Qt::Key_A) {
            if (k->modifiers() & Qt::ControlModifier)
                lv->selectAll();
            vzato = true;
        }
    });
    return vzato;
}
