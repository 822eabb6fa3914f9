// The language file generator over the program's own windows: a section for every window the
// program makes, the texts coming back when the file is loaded as a language, and a second run
// that changes nothing.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QFileDialog>
#include <QTimer>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QTreeView>
#include <algorithm>
#include <map>
#include <memory>
#include <set>

#include "app/Nastaveni.h"
#include "app/Zprava.h"
#include "app/Unit1.h"
#include "platform/Ini.h"
#include "platform/Kodovani.h"
#include "settings/Jazyk.h"
#include "settings/Zpravy.h"
#include "tests/support/DocasneNastaveni.h"
#include "tests/support/TestSupport.h"

namespace {

// Every text a window of the application shows that a language could change, by object.
std::map<const QObject*, QStringList> Texty()
{
    std::map<const QObject*, QStringList> t;
    const auto sloupce = [](const QAbstractItemModel* m) {
        QStringList s;
        for (int i = 0; m && i < m->columnCount(); ++i)
            s << m->headerData(i, Qt::Horizontal).toString();
        return s;
    };
    for (QWidget* w : QApplication::allWidgets()) {
        if (w->isWindow())
            t[w] << w->windowTitle();
        if (auto* b = qobject_cast<QAbstractButton*>(w))
            t[w] << b->text() << b->toolTip();
        else if (auto* l = qobject_cast<QLabel*>(w))
            t[w] << l->text();
        else if (auto* g = qobject_cast<QGroupBox*>(w))
            t[w] << g->title();
        else if (auto* m = qobject_cast<QMenu*>(w))
            t[w] << m->title();
        else if (auto* v = qobject_cast<QTreeView*>(w))
            t[w] << sloupce(v->model());
        else if (auto* v = qobject_cast<QTableView*>(w))
            t[w] << sloupce(v->model());
        else if (auto* tw = qobject_cast<QTabWidget*>(w))
            for (int i = 0; i < tw->count(); ++i)
                t[w] << tw->tabText(i);
        else if (auto* tb = qobject_cast<QTabBar*>(w))
            for (int i = 0; i < tb->count(); ++i)
                t[w] << tb->tabText(i);
        for (QAction* a : w->findChildren<QAction*>(Qt::FindDirectChildrenOnly))
            t[a] << a->text();
    }
    return t;
}

class GeneratorOken : public ::testing::Test {
protected:
    testsupport::DocasneNastaveni nast;
    testsupport::ScratchDir jazyky, mapy;
    std::unique_ptr<TForm1> w;

    void SetUp() override
    {
        w = std::make_unique<TForm1>();
        FNast->Prostredi.SlozkaMap = mapy.path().string() + "/";
        // The start-up load: Czech, no file, so every message and name is the built-in one.
        NactiJazyk({VestavenyJazyk, jazyky.path(), true, w.get(), &w->Nazvy, &ZpravyOken});
    }
    void TearDown() override
    {
        NactiJazyk({VestavenyJazyk, jazyky.path(), false, w.get(), &w->Nazvy, &ZpravyOken});
        w.reset();
    }
    void Generuj(const std::filesystem::path& soubor)
    {
        GenerujJazyk({soubor, w.get(), &w->Nazvy, &ZpravyOken});
    }
};

} // namespace

TEST_F(GeneratorOken, EveryWindowTheProgramMakesHasASectionInTheOrderOfCreation)
{
    const std::filesystem::path soubor = jazyky / "Novy.ini";
    Generuj(soubor);
    platform::TIniSoubor ini;
    ASSERT_EQ(ini.Nacti(soubor).stav, platform::TIniSoubor::Stav::Nacteno);

    // The windows found here on their own, not through the generator's list.
    std::set<std::string> okna;
    for (QWidget* o : QApplication::allWidgets())
        if (o->isWindow() && !qobject_cast<QMenu*>(o) && !o->objectName().isEmpty()
            && !o->objectName().startsWith(QLatin1String("qt_")))
            okna.insert(o->objectName().toStdString());
    // The windows every start makes, whatever other windows come to be added.
    for (const char* jmeno : {"Form1", "FZprava", "FNast", "FOblast", "FMisto", "FCesta", "FObjekt", "FMedia",
                              "FAktualizace", "FDenik", "FVylet", "FGps", "FStopa", "FExportObr", "FExportHtml",
                              "FEmail", "FAdmin", "FKontrolor", "FGeocaching", "FBublinaUzlu", "FTisk"})
        EXPECT_TRUE(okna.count(jmeno)) << jmeno;
    for (const std::string& o : okna) {
        SCOPED_TRACE(o);
        EXPECT_TRUE(ini.SectionExists(o));
        // Every window but the main one has its caption entry, an empty caption too.
        EXPECT_EQ(ini.ValueExists(o, o), o != "Form1");
    }
    // The main window comes first, each window before the windows made over it.
    const std::vector<std::string> sekce = ini.Sekce();
    ASSERT_FALSE(sekce.empty());
    EXPECT_EQ(sekce.front(), "Form1");
    const auto kde = [&](const char* s) { return std::find(sekce.begin(), sekce.end(), s) - sekce.begin(); };
    EXPECT_LT(kde("FDenik"), kde("FVylet"));
    EXPECT_LT(kde("FMedia"), kde("FDetailMedia"));
    EXPECT_LT(kde("FSrtmHran"), kde("NazevStatistiky"));

    // The route tabs with their spaces, the main window's caption never.
    EXPECT_EQ(ini.ReadString("Form1", "TSTrasa0", "?"), " Profil ");
    EXPECT_EQ(ini.ReadString("Form1", "TSTrasa1", "?"), platform::utf8ToCp1250(" Itinerář "));
    EXPECT_EQ(ini.ReadString("Form1", "TSTrasa2", "?"), " Statistika ");
    EXPECT_FALSE(ini.ValueExists("Form1", "MJazyk")); // the hidden command itself
    EXPECT_EQ(ini.ReadString("FNast", "UkazkovyText", "?"), platform::utf8ToCp1250("Ukázkový text"));
    EXPECT_EQ(ini.ReadString("NazevTypuMista", "96", "?"), platform::utf8ToCp1250("Kruhový objezd"));
}

TEST_F(GeneratorOken, TheFileLoadedAsAnotherLanguageBringsBackEveryText)
{
    const auto puvodni = Texty();
    const std::filesystem::path soubor = jazyky / "Zpet.ini";
    Generuj(soubor);
    const std::string bajty = testsupport::readFile(soubor);

    // Every non-empty value marked and loaded, then the generated file loaded as a language.
    platform::TIniSoubor cizi = platform::TIniSoubor::ZBajtu(bajty);
    for (const std::string& s : cizi.Sekce())
        for (const std::string& k : cizi.Klice(s))
            if (const std::string h = cizi.ReadString(s, k, ""); !h.empty())
                cizi.WriteString(s, k, "~" + h);
    ASSERT_TRUE(cizi.Uloz(jazyky / "Cizi.ini"));
    NactiJazyk({"Cizi", jazyky.path(), false, w.get(), &w->Nazvy, &ZpravyOken});
    const auto cizeTexty = Texty();
    int zmenenych = 0;
    for (const auto& [o, t] : puvodni)
        if (cizeTexty.count(o) && cizeTexty.at(o) != t)
            ++zmenenych;
    EXPECT_GT(zmenenych, 300); // the marked file reached the windows

    NactiJazyk({"Zpet", jazyky.path(), true, w.get(), &w->Nazvy, &ZpravyOken});
    const auto zpet = Texty();
    for (auto [o, t] : puvodni) {
        ASSERT_TRUE(zpet.count(o));
        // A value is one line: a caption over two lines comes back with a space between.
        t.replaceInStrings(QStringLiteral("\n"), QStringLiteral(" "));
        EXPECT_EQ(zpet.at(o), t) << o->objectName().toStdString() << " of "
                                 << (o->parent() ? o->parent()->objectName().toStdString() : std::string());
    }
    EXPECT_EQ(w->Nazvy, TNazvyKonstant::Vestavene());
    // Every message comes back, a line break as a space (the diary's base title through the
    // diary window's caption entry).
    for (int i = 0; i < PocetZprav; ++i) {
        const TZpravaKatalogu& z = KatalogZprav()[std::size_t(i)];
        std::string cekany = TZpravyOken::Vestaveny(i);
        std::replace(cekany.begin(), cekany.end(), '\n', ' ');
        EXPECT_EQ(ZpravyOken.Text(i), cekany) << z.Okno << "/" << z.Id;
    }

    // A second run into the file changes nothing.
    Generuj(soubor);
    EXPECT_EQ(testsupport::readFile(soubor), bajty);
}

TEST_F(GeneratorOken, TheHiddenCommandAsksForTheFileAndReportsAFailedWrite)
{
    EXPECT_FALSE(w->MJazyk->isVisible());
    const struct {
        const char* jmeno; // chosen in the save dialog, empty to cancel
        bool zapsano;
        const char* zprava; // the message box's text, empty for none
    } pripady[] = {
        {"Preklad", true, ""},
        {"", false, ""},
        {"chybi/Preklad.ini", false, "Chyba: Unable to write to "},
    };
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.jmeno);
        const std::filesystem::path soubor = jazyky / p.jmeno;
        QString navrh, filtr;
        std::string zprava;
        QTimer uzivatel;
        uzivatel.setInterval(5);
        QObject::connect(&uzivatel, &QTimer::timeout, [&] {
            QWidget* m = QApplication::activeModalWidget();
            if (auto* d = qobject_cast<QFileDialog*>(m)) {
                navrh = d->selectedFiles().value(0);
                filtr = d->selectedNameFilter();
                if (*p.jmeno) {
                    d->selectFile(QString::fromStdString(soubor.string()));
                    static_cast<QDialog*>(d)->accept();
                } else {
                    d->reject();
                }
            } else if (m == FZprava) {
                zprava = FZprava->LText->text().toStdString();
                FZprava->B1Click();
            }
        });
        uzivatel.start();
        w->MJazyk->trigger();
        uzivatel.stop();
        EXPECT_TRUE(navrh.endsWith(QString::fromUtf8("/Jazyky/(Nový).ini"))) << navrh.toStdString();
        EXPECT_EQ(filtr, QString::fromUtf8("Jazykové soubory (*.ini)"));
        if (p.zapsano)
            EXPECT_EQ(testsupport::readFile(soubor).rfind("[Form1]\r\n", 0), 0u);
        // The failure names the file as the dialog gave it back.
        EXPECT_EQ(zprava.rfind(p.zprava, 0), 0u) << zprava;
        EXPECT_TRUE(zprava.ends_with(*p.zprava ? std::string("/") + p.jmeno : std::string())) << zprava;
        // Only the chosen file is ever written, with no extension added.
        std::vector<std::string> soubory;
        for (const auto& e : std::filesystem::directory_iterator(jazyky.path()))
            soubory.push_back(e.path().filename().string());
        EXPECT_EQ(soubory, std::vector<std::string>{"Preklad"});
    }
}
