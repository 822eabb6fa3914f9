// The window settings store: scaling to 96-per-inch units, generic geometry, section passes.
#include "settings/NastaveniOken.h"

#include <QEvent>
#include <QHeaderView>
#include <QMenu>
#include <QScreen>
#include <QTableView>
#include <QTreeView>
#include <algorithm>
#include <cmath>

#include "platform/Cisla.h"
#include "platform/Kodovani.h"
#include "platform/Registr.h"
#include "settings/Nastaveni.h"

namespace {

// Records the window's scale whenever it is resized or moves to another screen.
class TZaznamDpi : public QObject {
public:
    // Records at once, so the properties exist before the first event arrives. The window is the
    // parent, so the filter is freed with it.
    explicit TZaznamDpi(QWidget* okno) : QObject(okno) { Zaznamenej(okno); }
    static void Zaznamenej(QWidget* okno)
    {
        const TMeritko m = MeritkoObrazovky(okno);
        // MeritkoOkna reads these two properties back under the same names; rename them in both
        // places.
        okno->setProperty("PPI", m.q);
        okno->setProperty("PPI_dpr", m.dpr);
    }

protected:
    bool eventFilter(QObject* o, QEvent* e) override
    {
        // Show is included because a window may be given its real screen only when it first
        // appears.
        if (e->type() == QEvent::Resize || e->type() == QEvent::ScreenChangeInternal || e->type() == QEvent::Show)
            if (auto* w = qobject_cast<QWidget*>(o))
                Zaznamenej(w);
        // False lets the event go on to the window; true would swallow its resizes.
        return false;
    }
};

// A null result also serves as the test for "has no columns to keep", which HledejSeznamy relies
// on. Subclasses such as QTreeWidget and QTableWidget match too.
QHeaderView* Zahlavi(QWidget* seznam)
{
    if (auto* t = qobject_cast<QTreeView*>(seznam))
        return t->header();
    if (auto* t = qobject_cast<QTableView*>(seznam))
        return t->horizontalHeader();
    return nullptr;
}

void HledejSeznamy(QObject* rodic, std::vector<QWidget*>& seznamy)
{
    for (QObject* o : rodic->children()) {
        auto* w = qobject_cast<QWidget*>(o);
        // A child window is skipped with its whole subtree, since its lists belong to its own
        // section. A menu is a window to Qt as well, but lists inside it are still wanted.
        if (!w || (w->isWindow() && !qobject_cast<QMenu*>(w)))
            continue;
        // The name is the prefix of the column keys, so two nameless lists would share "0", "1"
        // and so on. A list without the Tag property reads as 0 and is kept.
        if (Zahlavi(w) && !w->objectName().isEmpty() && w->property("Tag").toInt() != -1)
            seznamy.push_back(w);
        HledejSeznamy(w, seznamy);
    }
}

std::string Sekce(const QWidget* okno) { return platform::qStringToCp1250(okno->objectName()); }

// A missing key and a text that is no number both give nullopt, so a caller can keep its present
// value instead of a fixed default.
std::optional<int> Cele(const platform::TRegistr& reg, std::string_view sekce, std::string_view klic)
{
    const auto h = reg.Hodnota(sekce, klic);
    return h ? platform::parseInt(*h) : std::nullopt;
}

// The fixed orders of the passes; a section's position is its index here.
constexpr const char* PoradiNacteni[] = {
    "FDenik", "FVylet", "FServis", "FNastTras", "FTrasa", "FExportObr", "FHtml", "FExportHtml", "FAdmin",
    "FMedia", "FKontrolor", "FGeocaching", "FGps", "FStopa", "FAktualizace", "FMisto", "FCesta", "FObjekt",
    "FImportCest", "FImportCest#volby", "FImportMist", "FImportObj", "FImportVyletu", "FExportGPX", "FProfilTvar",
    "FAktualizace#Razeni", "FEmail", "FLogin", "FExport", "FTiskItinerare", "FHromadnyExport", "FStatistika"};
// Not the load order: FExportHtml comes before FHtml and FAktualizace much later. FVylet and
// FImportVyletu are not listed, so a save action registered under either name would run after all
// the listed ones.
constexpr const char* PoradiUlozeni[] = {
    "FDenik", "FServis", "FNastTras", "FTrasa", "FExportObr", "FExportHtml", "FHtml", "FAdmin", "FMedia",
    "FKontrolor", "FGeocaching", "FGps", "FStopa", "FMisto", "FCesta", "FObjekt", "FImportCest", "FImportCest#volby", "FImportMist",
    "FImportObj", "FExportGPX", "FProfilTvar", "FAktualizace", "FAktualizace#Razeni", "FEmail", "FLogin",
    "FExport", "FTiskItinerare", "FHromadnyExport", "FStatistika"};
constexpr const char* PoradiGeometrie[] = {"FAdmin", "FDenik", "FStatistika",
                                           "FExportObr", "FKontrolor", "FTrasa", "FGeocaching", "FPravitko",
                                           "FServis", "FGps", "FStopa"};

template <std::size_t N>
std::size_t Pozice(const char* const (&poradi)[N], const std::string& sekce)
{
    for (std::size_t i = 0; i < N; ++i)
        if (sekce == poradi[i])
            return i;
    // An unknown name gets N, one past the last index, and so sorts behind the listed ones. In
    // PoradiUlozeni "FServis" gives 1 and "FVylet" gives 30.
    return N;
}

struct TSekceOkna {
    // Turns null when the owner is destroyed; the passes test it before calling an action that may
    // use the owner.
    QPointer<QObject> vlastnik;
    std::string sekce;
    std::function<void(const platform::TRegistr&)> nacti;
    std::function<void(platform::TRegistr&)> uloz;
};

std::vector<TSekceOkna>& RegistrovaneSekce()
{
    static std::vector<TSekceOkna> s;
    return s;
}

std::vector<QPointer<QWidget>>& RegistrovanaOkna()
{
    static std::vector<QPointer<QWidget>> o;
    return o;
}

template <std::size_t N>
std::vector<TSekceOkna> PodlePoradi(const char* const (&poradi)[N])
{
    auto& vse = RegistrovaneSekce();
    // Entries of destroyed owners leave the registry itself here, not just the copy.
    vse.erase(std::remove_if(vse.begin(), vse.end(), [](const TSekceOkna& s) { return s.vlastnik.isNull(); }), vse.end());
    // The pass walks a copy, so an action that registers another section can't invalidate the
    // loop. The new section is first visited in the next pass.
    std::vector<TSekceOkna> v = vse;
    std::stable_sort(v.begin(), v.end(), [&](const TSekceOkna& a, const TSekceOkna& b) {
        return Pozice(poradi, a.sekce) < Pozice(poradi, b.sekce);
    });
    return v;
}

std::vector<QWidget*> GeometriePodlePoradi()
{
    std::vector<QWidget*> v;
    for (const auto& o : RegistrovanaOkna())
        if (o)
            v.push_back(o);
    // Stable, so windows outside PoradiGeometrie keep their order of registration behind the
    // listed ones.
    std::stable_sort(v.begin(), v.end(), [](QWidget* a, QWidget* b) {
        return Pozice(PoradiGeometrie, Sekce(a)) < Pozice(PoradiGeometrie, Sekce(b));
    });
    return v;
}

} // namespace

TMeritko MeritkoObrazovky(const QWidget* w)
{
    const QScreen* s = w ? w->screen() : nullptr;
    if (!s)
        return {};
    const double dpr = s->devicePixelRatio() > 0 ? s->devicePixelRatio() : 1.0;
    // Qt's logical density is per widget pixel, so the ratio turns it into device pixels: 96 at a
    // ratio of 1.5 gives 144.
    const int q = static_cast<int>(std::lround(s->logicalDotsPerInch() * dpr));
    return {q > 0 ? q : 96, dpr};
}

TMeritko MeritkoOkna(const QWidget* w)
{
    if (w) {
        const int q = w->property("PPI").toInt();
        const double dpr = w->property("PPI_dpr").toDouble();
        // The pair is used only when both parts are set. An absent property reads as 0 and leads
        // to the screen's present scale.
        if (q > 0 && dpr > 0)
            return {q, dpr};
    }
    return MeritkoObrazovky(w);
}

void ZaznamenavejDpi(QWidget* okno)
{
    // The flag makes a repeated call harmless; without it each call would add one more filter to
    // the window.
    if (!okno || okno->property("PPI_zaznam").toBool())
        return;
    okno->setProperty("PPI_zaznam", true);
    okno->installEventFilter(new TZaznamDpi(okno));
}

int NaJednotky96(int velikost, const TMeritko& m)
{
    // Widget pixels become device pixels first, then units. With q 144 and ratio 1.5, 800 gives
    // 1200 and then 1200 * 96 / 144 = 800. The long long keeps the product from overflowing.
    const long long p = std::llround(velikost * m.dpr);
    return static_cast<int>(p * 96 / (m.q > 0 ? m.q : 96));
}

int ZJednotek96(int hodnota, const TMeritko& m)
{
    // Truncated to device pixels here, rounded to widget pixels below. With q 120 and ratio 1, a
    // width of 101 is stored as 80 and comes back as 100, which is stored as 80 again, so repeated
    // saves don't shrink it further.
    const long long p = static_cast<long long>(hodnota) * m.q / 96;
    return static_cast<int>(std::llround(static_cast<double>(p) / (m.dpr > 0 ? m.dpr : 1.0)));
}

std::vector<QWidget*> SeznamySloupcu(QWidget* okno)
{
    std::vector<QWidget*> s;
    if (okno)
        HledejSeznamy(okno, s);
    return s;
}

void NactiOkno(const platform::TRegistr& reg, QWidget* okno)
{
    const std::string sekce = Sekce(okno);
    // The scale of the screen the window is on now, not the recorded one, because the size is
    // about to be applied there.
    const TMeritko m = MeritkoObrazovky(okno);
    QSize velikost = okno->size();
    if (const auto s = Cele(reg, sekce, "Sirka"))
        velikost.setWidth(ZJednotek96(*s, m));
    if (const auto v = Cele(reg, sekce, "Vyska"))
        velikost.setHeight(ZJednotek96(*v, m));
    // Resized before the state is set, so the stored size is there as the normal size to return to
    // from maximised. A dimension without a usable key keeps its present value.
    okno->resize(velikost);
    const Qt::WindowStates stav = okno->windowState();
    // Just the maximised bit changes; other state bits stay as they are.
    okno->setWindowState(reg.ReadBool(sekce, "Maximalizovano", false) ? (stav | Qt::WindowMaximized)
                                                                      : (stav & ~Qt::WindowMaximized));
    for (QWidget* seznam : SeznamySloupcu(okno)) {
        QHeaderView* h = Zahlavi(seznam);
        const std::string jmeno = platform::qStringToCp1250(seznam->objectName());
        for (int i = 0; i < h->count(); ++i) {
            // The index is the logical column, so dragging columns into another order doesn't mix
            // up the widths. A hidden column reports width 0 and is saved so; skipping 0 here
            // leaves its present width alone.
            const int v = reg.ReadInteger(sekce, jmeno + std::to_string(i), 0);
            if (v > 0)
                h->resizeSection(i, ZJednotek96(v, m));
        }
    }
}

void UlozOkno(platform::TRegistr& reg, QWidget* okno) { UlozOkno(reg, okno, MeritkoOkna(okno)); }

void UlozOkno(platform::TRegistr& reg, QWidget* okno, const TMeritko& zaznam)
{
    // A window that recorded no pixels per inch is stored at its screen's.
    const TMeritko m = zaznam.q > 0 && zaznam.dpr > 0 ? zaznam : MeritkoObrazovky(okno);
    const std::string sekce = Sekce(okno);
    const bool max = okno->isMaximized();
    // A maximised window's width and height are those of the maximised state and would overwrite
    // the normal size. Column widths are written in both cases.
    if (!max) {
        reg.WriteInteger(sekce, "Sirka", NaJednotky96(okno->width(), m));
        reg.WriteInteger(sekce, "Vyska", NaJednotky96(okno->height(), m));
    }
    reg.WriteBool(sekce, "Maximalizovano", max);
    for (QWidget* seznam : SeznamySloupcu(okno)) {
        QHeaderView* h = Zahlavi(seznam);
        const std::string jmeno = platform::qStringToCp1250(seznam->objectName());
        for (int i = 0; i < h->count(); ++i)
            reg.WriteInteger(sekce, jmeno + std::to_string(i), NaJednotky96(h->sectionSize(i), m));
    }
}

TRazeni NactiRazeni(const platform::TRegistr& reg, std::string_view sekce, std::string_view slovo)
{
    // The word is a prefix, so several lists can keep their sorting in one section. Without stored
    // keys the result is column 0, ascending.
    const std::string s(slovo);
    return {reg.ReadInteger(sekce, s + "RaditSloupec", 0), reg.ReadBool(sekce, s + "RaditVzestupne", true)};
}

void UlozRazeni(platform::TRegistr& reg, std::string_view sekce, std::string_view slovo, const TRazeni& r)
{
    const std::string s(slovo);
    reg.WriteInteger(sekce, s + "RaditSloupec", r.Sloupec);
    reg.WriteBool(sekce, s + "RaditVzestupne", r.Vzestupne);
}

void RegistrujSekciOkna(QObject* vlastnik, std::string sekce, std::function<void(const platform::TRegistr&)> nacti,
                        std::function<void(platform::TRegistr&)> uloz)
{
    // Without an owner the entry would count as dead at the next pass, so it isn't added. Repeated
    // registrations are not merged: each one runs.
    if (vlastnik)
        RegistrovaneSekce().push_back({vlastnik, std::move(sekce), std::move(nacti), std::move(uloz)});
}

void RegistrujOknoSGeometrii(QWidget* okno)
{
    auto& o = RegistrovanaOkna();
    o.erase(std::remove_if(o.begin(), o.end(), [](const QPointer<QWidget>& p) { return p.isNull(); }), o.end());
    // A window is kept once however often it registers, so a pass handles its geometry once.
    if (okno && std::find(o.begin(), o.end(), okno) == o.end()) {
        o.emplace_back(okno);
        ZaznamenavejDpi(okno);
    }
}

std::vector<TSekceVPruchodu> SekceNacteni()
{
    std::vector<TSekceVPruchodu> v;
    // Listed in load order, including sections that have just a save action.
    for (const TSekceOkna& s : PodlePoradi(PoradiNacteni))
        v.push_back({s.sekce, bool(s.nacti), bool(s.uloz)});
    return v;
}

std::vector<QWidget*> OknaSGeometrii() { return GeometriePodlePoradi(); }

void NactiNastaveniOken(const platform::TRegistr& reg)
{
    for (const TSekceOkna& s : PodlePoradi(PoradiNacteni))
        if (s.vlastnik && s.nacti)
            s.nacti(reg);
    // Geometry comes last, so the stored size and columns win over anything a section's action
    // set.
    for (QWidget* okno : GeometriePodlePoradi())
        NactiOkno(reg, okno);
}

void UlozNastaveniOken(platform::TRegistr& reg)
{
    for (const TSekceOkna& s : PodlePoradi(PoradiUlozeni))
        if (s.vlastnik && s.uloz)
            s.uloz(reg);
    for (QWidget* okno : GeometriePodlePoradi())
        UlozOkno(reg, okno);
}

void NactiForm1(const platform::TRegistr& reg, TNastaveniForm1& f, const TMeritko& m, QSize obrazovka)
{
    const char* S = "Form1";
    // Centring uses the width the record came in with, as the stored one is read further down: a
    // 1920 screen and a width of 1000 give 460.
    f.X = reg.ReadInteger(S, "X", (obrazovka.width() - f.Sirka) / 2);
    f.Y = reg.ReadInteger(S, "Y", (obrazovka.height() - f.Vyska) / 2);
    // A missing or unreadable size leaves the field at the value the caller put there.
    auto velikost = [&](const char* klic, int& pole) {
        if (const auto v = Cele(reg, S, klic))
            pole = ZJednotek96(*v, m);
    };
    velikost("Sirka", f.Sirka);
    velikost("Vyska", f.Vyska);
    velikost("StatistikaSirkaNazvu", f.StatistikaSirkaNazvu);
    velikost("StatistikaSirkaHodnoty", f.StatistikaSirkaHodnoty);
    velikost("VyskaProfilu", f.VyskaProfilu);
    velikost("SirkaPanelu", f.SirkaPanelu);
    f.Maximalizovano = reg.ReadBool(S, "Maximalizovano", false);
    f.RezimAdmin = reg.ReadBool(S, "RezimAdmin", f.RezimAdmin);
    // While the menu item is hidden the result is false whatever is stored; UlozForm1 then skips
    // the key, so the stored choice survives until the item is visible again.
    f.ZobrazovatOznaceni = f.OznaceniViditelne && reg.ReadBool(S, "ZobrazovatOznaceni", f.ZobrazovatOznaceni);
    f.AdresarOtevreni = reg.ReadCesta(S, "AdresarOtevreni", "");
    f.AdresarUlozeni = reg.ReadCesta(S, "AdresarUlozeni", "");
    f.NazevProgramu = reg.ReadString(S, "NazevProgramu", "Sordana");
    f.OtevrenaOblast = reg.ReadString(S, "OtevrenaOblast", "");
}

void UlozForm1(platform::TRegistr& reg, const TNastaveniForm1& f, const TMeritko& m, bool oblastOtevrena)
{
    const char* S = "Form1";
    if (!f.Maximalizovano) {
        reg.WriteInteger(S, "X", f.X);
        reg.WriteInteger(S, "Y", f.Y);
        reg.WriteInteger(S, "Sirka", NaJednotky96(f.Sirka, m));
        reg.WriteInteger(S, "Vyska", NaJednotky96(f.Vyska, m));
    }
    // These sizes don't depend on the maximised state, so they are written at every close.
    reg.WriteInteger(S, "StatistikaSirkaNazvu", NaJednotky96(f.StatistikaSirkaNazvu, m));
    reg.WriteInteger(S, "StatistikaSirkaHodnoty", NaJednotky96(f.StatistikaSirkaHodnoty, m));
    reg.WriteInteger(S, "VyskaProfilu", NaJednotky96(f.VyskaProfilu, m));
    reg.WriteInteger(S, "SirkaPanelu", NaJednotky96(f.SirkaPanelu, m));
    reg.WriteBool(S, "Maximalizovano", f.Maximalizovano);
    reg.WriteBool(S, "RezimAdmin", f.RezimAdmin);
    if (f.OznaceniViditelne)
        reg.WriteBool(S, "ZobrazovatOznaceni", f.ZobrazovatOznaceni);
    reg.WriteCesta(S, "AdresarOtevreni", f.AdresarOtevreni);
    reg.WriteCesta(S, "AdresarUlozeni", f.AdresarUlozeni);
    // Skipping the key leaves the previously stored areas in the settings.
    if (oblastOtevrena)
        reg.WriteString(S, "OtevrenaOblast", f.OtevrenaOblast);
}

void UlozZmenyMimoDialog(platform::TRegistr& reg, const TNastaveni& n)
{
    reg.WriteInteger("Mapa", "Detail", n.Mapa.Detail);
    reg.WriteFloat("Profil", "PomerX", n.Profil.PomerX);
    reg.WriteBool("Profil", "AutoX", n.Profil.AutoX);
    reg.WriteBool("Profil", "AutoY", n.Profil.AutoY);
    reg.WriteBool("Itinerar", "Nepojmenovane", n.Itinerar.Nepojmenovane);
    reg.WriteBool("Itinerar", "AutoNazev", n.Itinerar.AutoNazev);
}

std::vector<int> RozdelOtevreneOblasti(std::string_view text)
{
    std::vector<int> cisla;
    std::size_t od = 0;
    // The "<=" lets an empty text or a trailing ';' yield one last empty piece, which is no number
    // and is dropped. "12;;x;7" gives 12 and 7.
    while (od <= text.size()) {
        std::size_t konec = text.find(';', od);
        if (konec == std::string_view::npos)
            konec = text.size();
        if (const auto c = platform::parseInt(text.substr(od, konec - od)))
            cisla.push_back(*c);
        // Steps over the ';'. After the last piece this is size + 1, which ends the loop.
        od = konec + 1;
    }
    return cisla;
}

bool JeSouborTrasy(std::string_view argument)
{
    const std::size_t lomitko = argument.find_last_of("/\\");
    const std::size_t tecka = argument.rfind('.');
    // A dot before the last slash belongs to a folder name: "mapy.t/soubor" has no extension.
    if (tecka == std::string_view::npos || (lomitko != std::string_view::npos && tecka < lomitko))
        return false;
    const std::string_view pripona = argument.substr(tecka);
    // Exactly a dot and one letter, so "a.T" passes and "a.txt" or "a.t.bak" does not.
    return pripona.size() == 2 && (pripona[1] == 't' || pripona[1] == 'T');
}
