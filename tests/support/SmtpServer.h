// Local SMTP servers for the e-mail tests (tests/support/smtp_server.py, run with Debian's
// Python) and the certificates they show.
#pragma once
#include <gtest/gtest.h>

#include <QProcess>
#include <QStandardPaths>
#include <filesystem>
#include <string>
#include <vector>

#include "tests/support/TestSupport.h"

namespace smtpserver {

namespace fs = std::filesystem;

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
    // The connection that carried message i, as the client's address and port.
    std::string Spojeni(int i) const { return testsupport::readFile(vystup / (std::to_string(i) + ".peer")); }
    fs::path Zprava(int i) const { return vystup / (std::to_string(i) + ".eml"); }
    std::string Prihlaseni() const
    {
        return fs::exists(vystup / "auth.log") ? testsupport::readFile(vystup / "auth.log") : std::string();
    }

private:
    QProcess p_;
};

inline bool MaServer()
{
    QProcess p;
    p.start(QStringLiteral("/usr/bin/python3"), {"-c", "import aiosmtpd"});
    return p.waitForFinished(20000) && p.exitCode() == 0 && !QStandardPaths::findExecutable("openssl").isEmpty();
}

// A test authority and a server certificate for 127.0.0.1 signed by it; a second authority that
// signed nothing the server shows.
inline void Certifikaty(const fs::path& d)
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

// What Python's MIME reader prints of the message file for `program` (a script that finds the
// message as `m`), one entry a line.
inline std::vector<std::string> CtiZpravu(const fs::path& eml, const char* program)
{
    QProcess p;
    p.start(QStringLiteral("/usr/bin/python3"),
            {"-c",
             QStringLiteral("import sys, email\n"
                            "from email import policy\n"
                            "m = email.message_from_binary_file(open(sys.argv[1], 'rb'), policy=policy.default)\n") +
                 QString::fromUtf8(program),
             QString::fromStdString(eml.string())});
    std::vector<std::string> v;
    if (!p.waitForFinished(30000) || p.exitCode() != 0)
        return v;
    for (const QString& radek : QString::fromUtf8(p.readAllStandardOutput()).split(QLatin1Char('\n')))
        v.push_back(radek.toStdString());
    while (!v.empty() && v.back().empty())
        v.pop_back();
    return v;
}

// "Subject: " and the decoded subject, then one line per part: its content type, Content-ID and
// file name, separated by blanks.
inline std::vector<std::string> CastiZpravy(const fs::path& eml)
{
    return CtiZpravu(eml, "print('Subject: ' + str(m['Subject']))\n"
                          "for c in m.iter_parts():\n"
                          "    print(c.get_content_type(), c.get('Content-ID', '-'), c.get_filename() or '-')\n");
}

// The decoded text of the message's first part, by its lines.
inline std::vector<std::string> TextZpravy(const fs::path& eml)
{
    return CtiZpravu(eml, "sys.stdout.write(next(m.iter_parts()).get_content())\n");
}

} // namespace smtpserver
