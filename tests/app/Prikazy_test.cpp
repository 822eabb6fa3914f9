// The main window's commands as a user finds them with an area open, with a route found and with
// none: every menu item and tool button that is enabled does something a user can see when it is
// chosen.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QDesktopServices>
#include <QFileDialog>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QToolBar>
#include <QToolButton>
#include <QUrl>
#include <QWidgetAction>
#include <algorithm>
#include <cstdint>
#include <map>
#include <set>
#include <sstream>

#include "app/Unit1Seznamy.h"
#include "mapview/Mapa.h"
#include "model/Oblast.h"
#include "model/Stat.h"
#include "model/Uzel.h"
#include "platform/Kodovani.h"
#include "platform/Registr.h"
#include "route/Profil.h"
#include "tests/app/Unit1Okno.h"
#include "tests/support/MalyServer.h"
#include "tools/gen/PruchoziMista.h"

namespace {

// Receives the pages the program opens in the browser.
class TProhlizec : public QObject {
    Q_OBJECT
public:
    TProhlizec()
    {
        for (const char* s : {"http", "https", "mailto", "file"})
            QDesktopServices::setUrlHandler(QString::fromLatin1(s), this, "otevri");
    }
    ~TProhlizec() override
    {
        for (const char* s : {"http", "https", "mailto", "file"})
            QDesktopServices::unsetUrlHandler(QString::fromLatin1(s));
    }
    std::vector<QUrl> Otevrene;

public slots:
    void otevri(const QUrl& u) { Otevrene.push_back(u); }
};

// What a user can see of the window, one line per item.
// The check mark of the chosen item itself is left out: ticking a command shows nothing done.
std::map<std::string, std::string> Pohled(TForm1& w, const QAction* zvolena = nullptr)
{
    std::map<std::string, std::string> p;
    auto d = [](double x) {
        std::ostringstream s;
        s.precision(12);
        s << x;
        return s.str();
    };
    p["caption"] = w.windowTitle().toStdString();
    p["window shown"] = w.isVisible() ? "yes" : "no";
    p["area"] = w.Oblast ? std::to_string(w.Oblast->ID) + (w.SpojeneOblasti ? " joined" : "") : "none";
    p["route"] = w.Trasa ? d(w.Trasa->Delka) + " km" : "none";
    p["route object"] = std::to_string(reinterpret_cast<std::uintptr_t>(w.Trasa));
    p["route changed"] = w.TrasaZmenena ? "yes" : "no";
    p["route file"] = w.SouborTrasy;
    if (w.Mapa)
        p["map view"] = d(w.Mapa->PixeluNaStupenX) + " " + d(w.Mapa->DelkaVlevo) + " " + d(w.Mapa->SirkaNahore);
    p["map frames"] = std::to_string(w.PocetKresleniMapy);
    p["highlighted"] = w.Zvyrazneno ? "yes" : "no";
    for (TSeznamRadku* s : {w.LVMista, w.LVPruchoziMista, w.LVZakazanaMista, w.LVItinerar, w.LVStatistika}) {
        std::string radky;
        for (int i = 0; i < s->Model()->VratPocet(); ++i)
            radky += s->Model()->Text(i, 0).toStdString() + ";";
        p[s->objectName().toStdString()] = radky;
    }
    p["profile"] = w.Profil ? d(w.Profil->VratKmNaPixel()) + " " + std::to_string(w.IProfil->width()) : "none";
    for (QAction* a : w.findChildren<QAction*>())
        if (a->isCheckable() && a != zvolena)
            p["check " + a->objectName().toStdString()] = a->isChecked() ? "on" : "off";
    p["map detail"] = std::to_string(FNast->Mapa.Detail);
    p["itinerary names"] = std::to_string(FNast->Itinerar.Nepojmenovane) + std::to_string(FNast->Itinerar.AutoNazev);
    p["profile scale"] = std::to_string(FNast->Profil.AutoX) + std::to_string(FNast->Profil.AutoY) + " " +
                         d(FNast->Profil.PomerX);
    for (QWidget* t : QApplication::topLevelWidgets())
        if (t->isVisible() && t != &w && !qobject_cast<QMenu*>(t))
            p["window " + t->objectName().toStdString()] = "shown";
    return p;
}

// The list whose pop-up menu a menu is; null for the menus of the menu bar.
TSeznamRadku* SeznamNabidky(TForm1& w, const QMenu* m)
{
    const std::pair<QMenu*, TSeznamRadku*> nabidky[] = {{w.PopUpMista, w.LVMista},
                                                       {w.PopUpPruchozi, w.LVPruchoziMista},
                                                       {w.PopUpZakazana, w.LVZakazanaMista},
                                                       {w.PopUpItinerar, w.LVItinerar}};
    for (const auto& [nabidka, seznam] : nabidky)
        if (nabidka == m)
            return seznam;
    return nullptr;
}

// The menus and bars an action sits in are all open to the user: a list's pop-up menu opens
// over a shown list with a selected row, a submenu through its own item.
bool Dosazitelna(TForm1& w, const QAction* a)
{
    for (QObject* o : a->associatedObjects()) {
        // The bars of the main window; another window's menu bar is not reachable from here.
        if (qobject_cast<QMenuBar*>(o) || qobject_cast<QToolBar*>(o))
            if (static_cast<QWidget*>(o)->window() == &w)
                return true;
        auto* m = qobject_cast<QMenu*>(o);
        if (!m || !m->isEnabled())
            continue;
        if (TSeznamRadku* s = SeznamNabidky(w, m)) {
            if (s->isVisibleTo(&w) && !s->Vybrane().empty())
                return true;
            continue;
        }
        const QAction* nad = m->menuAction();
        if (nad->isEnabled() && nad->isVisible() && Dosazitelna(w, nad))
            return true;
    }
    return false;
}

// An area open and a route found in it, as a user gets there: the area chosen from the map
// folder (with an edit file of the user's), three passing places, "Hledat"; the map then zoomed
// in a step and the profile at a fixed scale, so that fitting and the automatic scale have
// something to change; the second passing place selected. Without the route the area is only
// opened, the map zoomed in a step.
struct TStart {
    okno::TOkno o;
    TForm1& w = *o.w;

    explicit TStart(bool sTrasou = true)
    {
        {
            platform::TRegistr reg;
            reg.WriteString("Sluzby", "AdresaAktualizaci",
                            "http://127.0.0.1:" + std::to_string(testsupport::MalyServer::ZavrenyPort()));
            reg.WriteString("Sluzby", "AdresaWebu", "https://sordana.test/");
            EXPECT_TRUE(reg.Sync());
        }
        gen::Nastaveni n;
        n.mist = 120;
        n.cislo = 7;
        n.seed = 11;
        n.nazev = "Hřebeny";
        EXPECT_TRUE(gen::generuj(n, o.mapy.path()).Ok());
        // The user's edits of the area kept from an earlier run, which the area's menu offers to
        // load: one place renamed.
        {
            TOblast a;
            a.NastavSoubor("7");
            EXPECT_TRUE(a.Nacti(o.mapy.path(), true, true));
            if (TUzel* u = a.Uzly->VratPrvni()) {
                const std::string stary = u->PrevedNaText();
                u->Nazev += " (moje)";
                testsupport::writeFile(o.mapy / "7.txt", "UPRAVA " + stary + "@@@" + u->PrevedNaText() + "\r\n");
            }
        }
        w.Stat->NactiHlavickyOblasti(o.mapy.path());
        THlavickaOblasti* h = NajdiHlavickuOblasti(w.Stat->Hlavicky, 7);
        EXPECT_NE(h, nullptr);
        if (!h)
            return;
        w.ZavriOblast();
        w.Stat->OtevreneOblasti.Vyprazdni();
        w.Stat->OtevreneOblasti.Pridej(h);
        w.OtevriOblasti(true);
        EXPECT_NE(w.Mapa, nullptr);
        if (!w.Oblast)
            return;
        FNast->Trasa.Typ.fill(true);
        FNast->Trasa.PouzeZnaceneCesty = false;
        FNast->Trasa.Zakaz = false;
        FNast->Trasa.Preference = 0;
        FNast->Trasa.Okamzite = false;
        FNast->Profil.AutoX = false;
        FNast->Profil.PomerX = 0.05;
        if (!sTrasou) {
            w.Mapa->Pribliz(-1, -1);
            QApplication::processEvents();
            return;
        }
        for (TUzel* u : gen::triPruchoziMista(*w.Oblast, 12))
            EXPECT_TRUE(w.PridejPruchoziMisto(w.LVPruchoziMista->Model()->VratPocet(), u));
        w.BNajdiTrasu->click();
        QApplication::processEvents();
        EXPECT_NE(w.Trasa, nullptr);
        w.Mapa->Pribliz(-1, -1);
        // A passing place chosen in its list, so its buttons and pop-up menu are on offer.
        w.LVPruchoziMista->Vyber(1);
        QApplication::processEvents();
    }
};

// The commands a user can choose now, by object name: enabled, visible leaf items of open
// menus, and enabled, visible buttons of the window.
std::vector<std::string> Prikazy(TForm1& w, std::vector<std::string>* prazdneNabidky = nullptr)
{
    std::vector<std::string> v;
    for (QAction* a : w.findChildren<QAction*>()) {
        if (!a->isEnabled() || !a->isVisible() || a->isSeparator() || qobject_cast<QWidgetAction*>(a) ||
            !Dosazitelna(w, a))
            continue;
        if (QMenu* m = a->menu()) {
            // A submenu of a menu that offers nothing but disabled items looks usable and is not.
            bool nabizi = false;
            for (QAction* b : m->actions())
                nabizi = nabizi || (b->isEnabled() && b->isVisible() && !b->isSeparator());
            const QList<QObject*> kde = a->associatedObjects();
            // The menu bar's own menus stand there whatever they hold (the bar may also list them in
            // its overflow menu).
            const bool vNabidce =
                std::none_of(kde.begin(), kde.end(), [](QObject* o) { return qobject_cast<QMenuBar*>(o) != nullptr; });
            if (prazdneNabidky && vNabidce && !nabizi)
                prazdneNabidky->push_back(a->objectName().isEmpty() ? m->objectName().toStdString()
                                                                     : a->objectName().toStdString());
            continue;
        }
        v.push_back("action:" + (a->objectName().isEmpty() ? a->text().toStdString() : a->objectName().toStdString()));
    }
    for (QAbstractButton* b : w.findChildren<QAbstractButton*>()) {
        const QString n = b->objectName();
        if (n.isEmpty() || n.startsWith(QLatin1String("qt_")) || b->window() != &w)
            continue;
        if (b->isEnabled() && b->isVisibleTo(&w))
            v.push_back("button:" + n.toStdString());
    }
    return v;
}

// The item or the button behind a name that Prikazy gave.
QAction* Akce(TForm1& w, const std::string& prikaz)
{
    if (prikaz.rfind("action:", 0) != 0)
        return nullptr;
    const QString jmeno = QString::fromStdString(prikaz.substr(7));
    for (QAction* a : w.findChildren<QAction*>())
        if ((a->objectName().isEmpty() ? a->text() : a->objectName()) == jmeno && !a->menu())
            return a;
    return nullptr;
}

QAbstractButton* Tlacitko(TForm1& w, const std::string& prikaz)
{
    if (prikaz.rfind("button:", 0) != 0)
        return nullptr;
    return w.findChild<QAbstractButton*>(QString::fromStdString(prikaz.substr(7)));
}

// Commands that first ask whether to do their work, and do nothing when the answer is No.
const std::set<std::string> PotvrzovanePrikazy = {"action:MNacistUpravy"};

// Chooses each command in a fresh window over the same start: it must show a window or a
// message, change what the window shows, or open a page.
void KazdyPrikazNecoUdela(const std::vector<std::string>& prikazy, bool sTrasou)
{
    for (const std::string& p : prikazy) {
        TStart s(sTrasou);
        ASSERT_EQ(s.w.Trasa != nullptr, sTrasou);
        TProhlizec prohlizec;
        QAction* a = Akce(s.w, p);
        QAbstractButton* b = Tlacitko(s.w, p);
        ASSERT_TRUE(a || b) << p;
        const auto pred = Pohled(s.w, a);
        // Questions are answered No, so the command goes on without saving; they only ask
        // before the command does its work and do not count as what it shows. A command whose
        // question asks whether to do its work at all is answered Yes.
        std::vector<okno::TDialog> videl;
        {
            okno::TUzivatel uzivatel(PotvrzovanePrikazy.count(p) ? 0 : 1);
            if (a)
                a->trigger();
            else
                b->click();
            QApplication::processEvents();
            for (const okno::TDialog& d : uzivatel.Videl)
                if (!d.zprava || d.sada == TFZprava::SadaOk)
                    videl.push_back(d);
        }
        const auto po = Pohled(s.w, a);
        std::vector<std::string> zmeny;
        for (const auto& [k, v] : po)
            if (!pred.count(k) || pred.at(k) != v)
                zmeny.push_back(k);
        for (const auto& [k, v] : pred)
            if (!po.count(k))
                zmeny.push_back(k);
        EXPECT_FALSE(videl.empty() && prohlizec.Otevrene.empty() && zmeny.empty())
            << p << " is enabled and does nothing a user can see" << (sTrasou ? "" : " (no route open)");
    }
}

} // namespace

TEST(MainWindowCommands, EveryEnabledCommandShowsAWindowAChangeOrAMessage)
{
    std::vector<std::string> prikazy;
    std::vector<std::string> prazdne;
    {
        TStart s;
        ASSERT_NE(s.w.Trasa, nullptr);
        prikazy = Prikazy(s.w, &prazdne);
    }
    EXPECT_TRUE(prazdne.empty()) << "submenus with no usable item: " << testing::PrintToString(prazdne);

    // The commands that work stay on offer, so the walk below is not empty.
    for (const char* p : {"action:MOtevritOblast", "button:BOtevritOblast", "action:MAktualizace", "action:MKonec",
                          "action:MNovaTrasa", "button:BNovaTrasa", "button:BUlozitTrasu", "action:MUlozitSoub",
                          "button:BPriblizitMapu", "button:BOddalitMapu", "button:BCelaMapa", "button:BZoomTrasa",
                          "button:BZoomProfilu", "button:BPriblizitProfil", "button:BOddalitProfil",
                          "button:BNajdiTrasu", "action:MNepojmenovane", "action:MAutoNazev", "action:MHodneCest",
                          "action:MUlozitReg"})
        EXPECT_NE(std::find(prikazy.begin(), prikazy.end(), p), prikazy.end()) << p << " is not on offer";

    KazdyPrikazNecoUdela(prikazy, true);
}

TEST(MainWindowCommands, WithNoRouteOpenEveryEnabledCommandShowsAWindowAChangeOrAMessage)
{
    std::vector<std::string> prikazy;
    std::vector<std::string> prazdne;
    {
        TStart s(false);
        ASSERT_NE(s.w.Oblast, nullptr);
        ASSERT_EQ(s.w.Trasa, nullptr);
        prikazy = Prikazy(s.w, &prazdne);
        // The save-as submenu itself is closed to the user.
        EXPECT_FALSE(s.w.MUlozitTrasuJako->menuAction()->isEnabled());
    }
    EXPECT_TRUE(prazdne.empty()) << "submenus with no usable item: " << testing::PrintToString(prazdne);
    for (const char* p : {"action:MOtevritOblast", "action:MKonec", "button:BPriblizitMapu", "button:BCelaMapa",
                          "action:MHodneCest", "action:MOtevritSoub"})
        EXPECT_NE(std::find(prikazy.begin(), prikazy.end(), p), prikazy.end()) << p << " is not on offer";
    // Saving needs a route.
    for (const char* p : {"action:MUlozitReg", "action:MUlozitSoub", "button:BUlozitTrasu", "button:BZoomTrasa",
                          "action:MVlastnostiTrasy"})
        EXPECT_EQ(std::find(prikazy.begin(), prikazy.end(), p), prikazy.end()) << p << " is on offer without a route";

    KazdyPrikazNecoUdela(prikazy, false);
}

#include "Prikazy_test.moc"
