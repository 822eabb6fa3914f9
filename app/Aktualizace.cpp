// The map update dialog, its worker thread, the update list reader and the package installer.
#include "app/Aktualizace.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QCollator>
#include <QEventLoop>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <chrono>
#include <ctime>
#include <tuple>

#include "app/Nastaveni.h"
#include "app/Ovladace.h"
#include "app/Zprava.h"
#include "model/Oblast.h"
#include "model/Stat.h"
#include "platform/Http.h"
#include "platform/Kodovani.h"
#include "platform/Registr.h"
#include "settings/NastaveniOken.h"
#include "platform/Slozky.h"
#include "platform/Soubor.h"
#include "settings/Jazyk.h"

namespace fs = std::filesystem;

// Fetches the list of map updates, shows the areas that are not installed or are older than the
// list says, and installs the ticked ones. A list fetch runs on a std::thread that posts its reply
// to the dialog, where seznamPrisel passes it to NaplnSeznam; opustSeznam abandons a fetch still
// under way. BOKClick starts the install worker, which downloads and installs row by row and
// reaches the widgets through NaHlavnimVlakne or queued calls. When the worker ends,
// ThreadTerminated fetches the list again unless the user stopped the run. The flags nacita_ and
// Bezi keep the two activities apart, and closing is refused while Bezi is set.
TFAktualizace* FAktualizace = nullptr;

namespace {

// Literals here are UTF-8, while the program's message texts are windows-1250, so a literal passes
// through this before it is joined to one.
std::string C(const char* utf8) { return platform::utf8ToCp1250(utf8); }

constexpr const char* kNenainstalovana = "Nenainstalována";
constexpr const char* kSpojeni = "Litujeme, spojení se serverem se nepodařilo navázat. Kód chyby: ";

// All four are stored on column 0 of a row. Sorting reads numbers and dates from them, because the
// displayed texts would sort as text, with 12 before 7.
enum { RoleCislo = Qt::UserRole, RoleInstalovana, RoleDatumInst, RoleDatumNove };

} // namespace

// The settings are read anew on each call, and a value that is not stored falls back to its
// default.
TAdresySluzeb NactiAdresySluzeb() {
    platform::TRegistr reg;
    TAdresySluzeb a;
    a.Aktualizace = reg.ReadString("Sluzby", "AdresaAktualizaci", VychoziAdresaSluzeb);
    a.Web = reg.ReadString("Sluzby", "AdresaWebu", VychoziAdresaSluzeb);
    a.Partner = reg.ReadString("Sluzby", "AdresaPartnera", VychoziAdresaPartnera);
    return a;
}

std::string ZpravaOSpojeni(const std::string& duvodUtf8) { return C(kSpojeni) + platform::utf8ToCp1250(duvodUtf8); }

std::string ZpravaOBalicku(const std::string& cislo, const std::string& duvodUtf8) {
    return C("Mapu ") + cislo + C(" se nepodařilo nainstalovat: ") + platform::utf8ToCp1250(duvodUtf8);
}

// Replaces each # by the next value in turn. Once the values run out, a further # stays as it is,
// and surplus values are ignored: "# a #" with the single value 12 gives "12 a #". Inserted values
// are not scanned again, so a # inside one survives.
std::string VyplnZnacky(const std::string& text, std::initializer_list<std::string> hodnoty) {
    std::string s;
    auto h = hodnoty.begin();
    for (char c : text) {
        if (c == '#' && h != hodnoty.end())
            s += *h++;
        else
            s += c;
    }
    return s;
}

// The catalogue text has to name the area number, the count and the first line in this order, as
// the markers are filled by position.
std::string ZpravaOVynechanychUpravach(const std::string& cislo, int pocet, int prvni) {
    return VyplnZnacky(TextZpravy("FAktualizace", "VynechaneUpravy"),
                       {cislo, std::to_string(pocet), std::to_string(prvni)});
}

// ---------------------------------------------------------------------------------------------
// The dialog.

TFAktualizace::TFAktualizace(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("FAktualizace"));
    RegistrujOknoJazyka(this);
    setWindowTitle(U("Aktualizace map"));
    // A replaceable callback, so messages can be answered without the message window. With no
    // FZprava it returns 0, which ZkontrolujPriStartu takes as consent.
    Zprava = [](const std::string& text, int ikona, int sada) {
        return FZprava ? FZprava->Zobraz(text, ikona, sada) : 0;
    };

    LVOblasti = new QTreeWidget(this);
    LVOblasti->setObjectName(QStringLiteral("LVOblasti"));
    LVOblasti->setColumnCount(4);
    LVOblasti->setHeaderLabels({U("Název mapy"), U("Číslo"), U("Stávající"), U("Aktualizace")});
    LVOblasti->setRootIsDecorated(false);
    LVOblasti->setSelectionBehavior(QAbstractItemView::SelectRows);
    LVOblasti->setColumnWidth(0, 200);
    LVOblasti->setColumnWidth(1, 50);
    LVOblasti->setColumnWidth(2, 120);
    LVOblasti->setColumnWidth(3, 80);
    LVOblasti->header()->setSectionsClickable(true);

    BOK = new QPushButton(U("&Aktualizovat vybrané"), this);
    BStorno = new QPushButton(U("&Zavřít"), this);
    BOznacVse = new QPushButton(U("Označ vše"), this);
    BZrusOznaceni = new QPushButton(U("Zruš označení"), this);
    BOK->setObjectName(QStringLiteral("BOK"));
    BStorno->setObjectName(QStringLiteral("BStorno"));
    BOznacVse->setObjectName(QStringLiteral("BOznacVse"));
    BZrusOznaceni->setObjectName(QStringLiteral("BZrusOznaceni"));
    BPrerusit = new QPushButton(U("&Přerušit"), this);
    BPrerusit->setObjectName(QStringLiteral("BPrerusit"));
    BPrerusit->setEnabled(false);
    BOK->setEnabled(false);
    BOznacVse->setEnabled(false);
    BZrusOznaceni->setEnabled(false);
    CBNacistUpravy = new QCheckBox(U("Při aktualizaci načítat automaticky uživatelské úpravy mapy"), this);
    CBNacistUpravy->setObjectName(QStringLiteral("CBNacistUpravy"));
    CBNacistUpravy->setChecked(true);
    CBUpozorneniNaAktualizace = new QCheckBox(U("Při spuštění programu upozorňovat na aktualizace map"), this);
    CBUpozorneniNaAktualizace->setObjectName(QStringLiteral("CBUpozorneniNaAktualizace"));
    Progress = new QProgressBar(this);
    Progress->setObjectName(QStringLiteral("Progress"));
    Progress->setRange(0, 100);
    Progress->setValue(0);
    Progress->setTextVisible(false);

    auto* tlacitka = new QHBoxLayout;
    tlacitka->addWidget(BOznacVse);
    tlacitka->addWidget(BZrusOznaceni);
    tlacitka->addStretch();
    tlacitka->addWidget(BOK);
    tlacitka->addWidget(BPrerusit);
    tlacitka->addWidget(BStorno);
    auto* l = new QVBoxLayout(this);
    l->addWidget(LVOblasti, 1);
    l->addWidget(CBNacistUpravy);
    l->addWidget(CBUpozorneniNaAktualizace);
    l->addLayout(tlacitka);
    l->addWidget(Progress);
    resize(560, 400);
    setMinimumSize(420, 300);

    connect(LVOblasti, &QTreeWidget::itemChanged, this, [this] { LVOblastiChange(); });
    connect(LVOblasti->header(), &QHeaderView::sectionClicked, this, [this](int s) { LVOblastiColumnClick(s); });
    connect(BOK, &QPushButton::clicked, this, [this] { BOKClick(); });
    connect(BStorno, &QPushButton::clicked, this, [this] { BStornoClick(); });
    connect(BOznacVse, &QPushButton::clicked, this, [this] { BOznacVseClick(); });
    connect(BZrusOznaceni, &QPushButton::clicked, this, [this] { BZrusOznaceniClick(); });
    connect(BPrerusit, &QPushButton::clicked, this, [this] { BPrerusitClick(); });
    NactiNastaveni();
    // The start-up load and the close: the check boxes come with the other windows' sections,
    // the list's sort order later in the load.
    RegistrujSekciOkna(
        this, "FAktualizace", [this](const platform::TRegistr& reg) { NactiVolby(reg); },
        [this](platform::TRegistr& reg) { UlozVolby(reg); });
    RegistrujSekciOkna(
        this, "FAktualizace#Razeni", [this](const platform::TRegistr& reg) { NactiRazeniOblasti(reg); },
        [this](platform::TRegistr& reg) { UlozRazeniOblasti(reg); });
}

TFAktualizace::~TFAktualizace() {
    // The fetch thread posts to this dialog: it must end before the dialog does.
    zrusitSeznam_ = true;
    // The stop flag is raised before the join, so the wait lasts only until the transfer notices
    // it. Destroying a std::thread that is still joinable would end the program.
    if (stahovani_.joinable()) stahovani_.join();
}

fs::path TFAktualizace::slozkaMap() const { return FNast ? fs::path(FNast->Prostredi.SlozkaMap) : fs::path(); }

void TFAktualizace::NactiNastaveni() {
    const platform::TRegistr reg;
    NactiVolby(reg);
    NactiRazeniOblasti(reg);
}

void TFAktualizace::UlozNastaveni() {
    platform::TRegistr reg;
    UlozVolby(reg);
    UlozRazeniOblasti(reg);
    reg.Sync();
}

void TFAktualizace::NactiVolby(const platform::TRegistr& reg) {
    // The current state of the box is the default, so a missing value leaves it as the constructor
    // set it.
    CBNacistUpravy->setChecked(reg.ReadBool("FAktualizace", "NacistUpravy", CBNacistUpravy->isChecked()));
    CBUpozorneniNaAktualizace->setChecked(
        reg.ReadBool("FAktualizace", "UpozorneniNaAktualizace", CBUpozorneniNaAktualizace->isChecked()));
}

void TFAktualizace::UlozVolby(platform::TRegistr& reg) const {
    reg.WriteBool("FAktualizace", "NacistUpravy", CBNacistUpravy->isChecked());
    reg.WriteBool("FAktualizace", "UpozorneniNaAktualizace", CBUpozorneniNaAktualizace->isChecked());
}

void TFAktualizace::NactiRazeniOblasti(const platform::TRegistr& reg) {
    const TRazeni r = NactiRazeni(reg, "FAktualizace", "Oblasti");
    // Keeps a stored column within the four of the list; a stored 7 becomes 3.
    RaditSloupec = std::clamp(r.Sloupec, 0, 3);
    RaditVzestupne = r.Vzestupne;
}

void TFAktualizace::UlozRazeniOblasti(platform::TRegistr& reg) const {
    UlozRazeni(reg, "FAktualizace", "Oblasti", {RaditSloupec, RaditVzestupne});
}

// The result is true only when the worker installed an area that is among the open ones of stat,
// so the caller knows that a map in use has changed on disk.
bool TFAktualizace::Zobraz(TStat* stat) {
    Stat = stat;
    Vysledek = false;
    // The dialog comes up at once; the list fills in when it arrives, and Cancel or Close stop it.
    NactiSeznamNaPozadi(true);
    LVOblasti->setFocus();
    exec();
    return Vysledek;
}

// Quiet when everything is up to date, but a failed connection is still reported by NaplnSeznam.
// The dialog opens on the rows already fetched, without a second request, and only if the question
// was answered with 0.
bool TFAktualizace::ZkontrolujPriStartu(TStat* stat) {
    if (!CBUpozorneniNaAktualizace->isChecked()) return false;
    Stat = stat;
    Vysledek = false;
    if (!NactiSeznam(false)) return false;
    if (Zprava(TextZpravy("Form1", "NalezenyAktualizace"), TFZprava::IkonaInfo,
               TFZprava::SadaAnoNe) != 0)
        return false;
    LVOblasti->setFocus();
    exec();
    return Vysledek;
}

// The waiting form of the fetch: a local event loop runs until SeznamNacten, which opustSeznam
// also emits, so abandoning the fetch ends the wait too.
bool TFAktualizace::NactiSeznam(bool hlaseni) {
    NactiSeznamNaPozadi(hlaseni);
    // If the thread could not be started, the reply was handled inside the call above and the
    // signal has already gone; entering the loop then would wait for ever.
    if (nacita_) {
        QEventLoop smycka;
        connect(this, &TFAktualizace::SeznamNacten, &smycka, &QEventLoop::quit);
        smycka.exec();
    }
    return LVOblasti->topLevelItemCount() > 0;
}

void TFAktualizace::NactiSeznamNaPozadi(bool hlaseni) {
    opustSeznam();
    if (stahovani_.joinable()) stahovani_.join(); // told to stop, so it ends at once
    {
        const QSignalBlocker blok(LVOblasti);
        LVOblasti->clear();
    }
    // The clearing above ran with signals blocked, so the buttons are brought up to date by hand.
    LVOblastiChange();
    // The headers are read again before each comparison, so areas installed a moment ago count as
    // installed in NaplnSeznam.
    if (Stat) Stat->NactiHlavickyOblasti(slozkaMap());

    // Every post from the thread carries this number and is dropped if it no longer matches. If
    // fetch 3 is abandoned, opustSeznam raises the counter to 4 and the next fetch gets 5, so a
    // late post from 3 changes nothing.
    const unsigned generace = ++generace_;
    nacita_ = true;
    hlaseni_ = hlaseni;
    // Cleared only after the join above, because the previous thread watches the same flag and
    // would otherwise carry on with its transfer.
    zrusitSeznam_ = false;
    ukazPrubeh(-1);
    nastavBPrerusit();
    platform::THttpRizeni rizeni;
    rizeni.Zrusit = &zrusitSeznam_;
    // Posts only when the whole percentage changes: 50 of 200 bytes gives 25. An unknown length
    // gives -1, so posledni starts at -2 to let that first value through.
    rizeni.Prubeh = [this, generace, posledni = -2](std::int64_t prijato, std::int64_t celkem) mutable {
        const int p = celkem > 0 ? static_cast<int>(std::min<std::int64_t>(100, prijato * 100 / celkem)) : -1;
        if (p == posledni) return;
        posledni = p;
        QMetaObject::invokeMethod(
            this, [this, generace, p] { if (generace == generace_ && nacita_) ukazPrubeh(p); }, Qt::QueuedConnection);
    };
    const std::string url = platform::spojUrl(NactiAdresySluzeb().Aktualizace, "/aktualizace.php");
    try {
        // The address and the controls are captured by value because this method returns while the
        // thread runs. The controls still point to zrusitSeznam_ in the dialog, so the thread has
        // to be joined before the dialog goes.
        stahovani_ = std::thread([this, generace, url, rizeni] {
            platform::THttpOdpoved o;
            try {
                o = platform::httpGet(url, {}, rizeni);
            } catch (...) {
                // An exception leaving the thread function would end the program, so it is turned
                // into a reply with an error text and posted like any other.
                o = {};
                o.Chyba = "out of memory";
            }
            QMetaObject::invokeMethod(this, [this, generace, o] { seznamPrisel(generace, o); }, Qt::QueuedConnection);
        });
    } catch (...) {
        // The std::thread constructor throws when the system gives no thread. The failure then
        // takes the same path as a reply, directly and before this method returns.
        platform::THttpOdpoved o;
        o.Chyba = "no thread for the transfer";
        seznamPrisel(generace, o);
    }
}

void TFAktualizace::seznamPrisel(unsigned generace, const platform::THttpOdpoved& odpoved) {
    if (generace != generace_ || !nacita_) return; // a fetch given up meanwhile
    // The fetch is marked as finished before NaplnSeznam, which may show a message, so anything
    // that runs meanwhile finds no fetch in progress.
    nacita_ = false;
    if (stahovani_.joinable()) stahovani_.join(); // it has posted this and is ending
    ukazPrubeh(0);
    nastavBPrerusit();
    const bool neco = NaplnSeznam(odpoved, hlaseni_);
    emit SeznamNacten(neco);
    // This fetch followed an install, whose end is announced only now that the list is current.
    // The flag is cleared before the signal, so a slot that starts another fetch does not cause a
    // second announcement.
    if (poInstalaci_) {
        poInstalaci_ = false;
        emit InstalaceSkoncila();
    }
}

// Gives up the fetch without waiting for its thread, which stays joinable until the next fetch or
// the destructor joins it. Raising the generation makes its posts stale, so the signals it would
// have led to are emitted here.
void TFAktualizace::opustSeznam() {
    zrusitSeznam_ = true;
    if (!nacita_) return;
    ++generace_;
    nacita_ = false;
    ukazPrubeh(0);
    nastavBPrerusit();
    emit SeznamNacten(false);
    if (poInstalaci_) {
        poInstalaci_ = false;
        emit InstalaceSkoncila();
    }
}

void TFAktualizace::ukazPrubeh(int procent) {
    // An unknown length shows a busy bar.
    if (procent < 0) {
        Progress->setRange(0, 0);
        return;
    }
    // The range is set each time because a busy bar leaves it at 0 to 0.
    Progress->setRange(0, 100);
    Progress->setValue(procent);
}

void TFAktualizace::nastavBPrerusit() { BPrerusit->setEnabled(nacita_ || Bezi); }

// Only raises the stop flags. The state is reset later, by seznamPrisel when the stopped fetch
// replies and by ThreadTerminated when the worker ends.
void TFAktualizace::BPrerusitClick() {
    if (nacita_) zrusitSeznam_ = true;
    if (Bezi) zrusitInstalaci_ = true;
}

bool TFAktualizace::NaplnSeznam(const platform::THttpOdpoved& odpoved, bool hlaseni) {
    const QSignalBlocker blok(LVOblasti);
    LVOblasti->clear();
    BOK->setEnabled(false);
    const fs::path slozka = slozkaMap();
    if (!odpoved.Ok) {
        // A failure is no empty list: it is said, except when the user stopped it.
        if (!odpoved.Zruseno) Zprava(ZpravaOSpojeni(odpoved.Chyba), TFZprava::IkonaChyba, TFZprava::SadaOk);
        LVOblastiChange();
        return false;
    }
    // The reply comes in ISO 8859-2, while the reader and the area names work in windows-1250.
    const std::string text = platform::iso88592ToCp1250(odpoved.Telo);
    for (const auto& z : RozeberSeznamAktualizaci(text)) {
        const int cislo = std::stoi(z.Cislo); // at most three digits, checked by the reader
        THlavickaOblasti* h = Stat ? NajdiHlavickuOblasti(Stat->Hlavicky, cislo) : nullptr;
        QString stavajici;
        // Stays for an area that is not installed and sorts below the dates of installed ones. A
        // list date that cannot be parsed gets the same value further down.
        double datumInst = -1e9;
        if (!h) {
            stavajici = U(kNenainstalovana);
        } else {
            const auto cas = CasZmenySouboru(slozka / (h->Soubor + ".obl"));
            // An installed area gets a row only if the list's date is newer than its file's time.
            // One whose file time cannot be read is left out as well.
            if (!cas || !JeNovejsi(z.Datum, *cas)) continue;
            stavajici = QString::fromStdString(platform::formatDate(*cas, '.'));
            datumInst = static_cast<double>(static_cast<long long>(*cas));
        }
        const auto nove = platform::parseDate(z.Datum, '.');
        auto* r = new QTreeWidgetItem(LVOblasti);
        r->setText(0, platform::cp1250ToQString(z.Nazev));
        r->setText(1, platform::cp1250ToQString(z.Cislo));
        r->setText(2, stavajici);
        r->setText(3, platform::cp1250ToQString(z.Datum));
        r->setFlags(r->flags() | Qt::ItemIsUserCheckable);
        // New rows start ticked, so the install button takes everything the user does not untick.
        r->setCheckState(0, Qt::Checked);
        r->setData(0, RoleCislo, cislo);
        r->setData(0, RoleInstalovana, h != nullptr);
        r->setData(0, RoleDatumInst, datumInst);
        r->setData(0, RoleDatumNove, nove ? static_cast<double>(static_cast<long long>(*nove)) : -1e9);
    }
    Serad();
    // Signals are still blocked here, so the new ticks have not updated the buttons.
    LVOblastiChange();
    const bool neco = LVOblasti->topLevelItemCount() > 0;
    if (hlaseni && !neco) Zprava(TextZpravy("FAktualizace", "MapyAktualni"), TFZprava::IkonaInfo, TFZprava::SadaOk);
    return neco;
}

// Derives the three buttons from the ticks. With an empty list both counts are 0 and all three are
// disabled.
void TFAktualizace::LVOblastiChange() {
    int zaskrtnute = 0;
    const int n = LVOblasti->topLevelItemCount();
    for (int i = 0; i < n; ++i)
        if (LVOblasti->topLevelItem(i)->checkState(0) == Qt::Checked) ++zaskrtnute;
    BOK->setEnabled(zaskrtnute > 0);
    BOznacVse->setEnabled(zaskrtnute < n);
    BZrusOznaceni->setEnabled(zaskrtnute > 0);
}

void TFAktualizace::BOznacVseClick() {
    for (int i = 0; i < LVOblasti->topLevelItemCount(); ++i) LVOblasti->topLevelItem(i)->setCheckState(0, Qt::Checked);
    LVOblastiChange();
}

void TFAktualizace::BZrusOznaceniClick() {
    for (int i = 0; i < LVOblasti->topLevelItemCount(); ++i)
        LVOblasti->topLevelItem(i)->setCheckState(0, Qt::Unchecked);
    LVOblastiChange();
}

// Three-way comparison by the chosen column: negative, zero or positive. Names go through
// QCollator for the locale's alphabet, the other columns through the stored numbers.
int TFAktualizace::LVOblastiCompare(QTreeWidgetItem* a, QTreeWidgetItem* b) const {
    int r = 0;
    auto porovnej = [](double x, double y) { return x < y ? -1 : (x > y ? 1 : 0); };
    switch (RaditSloupec) {
    case 0: {
        QCollator col;
        col.setCaseSensitivity(Qt::CaseSensitive);
        const int c = col.compare(a->text(0), b->text(0));
        r = c < 0 ? -1 : (c > 0 ? 1 : 0);
        break;
    }
    case 1: r = porovnej(a->data(0, RoleCislo).toInt(), b->data(0, RoleCislo).toInt()); break;
    // Rows of areas not installed carry no date and go before every date.
    case 2: r = porovnej(a->data(0, RoleDatumInst).toDouble(), b->data(0, RoleDatumInst).toDouble()); break;
    default: r = porovnej(a->data(0, RoleDatumNove).toDouble(), b->data(0, RoleDatumNove).toDouble()); break;
    }
    // Negating keeps equal rows at 0, so the stable sort leaves them in their previous order in
    // both directions.
    return RaditVzestupne ? r : -r;
}

// The rows are taken out of the widget, sorted and put back. Between takeTopLevelItem and
// addTopLevelItems the list radky is all that holds them, so the method must not return early
// there.
void TFAktualizace::Serad() {
    const QSignalBlocker blok(LVOblasti);
    QList<QTreeWidgetItem*> radky;
    while (LVOblasti->topLevelItemCount() > 0) radky.append(LVOblasti->takeTopLevelItem(0));
    std::stable_sort(radky.begin(), radky.end(),
                     [this](QTreeWidgetItem* a, QTreeWidgetItem* b) { return LVOblastiCompare(a, b) < 0; });
    LVOblasti->addTopLevelItems(radky);
}

void TFAktualizace::LVOblastiColumnClick(int sloupec) {
    if (Bezi) return; // the worker walks the rows by their places
    // A click on the current column turns the direction round; another column starts ascending.
    if (sloupec == RaditSloupec) {
        RaditVzestupne = !RaditVzestupne;
    } else {
        RaditSloupec = std::clamp(sloupec, 0, 3);
        RaditVzestupne = true;
    }
    Serad();
}

void TFAktualizace::BOKClick() {
    // The worker addresses rows by index and a finishing fetch rebuilds them, so an install must
    // not start during either. This guard is needed because LVOblastiChange can enable the button
    // while the worker runs.
    if (Bezi || nacita_) return;
    Bezi = true;
    zrusitInstalaci_ = false;
    nastavBPrerusit();
    auto* vlakno = new TThreadAktualizace(this);
    // With the dialog as context and a queued connection, the handler runs on the dialog's thread,
    // after which Bezi may be changed without a lock.
    connect(vlakno, &QThread::finished, this, [this] { ThreadTerminated(); }, Qt::QueuedConnection);
    connect(vlakno, &QThread::finished, vlakno, &QObject::deleteLater);
    vlakno->start();
}

void TFAktualizace::ThreadTerminated() {
    Bezi = false;
    nastavBPrerusit();
    if (zrusitInstalaci_) {
        // Stopped by the user: the list stays as it is, the rows not installed still ticked.
        LVOblastiChange();
        emit InstalaceSkoncila();
        return;
    }
    // The list is fetched again after success and failure alike, so installed areas drop out of
    // it. InstalaceSkoncila waits until that fetch ends or is abandoned.
    poInstalaci_ = true;
    NactiSeznamNaPozadi(true);
}

void TFAktualizace::BStornoClick() { close(); }

void TFAktualizace::closeEvent(QCloseEvent* e) {
    if (Bezi) {
        e->ignore();
        return;
    }
    // QDialog::closeEvent calls reject on a visible dialog, so these two steps can run twice. The
    // second time there is no fetch left to abandon and the same settings are written.
    opustSeznam();
    UlozNastaveni();
    QDialog::closeEvent(e);
}

void TFAktualizace::reject() {
    // Escape and the window's close button: the same refusal while the worker runs.
    if (Bezi) return;
    opustSeznam();
    UlozNastaveni();
    QDialog::reject();
}

// Runs f on the dialog's thread and returns once it is done, which is why f may be captured by
// reference. The dialog's thread must never wait for the worker, as the worker could be blocked
// here waiting for it.
void TFAktualizace::NaHlavnimVlakne(const std::function<void()>& f) {
    // A blocking queued call to the calling thread itself would deadlock, so there f runs
    // directly.
    if (QThread::currentThread() == thread()) {
        f();
        return;
    }
    QMetaObject::invokeMethod(this, [&f] { f(); }, Qt::BlockingQueuedConnection);
}

// ---------------------------------------------------------------------------------------------
// The worker.

void TThreadAktualizace::run() {
    try {
        provedUlohu();
    } catch (...) {
        // Nothing may leave the thread; the list is rebuilt by the termination handler anyway.
        auto* d = dialog_;
        d->NaHlavnimVlakne([d] {
            // Takes back the wait cursor set by provedUlohu, which an exception can leave without
            // restoring it.
            QApplication::restoreOverrideCursor();
            d->Progress->setValue(0);
        });
    }
}

// Walks the rows by index and asks the dialog for each one in turn. Transfers and installs run on
// this thread so the window stays responsive, while widgets are touched only on the dialog's
// thread.
void TThreadAktualizace::provedUlohu() {
    TFAktualizace* d = dialog_;
    int n = 0;
    fs::path slozka;
    std::string zaklad;
    bool upravy = false;
    d->NaHlavnimVlakne([&] {
        for (int i = 0; i < d->LVOblasti->topLevelItemCount(); ++i)
            if (d->LVOblasti->topLevelItem(i)->checkState(0) == Qt::Checked) ++n;
        slozka = d->slozkaMap();
        zaklad = NactiAdresySluzeb().Aktualizace;
        // Each row owns 100 / n of the bar, and half of the first share is shown at once. With
        // four rows that is 12.
        if (n > 0) d->Progress->setValue(50 / n);
        QApplication::setOverrideCursor(Qt::WaitCursor);
    });
    int hotovo = 0;
    // Each row gets one repeat after a failure; the flag is cleared when a row succeeds.
    bool opakovani = false;
    // Areas whose edit file was replayed with lines left out, reported once the installs end.
    std::vector<std::tuple<std::string, int, int>> vynechane;
    // Shows a message, so it has to be called on the dialog's thread. Both ends of the run call
    // it, so areas installed before a later failure are reported too.
    auto ohlasVynechane = [&] {
        if (vynechane.empty()) return;
        std::string text;
        for (const auto& [c, pocet, prvni] : vynechane)
            text += (text.empty() ? "" : "\n") + ZpravaOVynechanychUpravach(c, pocet, prvni);
        vynechane.clear();
        d->Zprava(text, TFZprava::IkonaInfo, TFZprava::SadaOk);
    };
    // The flag is atomic because BPrerusitClick sets it on the dialog's thread while this loop and
    // the transfer read it.
    const std::atomic<bool>& zrusit = d->zrusitInstalaci_;
    for (int i = 0; !zrusit; ++i) {
        bool konec = false, zaskrtnuto = false;
        std::string cislo;
        d->NaHlavnimVlakne([&] {
            if (i >= d->LVOblasti->topLevelItemCount()) {
                konec = true;
                return;
            }
            QTreeWidgetItem* r = d->LVOblasti->topLevelItem(i);
            zaskrtnuto = r->checkState(0) == Qt::Checked;
            if (!zaskrtnuto) return;
            d->LVOblasti->setCurrentItem(r);
            cislo = platform::qStringToCp1250(r->text(1));
            // Read again for every row, so a change of the box during the run applies from the
            // next row.
            upravy = d->CBNacistUpravy->isChecked();
        });
        if (konec) break;
        if (!zaskrtnuto) continue;

        std::string chyba;
        bool spojeni = false; // the failure is the connection's, not the package's
        TVysledekInstalace vysledek;
        // The number becomes part of the request and later goes to std::stoi. A text refused here
        // skips the transfer and takes the same failure path, including the one repeat.
        if (!JeCisloOblasti(cislo)) {
            chyba = "not an area number: " + platform::cp1250ToUtf8(cislo);
        } else {
            // The bar moves through the second half of this row's share while the package arrives.
            platform::THttpRizeni rizeni;
            rizeni.Zrusit = &zrusit;
            rizeni.Prubeh = [d, n, hotovo, posledni = -1](std::int64_t prijato, std::int64_t celkem) mutable {
                if (celkem <= 0 || n <= 0) return;
                const double podil = std::min(1.0, static_cast<double>(prijato) / static_cast<double>(celkem));
                // With four rows, one done and the second half received, this is (1 + 0.5 + 0.25)
                // * 100 / 4 = 43.
                const int p = std::min(100, static_cast<int>((hotovo + 0.5 + 0.5 * podil) * 100 / n));
                if (p == posledni) return;
                posledni = p;
                QMetaObject::invokeMethod(d, [d, p] { d->Progress->setValue(p); }, Qt::QueuedConnection);
            };
            auto o = platform::httpGet(platform::spojUrl(zaklad, "/aktualizace/" + cislo + ".zip"), {}, rizeni);
            // A transfer stopped by the user is no failure: it leaves for the common end without
            // an error message or a repeat.
            if (o.Zruseno) break;
            if (!o.Ok) {
                chyba = o.Chyba;
                spojeni = true;
            } else {
                vysledek = InstalujBalicek(std::move(o.Telo), cislo, slozka, upravy);
                if (!vysledek.Ok) chyba = vysledek.Chyba;
            }
        }
        if (!chyba.empty()) {
            if (!opakovani) {
                opakovani = true;
                // Waits in steps of at most 50 ms so a stop is noticed soon; 120 ms is slept as
                // 50, 50 and 20.
                for (int t = 0; t < d->CekaniPredOpakovanimMs && !zrusit; t += 50)
                    QThread::msleep(static_cast<unsigned long>(std::min(50, d->CekaniPredOpakovanimMs - t)));
                // Cancels the loop's increment. If the stop came during the wait, the loop
                // condition ends the run before the repeat.
                --i; // the same row again
                continue;
            }
            // A second failure in a row ends the whole run, and the remaining rows are not tried.
            // The cursor is restored before the messages appear.
            d->NaHlavnimVlakne([&] {
                d->Progress->setValue(0);
                QApplication::restoreOverrideCursor();
                ohlasVynechane();
                d->Zprava(spojeni ? ZpravaOSpojeni(chyba) : ZpravaOBalicku(cislo, chyba), TFZprava::IkonaChyba,
                          TFZprava::SadaOk);
            });
            return;
        }
        ++hotovo;
        if (vysledek.VynechanoUprav > 0)
            vynechane.emplace_back(cislo, vysledek.VynechanoUprav, vysledek.PrvniVynechanaUprava);
        d->NaHlavnimVlakne([&] {
            if (d->Stat && NajdiHlavickuOblasti(d->Stat->OtevreneOblasti, std::stoi(cislo))) d->Vysledek = true;
            QTreeWidgetItem* r = d->LVOblasti->topLevelItem(i);
            // The row is unticked but not removed, so the indexes of the following rows hold, and
            // after a stop the ticks show what is still to be installed.
            if (r) r->setCheckState(0, Qt::Unchecked);
            // Moves to the middle of the next row's share. After the last of four rows the formula
            // gives 112, hence the limit of 100.
            d->Progress->setValue(std::min(100, static_cast<int>((hotovo + 0.5) * 100 / n)));
        });
        opakovani = false;
    }
    d->NaHlavnimVlakne([&] {
        QApplication::restoreOverrideCursor();
        d->Progress->setValue(0);
        ohlasVynechane();
    });
}
