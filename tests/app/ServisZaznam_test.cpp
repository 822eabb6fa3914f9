// The service record editor as a user meets it: its three lists with their files, the match that
// ignores case, the price keys and the price read back, the distance cleared by a new date or
// bike, Enter in the description, and Storno.
#include "app/ServisZaznam.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

#include "diary/Denik.h"
#include "diary/Servis.h"
#include "model/Slozky.h"
#include "platform/DatumCas.h"
#include "platform/Kodovani.h"
#include "tests/app/DataUzivatele.h"
#include "tests/app/Unit1Okno.h"

namespace fs = std::filesystem;

namespace {

std::string C(const char* utf8) { return platform::utf8ToCp1250(utf8); }

// Types the text key by key, letters outside ASCII too (QTest's own typing takes ASCII only).
void Napis(QWidget* w, const QString& text)
{
    for (const QChar c : text) {
        QKeyEvent dolu(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
        QKeyEvent nahoru(QEvent::KeyRelease, 0, Qt::NoModifier, QString(c));
        QApplication::sendEvent(w, &dolu);
        QApplication::sendEvent(w, &nahoru);
    }
}

struct TEditor : okno::TOkno {
    okno::TDataUzivatele data;
    std::unique_ptr<TFZaznam> e = std::make_unique<TFZaznam>(w.get());
    TZaznam z;

    TEditor()
    {
        z.Datum = *platform::encodeDate(2019, 3, 5);
        z.Kolo = C("Horské");
        z.Komponenta = C("Řetěz");
        z.Cena = 3.14159;
        z.Mena = "EUR";
        z.Popis = C("výměna");
        z.Vzdalenost = 812;
    }
    // Shows the dialog on the record; `akce` runs in it once it is the modal window.
    bool Zobraz(std::function<void(TFZaznam&)> akce)
    {
        okno::Potom(e.get(), [this, akce] { akce(*e); });
        return e->Zobraz(z);
    }
    std::vector<std::string> Soubor(const char* jmeno) const { return NactiSeznamSouboru(VratSlozkuDeniku() / jmeno); }
};

} // namespace

// Each of the three lists: typing an entry in another case selects it with its own letters and
// leaves only "Odstranit"; a new text leaves only "Přidat"; adding and removing rewrite the list's
// file at once, also when the dialog is then cancelled; an empty text disables both.
TEST(EditorServisu, ListsWithTheirFiles)
{
    TEditor t;
    struct Seznam {
        QComboBox* c;
        QPushButton* pridat;
        QPushButton* odstranit;
        const char* soubor;
        const char* zapsany;
        const char* napsany;
        const char* novy;
    } seznamy[] = {{t.e->CKolo, t.e->BPridatKolo, t.e->BOdstranitKolo, "kola.txt", "Horské", "horské", "Silniční"},
                   {t.e->CKomponenta, t.e->BPridatKomp, t.e->BOdstranitKomp, "komponenty.txt", "Řetěz", "ŘETĚZ", "Kazeta"},
                   {t.e->CMena, t.e->BPridatMenu, t.e->BOdstranitMenu, "meny.txt", "Kč", "kč", "EUR"}};
    for (const Seznam& s : seznamy)
        ASSERT_TRUE(UlozSeznamSouboru(VratSlozkuDeniku() / s.soubor, {C("Jiné"), C(s.zapsany)}));
    const bool ok = t.Zobraz([&](TFZaznam& e) {
        for (const Seznam& s : seznamy) {
            SCOPED_TRACE(s.soubor);
            ASSERT_EQ(s.c->count(), 2) << "the file's lines replace the list";
            s.c->lineEdit()->clear();
            EXPECT_FALSE(s.pridat->isEnabled());
            EXPECT_FALSE(s.odstranit->isEnabled());
            Napis(s.c->lineEdit(), QString::fromUtf8(s.napsany));
            EXPECT_EQ(s.c->currentText().toStdString(), s.zapsany);
            EXPECT_EQ(s.c->currentIndex(), 1);
            EXPECT_TRUE(s.odstranit->isEnabled());
            EXPECT_FALSE(s.pridat->isEnabled());
            s.c->lineEdit()->clear();
            Napis(s.c->lineEdit(), QString::fromUtf8(s.novy));
            EXPECT_TRUE(s.pridat->isEnabled());
            EXPECT_FALSE(s.odstranit->isEnabled());
            s.pridat->click();
            EXPECT_EQ(t.Soubor(s.soubor), (std::vector<std::string>{C("Jiné"), C(s.zapsany), C(s.novy)}));
            EXPECT_FALSE(s.pridat->isEnabled());
            EXPECT_TRUE(s.odstranit->isEnabled());
            // Removing the entry "Jiné" again: the file follows, the text typed stays.
            s.c->lineEdit()->clear();
            Napis(s.c->lineEdit(), QString::fromUtf8("jiné"));
            s.odstranit->click();
            EXPECT_EQ(t.Soubor(s.soubor), (std::vector<std::string>{C(s.zapsany), C(s.novy)}));
            EXPECT_EQ(s.c->count(), 2);
            EXPECT_EQ(s.c->currentText().toStdString(), "Jiné");
            EXPECT_TRUE(s.pridat->isEnabled());
            EXPECT_FALSE(s.odstranit->isEnabled());
        }
        e.BStorno->click();
    });
    EXPECT_FALSE(ok);
    EXPECT_EQ(t.z.Kolo, C("Horské")) << "Storno leaves the record as it was";
    EXPECT_EQ(t.z.Vzdalenost, 812);
    EXPECT_EQ(t.Soubor("meny.txt"), (std::vector<std::string>{C("Kč"), "EUR"}));
}

// The price: 3.14159 opens as 3.14 and is stored so; ',' types '.', a second '.' and letters are
// refused; an empty field is 0; a lone '.' is refused with a message and the dialog stays open.
TEST(EditorServisu, PriceKeysAndThePriceReadBack)
{
    TEditor t;
    std::string otevrena;
    EXPECT_TRUE(t.Zobraz([&](TFZaznam& e) {
        otevrena = e.ECena->text().toStdString();
        e.BOK->click();
    }));
    EXPECT_EQ(otevrena, "3.14");
    EXPECT_EQ(t.z.Cena, 3.14);
    EXPECT_EQ(t.z.Vzdalenost, 812) << "only the price changed: the distance stays";

    struct Pripad {
        const char* klavesy;
        const char* text;
    } pripady[] = {{"12,5", "12.5"}, {"1.2.3", "1.23"}, {"7a-b,,9", "7.9"}, {"x", ""}, {",5", ".5"}};
    std::vector<std::string> texty;
    EXPECT_TRUE(t.Zobraz([&](TFZaznam& e) {
        for (const Pripad& p : pripady) {
            e.ECena->clear();
            QTest::keyClicks(e.ECena, QString::fromLatin1(p.klavesy));
            texty.push_back(e.ECena->text().toStdString());
        }
        e.ECena->clear();
        e.BOK->click();
    }));
    for (std::size_t i = 0; i < texty.size(); ++i)
        EXPECT_EQ(texty[i], pripady[i].text) << pripady[i].klavesy;
    EXPECT_EQ(t.z.Cena, 0) << "an empty price is 0";

    // A lone '.': refused with a message, the dialog stays; a number then confirms.
    bool otevrenoPoZprave = false;
    std::vector<okno::TDialog> videl;
    EXPECT_TRUE(t.Zobraz([&](TFZaznam& e) {
        okno::TUzivatel u(0); // answers the message box that the refusal shows
        e.ECena->setText(QStringLiteral("."));
        e.BOK->click();
        otevrenoPoZprave = e.isVisible();
        videl = u.Videl;
        e.ECena->setText(QStringLiteral("0.5"));
        e.BOK->click();
    }));
    EXPECT_TRUE(otevrenoPoZprave);
    ASSERT_EQ(videl.size(), 1u);
    EXPECT_TRUE(videl[0].zprava);
    EXPECT_EQ(videl[0].ikona, TFZprava::IkonaChyba);
    EXPECT_EQ(videl[0].text, "Cena musí být číslo, například 1250 nebo 12.5.");
    EXPECT_EQ(t.z.Cena, 0.5);
}

// A new date or a new bike clears the distance, which no longer matches the diary; Enter in the
// description confirms instead of breaking the line; the description holds at most 256
// characters.
TEST(EditorServisu, DateOrBikeChangeClearsTheDistance)
{
    struct Pripad {
        const char* co;
        std::function<void(TFZaznam&)> zmena;
        bool vymaze;
    } pripady[] = {
        {"date", [](TFZaznam& e) { e.DTDatum->setDate(QDate(2019, 3, 6)); }, true},
        {"bike", [](TFZaznam& e) { e.CKolo->setEditText(QStringLiteral("Jiné")); }, true},
        {"bike's case", [](TFZaznam& e) { e.CKolo->setEditText(QString::fromUtf8("horské")); }, true},
        {"component", [](TFZaznam& e) { e.CKomponenta->setEditText(QStringLiteral("Kazeta")); }, false},
        {"currency", [](TFZaznam& e) { e.CMena->setEditText(QString::fromUtf8("Kč")); }, false},
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.co);
        TEditor t;
        EXPECT_TRUE(t.Zobraz([&](TFZaznam& e) {
            p.zmena(e);
            e.BOK->click();
        }));
        EXPECT_EQ(t.z.Vzdalenost, p.vymaze ? 0 : 812);
    }

    TEditor t;
    EXPECT_TRUE(t.Zobraz([&](TFZaznam& e) {
        e.MPoznamka->clear();
        e.MPoznamka->setFocus();
        QTest::keyClicks(e.MPoznamka, QStringLiteral("nov"));
        QTest::keyClick(e.MPoznamka, Qt::Key_Return);
    }));
    EXPECT_EQ(t.z.Popis, "nov");
    EXPECT_TRUE(t.Zobraz([&](TFZaznam& e) {
        e.MPoznamka->setPlainText(QString(300, QLatin1Char('a')));
        e.BOK->click();
    }));
    EXPECT_EQ(t.z.Popis.size(), 256u);
}
