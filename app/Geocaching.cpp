// The geocache window: its list and buttons, reading and saving caches, the save question, the
// web page of a cache, sorting and the keys of the list.
#include "app/Geocaching.h"

#include <QAction>
#include <QCloseEvent>
#include <QCollator>
#include <QDesktopServices>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QProgressBar>
#include <QPushButton>
#include <QToolButton>
#include <QUrl>
#include <QVBoxLayout>
#include <algorithm>

#include "app/Ovladace.h"
#include "app/Unit1Seznamy.h"
#include "app/Unit1Udalosti.h"
#include "app/Zprava.h"
#include "gps/Geocaching.h"
#include "mapview/Mapa.h"
#include "mapview/Piktogramy.h"
#include "model/Stat.h"
#include "platform/Kodovani.h"
#include "platform/Registr.h"
#include "settings/Jazyk.h"
#include "settings/NastaveniOken.h"
#include "settings/Zpravy.h"

// Runs the geocache window around rows whose Data points at a TWpt that is also held by the main
// window's TStat. NactiKese hands the reader's caches to both, UlozKeseJako collects them again
// from the rows, and removal takes a cache out of the list, the map's highlight and the TStat
// before deleting it. Zobraz has to run first: without stat_ nothing is loaded. Selection changes
// move the map and set two of the buttons, model changes set two others. Zmeneno carries unsaved
// work to the question in UlozZmeny, and Ukoncovani mutes the selection handler.
TFGeocaching* FGeocaching = nullptr;

namespace {

const char* const Sekce = "FGeocaching";
const char* const FiltrLoc = "Geocaching (*.loc)";
const char* const FiltrGpx = "GPS eXchange (*.gpx)";

// Takes the text from ZpravyOken and falls back to the built-in one when that is empty; an id that
// IndexZpravy does not know gives an empty string, not an error.
std::string zprava(const char* okno, const char* id)
{
    const std::string& t = ZpravyOken.Text(okno, id);
    if (!t.empty())
        return t;
    const int i = IndexZpravy(okno, id);
    return i >= 0 ? TZpravyOken::Vestaveny(i) : std::string();
}

QPushButton* tlacitko(QWidget* rodic, const char* jmeno, const char* text)
{
    auto* b = new QPushButton(U(text), rodic);
    b->setObjectName(QString::fromLatin1(jmeno));
    // In a dialog an auto-default button is pressed by Enter; with it off, Enter in the list
    // starts none of them.
    b->setAutoDefault(false);
    return b;
}

} // namespace

TFGeocaching::TFGeocaching(QWidget* parent) : QDialog(parent, Qt::Tool | Qt::WindowStaysOnTopHint)
{
    setObjectName(QStringLiteral("FGeocaching"));
    setWindowTitle(U("Geocaching"));
    setModal(false);
    setMinimumSize(410, 150);
    resize(410, 220);
    auto* l = new QVBoxLayout(this);
    l->setContentsMargins(0, 0, 0, 0);
    l->setSpacing(0);
    PVylet = new QWidget(this);
    PVylet->setObjectName(QStringLiteral("PVylet"));
    auto* lp = new QHBoxLayout(PVylet);
    lp->setContentsMargins(4, 3, 4, 3);
    BNovy = tlacitko(PVylet, "BNovy", "&Nový");
    BNacist = tlacitko(PVylet, "BNacist", "&Otevřít...");
    BUlozit = tlacitko(PVylet, "BUlozit", "&Uložit...");
    BOdstranit = tlacitko(PVylet, "BOdstranit", "&Odstranit");
    BWeb = tlacitko(PVylet, "BWeb", "&Info na webu");
    BNacist->setToolTip(U("Načíst cache do oblasti..."));
    BUlozit->setToolTip(U("Načíst cache do oblasti..."));
    BOdstranit->setToolTip(U("Odstranit cache z oblasti"));
    for (QPushButton* b : {BNovy, BNacist, BUlozit, BOdstranit, BWeb}) {
        lp->addWidget(b);
        // The focused child gets the keys first, so Escape is caught through a filter on each
        // button and, below, on the list.
        b->installEventFilter(this);
    }
    lp->addStretch(1);
    l->addWidget(PVylet);
    // Never narrower than its buttons' captions ("Info na webu" was cut at 410 pixels).
    const int sirka = std::max(410, PVylet->sizeHint().width());
    setMinimumSize(sirka, 150);
    resize(sirka, 220);
    LVKese = new TSeznamRadku({U("Název"), U("Popis")}, true, this);
    LVKese->setObjectName(QStringLiteral("LVKese"));
    LVKese->Model()->NastavObrazky(&ILItinerar());
    LVKese->header()->resizeSection(0, 100);
    LVKese->header()->resizeSection(1, 280);
    LVKese->header()->setSectionsClickable(true);
    LVKese->installEventFilter(this);
    l->addWidget(LVKese, 1);
    for (QPushButton* b : {BNovy, BUlozit, BOdstranit, BWeb})
        b->setEnabled(false);

    OtevriAdresu = [](const QUrl& u) { QDesktopServices::openUrl(u); };
    connect(BNovy, &QPushButton::clicked, this, [this] { Bezpecne([&] { BNovyClick(); }); });
    connect(BNacist, &QPushButton::clicked, this, [this] { Bezpecne([&] { BNacistClick(); }); });
    connect(BUlozit, &QPushButton::clicked, this, [this] { Bezpecne([&] { BUlozitClick(); }); });
    connect(BOdstranit, &QPushButton::clicked, this, [this] { Bezpecne([&] { BOdstranitClick(); }); });
    connect(BWeb, &QPushButton::clicked, this, [this] { Bezpecne([&] { BWebClick(); }); });
    connect(LVKese, &QAbstractItemView::doubleClicked, this, [this] { Bezpecne([&] { BWebClick(); }); });
    // This selection model belongs to the model the view has now; giving the view another model
    // would create a new one, and this connection would have to be made again.
    connect(LVKese->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            [this] { Bezpecne([&] { LVKeseSelectItem(); }); });
    connect(LVKese->header(), &QHeaderView::sectionClicked, this,
            [this](int s) { Bezpecne([&] { LVKeseColumnClick(s); }); });
    // The buttons follow the rows: with at least one row the list can be emptied and saved.
    for (auto signal : {&QAbstractItemModel::rowsInserted, &QAbstractItemModel::rowsRemoved})
        connect(LVKese->Model(), signal, this, [this] { tlacitka(); });
    connect(LVKese->Model(), &QAbstractItemModel::modelReset, this, [this] { tlacitka(); });

    RegistrujOknoJazyka(this);
    RegistrujOknoSGeometrii(this);
    RegistrujSekciOkna(
        this, Sekce,
        [this](const platform::TRegistr& reg) {
            const TRazeni r = NactiRazeni(reg, Sekce, "Kese");
            RaditSloupec = r.Sloupec;
            RaditVzestupne = r.Vzestupne;
            AdresarOtevreni = reg.ReadString(Sekce, "AdresarOtevreni", "");
            AdresarUlozeni = reg.ReadString(Sekce, "AdresarUlozeni", "");
        },
        [this](platform::TRegistr& reg) {
            UlozRazeni(reg, Sekce, "Kese", {RaditSloupec, RaditVzestupne});
            reg.WriteString(Sekce, "AdresarOtevreni", AdresarOtevreni);
            reg.WriteString(Sekce, "AdresarUlozeni", AdresarUlozeni);
        });
}

TFGeocaching::~TFGeocaching()
{
    // The caches belong to the country object's list, which goes with the main window.
    Ukoncovani = true;
    if (FGeocaching == this)
        FGeocaching = nullptr;
}

// The menu item and the tool button mirror the window's state: ticked and disabled here, put back
// in closeEvent. The pointers are only borrowed and may be null, so the methods that use them test
// first.
void TFGeocaching::Zobraz(TOblast* oblast, TMapa* mapa, TStat* stat, TTrasa* trasa, QAction* menu,
                          QToolButton* tlacitko, QProgressBar* progress)
{
    oblast_ = oblast;
    mapa_ = mapa;
    stat_ = stat;
    trasa_ = trasa;
    menu_ = menu;
    tlacitko_ = tlacitko;
    progress_ = progress;
    if (menu_)
        menu_->setChecked(true);
    if (tlacitko_)
        tlacitko_->setEnabled(false);
    show();
}

// The cast holds because NactiKese puts nothing but a TWpt into Data; a row of another kind would
// break saving, removal and selection alike.
TWpt* TFGeocaching::Kes(int radek) const
{
    const platform::TRadek* r = LVKese->Model()->Radek(radek);
    return r ? static_cast<TWpt*>(r->Data) : nullptr;
}

// Compares addresses, not names, so two caches of the same name stay apart. Clearing first makes
// the selection a change even when the row was already selected, so LVKeseSelectItem shows the
// cache on the map again.
void TFGeocaching::VyberKes(const TWpt* kes)
{
    for (int i = 0; i < LVKese->Model()->VratPocet(); ++i)
        if (Kes(i) == kes) {
            LVKese->clearSelection();
            LVKese->Vyber(i);
            LVKese->scrollTo(LVKese->Model()->index(i, 0));
            return;
        }
}

void TFGeocaching::tlacitka()
{
    const bool radky = LVKese->Model()->VratPocet() > 0;
    BNovy->setEnabled(radky);
    BUlozit->setEnabled(radky);
}

void TFGeocaching::prekresli()
{
    if (Prekresli)
        Prekresli();
    if (progress_)
        progress_->setValue(0);
}

bool TFGeocaching::NactiKese(const std::string& soubor)
{
    if (!soubor.empty()) {
        std::error_code ec;
        // The overload with an error code reports a path that cannot be queried as not existing
        // instead of throwing.
        if (!std::filesystem::exists(soubor, ec))
            return false;
        return NactiKese(std::vector<std::filesystem::path>{soubor});
    }
    QFileDialog d(this, U("Otevřít cache"));
    d.setObjectName(QStringLiteral("OD"));
    d.setOption(QFileDialog::DontUseNativeDialog);
    d.setAcceptMode(QFileDialog::AcceptOpen);
    d.setFileMode(QFileDialog::ExistingFiles);
    d.setNameFilters({U("Soubory geocachingu (*.loc *.gpx)"), U(FiltrLoc), U(FiltrGpx)});
    if (!AdresarOtevreni.empty())
        d.setDirectory(QString::fromStdString(AdresarOtevreni));
    if (d.exec() != QDialog::Accepted || d.selectedFiles().isEmpty())
        return false;
    std::vector<std::filesystem::path> soubory;
    for (const QString& s : d.selectedFiles())
        soubory.emplace_back(s.toStdString());
    return NactiKese(soubory);
}

// True means that the reading ran, not that each file was good: after an error message the rows
// read so far stay and the remaining files are skipped. A file that fails with no text in Chyba is
// passed over silently.
bool TFGeocaching::NactiKese(const std::vector<std::filesystem::path>& soubory)
{
    if (!stat_)
        return false;
    TCteckaKesi ctecka(NactiAdresuKesi(), LVKese->Model()->VratPocet() > 0);
    const int prvniRadek = LVKese->Model()->VratPocet();
    std::size_t predano = 0;
    // Each file's caches go to the list as soon as it is read, so an error keeps what came before.
    auto predej = [&] {
        for (; predano < ctecka.Kese.size(); ++predano) {
            // release passes ownership out of the reader while the slot stays in Kese, so predano
            // can go on counting across files: with 3 caches from the first file and 2 from the
            // second, the second call starts at 3 and stops at 5.
            TWpt* w = ctecka.Kese[predano].release();
            stat_->Wpts.Pridej(w);
            platform::TRadek r;
            r.Caption = w->Nazev;
            r.PridejSubItem(w->Popis);
            r.ImageIndex = PiktogramKeseDruhu(w->Druh);
            r.Data = w;
            LVKese->Model()->Pridej(std::move(r));
        }
    };
    for (std::size_t i = 0; i < soubory.size(); ++i) {
        AdresarOtevreni = soubory[i].parent_path().string();
        const bool ok = ctecka.Cti(soubory[i]);
        predej();
        if (!ok && !ctecka.Chyba.empty()) {
            FZprava->Zobraz(ctecka.Chyba, TFZprava::IkonaChyba, TFZprava::SadaOk);
            break;
        }
        // The product is taken in 64 bits and divided last: with a maximum of 100 and 3 files the
        // bar goes 33, 66, 100.
        if (progress_)
            progress_->setValue(int(qint64(progress_->maximum()) * qint64(i + 1) / qint64(soubory.size())));
    }
    // Only raised here: reading a file must not wipe the mark left by an earlier change.
    if (ctecka.Zmeneno)
        Zmeneno = true;
    // The map's bounds take the new caches in, so that one far from the maps can be shown.
    if (mapa_ && prvniRadek < LVKese->Model()->VratPocet()) {
        mapa_->NastavHranice();
        mapa_->NastavPosuvniky();
    }
    // prvniRadek was the row count before loading and is therefore the index of the first new row.
    // When nothing was added, the old selection stays.
    if (prvniRadek < LVKese->Model()->VratPocet()) {
        LVKese->clearSelection();
        LVKese->Vyber(prvniRadek);
        LVKese->scrollTo(LVKese->Model()->index(prvniRadek, 0));
    }
    if (progress_)
        progress_->setValue(0);
    return true;
}

bool TFGeocaching::UlozKese()
{
    QFileDialog d(this, U("Uložit cache"));
    d.setObjectName(QStringLiteral("SD"));
    d.setOption(QFileDialog::DontUseNativeDialog);
    d.setAcceptMode(QFileDialog::AcceptSave);
    d.setNameFilters({U(FiltrLoc), U(FiltrGpx)});
    if (!AdresarUlozeni.empty())
        d.setDirectory(QString::fromStdString(AdresarUlozeni));
    if (d.exec() != QDialog::Accepted || d.selectedFiles().isEmpty())
        return false;
    const std::filesystem::path soubor = d.selectedFiles().front().toStdString();
    AdresarUlozeni = soubor.parent_path().string();
    // The chosen filter decides the format, not the extension typed in the name.
    return UlozKeseJako(soubor, d.selectedNameFilter() != U(FiltrGpx));
}

bool TFGeocaching::UlozKeseJako(const std::filesystem::path& soubor, bool loc)
{
    std::vector<const TWpt*> kese;
    for (int i = 0; i < LVKese->Model()->VratPocet(); ++i)
        if (const TWpt* w = Kes(i))
            kese.push_back(w);
    const TVysledekZapisuGpx r = loc ? UlozKeseDoLoc(kese, soubor) : UlozKeseDoGpx(kese, soubor);
    if (!r.Ok)
        FZprava->Zobraz(zprava("Form1", "SouborNeulozen") + " " + platform::utf8ToCp1250(r.Chyba),
                        TFZprava::IkonaChyba, TFZprava::SadaOk);
    return r.Ok;
}

// Answer 0 saves, 1 declines, and anything else counts as cancel. A cancelled file dialog or a
// failed write also gives false and leaves Zmeneno set, so the question comes again. Declining
// clears the mark.
bool TFGeocaching::UlozZmeny()
{
    if (!Zmeneno)
        return true;
    switch (FZprava->Zobraz(zprava(Sekce, "UlozitKese"), TFZprava::IkonaDotaz, TFZprava::SadaAnoNeStorno)) {
    case 0:
        if (!UlozKese())
            return false;
        break;
    case 1:
        break;
    default:
        return false;
    }
    Zmeneno = false;
    return true;
}

// The row must already be gone when this is called. The highlight and the list entry go before the
// delete, so that neither the map nor stat_ is left with a freed pointer.
void TFGeocaching::odeberKes(TWpt* w)
{
    if (!w)
        return;
    if (mapa_ && mapa_->VybranyBod == w)
        mapa_->VybranyBod = nullptr;
    if (stat_)
        stat_->Wpts.remove(w);
    delete w;
}

// The question comes before anything is touched, so cancelling leaves the list whole. The cache is
// fetched before Odeber, because afterwards row 0 is the next one.
void TFGeocaching::BNovyClick()
{
    if (!UlozZmeny())
        return;
    TModelRadku* m = LVKese->Model();
    while (m->VratPocet() > 0) {
        TWpt* w = Kes(0);
        m->Odeber(0);
        odeberKes(w);
    }
    Zmeneno = false;
    prekresli();
}

// The explicit std::string picks the overload that answers an empty name with the open dialog.
void TFGeocaching::BNacistClick() { NactiKese(std::string()); }

void TFGeocaching::BUlozitClick() { UlozKese(); }

void TFGeocaching::BOdstranitClick()
{
    const std::vector<int> vybrane = LVKese->Vybrane();
    if (vybrane.empty())
        return;
    TModelRadku* m = LVKese->Model();
    // From the bottom, so the rows above keep their positions.
    for (auto it = vybrane.rbegin(); it != vybrane.rend(); ++it) {
        TWpt* w = Kes(*it);
        m->Odeber(*it);
        odeberKes(w);
    }
    // The removals are changes the file does not have yet.
    Zmeneno = true;
    // Picks the row that followed the last removed one, given ascending rows: removing 2, 3 and 5
    // of 8 gives 5 - 3 + 1 = 3, where old row 6 now is. Removing 6 and 7 gives 6, capped to the
    // last row 5; an emptied list gives -1 and no selection.
    const int pozice = std::min(vybrane.back() - int(vybrane.size()) + 1, m->VratPocet() - 1);
    LVKese->clearSelection();
    if (pozice >= 0)
        LVKese->Vyber(pozice);
    prekresli();
}

void TFGeocaching::BWebClick()
{
    const std::vector<int> vybrane = LVKese->Vybrane();
    if (vybrane.size() != 1)
        return;
    const TWpt* w = Kes(vybrane.front());
    // A link from a file is handed to the desktop only when it is a web address.
    if (!w || !JeWebovyOdkaz(w->Odkaz) || !OtevriAdresu)
        return;
    // Strict parsing makes a malformed address invalid instead of repairing it, and isValid then
    // drops it.
    const QUrl u(QString::fromUtf8(w->Odkaz.c_str()), QUrl::StrictMode);
    if (u.isValid())
        OtevriAdresu(u);
}

// With several rows or none selected, only the buttons change and the map stays where it is.
void TFGeocaching::LVKeseSelectItem()
{
    if (Ukoncovani)
        return;
    const std::vector<int> vybrane = LVKese->Vybrane();
    BOdstranit->setEnabled(!vybrane.empty());
    BWeb->setEnabled(vybrane.size() == 1);
    if (vybrane.size() != 1 || !mapa_)
        return;
    TWpt* w = Kes(vybrane.front());
    if (!w)
        return;
    mapa_->ZobrazBod(w);
    // The highlight is set only around the redraw and taken back at once, so VybranyBod does not
    // outlive the call.
    mapa_->VybranyBod = w;
    if (Prekresli)
        Prekresli();
    mapa_->VybranyBod = nullptr;
    if (progress_)
        progress_->setValue(0);
}

// From column 0 ascending, a click on 1 gives 1 ascending, a second click there 1 descending, and
// a click on 0 is ascending again.
void TFGeocaching::LVKeseColumnClick(int sloupec)
{
    if (sloupec == RaditSloupec) {
        RaditVzestupne = !RaditVzestupne;
    } else {
        RaditSloupec = sloupec;
        RaditVzestupne = true;
    }
    serad();
}

void TFGeocaching::serad()
{
    // The user's locale order, case-sensitive; the selection goes with its caches.
    QCollator c;
    c.setCaseSensitivity(Qt::CaseSensitive);
    TModelRadku* m = LVKese->Model();
    // The caches' addresses stand for the selection, because row numbers mean nothing after the
    // sort. They are collected before NastavRadky replaces the rows.
    std::vector<void*> vybrane;
    for (int i : LVKese->Vybrane())
        vybrane.push_back(m->Radek(i)->Data);
    std::vector<platform::TRadek> radky = m->Radky();
    // Column 1 sorts by the cache's own description, any other by the caption; both are cp1250 and
    // are converted for the collator.
    auto klic = [&](const platform::TRadek& r) {
        const auto* w = static_cast<const TWpt*>(r.Data);
        return platform::cp1250ToQString(RaditSloupec == 1 ? (w ? w->Popis : std::string()) : r.Caption);
    };
    // Both directions use a strict comparison; negating the ascending test instead would call
    // equal rows smaller than each other and break the sort. Rows with equal text keep their order
    // either way.
    std::stable_sort(radky.begin(), radky.end(), [&](const platform::TRadek& a, const platform::TRadek& b) {
        const int v = c.compare(klic(a), klic(b));
        return RaditVzestupne ? v < 0 : v > 0;
    });
    const bool predtim = Ukoncovani;
    Ukoncovani = true; // the reset clears the selection; the map stays as it is
    m->NastavRadky(std::move(radky));
    for (int i = 0; i < m->VratPocet(); ++i)
        if (std::find(vybrane.begin(), vybrane.end(), m->Radek(i)->Data) != vybrane.end())
            LVKese->selectionModel()->select(m->index(i, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
    Ukoncovani = predtim;
    // The handler was muted during the reset, so the buttons are set here.
    BOdstranit->setEnabled(!vybrane.empty());
    BWeb->setEnabled(vybrane.size() == 1);
}

bool TFGeocaching::eventFilter(QObject* o, QEvent* e)
{
    if (e->type() == QEvent::KeyPress) {
        const auto* k = static_cast<QKeyEvent*>(e);
        if (k->key() == Qt::Key_Escape) {
            close();
            return true;
        }
        if (o == LVKese && k->key() == Qt::Key_Insert) {
            Bezpecne([&] { BNacistClick(); });
            return true;
        }
        if (o == LVKese && k->key() == Qt::Key_Delete) {
            if (BOdstranit->isEnabled())
                Bezpecne([&] { BOdstranitClick(); });
            return true;
        }
    }
    return QDialog::eventFilter(o, e);
}

void TFGeocaching::closeEvent(QCloseEvent* e)
{
    // Closing only hides: the caches stay in the list and on the map, with the changed mark.
    if (menu_)
        menu_->setChecked(false);
    if (tlacitko_)
        tlacitko_->setEnabled(true);
    // Not the dialog's own close handling: that would reject, which closes again.
    e->accept();
}

// Sends a rejection through close, so that closeEvent unticks the menu item and enables the tool
// button.
void TFGeocaching::reject() { close(); }
