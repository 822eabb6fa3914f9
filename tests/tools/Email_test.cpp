// The e-mail command run as the program it is, against local SMTP servers: one message per --to
// line with the page and its parts, several addresses of one line in one message, the login only
// over TLS with the password from the environment, an unknown authority refused, the dialog's
// messages for a server that is not there, and the refusals of its arguments.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "model/Oblast.h"
#include "model/TrasyOblasti.h"
#include "tests/support/Nastroj.h"
#include "tests/support/SmtpServer.h"
#include "tests/support/TestSupport.h"
#include "tools/TrasaPresOblast.h"
#include "tools/gen/Generator.h"

namespace fs = std::filesystem;

namespace {

// A route file through a generated area, the certificates, and the command's runs with scratch
// settings.
struct TProstredi {
    testsupport::ScratchDir d;
    fs::path mapy = d / "mapy";
    fs::path trasa = d / "okruh.t";
    fs::path cert = d / "cert";

    void Priprav(bool certifikaty = true)
    {
        fs::create_directories(mapy);
        fs::create_directories(cert);
        gen::Nastaveni n;
        n.mist = 120;
        n.cislo = 7;
        n.seed = 11;
        ASSERT_TRUE(gen::generuj(n, mapy).Ok());
        TOblast o;
        o.NastavSoubor("7");
        ASSERT_TRUE(o.Nacti(mapy, true, true));
        const std::unique_ptr<TTrasa> t = trasapresoblast::NajdiTrasu(o, 5.0, 3);
        ASSERT_GT(t->Delka, 0);
        ASSERT_TRUE(UlozTrasuDoSouboru(o, trasa, *t));
        if (certifikaty)
            ASSERT_NO_FATAL_FAILURE(smtpserver::Certifikaty(cert));
    }

    // The command with `argumenty` after the route file and the map folder; `heslo` goes into
    // the environment.
    testsupport::TBehNastroje Spust(const std::string& argumenty, const std::string& heslo = {}) const
    {
        std::string radek = "XDG_CONFIG_HOME='" + (d / "config").string() + "' ";
        if (!heslo.empty())
            radek += "SORDANA_SMTP_PASSWORD='" + heslo + "' ";
        radek += testsupport::CestaNastroje("email").string() + " " + trasa.string() + " --map " + mapy.string() + " " +
                 argumenty + " 2>&1";
        return testsupport::spustRadek(radek);
    }
};

// The command's own lines of its output (Qt may add lines of its own).
std::vector<std::string> Zpravy(const std::string& vystup)
{
    std::vector<std::string> v;
    for (std::size_t od = 0; od < vystup.size();) {
        std::size_t k = vystup.find('\n', od);
        if (k == std::string::npos)
            k = vystup.size();
        if (vystup.compare(od, 15, "sordana-email: ") == 0)
            v.push_back(vystup.substr(od, k - od));
        od = k + 1;
    }
    return v;
}

std::string Server(const smtpserver::TServer& s) { return "--server 127.0.0.1:" + std::to_string(s.Port); }

const std::string Neodeslany = " : E-mail se nepoda\xC5\x99ilo odeslat na adresu ";

} // namespace

TEST(EmailNastroj, OneMessagePerLineWithThePageAndItsPartsInOrderAndTheSubjectEncoded)
{
    if (!smtpserver::MaServer())
        GTEST_SKIP() << "python3-aiosmtpd or openssl is not installed";
    TProstredi p;
    ASSERT_NO_FATAL_FAILURE(p.Priprav());
    smtpserver::TServer s("plain", p.cert);
    ASSERT_GT(s.Port, 0);

    auto b = p.Spust(Server(s) + " --security none --from jan@example.org --to a@x --to b@x --to 'Eva <c@x>'");
    ASSERT_EQ(b.kod, 0) << b.vystup;
    EXPECT_EQ(Zpravy(b.vystup), std::vector<std::string>{});
    ASSERT_EQ(s.Zprav(), 3);
    EXPECT_EQ(s.Spojeni(2), s.Spojeni(1)) << "one connection serves every line";
    EXPECT_EQ(s.Spojeni(3), s.Spojeni(1));
    const char* prijemci[] = {"a@x", "b@x", "c@x"};
    for (int i = 1; i <= 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(s.Obalka(i), "jan@example.org\n" + std::string(prijemci[i - 1]) + "\n");
        // The page first, then the pictures and route files the page's default choices give.
        EXPECT_EQ(smtpserver::CastiZpravy(s.Zprava(i)),
                  (std::vector<std::string>{"Subject: okruh", "text/html - -",
                                            "image/jpeg <trasa-profil.jpg> trasa-profil.jpg",
                                            "image/jpeg <trasa-mapa.jpg> trasa-mapa.jpg",
                                            "application/octet-stream <trasa.t> trasa.t",
                                            "application/xml <trasa.kml> trasa.kml",
                                            "application/octet-stream <trasa.plt> trasa.plt",
                                            "application/xml <trasa.gpx> trasa.gpx"}));
    }

    // Two addresses on one line: one message with two recipients; a subject of Czech letters
    // goes as encoded words.
    b = p.Spust(Server(s) + " --security none --from jan@example.org --to 'a@x, b@x' --subject 'V\xC3\xBDlet'");
    ASSERT_EQ(b.kod, 0) << b.vystup;
    ASSERT_EQ(s.Zprav(), 4);
    EXPECT_EQ(s.Obalka(4), "jan@example.org\na@x\nb@x\n");
    const std::string zprava = testsupport::readFile(s.Zprava(4));
    EXPECT_NE(zprava.find("\r\nSubject: =?UTF-8?Q?V=C3=BDlet?=\r\n"), std::string::npos);
    EXPECT_EQ(smtpserver::CastiZpravy(s.Zprava(4)).at(0), "Subject: V\xC3\xBDlet");
    EXPECT_NE(zprava.find("To: <a@x>, <b@x>\r\n"), std::string::npos);
}

TEST(EmailNastroj, TheLoginGoesOnlyOverTlsToAServerWithATrustedCertificate)
{
    if (!smtpserver::MaServer())
        GTEST_SKIP() << "python3-aiosmtpd or openssl is not installed";
    TProstredi p;
    ASSERT_NO_FATAL_FAILURE(p.Priprav());
    const std::string heslo = "tajne-heslo";
    {   // TLS chosen against a server that offers no STARTTLS: nothing goes, no credentials.
        smtpserver::TServer s("plain", p.cert);
        ASSERT_GT(s.Port, 0);
        const auto b = p.Spust(Server(s) + " --security tls --ca " + (p.cert / "ca.crt").string() +
                                   " --from jan@example.org --to a@x --user jan",
                               heslo);
        EXPECT_NE(b.kod, 0);
        EXPECT_NE(b.vystup.find("Chyba: "), std::string::npos) << b.vystup;
        EXPECT_NE(b.vystup.find(Neodeslany + "a@x\n"), std::string::npos) << b.vystup;
        EXPECT_EQ(s.Zprav(), 0);
        EXPECT_EQ(s.Prihlaseni(), "");
        // A login asked for without encryption is refused before it is sent.
        const auto bez = p.Spust(Server(s) + " --security none --from jan@example.org --to a@x --user jan", heslo);
        EXPECT_NE(bez.kod, 0);
        EXPECT_NE(bez.vystup.find("encrypted"), std::string::npos) << bez.vystup;
        EXPECT_EQ(s.Zprav(), 0);
        EXPECT_EQ(s.Prihlaseni(), "");
    }
    {   // STARTTLS with a login the server requires: an unknown authority is refused before the
        // login; the test authority passes and the password from the environment is used.
        smtpserver::TServer s("starttls", p.cert, true);
        ASSERT_GT(s.Port, 0);
        const std::string zaklad = Server(s) + " --security tls --from jan@example.org --to a@x --user jan --ca ";
        const auto cizi = p.Spust(zaklad + (p.cert / "cizi.crt").string(), heslo);
        EXPECT_NE(cizi.kod, 0);
        EXPECT_NE(cizi.vystup.find(Neodeslany + "a@x\n"), std::string::npos) << cizi.vystup;
        EXPECT_EQ(s.Prihlaseni(), "");
        const auto b = p.Spust(zaklad + (p.cert / "ca.crt").string() + " --to b@x", heslo);
        ASSERT_EQ(b.kod, 0) << b.vystup;
        EXPECT_EQ(s.Zprav(), 2);
        EXPECT_EQ(s.Spojeni(2), s.Spojeni(1)) << "the second line goes over the same encrypted connection";
        EXPECT_EQ(s.Prihlaseni(), "PLAIN jan " + heslo + "\n") << "one login for both lines";
        EXPECT_EQ(b.vystup.find(heslo), std::string::npos);
    }
    {   // "ssl": TLS from the first byte; without the test authority the system's refuse it.
        smtpserver::TServer s("tls", p.cert);
        ASSERT_GT(s.Port, 0);
        const std::string zaklad = Server(s) + " --security ssl --from jan@example.org --to a@x";
        EXPECT_NE(p.Spust(zaklad).kod, 0);
        EXPECT_EQ(s.Zprav(), 0);
        const auto b = p.Spust(zaklad + " --ca " + (p.cert / "ca.crt").string());
        ASSERT_EQ(b.kod, 0) << b.vystup;
        EXPECT_EQ(s.Zprav(), 1);
    }
}

TEST(EmailNastroj, AServerThatIsNotThereGivesOneMessagePerLineAndTheArgumentsAreChecked)
{
    TProstredi p;
    ASSERT_NO_FATAL_FAILURE(p.Priprav(false));
    // Nothing listens on port 1 of the loopback.
    const auto b = p.Spust("--server 127.0.0.1:1 --security none --from jan@example.org --to a@x --to 'b@x, c@x' "
                           "--to ' '");
    EXPECT_EQ(b.kod, 1) << b.vystup;
    const std::vector<std::string> radky = Zpravy(b.vystup);
    ASSERT_EQ(radky.size(), 3u) << b.vystup;
    const char* konce[] = {"a@x", "b@x, c@x", " "};
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(radky[i].rfind("sordana-email: Chyba: ", 0), 0u) << radky[i];
        const std::string konec = Neodeslany + konce[i];
        ASSERT_GE(radky[i].size(), konec.size());
        EXPECT_EQ(radky[i].substr(radky[i].size() - konec.size()), konec) << radky[i];
        EXPECT_GT(radky[i].size(), std::string("sordana-email: Chyba: ").size() + konec.size()) << "with the reason";
    }

    const std::string ok = "--server 127.0.0.1:25 --security none --from j@x --to a@x";
    const struct {
        std::string argumenty;
        int kod;
    } pripady[] = {
        {"--server 127.0.0.1:25 --security none --from j@x", 2},  // no --to
        {"--server 127.0.0.1:25 --security none --to a@x", 2},    // no --from
        {"--server 127.0.0.1 --security none --from j@x --to a@x", 2},
        {"--server 127.0.0.1:0 --security none --from j@x --to a@x", 2},
        {"--server 127.0.0.1:x --security none --from j@x --to a@x", 2},
        {"--server 127.0.0.1:25 --security starttls --from j@x --to a@x", 2},
        {"--server 127.0.0.1:25 --from j@x --to a@x", 2},        // no --security
        {ok + " --password x", 2},
        {ok + " --to", 2},
    };
    for (const auto& c : pripady)
        EXPECT_EQ(p.Spust(c.argumenty).kod, c.kod) << c.argumenty;
    // A route file that is not there.
    const auto chybi = testsupport::spustRadek("XDG_CONFIG_HOME='" + (p.d / "config").string() + "' " +
                                               testsupport::CestaNastroje("email").string() + " " +
                                               (p.d / "none.t").string() + " --map " + p.mapy.string() + " " + ok +
                                               " 2>&1");
    EXPECT_EQ(chybi.kod, 1) << chybi.vystup;
}
