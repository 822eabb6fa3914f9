// An HTTPS elevation service on 127.0.0.1 for tests: a certificate authority and a server
// certificate made here with openssl, and a small Python server that logs every request target
// and answers request n from the files the test leaves in its folder (n.xml the body, n.status
// the status, n.stall a stall before answering); by default each location's height is ten times
// its latitude.
#pragma once
#include <QProcess>
#include <QStandardPaths>
#include <chrono>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "tests/support/TestSupport.h"

namespace vyskovyserver {

inline const char* const Skript = R"PY(
import http.server, os, ssl, sys, threading, time, urllib.parse
slozka = sys.argv[1]
zamek = threading.Lock()
pocet = [0]
def cesta(jmeno):
    return os.path.join(slozka, jmeno)
class Obsluha(http.server.BaseHTTPRequestHandler):
    def log_message(self, *a):
        pass
    def do_GET(self):
        with zamek:
            pocet[0] += 1
            n = pocet[0]
            with open(cesta('log'), 'a') as f:
                f.write(self.path + '\n')
        if os.path.exists(cesta('%d.stall' % n)):
            time.sleep(30)
            return
        status = 200
        if os.path.exists(cesta('%d.status' % n)):
            status = int(open(cesta('%d.status' % n)).read())
        if os.path.exists(cesta('%d.xml' % n)):
            telo = open(cesta('%d.xml' % n), 'rb').read()
        else:
            dotaz = urllib.parse.urlparse(self.path).query
            mista = dotaz.split('locations=')[1].split('&')[0].split('|')
            telo = '<?xml version="1.0" encoding="UTF-8"?>\n<ElevationResponse>\n <status>OK</status>\n'
            for m in mista:
                telo += ' <result>\n  <location><lat>%s</lat></location>\n  <elevation>%r</elevation>\n </result>\n' % (m.split(',')[0], float(m.split(',')[0]) * 10)
            telo = (telo + '</ElevationResponse>\n').encode()
        self.send_response(status)
        self.send_header('Content-Type', 'application/xml')
        self.send_header('Content-Length', str(len(telo)))
        self.end_headers()
        self.wfile.write(telo)
server = http.server.ThreadingHTTPServer(('127.0.0.1', 0), Obsluha)
server.daemon_threads = True
kontext = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
kontext.load_cert_chain(cesta('server.pem'), cesta('server.key'))
server.socket = kontext.wrap_socket(server.socket, server_side=True)
with open(cesta('port.tmp'), 'w') as f:
    f.write(str(server.server_address[1]))
os.rename(cesta('port.tmp'), cesta('port'))
server.serve_forever()
)PY";

class Server {
public:
    Server()
    {
        const QString openssl = QStandardPaths::findExecutable(QStringLiteral("openssl"));
        if (openssl.isEmpty() || !std::filesystem::exists("/usr/bin/python3")) {
            chyba_ = "openssl or /usr/bin/python3 is missing";
            return;
        }
        const QString d = QString::fromStdString(slozka_.path().string());
        testsupport::writeFile(slozka_ / "ext.cnf", "subjectAltName=IP:127.0.0.1\nbasicConstraints=CA:FALSE\n");
        const std::vector<QStringList> kroky = {
            {"req", "-x509", "-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:prime256v1", "-nodes", "-keyout",
             d + "/ca.key", "-out", d + "/ca.pem", "-days", "2", "-subj", "/CN=Sordana Test CA"},
            {"req", "-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:prime256v1", "-nodes", "-keyout",
             d + "/server.key", "-out", d + "/server.csr", "-subj", "/CN=127.0.0.1"},
            {"x509", "-req", "-in", d + "/server.csr", "-CA", d + "/ca.pem", "-CAkey", d + "/ca.key",
             "-CAcreateserial", "-out", d + "/server.pem", "-days", "2", "-extfile", d + "/ext.cnf"},
        };
        for (const QStringList& k : kroky) {
            QProcess p;
            p.setProcessChannelMode(QProcess::MergedChannels);
            p.start(openssl, k);
            if (!p.waitForFinished(60000) || p.exitCode() != 0) {
                chyba_ = "openssl failed: " + p.readAll().toStdString();
                return;
            }
        }
        testsupport::writeFile(slozka_ / "server.py", Skript);
        python_.start(QStringLiteral("/usr/bin/python3"), {d + "/server.py", d});
        // The server writes its port once it listens.
        for (int i = 0; i < 400 && !std::filesystem::exists(slozka_ / "port"); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(25));
        if (!std::filesystem::exists(slozka_ / "port")) {
            chyba_ = "the server did not start: " + python_.readAllStandardError().toStdString();
            return;
        }
        port_ = std::stoi(testsupport::readFile(slozka_ / "port"));
    }
    ~Server()
    {
        python_.kill();
        python_.waitForFinished(5000);
    }
    Server(const Server&) = delete;
    Server& operator=(const Server&) = delete;

    // Empty when the server runs.
    const std::string& Chyba() const { return chyba_; }
    std::string Adresa() const { return "https://127.0.0.1:" + std::to_string(port_); }
    std::string SouborCa() const { return (slozka_ / "ca.pem").string(); }
    // The reply to request n (from 1) of the server's life.
    void Odpoved(int n, const std::string& telo, int status = 200) const
    {
        testsupport::writeFile(slozka_ / (std::to_string(n) + ".xml"), telo);
        testsupport::writeFile(slozka_ / (std::to_string(n) + ".status"), std::to_string(status));
    }
    void Zasekni(int n) const { testsupport::writeFile(slozka_ / (std::to_string(n) + ".stall"), ""); }
    // The request targets received, in order.
    std::vector<std::string> Pozadavky() const
    {
        std::vector<std::string> v;
        if (!std::filesystem::exists(slozka_ / "log"))
            return v;
        const std::string s = testsupport::readFile(slozka_ / "log");
        std::size_t i = 0;
        for (std::size_t j; (j = s.find('\n', i)) != std::string::npos; i = j + 1)
            v.push_back(s.substr(i, j - i));
        return v;
    }

private:
    testsupport::ScratchDir slozka_;
    QProcess python_;
    int port_ = 0;
    std::string chyba_;
};

} // namespace vyskovyserver

#define SKIP_WITHOUT_SERVER(server)                                                            \
    do {                                                                                       \
        if (!(server).Chyba().empty())                                                         \
            GTEST_SKIP() << "no HTTPS test server: " << (server).Chyba();                      \
    } while (0)
