// Tests of the route e-mail: header words, recipients, the plain body, the MIME parts, and the
// SMTP client against local servers (plain, STARTTLS with a test authority, TLS from the first
// byte, a login required over TLS).
#include "publishing/Email.h"

#include <gtest/gtest.h>

#include <memory>

#include "platform/Kodovani.h"
#include "platform/Smtp.h"
#include "tests/support/SmtpServer.h"
#include "tests/support/TestSupport.h"

namespace fs = std::filesystem;

namespace {

// Follows a route e-mail from its header words to delivery. KodujHlavicku, AdresyRadku and the
// body texts are checked alone, then SestavEmail joins them with the attachments into one MIME
// message. platform::PosliEmail sends such a message to local servers with different encryption,
// and OdesliTrasu finally runs the whole chain, with a page writer supplied by the test. Zprava()
// gives the basic message without attachments; tests that need a server skip themselves where its
// tools are not installed.
TEmail Zprava()
{
    TEmail e;
    e.JmenoOdesilatele = "Jan Novák";
    e.AdresaOdesilatele = "jan@example.org";
    e.Predmet = "Výlet";
    e.Telo = ProstyTextEmailu(e.JmenoOdesilatele);
    return e;
}

} // namespace

TEST(Email, HeaderWordsRecipientsAndThePlainBody)
{
    // Plain ASCII passes unchanged, even characters such as "_" and "?" that have a meaning inside
    // an encoded word. One letter beyond ASCII turns the whole text into a Q-encoded word, where a
    // space becomes "_". Line breaks are removed, so "Bcc:" stays part of the value and cannot
    // begin a header of its own.
    const struct {
        std::string text;
        std::string vysledek;
    } pripady[] = {
        {"V\xC3\xBDlet", "=?UTF-8?Q?V=C3=BDlet?="},
        {"Trasa na Lysou", "Trasa na Lysou"},
        {"Hory\r\nBcc: x@y", "HoryBcc: x@y"},
        {"a_b=c?", "a_b=c?"},
        {"\xC5\xBD 1", "=?UTF-8?Q?=C5=BD_1?="},
    };
    for (const auto& p : pripady)
        EXPECT_EQ(KodujHlavicku(p.text), p.vysledek) << p.text;
    // A long subject is folded into words of at most 75 characters, never inside a letter.
    const std::string dlouhy = KodujHlavicku(std::string(40, 'a') + "\xC5\xBE\xC3\xA1" + std::string(40, 'b') + "\xC4\x9B");
    std::size_t od = 0, slov = 0;
    while (od < dlouhy.size()) {
        // A fold is CR LF and a space, three characters, hence the k + 3 below. For the last word
        // k is the full length, so the next start lies past the end and the loop stops.
        std::size_t k = dlouhy.find("\r\n ", od);
        if (k == std::string::npos)
            k = dlouhy.size();
        const std::string slovo = dlouhy.substr(od, k - od);
        EXPECT_LE(slovo.size(), 75u);
        EXPECT_EQ(slovo.substr(0, 10), "=?UTF-8?Q?");
        EXPECT_EQ(slovo.substr(slovo.size() - 2), "?=");
        ++slov;
        od = k + 3;
    }
    // The encoded text has 40 + 12 + 40 + 6 = 98 characters, and a word has room for 75 - 12 = 63
    // besides its frame, so one word cannot hold it.
    EXPECT_GE(slov, 2u);
    EXPECT_EQ(dlouhy.find("=C5\r\n"), std::string::npos);

    // The line is split at commas, spaces around an address are trimmed and empty pieces are
    // dropped. A name with its address in angle brackets stays one piece.
    EXPECT_EQ(AdresyRadku("a@x, b@x"), (std::vector<std::string>{"a@x", "b@x"}));
    EXPECT_EQ(AdresyRadku(" , "), std::vector<std::string>{});
    EXPECT_EQ(AdresyRadku("Jan <j@x>"), std::vector<std::string>{"Jan <j@x>"});

    EXPECT_EQ(ProstyTextEmailu(""),
              "Dobrý den,\nv příloze tohoto e-mailu najdete trasu vygenerovanou počítačovým programem Sordana.\n\n"
              "S pozdravem\n  Sordana\n  www.sordana.cz");
    // With a sender's name the sentence gains a clause before its full stop; without one it ends
    // after the program's name, as above.
    EXPECT_NE(ProstyTextEmailu("Jan").find("programem Sordana, kterou Vám posílá Jan.\n"), std::string::npos);

    // The bytes and the declared charset must change together: 0xDA is the letter Ú in
    // windows-1250 and C3 9A in UTF-8. Changing only one would garble the page in the mail reader.
    EXPECT_EQ(StrankaDoEmailu("<meta content=\"text/html; charset=windows-1250\">\xDA"),
              "<meta content=\"text/html; charset=utf-8\">\xC3\x9A");
}

TEST(Email, TheMessageHasTheTextFirstThenTheFilesWithTheirContentIds)
{
    testsupport::ScratchDir d;
    testsupport::writeFile(d / "trasa-profil.jpg", "P");
    testsupport::writeFile(d / "trasa.gpx", "<gpx/>");
    TEmail e = Zprava();
    e.Potvrzeni = true;
    e.Prilohy = {{(d / "trasa-profil.jpg").string(), "trasa-profil.jpg", "image/jpeg"},
                 {(d / "trasa.gpx").string(), "trasa.gpx", "application/xml"}};
    std::string chyba;
    // The recipients are a separate argument, so one TEmail can be composed again for other
    // addresses, as is done further down.
    const std::optional<std::string> z = SestavEmail(e, {"a@x", "b@x"}, chyba);
    ASSERT_TRUE(z) << chyba;
    const std::string& s = *z;
    EXPECT_NE(s.find("From: =?UTF-8?Q?Jan_Nov=C3=A1k?= <jan@example.org>\r\n"), std::string::npos);
    EXPECT_NE(s.find("To: <a@x>, <b@x>\r\n"), std::string::npos);
    EXPECT_NE(s.find("Subject: =?UTF-8?Q?V=C3=BDlet?=\r\n"), std::string::npos);
    EXPECT_NE(s.find("Disposition-Notification-To: =?UTF-8?Q?Jan_Nov=C3=A1k?= <jan@example.org>\r\n"), std::string::npos);
    const std::size_t text = s.find("Content-Type: text/plain; charset=utf-8");
    const std::size_t profil = s.find("Content-ID: <trasa-profil.jpg>");
    const std::size_t gpx = s.find("Content-ID: <trasa.gpx>");
    // npos is the largest value, so a missing last part would pass the order checks below; each
    // position is therefore confirmed first.
    ASSERT_NE(text, std::string::npos);
    ASSERT_NE(profil, std::string::npos);
    ASSERT_NE(gpx, std::string::npos);
    EXPECT_LT(text, profil);
    EXPECT_LT(profil, gpx);
    EXPECT_NE(s.find("Content-Disposition: inline; filename=\"trasa.gpx\""), std::string::npos);
    for (std::size_t i = s.find('\n'); i != std::string::npos; i = s.find('\n', i + 1))
        ASSERT_EQ(s[i - 1], '\r') << "every line ends with CR LF";
    // Where char is signed, bytes from 0x80 up would be negative and pass the comparison; unsigned
    // char prevents that.
    for (unsigned char c : s)
        ASSERT_LT(c, 0x80) << "nothing but ASCII on the wire";

    // Without a sender's name the receipt header has an empty quoted name; without the receipt
    // there is no such header.
    e.JmenoOdesilatele = "";
    EXPECT_NE(SestavEmail(e, {"a@x"}, chyba)->find("\r\nDisposition-Notification-To: \"\" <jan@example.org>\r\n"),
              std::string::npos);
    e.Potvrzeni = false;
    EXPECT_EQ(SestavEmail(e, {"a@x"}, chyba)->find("Disposition-Notification-To"), std::string::npos);

    e.Prilohy.push_back({(d / "chybi.t").string(), "trasa.t", "application/octet-stream"});
    // An attachment that cannot be read fails the whole message instead of being left out, and the
    // reason names the file.
    EXPECT_FALSE(SestavEmail(e, {"a@x"}, chyba));
    EXPECT_NE(chyba.find("chybi.t"), std::string::npos);
}

TEST(Email, LocalServersPlainStartTlsTlsAndALoginOnlyOverTls)
{
    if (!smtpserver::MaServer())
        GTEST_SKIP() << "python3-aiosmtpd or openssl is not installed";
    testsupport::ScratchDir cert;
    // An ASSERT inside the helper leaves only the helper, so without this wrapper the test would
    // go on with no certificates.
    ASSERT_NO_FATAL_FAILURE(smtpserver::Certifikaty(cert.path()));
    std::string chyba;
    const std::string zprava = *SestavEmail(Zprava(), {"a@x", "b@x"}, chyba);
    using platform::TSifrovani;
    // The name and password are filled in every time, so the prihlaseni flag alone decides whether
    // a login is tried. Without a ca the client is left with the system's authorities.
    auto server = [&](const smtpserver::TServer& s, TSifrovani sifrovani, bool prihlaseni, const char* ca) {
        platform::TSmtpServer v;
        v.Adresa = "127.0.0.1";
        v.Port = s.Port;
        v.Sifrovani = sifrovani;
        v.Prihlaseni = prihlaseni;
        v.Jmeno = "jan";
        v.Heslo = "tajne heslo";
        if (ca)
            v.SouborCa = (cert / ca).string();
        v.CasovyLimitMs = 15000;
        return v;
    };

    {   // Plain, no STARTTLS offered: one message with two recipients; TLS chosen is refused
        // before any login, and a login without encryption is never sent.
        smtpserver::TServer s("plain", cert.path());
        ASSERT_GT(s.Port, 0);
        EXPECT_TRUE(platform::PosliEmail(server(s, TSifrovani::Zadne, false, nullptr), "jan@example.org", {"a@x", "b@x"},
                                         zprava, chyba))
            << chyba;
        // Messages are numbered from 1, and the envelope of the first is read next, so the test
        // must stop if none arrived.
        ASSERT_EQ(s.Zprav(), 1);
        EXPECT_EQ(s.Obalka(1), "jan@example.org\na@x\nb@x\n");
        // A line break in an address could start a command of its own: refused before sending.
        for (const auto& [od, komu] : {std::pair<std::string, std::string>{"jan@x>\r\nRCPT TO:<eva@x", "a@x"},
                                       {"jan@x", "a@x>\r\nRCPT TO:<eva@x"},
                                       {"jan@x\n", "a@x"}}) {
            // The cases put the break into the sender, into the recipient and, as a bare LF
            // without CR, at the end of an address. Either character has to be enough for a
            // refusal.
            EXPECT_FALSE(platform::PosliEmail(server(s, TSifrovani::Zadne, false, nullptr), od, {komu}, zprava, chyba))
                << od << " " << komu;
            EXPECT_NE(chyba.find("line break"), std::string::npos) << chyba;
        }
        EXPECT_EQ(s.Zprav(), 1);
        // This server offers no STARTTLS, and the client must give up rather than fall back to an
        // open connection.
        EXPECT_FALSE(platform::PosliEmail(server(s, TSifrovani::StartTls, true, "ca.crt"), "jan@example.org", {"a@x"},
                                          zprava, chyba));
        EXPECT_FALSE(platform::PosliEmail(server(s, TSifrovani::Zadne, true, nullptr), "jan@example.org", {"a@x"},
                                          zprava, chyba));
        EXPECT_NE(chyba.find("encrypted"), std::string::npos) << chyba;
        EXPECT_EQ(s.Prihlaseni(), "");
        EXPECT_EQ(s.Zprav(), 1);
    }
    {   // STARTTLS with the test authority and a login; an unknown authority is refused.
        smtpserver::TServer s("starttls", cert.path(), true);
        ASSERT_GT(s.Port, 0);
        // cizi.crt is an authority that did not sign this server's certificate. The check has to
        // come before the login, as the empty login record confirms.
        EXPECT_FALSE(platform::PosliEmail(server(s, TSifrovani::StartTls, true, "cizi.crt"), "jan@example.org", {"a@x"},
                                          zprava, chyba));
        EXPECT_EQ(s.Prihlaseni(), "") << "no credentials to a server whose certificate failed";
        // The same server accepts the message once the right authority is given, so the refusal
        // above was due to the certificate alone.
        EXPECT_TRUE(platform::PosliEmail(server(s, TSifrovani::StartTls, true, "ca.crt"), "jan@example.org", {"a@x"},
                                         zprava, chyba))
            << chyba;
        EXPECT_EQ(s.Zprav(), 1);
        EXPECT_NE(s.Prihlaseni().find("jan tajne heslo"), std::string::npos);
        // The server wants a login: without one nothing goes.
        EXPECT_FALSE(platform::PosliEmail(server(s, TSifrovani::StartTls, false, "ca.crt"), "jan@example.org", {"a@x"},
                                          zprava, chyba));
        EXPECT_EQ(s.Zprav(), 1);
    }
    {   // TLS from the first byte.
        smtpserver::TServer s("tls", cert.path());
        ASSERT_GT(s.Port, 0);
        EXPECT_TRUE(platform::PosliEmail(server(s, TSifrovani::Tls, false, "ca.crt"), "jan@example.org", {"c@x"}, zprava,
                                         chyba))
            << chyba;
        EXPECT_EQ(s.Zprav(), 1);
        EXPECT_FALSE(platform::PosliEmail(server(s, TSifrovani::Tls, false, nullptr), "jan@example.org", {"c@x"}, zprava,
                                          chyba))
            << "the test authority is not among the system's";
    }
}

TEST(Email, TheSendingPicksTheTitlesWritesThePartsAfreshAndStopsWhenThePageFails)
{
    if (!smtpserver::MaServer())
        GTEST_SKIP() << "python3-aiosmtpd or openssl is not installed";
    testsupport::ScratchDir cert, slozka;
    smtpserver::TServer s("plain", cert.path());
    ASSERT_GT(s.Port, 0);
    TOdeslaniTrasy o;
    o.Server.Adresa = "127.0.0.1";
    o.Server.Port = s.Port;
    o.Server.CasovyLimitMs = 15000;
    o.AdresaOdesilatele = "jan@example.org";
    o.VychoziNadpis = "Trasa";
    o.NeodeslanyEmail = "neodesl\xC3\xA1no";
    o.Html = false;
    o.Volby = TVolbyStranky{};
    // With these switched off, the profile picture and the GPX file are the attachments expected
    // below.
    o.Volby.Kml = o.Volby.T = o.Volby.Plt = o.Volby.Mapa = false;
    o.Radky = {"a@x"};
    // A page writer that writes the page and the parts the choices ask for, and remembers the
    // title it was given.
    std::string nadpis;
    // The writer captures this by reference, so changing it later makes the same writer leave the
    // GPX file out.
    bool piseGpx = true;
    auto pisatel = [&](const fs::path& stranka, const std::string& titulek) {
        nadpis = titulek;
        // The folder is created on each call, because a sending removes the parts left by the one
        // before.
        fs::create_directories(stranka.parent_path() / "trasa");
        testsupport::writeFile(stranka, "<html></html>");
        testsupport::writeFile(stranka.parent_path() / "trasa" / "trasa-profil.jpg", "JPEG");
        if (piseGpx)
            testsupport::writeFile(stranka.parent_path() / "trasa" / "trasa.gpx", "<gpx/>");
        return TVysledekWebu{true, {}};
    };

    // The page prefers its own title, the subject the subject field; "Trasa" when both are empty.
    const struct {
        // Title and subject are entered in UTF-8; the subject keeps that encoding, while the
        // writer receives its title in windows-1250. An empty page title falls back to the
        // subject, but a page title never becomes the subject while the subject field is filled.
        const char* predmet;
        const char* titulek;
        std::string nadpisStranky; // windows-1250
        const char* predmetZpravy;
    } tituly[] = {
        {"", "", "Trasa", "Trasa"},
        {"V\xC3\xBDlet", "", "V\xFDlet", "V\xC3\xBDlet"},
        {"", "Str\xC3\xA1nka", "Str\xE1nka", "Str\xC3\xA1nka"},
        {"V\xC3\xBDlet", "Str\xC3\xA1nka", "Str\xE1nka", "V\xC3\xBDlet"},
    };
    int zprav = 0;
    for (const auto& t : tituly) {
        SCOPED_TRACE(std::string(t.predmet) + " / " + t.titulek);
        o.Predmet = t.predmet;
        o.TitulekStranky = t.titulek;
        const TVysledekOdeslani r = OdesliTrasu(slozka.path(), o, pisatel);
        ASSERT_EQ(r.Stav, TVysledekOdeslani::Odeslano) << (r.Chyby.empty() ? "" : r.Chyby[0]);
        EXPECT_EQ(r.Odeslanych, 1);
        EXPECT_EQ(nadpis, t.nadpisStranky);
        // Each case must add exactly one message; the running count also picks the message
        // examined next.
        ASSERT_EQ(s.Zprav(), ++zprav);
        const std::vector<std::string> casti = smtpserver::CastiZpravy(s.Zprava(zprav));
        EXPECT_EQ(casti, (std::vector<std::string>{std::string("Subject: ") + t.predmetZpravy, "text/plain - -",
                                                   "image/jpeg <trasa-profil.jpg> trasa-profil.jpg",
                                                   "application/xml <trasa.gpx> trasa.gpx"}));
    }

    // A part the writer did not write this time is not taken from an earlier sending: the line
    // fails and nothing goes.
    piseGpx = false;
    o.Radky = {"a@x", "b@x"};
    TVysledekOdeslani r = OdesliTrasu(slozka.path(), o, pisatel);
    EXPECT_EQ(r.Stav, TVysledekOdeslani::NeodeslaneRadky);
    // Each recipient line is sent and reported on its own, so two lines give two errors.
    ASSERT_EQ(r.Chyby.size(), 2u);
    // rfind with position 0 tests only the start of the string.
    EXPECT_EQ(r.Chyby[1].rfind("Chyba: ", 0), 0u);
    EXPECT_NE(r.Chyby[1].find("trasa.gpx"), std::string::npos) << r.Chyby[1];
    // The tail has 18 bytes: " : " is 3, the word 11 because its accented letter takes two, and "
    // b@x" 4. So an error reads as the prefix, the reason, the configured text and the recipient.
    EXPECT_EQ(r.Chyby[1].substr(r.Chyby[1].size() - 18), " : neodesl\xC3\xA1no b@x");
    EXPECT_EQ(s.Zprav(), zprav);

    // A page that was not written stops the sending with the writer's reasons.
    r = OdesliTrasu(slozka.path(), o, [](const fs::path&, const std::string&) {
        // The flag is true here as well; the reason in the list is enough to stop the sending, and
        // it reaches the caller unchanged.
        return TVysledekWebu{true, {"the map picture was not drawn"}};
    });
    EXPECT_EQ(r.Stav, TVysledekOdeslani::NeulozenaStranka);
    EXPECT_EQ(r.Chyby, std::vector<std::string>{"the map picture was not drawn"});
    EXPECT_FALSE(fs::exists(slozka / "trasa")) << "the parts of the earlier sending are gone";
    // The page as the body, but no page to read: nothing goes and nothing is said.
    o.Html = true;
    // This writer reports success without writing a page, which matters only now that the page
    // itself is to be the body.
    r = OdesliTrasu(slozka.path(), o, [](const fs::path&, const std::string&) { return TVysledekWebu{true, {}}; });
    EXPECT_EQ(r.Stav, TVysledekOdeslani::NeprectenaStranka);
    // The list of errors is empty although nothing was sent, so callers must judge the outcome by
    // Stav.
    EXPECT_TRUE(r.Chyby.empty());
    EXPECT_EQ(s.Zprav(), zprav);
}
