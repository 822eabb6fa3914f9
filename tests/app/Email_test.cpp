// The e-mail dialog through the main window's "Odeslat e-mailem...": the send button and the
// recipients, Escape and Storno, the port presets, the settings check, a cancelled login, and
// sendings driven by the button against a local server (the parts in order, the plain body, the
// receipt header, the page's picture folder option given back) and against no server.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>

#include "app/Email.h"
#include "app/ExportHtml.h"
#include "app/Html.h"
#include "model/Slozky.h"
#include "platform/Registr.h"
#include "tests/app/Unit1Okno.h"
#include "tests/support/SmtpServer.h"

namespace fs = std::filesystem;

namespace {

// A one-colour picture of exactly the size asked for, which is enough for the page export to save
// a JPEG.
QImage Obraz(int w, int h)
{
    QImage i(w, h, QImage::Format_RGB32);
    i.fill(Qt::darkCyan);
    return i;
}

// Sets up what the sending tests share: a main window with an open area and a route in it, drawing
// functions that need no map, and no page left in the temporary folder.
struct TOknoSTrasou {
    okno::TOkno o;
    // A reference into `o`, so `o` has to stay declared before it; members are initialised in the
    // order of their declaration.
    TForm1& w = *o.w;
    TOknoSTrasou()
    {
        o.OtevriOblast(120);
        // The route is built over the area opened one line above, so the two steps cannot be
        // swapped. The window gets the bare pointer through release(). The name "Okruh" comes back
        // later as the preset subject and as the page title.
        w.Trasa = okno::ProjdiOblast(*w.Oblast, 4, 1, "Okruh").release();
        w.ZobrazOtevrenouTrasu();
        QApplication::processEvents();
        // Both functions capture nothing, so they stay valid on the shared FExportHtml after this
        // object is gone.
        FExportHtml->KresliProfil = [](const TTrasa&, int sirka, int vyska) { return Obraz(sirka, vyska); };
        FExportHtml->KresliMapu = [](const TTrasa&, TOblast&, int sirka, int vyska, int) { return Obraz(sirka, vyska); };
        std::error_code e;
        // A page left by an earlier test would spoil the checks that nothing was written. The
        // overload with an error code does not throw if the removal fails.
        fs::remove(VratDocasnouSlozku() / "trasa.html", e);
    }
    // Opens the dialog from the menu, runs `co` in it and closes it with Storno unless `co` has
    // closed it.
    void VDialogu(const std::function<void()>& co)
    {
        // Arranged before the menu action is triggered, because control comes back from the dialog
        // only once it is closed. `co` is copied into the step.
        okno::Potom(FEmail, [co] {
            co();
            // A test may already have closed the dialog by Escape or by a successful sending, and
            // then there is nothing to cancel.
            if (FEmail->isVisible())
                FEmail->BStorno->click();
        });
        w.MOdeslatTrasu->trigger();
        QApplication::processEvents();
    }
};

// Answers the message box with OK and the login dialog with `prihlasit` (OK or Storno), and
// remembers what they showed. Every other dialog is left alone.
class TOdpovedi {
public:
    // With the default the login is cancelled. The object has to exist before the click that opens
    // a dialog, because that click returns only after the dialog has been answered.
    explicit TOdpovedi(bool prihlasit = false) : prihlasit_(prihlasit)
    {
        t_.setInterval(5);
        // The timer also ticks inside the event loop of a modal dialog, so each tick can look at
        // what is on top and answer it. The captured `this` cannot dangle: the timer is a member,
        // and its connection ends with it.
        QObject::connect(&t_, &QTimer::timeout, [this] {
            QWidget* m = QApplication::activeModalWidget();
            if (m == FZprava) {
                // Text, icon and button set are read before the click, while the box still shows
                // them. The leading true marks a message box, false a login.
                Zpravy.push_back({true, FZprava->LText->text().toStdString(), FZprava->Ikona, FZprava->SadaTlacitek});
                FZprava->B1Click();
            } else if (m == FLogin) {
                Zpravy.push_back({false, "FLogin"});
                (prihlasit_ ? FLogin->BOK : FLogin->BSorno)->click();
            }
        });
        t_.start();
    }
    // In the order in which the dialogs appeared. Tests copy it out, because the object lives only
    // inside the step run in the dialog.
    std::vector<okno::TDialog> Zpravy;

private:
    bool prihlasit_;
    QTimer t_;
};

// The literal is broken after \x99 because a hex escape swallows every hex digit that follows, and
// "eba" consists of nothing else. The bytes are UTF-8, as toStdString() gives them.
const std::string NastavteSMTP =
    "Je t\xC5\x99" "eba nastavit server odchoz\xC3\xAD po\xC5\xA1ty (SMTP). Jak\xC3\xBD SMTP server pou\xC5\xBE\xC3\xADt, "
    "V\xC3\xA1m sd\xC4\x9Bl\xC3\xAD spr\xC3\xA1vce s\xC3\xADt\xC4\x9B, poskytovatel internetov\xC3\xA9ho p\xC5\x99ipojen\xC3\xAD "
    "nebo poskytovatel e-mailu.";
// The end of the error message for one line; the address is appended to it.
const std::string Neodeslany = " : E-mail se nepoda\xC5\x99ilo odeslat na adresu ";

// The settings of a sending to the local server at `port`.
void Nastav(int port)
{
    FEmail->EServer->setText(QStringLiteral("127.0.0.1"));
    // This click presets port 25, so the port has to be written after it, not before.
    FEmail->RBBez->click();
    FEmail->EPort->setText(QString::number(port));
    FEmail->EJmeno->setText(QString::fromUtf8("Jan Nov\xC3\xA1k"));
    FEmail->EEmail->setText(QStringLiteral("jan@example.org"));
    // Without authorisation no login dialog gets in the way; a test that wants one ticks the box
    // after calling this.
    FEmail->CBAutorizace->setChecked(false);
}

} // namespace

TEST(EmailOkno, TheSendButtonFollowsTheRecipientsAndEscapeOrStornoCloseWithoutSending)
{
    TOknoSTrasou t;
    ASSERT_TRUE(t.w.MOdeslatTrasu->isEnabled());
    // Old texts are put in first, so that the checks in the dialog show that opening it replaces
    // them.
    FEmail->MKomuHrom->setPlainText(QStringLiteral("stary@x"));
    FEmail->EPredmet->setText(QStringLiteral("stary"));
    // Expectations inside the step count for nothing if the step never runs, so the flag is
    // checked afterwards.
    bool videl = false;
    t.VDialogu([&] {
        videl = true;
        EXPECT_EQ(FEmail->windowTitle(), QString::fromUtf8("Odesl\xC3\xA1n\xC3\xAD e-mailu"));
        EXPECT_EQ(FEmail->PC->currentWidget(), FEmail->TSOdeslani);
        EXPECT_EQ(FEmail->MKomuHrom->toPlainText(), QString()) << "emptied at each opening";
        EXPECT_EQ(FEmail->EPredmet->text(), QStringLiteral("Okruh"));
        EXPECT_EQ(FEmail->focusWidget(), FEmail->MKomuHrom);
        EXPECT_EQ(FEmail->BOdeslat->text(), QStringLiteral("&Odeslat"));
        EXPECT_FALSE(FEmail->BOdeslat->isEnabled());
        // One letter is enough: the button asks whether there is any text, not whether it is a
        // valid address.
        QTest::keyClicks(FEmail->MKomuHrom, QStringLiteral("a"));
        EXPECT_TRUE(FEmail->BOdeslat->isEnabled());
        QTest::keyClick(FEmail->MKomuHrom, Qt::Key_Backspace);
        EXPECT_FALSE(FEmail->BOdeslat->isEnabled());
        QTest::keyClick(FEmail->MKomuHrom, Qt::Key_Return);
        EXPECT_TRUE(FEmail->BOdeslat->isEnabled()) << "an empty line is text too";
        FEmail->MKomuHrom->clear();
        EXPECT_FALSE(FEmail->BOdeslat->isEnabled());

        // The encryption choices preset the port; a port typed afterwards stays.
        const struct {
            QRadioButton* rb;
            const char* port;
        } predvolby[] = {{FEmail->RBTls, "587"}, {FEmail->RBSsl, "465"}, {FEmail->RBBez, "25"}};
        // The second and third choice each expect a port different from the one before, 587 to 465
        // to 25, so a click that left the field alone would show.
        for (const auto& p : predvolby) {
            p.rb->click();
            EXPECT_EQ(FEmail->EPort->text(), QString::fromLatin1(p.port));
        }
        FEmail->EPort->setText(QStringLiteral("2525"));
        EXPECT_EQ(FEmail->EPort->text(), QStringLiteral("2525"));

        // Escape released in the recipients field closes the dialog.
        QTest::keyClicks(FEmail->MKomuHrom, QStringLiteral("a@x"));
        // Only the release is sent, without a press, to show that the release by itself closes the
        // dialog. sendEvent delivers at once and does not take over the event, so it can live on
        // the stack.
        QKeyEvent uvolneni(QEvent::KeyRelease, Qt::Key_Escape, Qt::NoModifier);
        QApplication::sendEvent(FEmail->MKomuHrom, &uvolneni);
        EXPECT_FALSE(FEmail->isVisible());
    });
    EXPECT_TRUE(videl);
    EXPECT_FALSE(FEmail->isVisible());

    // The same with Storno, again with a recipient filled in, so the send button was available and
    // was simply not used.
    t.VDialogu([] {
        QTest::keyClicks(FEmail->MKomuHrom, QStringLiteral("a@x"));
        FEmail->BStorno->click();
        EXPECT_FALSE(FEmail->isVisible());
    });
    EXPECT_FALSE(fs::exists(VratDocasnouSlozku() / "trasa.html")) << "nothing was prepared for sending";
}

TEST(EmailOkno, AnEmptyServerOrPortShowsTheSettingsPageWithTheFocusOnTheEmptyField)
{
    TOknoSTrasou t;
    // The field expected to get the focus is kept as a pointer to member and applied to FEmail in
    // the loop. The last row settles the order: with both fields empty the focus goes to the port.
    const struct {
        const char* server;
        const char* port;
        QLineEdit* TFEmail::*pole;
    } pripady[] = {
        {"", "25", &TFEmail::EServer},
        {"smtp.example.org", "", &TFEmail::EPort},
        {"", "", &TFEmail::EPort},
    };
    // Each case opens the dialog anew, and opening empties the recipients, so they are typed again
    // every time.
    for (const auto& p : pripady) {
        SCOPED_TRACE(std::string(p.server) + " : " + p.port);
        std::vector<okno::TDialog> zpravy;
        t.VDialogu([&] {
            FEmail->EServer->setText(QString::fromLatin1(p.server));
            FEmail->EPort->setText(QString::fromLatin1(p.port));
            // Without a recipient the send button is disabled and the click below would do
            // nothing.
            QTest::keyClicks(FEmail->MKomuHrom, QStringLiteral("a@x"));
            TOdpovedi odpovedi;
            FEmail->BOdeslat->click();
            zpravy = odpovedi.Zpravy;
            EXPECT_TRUE(FEmail->isVisible());
            EXPECT_EQ(FEmail->PC->currentWidget(), FEmail->TSNastaveni);
            // The member access in p.pole binds tighter than ->*, so no brackets are needed.
            EXPECT_EQ(FEmail->focusWidget(), FEmail->*p.pole);
        });
        // A fatal check, because the lines below index the first message.
        ASSERT_EQ(zpravy.size(), 1u);
        EXPECT_EQ(zpravy[0].text, NastavteSMTP);
        EXPECT_EQ(zpravy[0].ikona, TFZprava::IkonaInfo);
        EXPECT_EQ(zpravy[0].sada, TFZprava::SadaOk);
    }
    EXPECT_FALSE(fs::exists(VratDocasnouSlozku() / "trasa.html"));
}

TEST(EmailOkno, ACancelledLoginSendsNothingAndSaysNothing)
{
    TOknoSTrasou t;
    std::vector<okno::TDialog> zpravy;
    t.VDialogu([&] {
        Nastav(1);
        // The click replaces port 1 with 587. Server and port are thus both filled in, the
        // settings check passes, and the login is the next thing asked for.
        FEmail->RBTls->click();
        FEmail->CBAutorizace->setChecked(true);
        FLogin->ELogin->setText(QStringLiteral("jan"));
        QTest::keyClicks(FEmail->MKomuHrom, QStringLiteral("a@x"));
        TOdpovedi storno(false);
        FEmail->BOdeslat->click();
        zpravy = storno.Zpravy;
        EXPECT_TRUE(FEmail->isVisible());
        EXPECT_EQ(FEmail->MKomuHrom->toPlainText(), QStringLiteral("a@x"));
    });
    // A connection attempt that failed would have added a message box of its own after the login.
    ASSERT_EQ(zpravy.size(), 1u) << "the login and no message";
    EXPECT_EQ(zpravy[0].text, "FLogin");
    EXPECT_FALSE(fs::exists(VratDocasnouSlozku() / "trasa.html")) << "the page is not even written";
    EXPECT_EQ(FLogin->ELogin->text(), QStringLiteral("jan")) << "the login is offered again";
}

TEST(EmailOkno, TheSendButtonSendsEachLineWithThePartsInOrderAndGivesThePicturesFolderOptionBack)
{
    if (!smtpserver::MaServer())
        GTEST_SKIP() << "python3-aiosmtpd or openssl is not installed";
    TOknoSTrasou t;
    testsupport::ScratchDir cert;
    // A fatal failure inside the helper only leaves the helper; this wrapper makes it end the test
    // as well.
    ASSERT_NO_FATAL_FAILURE(smtpserver::Certifikaty(cert.path()));
    smtpserver::TServer s("plain", cert.path());
    ASSERT_GT(s.Port, 0);
    // The page settings ask for the profile, the map as JPEG and the GPX file only.
    FHtml->RBJpeg->setChecked(true);
    // These ticks, with the JPEG choice above, decide which attachments the messages are expected
    // to carry: profile, map and GPX.
    for (QCheckBox* c : {FExportHtml->CBProfil, FExportHtml->CBMapa, FExportHtml->CBGpx})
        c->setChecked(true);
    for (QCheckBox* c : {FExportHtml->CBT, FExportHtml->CBKml, FExportHtml->CBPlt})
        c->setChecked(false);

    // Plain text, a read receipt, three lines; the picture folder option was "defined name".
    FHtml->RBDefinovanyNazev->setChecked(true);
    std::vector<okno::TDialog> zpravy;
    t.VDialogu([&] {
        Nastav(s.Port);
        FEmail->RBProstyText->setChecked(true);
        FEmail->CBPotvrzeni->setChecked(true);
        FEmail->EPredmet->setText(QString::fromUtf8("V\xC3\xBDlet"));
        QTest::keyClicks(FEmail->MKomuHrom, QStringLiteral("a@x"));
        FEmail->MKomuHrom->appendPlainText(QStringLiteral("b@x"));
        // Two addresses on one line make one message with two recipients, so the four addresses
        // give three messages.
        FEmail->MKomuHrom->appendPlainText(QStringLiteral("c@x, d@x"));
        TOdpovedi odpovedi;
        FEmail->BOdeslat->click();
        zpravy = odpovedi.Zpravy;
        EXPECT_FALSE(FEmail->isVisible()) << "closed when every line went";
    });
    // A line that failed would leave its message here, and its text is printed to tell why.
    EXPECT_EQ(zpravy.size(), 0u) << (zpravy.empty() ? "" : zpravy[0].text);
    // Both buttons are checked, because the sending must leave the picture folder option as it was
    // chosen before it.
    EXPECT_FALSE(FHtml->RBStejnyNazev->isChecked());
    EXPECT_TRUE(FHtml->RBDefinovanyNazev->isChecked());
    ASSERT_EQ(s.Zprav(), 3);
    // The envelope has the sender on its first line and then one recipient per line.
    EXPECT_EQ(s.Obalka(1), "jan@example.org\na@x\n");
    EXPECT_EQ(s.Obalka(2), "jan@example.org\nb@x\n");
    EXPECT_EQ(s.Obalka(3), "jan@example.org\nc@x\nd@x\n");
    // Checked first, because two empty identifiers would also be equal and the comparisons below
    // would prove nothing.
    EXPECT_NE(s.Spojeni(1), "");
    EXPECT_EQ(s.Spojeni(2), s.Spojeni(1)) << "one connection serves every line";
    EXPECT_EQ(s.Spojeni(3), s.Spojeni(1));
    for (int i = 1; i <= 3; ++i) {
        SCOPED_TRACE(i);
        // The subject comes first, then each part as its type, Content-ID and file name, with a
        // dash where it has none. The body has to lead and the attachments keep this order in all
        // three messages.
        EXPECT_EQ(smtpserver::CastiZpravy(s.Zprava(i)),
                  (std::vector<std::string>{"Subject: V\xC3\xBDlet", "text/plain - -",
                                            "image/jpeg <trasa-profil.jpg> trasa-profil.jpg",
                                            "image/jpeg <trasa-mapa.jpg> trasa-mapa.jpg",
                                            "application/xml <trasa.gpx> trasa.gpx"}));
    }
    EXPECT_EQ(smtpserver::TextZpravy(s.Zprava(1)),
              (std::vector<std::string>{"Dobr\xC3\xBD den,",
                                        "v p\xC5\x99\xC3\xADloze tohoto e-mailu najdete trasu vygenerovanou "
                                        "po\xC4\x8D\xC3\xADta\xC4\x8Dov\xC3\xBDm programem Sordana, kterou V\xC3\xA1m "
                                        "pos\xC3\xADl\xC3\xA1 Jan Nov\xC3\xA1k.",
                                        "", "S pozdravem", "  Sordana", "  www.sordana.cz"}));
    // The raw bytes are searched here, since the parsed form would hide the header encoding. The
    // line breaks on both sides make sure a whole header line matches. In the Q encoding the
    // letter with bytes C3 BD becomes =C3=BD and a space becomes an underscore.
    const std::string prvni = testsupport::readFile(s.Zprava(1));
    EXPECT_NE(prvni.find("\r\nSubject: =?UTF-8?Q?V=C3=BDlet?=\r\n"), std::string::npos);
    EXPECT_NE(prvni.find("\r\nDisposition-Notification-To: =?UTF-8?Q?Jan_Nov=C3=A1k?= <jan@example.org>\r\n"),
              std::string::npos);

    // Formatted text without a receipt, the option "named like the page" on: the page is the
    // body, in UTF-8, naming its pictures by Content-ID; the option stays on.
    FHtml->RBStejnyNazev->setChecked(true);
    // The subject is not set this time, so the message carries the name of the route.
    t.VDialogu([&] {
        Nastav(s.Port);
        FEmail->RBFormatovanyText->setChecked(true);
        FEmail->CBPotvrzeni->setChecked(false);
        QTest::keyClicks(FEmail->MKomuHrom, QStringLiteral("e@x"));
        TOdpovedi odpovedi;
        FEmail->BOdeslat->click();
        zpravy = odpovedi.Zpravy;
    });
    EXPECT_EQ(zpravy.size(), 0u);
    EXPECT_TRUE(FHtml->RBStejnyNazev->isChecked());
    EXPECT_FALSE(FHtml->RBDefinovanyNazev->isChecked());
    // The server keeps counting across sendings: three messages before and one now, so the new one
    // is number 4.
    ASSERT_EQ(s.Zprav(), 4);
    const std::vector<std::string> casti = smtpserver::CastiZpravy(s.Zprava(4));
    // The subject, the body and three attachments. Fatal, because the elements are indexed below.
    ASSERT_EQ(casti.size(), 5u);
    EXPECT_EQ(casti[0], "Subject: Okruh");
    EXPECT_EQ(casti[1], "text/html - -");
    const std::string ctvrta = testsupport::readFile(s.Zprava(4));
    EXPECT_EQ(ctvrta.find("Disposition-Notification-To"), std::string::npos);
    // The lines are joined again so that each search runs over the whole page.
    std::string html;
    for (const std::string& r : smtpserver::TextZpravy(s.Zprava(4)))
        html += r + "\n";
    EXPECT_NE(html.find("cid:trasa-mapa.jpg"), std::string::npos);
    EXPECT_NE(html.find("cid:trasa-profil.jpg"), std::string::npos);
    EXPECT_NE(html.find("charset=utf-8"), std::string::npos);
    // The page sent as a body must not also name the other character set.
    EXPECT_EQ(html.find("windows-1250"), std::string::npos);
}

TEST(EmailOkno, AServerThatIsNotThereGivesAMessagePerLineAndTheDialogStaysOpen)
{
    TOknoSTrasou t;
    std::vector<okno::TDialog> zpravy;
    FHtml->RBDefinovanyNazev->setChecked(true);
    t.VDialogu([&] {
        Nastav(1); // nothing listens on port 1 of the loopback
        FEmail->RBProstyText->setChecked(true);
        // Three lines in one go; each is tried and reported separately, so one failure does not
        // stop the rest.
        FEmail->MKomuHrom->setPlainText(QStringLiteral("a@x\nb@x\nc@x"));
        TOdpovedi odpovedi;
        FEmail->BOdeslat->click();
        zpravy = odpovedi.Zpravy;
        EXPECT_TRUE(FEmail->isVisible());
        // The recipients stay as they were, so the user can correct the settings and send again.
        EXPECT_EQ(FEmail->MKomuHrom->toPlainText(), QStringLiteral("a@x\nb@x\nc@x"));
    });
    ASSERT_EQ(zpravy.size(), 3u);
    const char* radky[] = {"a@x", "b@x", "c@x"};
    for (std::size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(zpravy[i].text);
        EXPECT_TRUE(zpravy[i].zprava);
        EXPECT_EQ(zpravy[i].ikona, TFZprava::IkonaChyba);
        // Searching backwards from position 0 can match only at the start, so this is a "begins
        // with" test.
        EXPECT_EQ(zpravy[i].text.rfind("Chyba: ", 0), 0u);
        const std::string konec = Neodeslany + radky[i];
        // The 7 is the length of "Chyba: ". The text must be longer than its fixed beginning and
        // end together, so a reason stands between them. It also keeps the subtraction below from
        // going under zero.
        ASSERT_GT(zpravy[i].text.size(), konec.size() + 7);
        EXPECT_EQ(zpravy[i].text.substr(zpravy[i].text.size() - konec.size()), konec);
    }
    EXPECT_TRUE(FHtml->RBDefinovanyNazev->isChecked()) << "given back also when nothing went";
}

TEST(EmailOkno, TheKeysOfTheDialogAndTheLoginWithThePasswordNeverInTheSettings)
{
    // Declared before anything touches the settings, so all reads and writes below go to the
    // temporary ones until the test ends.
    testsupport::DocasneNastaveni nastaveni;
    {
        platform::TRegistr reg;
        reg.WriteString("FEmail", "Server", "smtp.example.org");
        reg.WriteString("FEmail", "Port", "2525");
        reg.WriteInteger("FEmail", "TLS", 1);
        // The stored text has one byte per letter, \xE1, while the field is compared below with
        // the two UTF-8 bytes C3 A1 of the same letter.
        reg.WriteString("FEmail", "Jmeno", "Jan Nov\xE1k");
        reg.WriteString("FEmail", "Email", "jan@example.org");
        reg.WriteBool("FEmail", "Autorizace", true);
        reg.WriteBool("FEmail", "FormatovanyText", false);
        reg.WriteBool("FEmail", "Potvrzeni", true);
        reg.WriteString("FLogin", "Uzivatel", "jan");
        // Written out before the window is created, which reads these values.
        reg.Sync();
    }
    // Read when the main window first shows; the encryption choice does not replace the port.
    auto w = std::make_unique<TForm1>();
    w->show();
    QApplication::processEvents();
    EXPECT_EQ(FEmail->EServer->text(), QStringLiteral("smtp.example.org"));
    // A click on TLS would have put 587 here; 2525 shows that loading selects the button without
    // the preset.
    EXPECT_EQ(FEmail->EPort->text(), QStringLiteral("2525"));
    EXPECT_TRUE(FEmail->RBTls->isChecked());
    EXPECT_EQ(FEmail->EJmeno->text(), QString::fromUtf8("Jan Nov\xC3\xA1k"));
    EXPECT_EQ(FEmail->EEmail->text(), QStringLiteral("jan@example.org"));
    EXPECT_TRUE(FEmail->CBAutorizace->isChecked());
    EXPECT_TRUE(FEmail->RBProstyText->isChecked());
    EXPECT_FALSE(FEmail->RBFormatovanyText->isChecked());
    EXPECT_TRUE(FEmail->CBPotvrzeni->isChecked());
    EXPECT_EQ(FLogin->ELogin->text(), QStringLiteral("jan"));

    // Each encryption number checks its button only; any other checks none and saves as 2.
    const struct {
        int ulozene;
        QRadioButton* TFEmail::*tlacitko;
        int zapsane;
    } sifrovani[] = {{0, &TFEmail::RBBez, 0}, {1, &TFEmail::RBTls, 1}, {2, &TFEmail::RBSsl, 2}, {7, nullptr, 2}};
    for (const auto& s : sifrovani) {
        SCOPED_TRACE(s.ulozene);
        platform::TRegistr reg;
        reg.WriteInteger("FEmail", "TLS", s.ulozene);
        // 99 is none of the presets 25, 587 and 465, so a preset applied during loading could not
        // go unnoticed.
        reg.WriteString("FEmail", "Port", "99");
        FEmail->NactiZRegistru(reg);
        for (QRadioButton* TFEmail::*rb : {&TFEmail::RBBez, &TFEmail::RBTls, &TFEmail::RBSsl})
            EXPECT_EQ((FEmail->*rb)->isChecked(), rb == s.tlacitko);
        EXPECT_EQ(FEmail->EPort->text(), QStringLiteral("99"));
        FEmail->UlozDoRegistru(reg);
        // The default -1 is no valid choice, so a value that was not saved would fail the check.
        EXPECT_EQ(reg.ReadInteger("FEmail", "TLS", -1), s.zapsane);
        EXPECT_EQ(reg.ReadString("FEmail", "Port", ""), "99");
    }
    {   // Nothing stored: port 25, formatted text, no login, no receipt.
        platform::TRegistr reg;
        // The keys are removed rather than emptied, so loading has to fall back on its defaults.
        for (const char* k : {"Server", "Port", "TLS", "Jmeno", "Email", "Autorizace", "FormatovanyText", "Potvrzeni"})
            reg.DeleteKey("FEmail", k);
        FEmail->NactiZRegistru(reg);
        EXPECT_EQ(FEmail->EPort->text(), QStringLiteral("25"));
        EXPECT_TRUE(FEmail->RBBez->isChecked());
        EXPECT_TRUE(FEmail->RBFormatovanyText->isChecked());
        EXPECT_FALSE(FEmail->CBAutorizace->isChecked());
        EXPECT_FALSE(FEmail->CBPotvrzeni->isChecked());
        EXPECT_EQ(FEmail->EServer->text(), QString());
    }

    // The login typed in the dialog: the name is kept plainly, the password never in the settings.
    okno::Potom(FLogin, [] {
        FLogin->ELogin->setText(QStringLiteral("eva"));
        FLogin->EHeslo->setText(QStringLiteral("tajne-heslo"));
        FLogin->BOK->click();
    });
    // Returns true after OK. The step that fills in and confirms the dialog has to be arranged
    // before this call, which waits for the dialog to close.
    EXPECT_TRUE(FLogin->Zobraz());
    EXPECT_EQ(FLogin->EHeslo->echoMode(), QLineEdit::Password);
    {
        platform::TRegistr reg;
        FLogin->UlozDoRegistru(reg);
        reg.Sync();
        EXPECT_EQ(reg.ReadString("FLogin", "Uzivatel", ""), "eva");
    }
    // The whole settings text is searched, so the password would be found under whatever key it
    // was stored.
    const std::string soubor = nastaveni.Obsah();
    // Finding the name first proves that the login was really written; otherwise the missing
    // password would mean nothing.
    EXPECT_NE(soubor.find("eva"), std::string::npos);
    EXPECT_EQ(soubor.find("tajne"), std::string::npos) << soubor;
    // Cancelled, the login says so.
    okno::Potom(FLogin, [] { FLogin->BSorno->click(); });
    EXPECT_FALSE(FLogin->Zobraz());
    w->TrasaZmenena = false;
}

TEST(EmailOkno, TheLookButtonOpensThePageDialogWithoutItsExportButtonAndTheSpeedProfile)
{
    TOknoSTrasou t;
    // Ticked beforehand, so that the check in the page dialog shows that opening it from here
    // clears the box.
    FExportHtml->CBRychlostniProfil->setChecked(true);
    bool videl = false;
    t.VDialogu([&] {
        // A dialog within a dialog: this step is arranged while the e-mail dialog is open and runs
        // once the click on BVzhled has opened the page dialog.
        okno::Potom(FExportHtml, [&] {
            videl = true;
            // isHidden() tells whether the button itself was hidden, whatever the state of its
            // window.
            EXPECT_TRUE(FExportHtml->BExport->isHidden());
            EXPECT_TRUE(FExportHtml->CBRychlostniProfil->isHidden());
            EXPECT_FALSE(FExportHtml->CBRychlostniProfil->isChecked());
            EXPECT_EQ(FExportHtml->ETitulek->text(), QStringLiteral("Okruh"));
            FExportHtml->BStorno->click();
        });
        FEmail->BVzhled->click();
        // Closing the page dialog must leave the e-mail dialog open beneath it.
        EXPECT_TRUE(FEmail->isVisible());
    });
    EXPECT_TRUE(videl);
    // The dialog is closed by now, so isVisible() would be false in either case; only isHidden()
    // can tell that the button was given back.
    EXPECT_FALSE(FExportHtml->BExport->isHidden()) << "shown again for the page export";
}
