// Tests of the route e-mail: header words, recipients, the plain body, the MIME parts, and the
// SMTP client against local servers (plain, STARTTLS with a test authority, TLS from the first
// byte, a login required over TLS).
#include "publishing/Email.h"

#include <gtest/gtest.h>

#include <QProcess>
#include <QStandardPaths>
#include <memory>

#include "platform/Kodovani.h"
#include "platform/Smtp.h"
#include "tests/support/TestSupport.h"

namespace fs = std::filesystem;

namespace {

// A local server of tests/support/smtp_server.py in one of its modes; it stops when destroyed.
class TServer {
public:
    TServer(const std::string& rezim, const fs::path& certifikaty, bool prihlaseni = false)
    {
        fs::create_directories(vystup.path());
        QStringList argumenty{QString::fromStdString((testsupport::sourceDir() / "tests/support/smtp_server.py").string()),
                              "--mode", QString::fromStdString(rezim), "--out",
                              QString::fromStdString(vystup.path().string()), "--cert",
                              QString::fromStdString((certifikaty / "srv.crt").string()), "--key",
                              QString::fromStdString((certifikaty / "srv.key").string())};
        if (prihlaseni)
            argumenty << "--auth";
        p_.start(QStringLiteral("/usr/bin/python3"), argumenty);
        if (!p_.waitForStarted(10000))
            return;
        while (p_.waitForReadyRead(10000)) {
            const QString radek = QString::fromUtf8(p_.readAllStandardOutput()).trimmed();
            if (radek.startsWith(QStringLiteral("READY "))) {
                Port = radek.mid(6).toInt();
                break;
            }
        }
    }
    ~TServer()
    {
        p_.closeWriteChannel();
        if (!p_.waitForFinished(5000))
            p_.kill();
        p_.waitForFinished(2000);
    }
    int Port = 0;
    testsupport::ScratchDir vystup;
    int Zprav() const
    {
        int n = 0;
        for (const auto& f : fs::directory_iterator(vystup.path()))
            n += f.path().extension() == ".eml";
        return n;
    }
    std::string Obalka(int i) const { return testsupport::readFile(vystup / (std::to_string(i) + ".env")); }
    std::string Prihlaseni() const
    {
        return fs::exists(vystup / "auth.log") ? testsupport::readFile(vystup / "auth.log") : std::string();
    }

private:
    QProcess p_;
};

bool MaServer()
{
    QProcess p;
    p.start(QStringLiteral("/usr/bin/python3"), {"-c", "import aiosmtpd"});
    return p.waitForFinished(20000) && p.exitCode() == 0 && !QStandardPaths::findExecutable("openssl").isEmpty();
}

// A test authority and a server certificate for 127.0.0.1 signed by it; a second authority that
// signed nothing the server shows.
void Certifikaty(const fs::path& d)
{
    const std::string o = "openssl";
    auto spust = [&](const QStringList& a) {
        QProcess p;
        p.setWorkingDirectory(QString::fromStdString(d.string()));
        p.start(QString::fromStdString(o), a);
        ASSERT_TRUE(p.waitForFinished(60000));
        ASSERT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
    };
    testsupport::writeFile(d / "ext.cnf", "subjectAltName=IP:127.0.0.1\n");
    for (const char* ca : {"ca", "cizi"})
        spust({"req", "-x509", "-newkey", "rsa:2048", "-nodes", "-keyout", QString(ca) + ".key", "-out",
               QString(ca) + ".crt", "-days", "2", "-subj", "/CN=Test " + QString(ca)});
    spust({"req", "-newkey", "rsa:2048", "-nodes", "-keyout", "srv.key", "-out", "srv.csr", "-subj", "/CN=127.0.0.1"});
    spust({"x509", "-req", "-in", "srv.csr", "-CA", "ca.crt", "-CAkey", "ca.key", "-CAcreateserial", "-out", "srv.crt",
           "-days", "2", "-extfile", "ext.cnf"});
}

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
    EXPECT_GE(slov, 2u);
    EXPECT_EQ(dlouhy.find("=C5\r\n"), std::string::npos);

    EXPECT_EQ(AdresyRadku("a@x, b@x"), (std::vector<std::string>{"a@x", "b@x"}));
    EXPECT_EQ(AdresyRadku(" , "), std::vector<std::string>{});
    EXPECT_EQ(AdresyRadku("Jan <j@x>"), std::vector<std::string>{"Jan <j@x>"});

    EXPECT_EQ(ProstyTextEmailu(""),
              "Dobrý den,\nv příloze tohoto e-mailu najdete trasu vygenerovanou počítačovým programem Sordana.\n\n"
              "S pozdravem\n  Sordana\n  www.sordana.cz");
    EXPECT_NE(ProstyTextEmailu("Jan").find("programem Sordana, kterou Vám posílá Jan.\n"), std::string::npos);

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
    ASSERT_NE(text, std::string::npos);
    ASSERT_NE(profil, std::string::npos);
    ASSERT_NE(gpx, std::string::npos);
    EXPECT_LT(text, profil);
    EXPECT_LT(profil, gpx);
    EXPECT_NE(s.find("Content-Disposition: inline; filename=\"trasa.gpx\""), std::string::npos);
    for (std::size_t i = s.find('\n'); i != std::string::npos; i = s.find('\n', i + 1))
        ASSERT_EQ(s[i - 1], '\r') << "every line ends with CR LF";
    for (unsigned char c : s)
        ASSERT_LT(c, 0x80) << "nothing but ASCII on the wire";

    e.Prilohy.push_back({(d / "chybi.t").string(), "trasa.t", "application/octet-stream"});
    EXPECT_FALSE(SestavEmail(e, {"a@x"}, chyba));
    EXPECT_NE(chyba.find("chybi.t"), std::string::npos);
}

TEST(Email, LocalServersPlainStartTlsTlsAndALoginOnlyOverTls)
{
    if (!MaServer())
        GTEST_SKIP() << "python3-aiosmtpd or openssl is not installed";
    testsupport::ScratchDir cert;
    ASSERT_NO_FATAL_FAILURE(Certifikaty(cert.path()));
    std::string chyba;
    const std::string zprava = *SestavEmail(Zprava(), {"a@x", "b@x"}, chyba);
    using platform::TSifrovani;
    auto server = [&](const TServer& s, TSifrovani sifrovani, bool prihlaseni, const char* ca) {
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
        TServer s("plain", cert.path());
        ASSERT_GT(s.Port, 0);
        EXPECT_TRUE(platform::PosliEmail(server(s, TSifrovani::Zadne, false, nullptr), "jan@example.org", {"a@x", "b@x"},
                                         zprava, chyba))
            << chyba;
        ASSERT_EQ(s.Zprav(), 1);
        EXPECT_EQ(s.Obalka(1), "jan@example.org\na@x\nb@x\n");
        EXPECT_FALSE(platform::PosliEmail(server(s, TSifrovani::StartTls, true, "ca.crt"), "jan@example.org", {"a@x"},
                                          zprava, chyba));
        EXPECT_FALSE(platform::PosliEmail(server(s, TSifrovani::Zadne, true, nullptr), "jan@example.org", {"a@x"},
                                          zprava, chyba));
        EXPECT_NE(chyba.find("encrypted"), std::string::npos) << chyba;
        EXPECT_EQ(s.Prihlaseni(), "");
        EXPECT_EQ(s.Zprav(), 1);
    }
    {   // STARTTLS with the test authority and a login; an unknown authority is refused.
        TServer s("starttls", cert.path(), true);
        ASSERT_GT(s.Port, 0);
        EXPECT_FALSE(platform::PosliEmail(server(s, TSifrovani::StartTls, true, "cizi.crt"), "jan@example.org", {"a@x"},
                                          zprava, chyba));
        EXPECT_EQ(s.Prihlaseni(), "") << "no credentials to a server whose certificate failed";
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
        TServer s("tls", cert.path());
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
