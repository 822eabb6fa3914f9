// Every window's settings after a restart: the program is started and closed on an empty store,
// every value it wrote is changed, and a second start and close must give back every changed
// value. The sections are taken from the window settings store itself, so a window that
// registers keys is checked without being named here.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFileDialog>
#include <QHeaderView>
#include <QListWidget>
#include <QSettings>
#include <QTimer>
#include <QTreeView>
#include <cmath>
#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "app/ExportHtml.h"
#include "app/ImportVyletuOkno.h"
#include "app/Nastaveni.h"
#include "app/Unit1.h"
#include "app/Vylet.h"
#include "platform/Cisla.h"
#include "platform/Registr.h"
#include "settings/Jazyk.h"
#include "settings/NastaveniOken.h"
#include "settings/Zpravy.h"
#include "tests/support/DocasneNastaveni.h"
#include "tests/support/TestSupport.h"

namespace fs = std::filesystem;

namespace {

// The store as "section/key" -> text.
using TObsah = std::map<QString, QString>;

TObsah Obsah()
{
    QSettings s(QString::fromLatin1(platform::OrganizaceRegistru), QString::fromLatin1(platform::AplikaceRegistru));
    TObsah o;
    for (const QString& k : s.allKeys())
        o[k] = s.value(k).toString();
    return o;
}

void Zapis(const TObsah& o)
{
    QSettings s(QString::fromLatin1(platform::OrganizaceRegistru), QString::fromLatin1(platform::AplikaceRegistru));
    s.clear();
    for (const auto& [k, v] : o)
        s.setValue(k, v);
    s.sync();
}

void Vymaz()
{
    QSettings s(QString::fromLatin1(platform::OrganizaceRegistru), QString::fromLatin1(platform::AplikaceRegistru));
    s.clear();
    s.sync();
}

QString SekceKlice(const QString& k) { return k.section(QLatin1Char('/'), 0, 0); }
QString JmenoKlice(const QString& k) { return k.section(QLatin1Char('/'), 1); }

// The section a registration writes into: its name up to a '#'.
QString SekceRegistrace(const std::string& jmeno)
{
    return QString::fromStdString(jmeno.substr(0, jmeno.find('#')));
}

// A text of switches, one per column: longer than any number a window keeps.
bool JenPrepinace(const QString& v)
{
    if (v.size() < 8)
        return false;
    for (QChar c : v)
        if (c != QLatin1Char('0') && c != QLatin1Char('1'))
            return false;
    return true;
}

// Another value of the same kind that the key's window can hold. Keys whose valid values the
// kind alone does not tell get theirs from the table.
QString Jina(const QString& klic, const QString& v, const fs::path& slozka, const fs::path& soubor)
{
    static const std::map<QString, QString> pevne = {
        {"PoradiOddilu", "543210"}, // a permutation of the six sections
        {"Stranka", "2"},           // 1 to 3, others leave the page
        {"Poloha", "2"},            // 1 to 4
        {"FormatIndex", "2"},       // 1 JPEG, 2 BMP
        {"Port", "2525"},
    };
    const QString jmeno = JmenoKlice(klic);
    if (const auto it = pevne.find(jmeno); it != pevne.end())
        return it->second;
    // File names are kept only while the file exists.
    if (jmeno == QLatin1String("NazevDeniku") || jmeno == QLatin1String("NazevServisu"))
        return QString::fromStdString(soubor.string());
    if (jmeno.startsWith(QLatin1String("Adresar")) && jmeno.size() > 7)
        return QString::fromStdString(slozka.string());
    if (JenPrepinace(v)) {
        QString w = v;
        w[0] = v[0] == QLatin1Char('1') ? QLatin1Char('0') : QLatin1Char('1');
        return w;
    }
    if (v == QLatin1String("0"))
        return QStringLiteral("1");
    if (v == QLatin1String("1"))
        return QStringLiteral("0");
    if (const auto n = platform::parseInt(v.toStdString()))
        return QString::number(*n < 0 ? -*n : *n + 1);
    bool realne = false;
    const double d = v.toDouble(&realne);
    if (realne && v.contains(QLatin1Char('.')))
        return QString::number(d + 1.5, 'g', 15);
    return v + QStringLiteral("B");
}

struct TSpusteni {
    std::unique_ptr<TForm1> w;
    TSpusteni()
    {
        w = std::make_unique<TForm1>();
        w->show();
        QApplication::processEvents();
    }
    // The close as the user's, which writes the settings.
    void Zavri()
    {
        w->TrasaZmenena = false;
        w->close();
        QApplication::processEvents();
    }
};

} // namespace

TEST(NastaveniVsechOken, EverySectionAndEveryWindowsGeometryComeBackAfterARestart)
{
    testsupport::DocasneNastaveni nastaveni;
    testsupport::ScratchDir data;
    const fs::path slozka = data / "slo\xC5\xBEka";
    fs::create_directories(slozka);
    const fs::path soubor = slozka / "cesty.dnz";
    testsupport::writeFile(soubor, "");
    const QString slozkaMap = QString::fromStdString((data / "mapy").string() + "/");
    fs::create_directories(data / "mapy");

    // First run on an empty store: every window writes its defaults.
    std::set<QString> sekce{QStringLiteral("Form1")};
    std::set<QString> jenCtene;
    {
        TSpusteni s;
        for (const TSekceVPruchodu& r : SekceNacteni()) {
            if (r.Uklada)
                sekce.insert(SekceRegistrace(r.Sekce));
            else if (r.Nacita)
                jenCtene.insert(SekceRegistrace(r.Sekce));
        }
        for (QWidget* o : OknaSGeometrii())
            sekce.insert(o->objectName());
        // The eleven windows whose size and columns the store keeps, and nothing else.
        std::set<QString> geometrie;
        for (QWidget* o : OknaSGeometrii())
            geometrie.insert(o->objectName());
        EXPECT_EQ(geometrie, (std::set<QString>{"FAdmin", "FDenik", "FStatistika", "FExportObr", "FKontrolor", "FTrasa",
                                                "FGeocaching", "FPravitko", "FServis", "FGps", "FStopa"}));
        s.Zavri();
    }
    for (const QString& j : jenCtene)
        sekce.erase(j);
    EXPECT_TRUE(jenCtene.count("FVylet") && jenCtene.count("FImportVyletu"));

    // Every value of those sections changed; the maximised state stays off (a maximised window
    // writes no size, tested below).
    const TObsah prvni = Obsah();
    TObsah zmenene;
    std::map<QString, int> klicuVSekci;
    for (const auto& [k, v] : prvni) {
        if (!sekce.count(SekceKlice(k))) {
            zmenene[k] = v;
            continue;
        }
        ++klicuVSekci[SekceKlice(k)];
        zmenene[k] = JmenoKlice(k) == QLatin1String("Maximalizovano") ? v : Jina(k, v, slozka, soubor);
    }
    for (const QString& s : sekce)
        EXPECT_GT(klicuVSekci[s], 0) << s.toStdString() << " is registered but wrote nothing";
    // The two folders that are read and never written.
    zmenene[QStringLiteral("FVylet/AdresarOtevreni")] = QString::fromStdString(slozka.string());
    zmenene[QStringLiteral("FImportVyletu/AdresarOtevreni")] = QString::fromStdString(slozka.string() + "/dalsi");
    zmenene[QStringLiteral("Prostredi/SlozkaMap")] = slozkaMap;
    Zapis(zmenene);

    // Second run: what it loaded is all it writes at close.
    {
        TSpusteni s;
        EXPECT_EQ(FVylet->AdresarOtevreni, slozka.string());
        EXPECT_EQ(FImportVyletu->AdresarOtevreni, slozka.string() + "/dalsi");
        Vymaz();
        s.Zavri();
    }
    const TObsah druhy = Obsah();
    std::vector<std::string> chyby;
    for (const auto& [k, v] : zmenene) {
        const QString sek = SekceKlice(k);
        if (jenCtene.count(sek)) {
            if (druhy.count(k))
                chyby.push_back(k.toStdString() + " is written, but is only read");
            continue;
        }
        if (!sekce.count(sek))
            continue;
        const auto it = druhy.find(k);
        if (it == druhy.end())
            chyby.push_back(k.toStdString() + " not written");
        else if (it->second != v)
            chyby.push_back(k.toStdString() + ": stored " + v.toStdString() + ", written back " +
                            it->second.toStdString() + " (first run " + prvni.at(k).toStdString() + ")");
    }
    for (const std::string& c : chyby)
        ADD_FAILURE() << c;
}

// The first close writes every key of each window's table, not only those that happen to be
// connected; list column keys aside. A window missing here is not checked by this table.
TEST(NastaveniVsechOken, TheFirstCloseWritesEveryKeyOfEachWindow)
{
    testsupport::DocasneNastaveni nastaveni;
    {
        TSpusteni s;
        s.Zavri();
    }
    const TObsah o = Obsah();
    const std::vector<std::string> geometrie = {"Sirka", "Vyska", "Maximalizovano"};
    auto s = [&](std::vector<std::string> klice, bool sGeometrii = false) {
        if (sGeometrii)
            klice.insert(klice.end(), geometrie.begin(), geometrie.end());
        return std::set<std::string>(klice.begin(), klice.end());
    };
    const std::map<std::string, std::set<std::string>> tabulky = {
        {"Form1", s({"X", "Y", "Sirka", "Vyska", "StatistikaSirkaNazvu", "StatistikaSirkaHodnoty", "VyskaProfilu",
                     "SirkaPanelu", "Maximalizovano", "RezimAdmin", "AdresarOtevreni", "AdresarUlozeni"})},
        {"FTrasa", s({"Tolerance", "TrasyRaditSloupec", "TrasyRaditVzestupne"}, true)},
        {"FNastTras", s({"Detaily", "AutoNarocnost", "AutoTyp", "LehkaVzdalenost", "LehkeStoupani",
                         "StredniVzdalenost", "StredniStoupani"})},
        {"FAktualizace", s({"NacistUpravy", "UpozorneniNaAktualizace", "OblastiRaditSloupec", "OblastiRaditVzestupne"})},
        {"FGps", s({"WptsRaditSloupec", "WptsRaditVzestupne", "RoutesRaditSloupec", "RoutesRaditVzestupne",
                    "TracksRaditSloupec", "TracksRaditVzestupne", "AdresarOtevreni"},
                   true)},
        {"FStopa", s({"AdresarUlozeni"}, true)},
        {"FGeocaching", s({"KeseRaditSloupec", "KeseRaditVzestupne", "AdresarOtevreni", "AdresarUlozeni"}, true)},
        {"FPravitko", s({}, true)},
        {"FHromadnyExport", s({"Vystup", "Profil", "Mapa", "MapaAProfil", "Pripona", "AdresarOtevreni"})},
        {"FExportGPX", s({"CoExportovat0", "CoExportovat1", "CoExportovat2", "ExportNazvu", "Diakritika", "AutoNazev",
                          "Rychlost"})},
        {"FTiskItinerare", s({"Sloupce", "Nepojmenovane", "AutoNazev"})},
        {"FEmail", s({"Server", "Port", "Jmeno", "Email", "Autorizace", "FormatovanyText", "Potvrzeni", "TLS"})},
        {"FDenik", s({"NazevDeniku", "VyletyRaditSloupec", "VyletyRaditVzestupne", "VyskaProfilu", "AdresarOtevreni",
                      "AdresarUlozeni"},
                     true)},
        {"FServis", s({"NazevServisu", "VychoziKolo", "VychoziMena", "ZaznamyRaditSloupec", "ZaznamyRaditVzestupne",
                       "AdresarOtevreni", "AdresarUlozeni"},
                      true)},
        {"FStatistika", s({"Graf"}, true)},
        {"FAdmin", s({"MistaRaditSloupec", "MistaRaditVzestupne", "CestyRaditSloupec", "CestyRaditVzestupne",
                      "ObjektyRaditSloupec", "ObjektyRaditVzestupne", "AdresarOtevreni"},
                     true)},
        {"FKontrolor", s({"ChybyRaditSloupec", "ChybyRaditVzestupne", "MaxSklon", "MinVyska", "MaxVyska", "MaxDelka",
                          "MinVzdalenost"},
                         true)},
        {"FProfilTvar", s({"Zapis"})},
        {"FCesta", s({"KoeficientDelky", "AdresarOtevreni"})},
        {"FImportCest", s({"KoeficientDelky", "AdresarOtevreni", "ImportProfilu"})},
        {"FImportMist", s({"AdresarOtevreni"})},
        {"FImportObj", s({"AdresarOtevreni"})},
    };
    for (const auto& [sekce, klice] : tabulky) {
        std::set<std::string> zapsane;
        for (const auto& [k, v] : o) {
            const std::string jmeno = JmenoKlice(k).toStdString();
            if (SekceKlice(k).toStdString() == sekce && !jmeno.starts_with("LV"))
                zapsane.insert(jmeno);
        }
        EXPECT_EQ(zapsane, klice) << sekce;
    }
}

// Closing maximised writes "Maximalizovano" and keeps the normal position and size of the close
// before; the next start gets that size back and is maximised again.
TEST(NastaveniVsechOken, AMaximisedCloseKeepsTheNormalPositionAndSize)
{
    testsupport::DocasneNastaveni nastaveni;
    {
        TSpusteni s;
        s.w->setGeometry(60, 40, 700, 520);
        QApplication::processEvents();
        s.Zavri();
    }
    const TObsah normalni = Obsah();
    {
        TSpusteni s;
        EXPECT_EQ(s.w->size(), QSize(700, 520));
        s.w->showMaximized();
        QApplication::processEvents();
        ASSERT_TRUE(s.w->isMaximized());
        s.Zavri();
    }
    const TObsah max = Obsah();
    EXPECT_EQ(max.at("Form1/Maximalizovano"), QStringLiteral("1"));
    for (const char* k : {"Form1/X", "Form1/Y", "Form1/Sirka", "Form1/Vyska"})
        EXPECT_EQ(max.at(k), normalni.at(k)) << k;
    TSpusteni s;
    EXPECT_TRUE(s.w->isMaximized());
    EXPECT_EQ(s.w->normalGeometry().size(), QSize(700, 520));
}

// A language load rebuilds the web export's column chooser with the itinerary's captions in the
// new language; the ticks stay, so the close writes the columns the user chose.
TEST(NastaveniVsechOken, TheWebExportsColumnTicksOutliveALanguageChange)
{
    testsupport::DocasneNastaveni nastaveni;
    testsupport::ScratchDir jazyky;
    testsupport::writeFile(jazyky / "English.ini", "[Form1]\nLVItinerar0=Name\nLVItinerar22=Legs down\n");
    {
        platform::TRegistr reg;
        reg.WriteString("FExportHtml", "SloupceItinerare", "01100000000000000000001");
        reg.Sync();
    }
    TSpusteni s;
    ASSERT_NE(FExportHtml, nullptr);
    QListWidget* l = FExportHtml->CLBItinerar;
    auto zaskrtnute = [&] {
        std::string t;
        for (int i = 0; i < l->count(); ++i)
            t += l->item(i)->checkState() == Qt::Checked ? '1' : '0';
        return t;
    };
    ASSERT_EQ(zaskrtnute(), "01100000000000000000001");
    TZpravyOken katalog;
    NactiJazyk({"English", jazyky.path(), false, s.w.get(), &s.w->Nazvy, &katalog});
    ASSERT_EQ(l->count(), PocetSloupcuItinerare);
    EXPECT_EQ(l->item(0)->text(), QStringLiteral("Name"));
    EXPECT_EQ(l->item(22)->text(), QStringLiteral("Legs down"));
    EXPECT_EQ(zaskrtnute(), "01100000000000000000001");
    EXPECT_TRUE(l->item(0)->flags().testFlag(Qt::ItemIsUserCheckable));
    s.Zavri();
    EXPECT_EQ(platform::TRegistr().ReadString("FExportHtml", "SloupceItinerare", ""), "01100000000000000000001");
}

// "NazevProgramu" exists only when put into the settings by hand: it then becomes the
// application's title, an empty one too; without it the title stays as it was.
TEST(NastaveniVsechOken, AProgramNamePutInByHandBecomesTheApplicationsTitle)
{
    const QString predtim = QGuiApplication::applicationDisplayName();
    const struct {
        const char* ulozeno; // windows-1250; null: no value
        QString titulek;
    } pripady[] = {
        {nullptr, predtim},
        {"V\xFDlety", QString::fromUtf8("Výlety")},
        {"", QString()},
    };
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.ulozeno ? p.ulozeno : "(none)");
        testsupport::DocasneNastaveni nastaveni;
        QGuiApplication::setApplicationDisplayName(predtim);
        if (p.ulozeno) {
            platform::TRegistr reg;
            reg.WriteString("Form1", "NazevProgramu", p.ulozeno);
            reg.Sync();
        }
        TSpusteni s;
        EXPECT_EQ(QGuiApplication::applicationDisplayName(), p.titulek);
        Vymaz();
        s.Zavri();
        EXPECT_FALSE(platform::TRegistr().ValueExists("Form1", "NazevProgramu"));
    }
    QGuiApplication::setApplicationDisplayName(predtim);
}

// The main window's route open dialog starts in the folder the last close stored, and the folder
// chosen in it is what the next close stores for both route dialogs.
TEST(NastaveniVsechOken, TheRouteDialogsStartInTheFoldersOfTheLastClose)
{
    testsupport::DocasneNastaveni nastaveni;
    testsupport::ScratchDir data;
    const fs::path otevreni = data / "otevreni", ulozeni = data / "ulozeni", jina = data / "jina";
    for (const fs::path& p : {otevreni, ulozeni, jina})
        fs::create_directories(p);
    testsupport::writeFile(jina / "okruh.t", "");
    {
        platform::TRegistr reg;
        reg.WriteCesta("Form1", "AdresarOtevreni", otevreni.string());
        reg.WriteCesta("Form1", "AdresarUlozeni", ulozeni.string());
        reg.Sync();
    }
    TSpusteni s;
    QString start;
    QTimer t;
    t.setInterval(5);
    QObject::connect(&t, &QTimer::timeout, [&] {
        QWidget* m = QApplication::activeModalWidget();
        if (auto* d = qobject_cast<QFileDialog*>(m)) {
            start = d->directory().absolutePath();
            d->selectFile(QString::fromStdString((jina / "okruh.t").string()));
            static_cast<QDialog*>(d)->accept();
        } else if (auto* d = qobject_cast<QDialog*>(m)) {
            d->reject(); // the message that the empty file is no route
        }
    });
    t.start();
    s.w->MOtevritSoub->trigger();
    t.stop();
    EXPECT_EQ(start.toStdString(), otevreni.string());
    s.Zavri();
    const platform::TRegistr reg;
    EXPECT_EQ(reg.ReadCesta("Form1", "AdresarOtevreni", ""), jina.string());
    EXPECT_EQ(reg.ReadCesta("Form1", "AdresarUlozeni", ""), jina.string());
}
