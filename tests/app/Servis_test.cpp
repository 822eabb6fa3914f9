// The service window as a user meets it: the unnamed book and its save rules, adding, editing and
// removing records through the editor, the filters and totals, the kilometres from a diary, the
// CSV and web page exports, sorting, the keys of the list and closing with unsaved changes, and
// the window's settings.
#include "app/Servis.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QTest>

#include "app/ServisZaznam.h"
#include "app/Unit1Seznamy.h"
#include "diary/Denik.h"
#include "diary/Servis.h"
#include "model/Slozky.h"
#include "platform/DatumCas.h"
#include "platform/Kodovani.h"
#include "platform/Registr.h"
#include "settings/NastaveniOken.h"
#include "tests/app/DataUzivatele.h"
#include "tests/app/Unit1Okno.h"

namespace fs = std::filesystem;

namespace {

std::string C(const char* utf8) { return platform::utf8ToCp1250(utf8); }

TZaznam* Zaznam(int den, int mesic, int rok, const char* kolo, const char* komponenta, double cena,
                const char* mena = "", const char* popis = "")
{
    auto* z = new TZaznam;
    z->Datum = *platform::encodeDate(rok, mesic, den);
    z->Kolo = C(kolo);
    z->Komponenta = C(komponenta);
    z->Cena = cena;
    z->Mena = C(mena);
    z->Popis = C(popis);
    return z;
}

struct TServisOkno : okno::TOkno {
    okno::TDataUzivatele data;
    testsupport::ScratchDir d;
    std::unique_ptr<TFServis> s;

    TServisOkno()
    {
        s = std::make_unique<TFServis>(w.get());
        FZaznam = new TFZaznam(s.get());
    }
    ~TServisOkno()
    {
        // Nothing may ask at the end of a test.
        s->BUlozit->setEnabled(false);
    }
    void Otevri()
    {
        s->Otevri();
        s->show();
        QApplication::processEvents();
    }
    int Radku() const { return s->LVZaznamy->Model()->VratPocet(); }
    std::string Text(int radek, int sloupec) const { return s->LVZaznamy->Model()->Text(radek, sloupec).toStdString(); }
    std::string Titulek() const { return s->windowTitle().toStdString(); }
    // Runs the command; the record editor, when it opens, is filled by `vypln` and confirmed
    // (or cancelled when `vypln` returns false).
    void SEditorem(QAction* prikaz, std::function<bool(TFZaznam&)> vypln)
    {
        okno::Potom(FZaznam, [vypln] {
            if (vypln(*FZaznam))
                FZaznam->BOK->click();
            else
                FZaznam->BStorno->click();
        });
        prikaz->trigger();
        QApplication::processEvents();
    }
};

bool Skryty(const TFServis& s, int sloupec) { return s.LVZaznamy->header()->isSectionHidden(sloupec); }

} // namespace

// The default name that names no file: an empty, unnamed book. Adding enables the save button but
// not the menu's save, which needs a name; the button then asks for one, and a ".txt" name gets
// ".svs" after it. Removing the only record of an unnamed book disables the button again.
TEST(OknoServisu, UnnamedBookAndItsSaveRules)
{
    TServisOkno t;
    NactiNastaveniOken(platform::TRegistr());
    EXPECT_EQ(t.s->NazevServisu, "") << "Novy.svs is neither in the working folder nor in the diary folder";
    t.Otevri();
    EXPECT_EQ(t.Titulek(), "Servisní záznamy");
    EXPECT_FALSE(t.s->PAgregace->isVisible());
    EXPECT_TRUE(Skryty(*t.s, 5));
    EXPECT_EQ(t.s->DTOd->date(), QDate(1900, 1, 1));
    EXPECT_EQ(t.s->DTDo->date(), QDate::currentDate());
    for (QAction* a : {t.s->BUlozit, t.s->MUlozit, t.s->BUpravit, t.s->BOdstranit, t.s->MUpravit, t.s->MOdstranit})
        EXPECT_FALSE(a->isEnabled()) << a->objectName().toStdString();

    t.SEditorem(t.s->BPridat, [](TFZaznam& e) {
        e.DTDatum->setDate(QDate(2019, 3, 5));
        e.CKolo->setEditText(QString::fromUtf8("Horské"));
        e.CKomponenta->setEditText(QString::fromUtf8("Řetěz"));
        e.ECena->setText(QStringLiteral("12.5"));
        e.CMena->setEditText(QStringLiteral("EUR"));
        return true;
    });
    ASSERT_EQ(t.Radku(), 1);
    EXPECT_EQ(t.Text(0, 3), "12.5 EUR");
    EXPECT_TRUE(t.s->BUlozit->isEnabled());
    EXPECT_FALSE(t.s->MUlozit->isEnabled());
    EXPECT_TRUE(t.s->PAgregace->isVisible());
    EXPECT_EQ(t.s->LCena2->text().toStdString(), "12.5 EUR");
    EXPECT_EQ(t.s->LPocet2->text().toStdString(), "1");

    // The next record starts with the bike and currency of the last one added; cancelling adds nothing.
    std::string kolo, mena;
    t.SEditorem(t.s->MPridat, [&](TFZaznam& e) {
        kolo = e.CKolo->currentText().toStdString();
        mena = e.CMena->currentText().toStdString();
        return false;
    });
    EXPECT_EQ(kolo, "Horské");
    EXPECT_EQ(mena, "EUR");
    EXPECT_EQ(t.Radku(), 1);

    {
        okno::TUzivatel u(0, QString::fromStdString((t.d / "kniha.txt").string()));
        t.s->BUlozit->trigger();
        ASSERT_EQ(u.Videl.size(), 1u);
        EXPECT_EQ(u.Videl[0].text, "SD");
    }
    const fs::path ulozeny = t.d / "kniha.txt.svs";
    ASSERT_TRUE(fs::exists(ulozeny));
    using namespace std::string_literals;
    EXPECT_EQ(testsupport::readFile(ulozeny),
              "\x00" "5.3.2019\x02\x01" "Horsk\xE9\x02\x02\xD8" "et\xEC" "z\x02\x03\x02\x04" "12.5\x02\x05" "EUR\x01"s);
    EXPECT_EQ(t.s->NazevServisu, ulozeny.string());
    EXPECT_EQ(t.Titulek(), "Servisní záznamy : kniha.txt.svs");
    EXPECT_FALSE(t.s->BUlozit->isEnabled());
    EXPECT_FALSE(t.s->MUlozit->isEnabled());

    // A new book again: no rows, no name, the filters back to item 0.
    t.s->MNovy->trigger();
    EXPECT_EQ(t.Radku(), 0);
    EXPECT_EQ(t.Titulek(), "Servisní záznamy");
    EXPECT_EQ(t.s->CKolo->count(), 1);
    EXPECT_FALSE(t.s->PAgregace->isVisible());
    t.SEditorem(t.s->BPridat, [](TFZaznam&) { return true; });
    ASSERT_EQ(t.Radku(), 1);
    EXPECT_TRUE(t.s->BUlozit->isEnabled());
    t.s->LVZaznamy->Vyber(0);
    {
        okno::TUzivatel u(0);
        t.s->BOdstranit->trigger();
        ASSERT_EQ(u.Videl.size(), 1u);
        EXPECT_EQ(u.Videl[0].text, "Opravdu si přejete záznam ze servisu odstranit?");
    }
    EXPECT_EQ(t.Radku(), 0);
    EXPECT_FALSE(t.s->BUlozit->isEnabled());
    EXPECT_FALSE(t.s->MUlozit->isEnabled());
}

// Opening a file lists it with the totals; a save that fails is reported and keeps the book
// modified with both save commands at hand; the old file stays as it was.
TEST(OknoServisu, OpenedFileAndAFailedSave)
{
    TServisOkno t;
    TServis servis;
    servis.Pridej(Zaznam(1, 2, 2020, "Horské", "Řetěz", 100, "Kč"));
    servis.Pridej(Zaznam(2, 2, 2020, "Silniční", "Brzdy", 20, "EUR"));
    servis.Pridej(Zaznam(3, 2, 2020, "Horské", "Plášť", 30));
    const fs::path soubor = t.d / "a.svs";
    ASSERT_TRUE(servis.UlozDoSouboru(soubor));
    const std::string puvodni = testsupport::readFile(soubor);
    t.Otevri();
    {
        okno::TUzivatel u(0, QString::fromStdString(soubor.string()));
        t.s->BOtevrit->trigger();
    }
    ASSERT_EQ(t.Radku(), 3);
    EXPECT_EQ(t.s->LCena2->text().toStdString(), "30  + 100 Kč + 20 EUR");
    EXPECT_EQ(t.s->LPocet2->text().toStdString(), "3");
    EXPECT_TRUE(t.s->PAgregace->isVisible());
    EXPECT_EQ(t.Titulek(), "Servisní záznamy : a.svs");
    // Every bike and component once, after the item that means no filter.
    ASSERT_EQ(t.s->CKolo->count(), 3);
    EXPECT_EQ(t.s->CKolo->itemText(0).toStdString(), "(kolo nevybráno)");
    EXPECT_EQ(t.s->CKomponenta->itemText(0).toStdString(), "(komponenta nevybrána)");
    EXPECT_EQ(t.s->CKomponenta->count(), 4);

    // The bike filter: the list, the totals and the count follow; refilling keeps the choice.
    t.s->CKolo->setCurrentIndex(1);
    EXPECT_EQ(t.Radku(), 2);
    EXPECT_EQ(t.s->LCena2->text().toStdString(), "30  + 100 Kč");
    EXPECT_EQ(t.s->LPocet2->text().toStdString(), "2");
    t.s->NaplnFiltry();
    EXPECT_EQ(t.s->CKolo->currentText().toStdString(), "Horské");
    // A date range without records hides the totals panel.
    t.s->DTDo->setDate(QDate(2019, 1, 1));
    EXPECT_EQ(t.Radku(), 0);
    EXPECT_EQ(t.s->LCena2->text().toStdString(), "0");
    EXPECT_FALSE(t.s->PAgregace->isVisible());
    t.s->DTDo->setDate(QDate::currentDate());

    // A record edited, then the save fails: a folder stands where the file's temporary would go.
    t.s->LVZaznamy->Vyber(0);
    t.SEditorem(t.s->BUpravit, [](TFZaznam& e) {
        e.ECena->setText(QStringLiteral("150"));
        return true;
    });
    EXPECT_TRUE(t.s->BUlozit->isEnabled());
    EXPECT_TRUE(t.s->MUlozit->isEnabled());
    fs::remove(soubor);
    fs::create_directory(soubor);
    {
        okno::TUzivatel u(0);
        t.s->MUlozit->trigger();
        ASSERT_EQ(u.Videl.size(), 1u);
        EXPECT_TRUE(u.Videl[0].zprava);
        EXPECT_EQ(u.Videl[0].ikona, TFZprava::IkonaChyba);
        EXPECT_NE(u.Videl[0].text.find("Servis se nepodařilo uložit"), std::string::npos) << u.Videl[0].text;
    }
    EXPECT_TRUE(t.s->BUlozit->isEnabled());
    EXPECT_TRUE(t.s->MUlozit->isEnabled());
    fs::remove(soubor);
    t.s->BUlozit->trigger();
    EXPECT_FALSE(t.s->BUlozit->isEnabled());
    TServis zpet;
    ASSERT_TRUE(zpet.NactiZeSouboru(soubor));
    ASSERT_EQ(zpet.Zaznamy.size(), 3u);
    EXPECT_NE(testsupport::readFile(soubor), puvodni);
}

// The kilometres from a diary of the window's own: each record gets the trips of its bike up to
// its date, the distance column appears, and with a bike chosen the second total is its distance
// in the date range.
TEST(OknoServisu, KilometresFromADiary)
{
    TServisOkno t;
    TDenik denik(VratDocasnouSlozku() / "temp.dnz");
    struct Vylet {
        int den, mesic, rok;
        double km;
        const char* kolo;
    } vylety[] = {{1, 5, 2020, 40, "Horské"}, {10, 5, 2020, 25.4, "Horské"}, {12, 5, 2020, 70, "Silniční"},
                  {1, 6, 2021, 100, "Horské"}};
    for (const Vylet& v : vylety) {
        auto* trip = new TVylet;
        trip->Datum = *platform::encodeDate(v.rok, v.mesic, v.den);
        trip->Vzdalenost = v.km;
        trip->Kolo = C(v.kolo);
        denik.Pridej(trip);
    }
    ASSERT_TRUE(denik.UlozDoSouboru(t.d / "d.dnk"));
    t.s->Zaznamy->Pridej(Zaznam(10, 5, 2020, "Horské", "Řetěz", 100)); // on the day of a trip: counts
    t.s->Zaznamy->Pridej(Zaznam(30, 4, 2020, "Horské", "Brzdy", 10));  // before every trip
    t.s->Zaznamy->Pridej(Zaznam(1, 1, 2022, "Silniční", "Plášť", 10));
    t.s->Zaznamy->Pridej(Zaznam(1, 1, 2022, "horské", "Plášť", 10));   // another bike's name
    t.Otevri();
    t.s->DTDoChange();
    ASSERT_EQ(t.Radku(), 4);
    {
        okno::TUzivatel u(0, QString::fromStdString((t.d / "d.dnk").string()));
        t.s->MNacistKm->trigger();
    }
    ASSERT_NE(t.s->DenikKm, nullptr);
    EXPECT_NE(t.s->DenikKm->PracovniArchiv().filename(), "temp.dnz");
    EXPECT_FALSE(Skryty(*t.s, 5));
    std::map<std::string, std::string> km;
    for (int i = 0; i < t.Radku(); ++i)
        km[t.Text(i, 0) + " " + t.Text(i, 1)] = t.Text(i, 5);
    EXPECT_EQ(km["10.5.2020 Horské"], "65 km");
    EXPECT_EQ(km["30.4.2020 Horské"], "");
    EXPECT_EQ(km["1.1.2022 Silniční"], "70 km");
    EXPECT_EQ(km["1.1.2022 horské"], "");
    EXPECT_EQ(t.s->LPocet1->text().toStdString(), "Vzdálenost");
    EXPECT_EQ(t.s->LPocet2->text().toStdString(), "235 km");
    for (int i = 0; i < t.s->CKolo->count(); ++i)
        if (t.s->CKolo->itemText(i) == QString::fromUtf8("Horské"))
            t.s->CKolo->setCurrentIndex(i);
    t.s->DTDo->setDate(QDate(2020, 12, 31));
    EXPECT_EQ(t.s->LPocet2->text().toStdString(), "65 km") << "the trips of that bike in the range, not the rows";

    // Closing frees the diary; the next opening hides the column until distances are read.
    t.s->Zavri();
    EXPECT_EQ(t.s->DenikKm, nullptr);
    t.s->Otevri();
    EXPECT_TRUE(Skryty(*t.s, 5));
    t.s->DTDoChange();
    EXPECT_EQ(t.s->LPocet1->text().toStdString(), "Počet záznamů");
    // A file of another kind gives no distances.
    testsupport::writeFile(t.d / "d.txt", "x");
    {
        okno::TUzivatel u(0, QString::fromStdString((t.d / "d.txt").string()));
        t.s->MNacistKm->trigger();
    }
    EXPECT_EQ(t.s->DenikKm, nullptr);
    EXPECT_TRUE(Skryty(*t.s, 5));
}

// The CSV table of the listed rows in the shown columns, and the web page, valid HTML in
// windows-1250 whose texts are escaped and otherwise kept byte for byte.
TEST(OknoServisu, TableAndWebPageExports)
{
    TServisOkno t;
    t.s->Zaznamy->Pridej(Zaznam(5, 3, 2019, "Horské", "Řetěz", 12.5, "EUR", "výměna"));
    t.s->Zaznamy->Pridej(Zaznam(6, 3, 2019, "Kolo <A&B>", "\"Brzdy\" 'V'", 100, "Kč", "</td></table><script>x</script>"));
    t.Otevri();
    t.s->DTDoChange();
    {
        okno::TUzivatel u(0, QString::fromStdString((t.d / "tabulka").string()));
        t.s->Exportdotabulky1->trigger();
        ASSERT_EQ(u.Videl.size(), 2u);
        EXPECT_EQ(u.Videl[1].text, "Export servisu proběhl úspěšně.");
        EXPECT_EQ(u.Videl[1].ikona, TFZprava::IkonaInfo);
    }
    const std::string csv = testsupport::readFile(t.d / "tabulka.csv");
    EXPECT_EQ(csv.substr(0, csv.find("\r\n") + 2), "DATUM;KOLO;KOMPONENTA;CENA;POPIS;\r\n");
    EXPECT_EQ(std::count(csv.begin(), csv.end(), '\n'), 3);
    EXPECT_NE(csv.find(C("5.3.2019;Horské;Řetěz;12.5 EUR;výměna;\r\n")), std::string::npos) << csv;

    {
        okno::TUzivatel u(0, QString::fromStdString((t.d / "stranka").string()));
        t.s->Webovstrnka1->trigger();
    }
    const std::string html = testsupport::readFile(t.d / "stranka.htm");
    EXPECT_NE(html.find("charset=windows-1250"), std::string::npos);
    EXPECT_NE(html.find("<title>" + C("Servisní záznamy") + "</title>"), std::string::npos);
    EXPECT_NE(html.find(C("výměna")), std::string::npos);
    EXPECT_NE(html.find(C("Řetěz")), std::string::npos);
    EXPECT_NE(html.find("Kolo &lt;A&amp;B&gt;"), std::string::npos);
    EXPECT_NE(html.find("&quot;Brzdy&quot; &#39;V&#39;"), std::string::npos);
    EXPECT_EQ(html.find("<script>"), std::string::npos);
    EXPECT_EQ(html.find("Vzd"), std::string::npos) << "the hidden distance column stays out";
    // A name with ".html" keeps it.
    {
        okno::TUzivatel u(0, QString::fromStdString((t.d / "b.HTML").string()));
        t.s->Webovstrnka1->trigger();
    }
    EXPECT_TRUE(fs::exists(t.d / "b.HTML"));
    const QString xmllint = QStandardPaths::findExecutable(QStringLiteral("xmllint"));
    if (xmllint.isEmpty())
        GTEST_SKIP() << "xmllint is not installed";
    QProcess p;
    p.start(xmllint, {"--html", "--noout", "--nonet", QString::fromStdString((t.d / "stranka.htm").string())});
    ASSERT_TRUE(p.waitForFinished(60000));
    EXPECT_EQ(p.exitCode(), 0);
    EXPECT_EQ(p.readAllStandardError().toStdString(), "");
}

// Sorting by a column header and back; the list's keys; the commands follow the selection; the
// close box with unsaved changes asks, and Cancel keeps the window open.
TEST(OknoServisu, SortingKeysSelectionAndClosing)
{
    TServisOkno t;
    t.s->Zaznamy->Pridej(Zaznam(5, 3, 2019, "B", "x", 30));
    t.s->Zaznamy->Pridej(Zaznam(1, 1, 2021, "A", "y", 5));
    t.s->Zaznamy->Pridej(Zaznam(7, 7, 2020, "C", "z", 250));
    t.Otevri();
    t.s->DTDoChange();
    auto poradi = [&] {
        std::string s;
        for (int i = 0; i < t.Radku(); ++i)
            s += t.Text(i, 1);
        return s;
    };
    EXPECT_EQ(poradi(), "BCA") << "by date";
    t.s->LVZaznamyColumnClick(0);
    EXPECT_EQ(poradi(), "ACB") << "the same column again reverses";
    t.s->LVZaznamy->header()->sectionClicked(3);
    EXPECT_EQ(poradi(), "ABC") << "prices as numbers: 5 < 30 < 250";
    t.s->LVZaznamy->header()->sectionClicked(1);
    EXPECT_EQ(poradi(), "ABC");
    EXPECT_EQ(t.s->RaditSloupec, 1);
    EXPECT_TRUE(t.s->RaditVzestupne);

    t.s->LVZaznamy->clearSelection();
    QApplication::processEvents();
    for (QAction* a : {t.s->BUpravit, t.s->MUpravit, t.s->BOdstranit, t.s->MOdstranit})
        EXPECT_FALSE(a->isEnabled());
    // No pop-up menu until a row is selected.
    const QPoint bod = t.s->LVZaznamy->visualRect(t.s->LVZaznamy->Model()->index(0, 0)).center();
    emit t.s->LVZaznamy->customContextMenuRequested(bod);
    EXPECT_FALSE(t.s->PopUpZaznam->isVisible());
    t.s->LVZaznamy->Vyber(1);
    for (QAction* a : {t.s->BUpravit, t.s->MUpravit, t.s->BOdstranit, t.s->MOdstranit})
        EXPECT_TRUE(a->isEnabled());
    emit t.s->LVZaznamy->customContextMenuRequested(bod);
    EXPECT_TRUE(t.s->PopUpZaznam->isVisible());
    t.s->PopUpZaznam->hide();

    // Delete asks and removes; Insert adds through the editor.
    {
        okno::TUzivatel u(1); // No
        QTest::keyClick(t.s->LVZaznamy, Qt::Key_Delete);
        EXPECT_EQ(u.Videl.size(), 1u);
    }
    EXPECT_EQ(t.Radku(), 3);
    {
        okno::TUzivatel u(0);
        QTest::keyClick(t.s->LVZaznamy, Qt::Key_Delete);
    }
    EXPECT_EQ(t.Radku(), 2);
    EXPECT_EQ(poradi(), "AC");
    okno::Potom(FZaznam, [] {
        FZaznam->CKolo->setEditText(QStringLiteral("D"));
        FZaznam->BOK->click();
    });
    QTest::keyClick(t.s->LVZaznamy, Qt::Key_Insert);
    QApplication::processEvents();
    EXPECT_EQ(poradi(), "ACD");

    // Unsaved changes: the close box asks; Cancel keeps the window, No lets it close.
    ASSERT_TRUE(t.s->BUlozit->isEnabled());
    {
        okno::TUzivatel u(2);
        t.s->close();
        QApplication::processEvents();
        ASSERT_EQ(u.Videl.size(), 1u);
        EXPECT_EQ(u.Videl[0].text, "Servis byl upraven, mají se změny uložit?");
    }
    EXPECT_TRUE(t.s->isVisible());
    {
        okno::TUzivatel u(1);
        t.s->close();
        QApplication::processEvents();
    }
    EXPECT_FALSE(t.s->isVisible());
}

// The window's keys: loaded at start (a name found in the diary folder gets its folder, one found
// nowhere becomes empty) and written at the end.
TEST(OknoServisu, SettingsKeys)
{
    TServisOkno t;
    testsupport::writeFile(VratSlozkuDeniku() / "moje.svs", "");
    platform::TRegistr reg;
    reg.WriteString("FServis", "NazevServisu", "moje.svs");
    reg.WriteString("FServis", "VychoziKolo", C("Horské"));
    reg.WriteString("FServis", "VychoziMena", "EUR");
    reg.WriteInteger("FServis", "ZaznamyRaditSloupec", 3);
    reg.WriteBool("FServis", "ZaznamyRaditVzestupne", false);
    reg.WriteString("FServis", "AdresarOtevreni", t.d.path().string());
    NactiNastaveniOken(reg);
    EXPECT_EQ(t.s->NazevServisu, (VratSlozkuDeniku() / "moje.svs").string());
    EXPECT_EQ(t.s->VychoziKolo, C("Horské"));
    EXPECT_EQ(t.s->VychoziMena, "EUR");
    EXPECT_EQ(t.s->RaditSloupec, 3);
    EXPECT_FALSE(t.s->RaditVzestupne);
    EXPECT_EQ(t.s->AdresarOtevreni, t.d.path().string());
    reg.WriteString("FServis", "NazevServisu", "nikde.svs");
    NactiNastaveniOken(reg);
    EXPECT_EQ(t.s->NazevServisu, "");

    t.s->NazevServisu = (t.d / "b.svs").string();
    t.s->VychoziMena = C("Kč");
    t.s->RaditSloupec = 2;
    UlozNastaveniOken(reg);
    EXPECT_EQ(reg.ReadCesta("FServis", "NazevServisu", ""), (t.d / "b.svs").string());
    EXPECT_EQ(reg.ReadString("FServis", "VychoziMena", ""), C("Kč"));
    EXPECT_EQ(reg.ReadInteger("FServis", "ZaznamyRaditSloupec", 0), 2);
}
