// The language loader: a pass over every registered window's components, then the name tables,
// the message texts and the windows' own follow-up work.
#include "settings/Jazyk.h"

#include <QAction>
#include <QCheckBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLibraryInfo>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QToolButton>
#include <QTranslator>
#include <QTreeView>
#include <algorithm>
#include <optional>
#include <unordered_set>

#include "model/NazvyKonstant.h"
#include "model/Slozky.h"
#include "platform/Ini.h"
#include "platform/Kodovani.h"
#include "settings/GeneratorJazyka.h"
#include "settings/Nastaveni.h"
#include "settings/Zpravy.h"

namespace {

std::vector<QPointer<QWidget>>& Okna()
{
    static std::vector<QPointer<QWidget>> okna;
    return okna;
}

struct TAkce {
    QPointer<QObject> vlastnik;
    std::function<void(const platform::TIniSoubor&)> akce;
};
std::vector<TAkce>& Akce()
{
    static std::vector<TAkce> akce;
    return akce;
}

// Set once the program's catalogue has had its first load; before it every text is empty.
bool katalogNacten = false;

// Qt's own translations for the standard dialogs, owned by the application object.
struct TPrekladQt {
    QPointer<QTranslator> preklad;
    std::string jazyk;
};
TPrekladQt& PrekladQt()
{
    static TPrekladQt p;
    return p;
}

// Installs Qt's translations for the interface language, replacing those of the previous one;
// a language Qt has none for, or a missing file, leaves Qt's English texts.
void NactiPrekladyQt(const std::string& jazyk)
{
    QCoreApplication* app = QCoreApplication::instance();
    if (!app)
        return;
    TPrekladQt& p = PrekladQt();
    const std::string kod = JazykPrekladuQt(jazyk);
    if (p.preklad && p.jazyk == kod)
        return;
    if (p.preklad) {
        QCoreApplication::removeTranslator(p.preklad);
        delete p.preklad;
    }
    p.jazyk.clear();
    if (kod.empty())
        return;
    auto* t = new QTranslator(app);
    if (!t->load(QStringLiteral("qtbase_") + QString::fromLatin1(kod.c_str()),
                 QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete t;
        return;
    }
    QCoreApplication::installTranslator(t);
    p.preklad = t;
    p.jazyk = kod;
}

std::string Jmeno(const QObject* o) { return platform::qStringToCp1250(o->objectName()); }

// Column captions of a report-style list; an absent or empty entry keeps the caption.
void PrelozSloupce(const platform::TIniSoubor& ini, const std::string& sekce, const std::string& jmeno,
                   QAbstractItemModel* model)
{
    if (!model)
        return;
    for (int i = 0; i < model->columnCount(); ++i) {
        const std::string t = ini.ReadString(sekce, jmeno + std::to_string(i), "");
        if (!t.empty())
            model->setHeaderData(i, Qt::Horizontal, platform::cp1250ToQString(t));
    }
}

// The page of a tab control, whose caption is the tab's text.
QTabWidget* ZalozkaStranky(QWidget* w)
{
    auto* zasobnik = qobject_cast<QStackedWidget*>(w->parentWidget());
    return zasobnik ? qobject_cast<QTabWidget*>(zasobnik->parentWidget()) : nullptr;
}

// The text of a component that a language file carries, by the first class that matches: a tool
// button's hint (its caption stays), else the caption or title; a tab page's is its tab's text.
// With `novy` the text is set first. None for every other class.
std::optional<QString> TextKomponenty(QObject* o, const QString* novy)
{
    const auto text = [novy](auto* w, auto cti, auto nastav) -> std::optional<QString> {
        if (novy)
            (w->*nastav)(*novy);
        return (w->*cti)();
    };
    if (auto* b = qobject_cast<QToolButton*>(o))
        return text(b, &QToolButton::toolTip, &QToolButton::setToolTip);
    if (auto* b = qobject_cast<QPushButton*>(o))
        return text(b, &QPushButton::text, &QPushButton::setText);
    if (auto* a = qobject_cast<QAction*>(o))
        return text(a, &QAction::text, &QAction::setText);
    if (auto* m = qobject_cast<QMenu*>(o))
        return text(m, &QMenu::title, &QMenu::setTitle);
    if (auto* l = qobject_cast<QLabel*>(o))
        return text(l, &QLabel::text, &QLabel::setText);
    if (auto* g = qobject_cast<QGroupBox*>(o))
        return text(g, &QGroupBox::title, &QGroupBox::setTitle);
    if (auto* r = qobject_cast<QRadioButton*>(o))
        return text(r, &QRadioButton::text, &QRadioButton::setText);
    if (auto* c = qobject_cast<QCheckBox*>(o))
        return text(c, &QCheckBox::text, &QCheckBox::setText);
    if (auto* w = qobject_cast<QWidget*>(o))
        if (QTabWidget* tw = ZalozkaStranky(w)) {
            const int i = tw->indexOf(w);
            if (novy)
                tw->setTabText(i, *novy);
            return tw->tabText(i);
        }
    return std::nullopt;
}

void PrelozKomponentu(const platform::TIniSoubor& ini, const std::string& sekce, QObject* o)
{
    if (o->objectName().isEmpty() || o->objectName().startsWith(QLatin1String("qt_")))
        return;
    const std::string jmeno = Jmeno(o);
    if (auto* tv = qobject_cast<QTreeView*>(o)) {
        PrelozSloupce(ini, sekce, jmeno, tv->model());
        return;
    }
    if (auto* tab = qobject_cast<QTableView*>(o)) {
        PrelozSloupce(ini, sekce, jmeno, tab->model());
        return;
    }
    if (auto* sada = qobject_cast<QTabBar*>(o)) {
        for (int i = 0; i < sada->count(); ++i) {
            const std::string t = ini.ReadString(sekce, jmeno + std::to_string(i), "");
            if (!t.empty())
                sada->setTabText(i, platform::cp1250ToQString(t));
        }
        return;
    }
    const auto hodnota = ini.Hodnota(sekce, jmeno);
    if (!hodnota || hodnota->empty())
        return;
    // A label whose Tag is -1 is filled at run time; every other class takes its value whatever
    // its Tag.
    if (qobject_cast<QLabel*>(o) && o->property("Tag").toInt() == -1)
        return;
    const QString q = platform::cp1250ToQString(*hodnota);
    TextKomponenty(o, &q);
}

// Every component the window owns, in the window's order: its children at any depth, but not
// those of another window parented to it (a dialog over the main window); its pop-up menus
// belong to it.
template <class F>
void ProjdiKomponenty(QObject* rodic, const F& f)
{
    for (QObject* o : rodic->children()) {
        auto* w = qobject_cast<QWidget*>(o);
        if (w && w->isWindow() && !qobject_cast<QMenu*>(w))
            continue;
        f(o);
        ProjdiKomponenty(o, f);
    }
}

void PrelozOkno(const platform::TIniSoubor& ini, QWidget* okno, bool hlavni)
{
    const std::string sekce = Jmeno(okno);
    if (!hlavni) {
        const std::string titul = ini.ReadString(sekce, sekce, "");
        if (!titul.empty())
            okno->setWindowTitle(platform::cp1250ToQString(titul));
    }
    ProjdiKomponenty(okno, [&](QObject* o) { PrelozKomponentu(ini, sekce, o); });
}

// The text the generator writes for a component: none when its Tag is -1.
std::optional<QString> TextKeZapisu(QObject* o)
{
    if (o->property("Tag").toInt() == -1)
        return std::nullopt;
    return TextKomponenty(o, nullptr);
}

// Every column caption of a report-style list, an empty one too.
void GenerujSloupce(TZapisJazyka& zapis, const std::string& sekce, const std::string& jmeno,
                    const QAbstractItemModel* model)
{
    if (!model)
        return;
    for (int i = 0; i < model->columnCount(); ++i)
        zapis.Zapis(sekce, jmeno + std::to_string(i),
                    platform::qStringToCp1250(model->headerData(i, Qt::Horizontal).toString()));
}

void GenerujKomponentu(TZapisJazyka& zapis, const std::string& sekce, QObject* o)
{
    // Components without a name (made at run time) and Qt's own parts have no key.
    if (o->objectName().isEmpty() || o->objectName().startsWith(QLatin1String("qt_")))
        return;
    const std::string jmeno = Jmeno(o);
    if (const auto text = TextKeZapisu(o)) {
        const std::string t = platform::qStringToCp1250(*text);
        // One character is a separator or a unit, which no translation changes.
        if (t.size() >= 2) {
            zapis.ZapisNovy(sekce, jmeno, t);
            return;
        }
    }
    if (auto* tv = qobject_cast<QTreeView*>(o))
        GenerujSloupce(zapis, sekce, jmeno, tv->model());
    else if (auto* tab = qobject_cast<QTableView*>(o))
        GenerujSloupce(zapis, sekce, jmeno, tab->model());
    else if (auto* sada = qobject_cast<QTabBar*>(o))
        for (int i = 0; i < sada->count(); ++i)
            zapis.Zapis(sekce, jmeno + std::to_string(i), platform::qStringToCp1250(sada->tabText(i)));
}

void GenerujOkno(TZapisJazyka& zapis, QWidget* okno, bool hlavni)
{
    const std::string sekce = Jmeno(okno);
    if (sekce.empty())
        return;
    if (!hlavni)
        zapis.Zapis(sekce, sekce, platform::qStringToCp1250(okno->windowTitle()));
    ProjdiKomponenty(okno, [&](QObject* o) { GenerujKomponentu(zapis, sekce, o); });
}

// A window of the program: a named window, not a pop-up menu (which belongs to the window it
// opens from) and none of Qt's own (a combo box's list).
bool JeOknemProgramu(const QWidget* w)
{
    return w->isWindow() && !qobject_cast<const QMenu*>(w) && !w->objectName().isEmpty()
           && !w->objectName().startsWith(QLatin1String("qt_"));
}

// A window of the language files by its name.
QWidget* OknoJazyka(const char* jmeno)
{
    for (QWidget* okno : OknaJazyka())
        if (okno->objectName() == QLatin1String(jmeno))
            return okno;
    return nullptr;
}

} // namespace

void RegistrujOknoJazyka(QWidget* okno)
{
    auto& okna = Okna();
    okna.erase(std::remove_if(okna.begin(), okna.end(), [](const QPointer<QWidget>& p) { return p.isNull(); }), okna.end());
    if (okno && std::find(okna.begin(), okna.end(), okno) == okna.end())
        okna.emplace_back(okno);
}

void PoNacteniJazyka(QObject* vlastnik, std::function<void(const platform::TIniSoubor&)> akce)
{
    if (vlastnik && akce)
        Akce().push_back({vlastnik, std::move(akce)});
}

std::filesystem::path SouborJazyka(const std::filesystem::path& slozka, const std::string& jazyk)
{
    // The name comes from the settings: it must not lead out of the folder.
    if (jazyk.empty() || jazyk.find_first_of("/\\") != std::string::npos || jazyk == "." || jazyk == "..")
        return {};
    return slozka / (platform::cp1250ToUtf8(jazyk) + ".ini");
}

std::vector<std::string> VratJazyky(const std::filesystem::path& slozka)
{
    std::vector<std::string> jazyky;
    std::error_code ec;
    for (std::filesystem::directory_iterator it(slozka, ec), konec; !ec && it != konec; it.increment(ec)) {
        std::error_code ec2;
        if (!it->is_regular_file(ec2))
            continue;
        const std::string jmeno = it->path().filename().string();
        if (jmeno.size() < 4)
            continue;
        std::string pripona = jmeno.substr(jmeno.size() - 4);
        std::transform(pripona.begin(), pripona.end(), pripona.begin(), [](unsigned char c) { return char(std::tolower(c)); });
        if (pripona == ".ini")
            jazyky.push_back(platform::utf8ToCp1250(jmeno.substr(0, jmeno.size() - 4)));
    }
    std::sort(jazyky.begin(), jazyky.end());
    return jazyky;
}

void NactiJazyk(const TNacteniJazyka& n)
{
    platform::TIniSoubor ini;
    const std::filesystem::path soubor = SouborJazyka(n.slozka, n.jazyk);
    if (!soubor.empty())
        ini.Nacti(soubor); // a missing or unreadable file leaves every default in force

    if (!(n.jazyk == VestavenyJazyk && n.spousteni))
        for (QWidget* okno : OknaJazyka())
            PrelozOkno(ini, okno, okno == n.hlavniOkno);

    // The settings window's font sample and the main window's route tabs are read in every load,
    // the Czech one at start-up too: an absent entry keeps the text, an empty one empties it.
    if (QWidget* nast = OknoJazyka("FNast"))
        if (auto* ukazka = nast->findChild<QLineEdit*>(QStringLiteral("EMUkazkovyText")))
            if (const auto h = ini.Hodnota("FNast", "UkazkovyText"))
                ukazka->setText(platform::cp1250ToQString(*h));
    if (n.hlavniOkno)
        if (auto* trasa = n.hlavniOkno->findChild<QTabBar*>(QStringLiteral("TSTrasa")))
            for (int i = 0; i < trasa->count(); ++i)
                if (const auto h = ini.Hodnota("Form1", "TSTrasa" + std::to_string(i)))
                    trasa->setTabText(i, platform::cp1250ToQString(*h));

    if (n.nazvy) {
        const auto vestavene = TNazvyKonstant::Vestavene().Tabulky();
        auto tabulky = n.nazvy->Tabulky();
        for (std::size_t t = 0; t < tabulky.size(); ++t) {
            TTabulkaNazvu& tab = *tabulky[t].Tabulka;
            const TTabulkaNazvu& vest = *vestavene[t].Tabulka;
            for (int i = 0; i < tab.VratPocet(); ++i)
                tab.Nastav(i, ini.ReadString(tabulky[t].Sekce, std::to_string(i), vest[i]));
        }
    }

    if (n.zpravy) {
        n.zpravy->Nacti(&ini);
        if (n.zpravy == &ZpravyOken)
            katalogNacten = true;
        if (TitulyZprav) {
            TitulyZprav->Dotaz = n.zpravy->Text("FZprava", "Dotaz");
            TitulyZprav->Varovani = n.zpravy->Text("FZprava", "Varovani");
            TitulyZprav->Chyba = n.zpravy->Text("FZprava", "Chyba");
            TitulyZprav->Info = n.zpravy->Text("FZprava", "Info");
        }
        if (NastaveniProgramu)
            NastaveniProgramu->Prednastavene = n.zpravy->Text("FNast", "Prednastavene");
    }
    // The marking list of the settings window leaves kind 0 out, so the search never allows it.
    if (NastaveniProgramu)
        NastaveniProgramu->Trasa.Znaceni[0] = false;

    NactiPrekladyQt(n.jazyk);

    auto& akce = Akce();
    akce.erase(std::remove_if(akce.begin(), akce.end(), [](const TAkce& a) { return a.vlastnik.isNull(); }), akce.end());
    const std::vector<TAkce> kopie = akce; // an action may register further ones
    for (const TAkce& a : kopie)
        if (a.vlastnik)
            a.akce(ini);
}

std::string TextZpravy(std::string_view okno, std::string_view id)
{
    if (katalogNacten)
        return ZpravyOken.Text(okno, id);
    const int i = IndexZpravy(okno, id);
    return i >= 0 ? TZpravyOken::Vestaveny(i) : std::string();
}

std::string JazykPrekladuQt(const std::string& jazyk)
{
    if (jazyk == VestavenyJazyk)
        return "cs";
    if (jazyk == "Slovensky")
        return "sk";
    return {};
}

void NactiJazykProgramu(QWidget* hlavniOkno, TNazvyKonstant* nazvy, bool spousteni)
{
    const std::string jazyk = NastaveniProgramu ? NastaveniProgramu->Prostredi.Jazyk : std::string(VestavenyJazyk);
    NactiJazyk({jazyk, VratSlozkuJazyku(), spousteni, hlavniOkno, nazvy, &ZpravyOken});
}

std::vector<QWidget*> OknaJazyka()
{
    std::vector<QWidget*> okna;
    std::unordered_set<const QWidget*> uvedena;
    // A window's own windows follow it in the order of their creation, which is the order of
    // the children of their parent; a window registered by itself is listed where it is reached.
    std::function<void(QObject*)> podrizena = [&](QObject* rodic) {
        for (QObject* o : rodic->children()) {
            auto* w = qobject_cast<QWidget*>(o);
            if (!w)
                continue;
            if (JeOknemProgramu(w) && uvedena.insert(w).second)
                okna.push_back(w);
            podrizena(w);
        }
    };
    for (const QPointer<QWidget>& okno : Okna())
        if (okno && uvedena.insert(okno).second) {
            okna.push_back(okno);
            podrizena(okno);
        }
    return okna;
}

void GenerujJazyk(const TGenerovaniJazyka& g)
{
    TZapisJazyka zapis(g.soubor);
    for (QWidget* okno : OknaJazyka())
        GenerujOkno(zapis, okno, okno == g.hlavniOkno);
    if (QWidget* nast = OknoJazyka("FNast"))
        if (auto* ukazka = nast->findChild<QLineEdit*>(QStringLiteral("EMUkazkovyText")))
            zapis.ZapisNovy("FNast", "UkazkovyText", platform::qStringToCp1250(ukazka->text()));
    if (g.nazvy)
        ZapisNazvyJazyka(zapis, *g.nazvy);
    if (g.zpravy)
        ZapisZpravyJazyka(zapis, *g.zpravy);
    zapis.Dokonci();
}
