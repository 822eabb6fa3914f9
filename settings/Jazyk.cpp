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

#include "model/NazvyKonstant.h"
#include "model/Slozky.h"
#include "platform/Ini.h"
#include "platform/Kodovani.h"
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
    const QString q = platform::cp1250ToQString(*hodnota);
    if (auto* b = qobject_cast<QToolButton*>(o))
        b->setToolTip(q); // the hint; a tool button's caption stays
    else if (auto* b = qobject_cast<QPushButton*>(o))
        b->setText(q);
    else if (auto* a = qobject_cast<QAction*>(o))
        a->setText(q);
    else if (auto* m = qobject_cast<QMenu*>(o))
        m->setTitle(q);
    else if (auto* l = qobject_cast<QLabel*>(o)) {
        if (l->property("Tag").toInt() != -1)
            l->setText(q);
    } else if (auto* g = qobject_cast<QGroupBox*>(o))
        g->setTitle(q);
    else if (auto* r = qobject_cast<QRadioButton*>(o))
        r->setText(q);
    else if (auto* c = qobject_cast<QCheckBox*>(o))
        c->setText(q);
    else if (auto* w = qobject_cast<QWidget*>(o)) {
        if (QTabWidget* tw = ZalozkaStranky(w))
            tw->setTabText(tw->indexOf(w), q);
    }
}

// Every component the window owns: its children at any depth, but not those of another window
// parented to it (a dialog over the main window); its pop-up menus belong to it.
void PrelozPotomky(const platform::TIniSoubor& ini, const std::string& sekce, QObject* rodic)
{
    for (QObject* o : rodic->children()) {
        auto* w = qobject_cast<QWidget*>(o);
        if (w && w->isWindow() && !qobject_cast<QMenu*>(w))
            continue;
        PrelozKomponentu(ini, sekce, o);
        PrelozPotomky(ini, sekce, o);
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
    PrelozPotomky(ini, sekce, okno);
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
        for (const QPointer<QWidget>& okno : Okna())
            if (okno)
                PrelozOkno(ini, okno, okno == n.hlavniOkno);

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
