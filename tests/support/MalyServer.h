// A small HTTP server on 127.0.0.1 for tests: fixed replies by path, with a status, a delay, extra
// header lines and a body sent slowly if asked, and a record of every request target it received.
#pragma once
#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace testsupport {

// Serves canned HTTP replies to a test from one background thread, one connection at a time. The
// constructor opens a loopback socket on a free port and starts the thread, so a test can register
// replies and use Adresa at once. The thread reads a request, records its target, picks the reply
// for its path and sends it, then closes the connection. Replies and recorded targets are shared
// between the test and the thread under one mutex, and the destructor stops the thread through an
// atomic flag.
class MalyServer {
public:
    struct Odpoved {
        Odpoved(int s = 200, std::string t = {}, int z = 0, std::string h = {}, int k = 0)
            : status(s), telo(std::move(t)), zpozdeniMs(z), hlavicky(std::move(h)), kapkaMs(k) {}
        int status;
        std::string telo;
        // Waited once, after the request is read and before the status line is sent.
        int zpozdeniMs;
        std::string hlavicky; // extra header lines, each ended by "\r\n"
        int kapkaMs;          // when above 0, the body goes one byte at a time with this pause
    };

    MalyServer() {
        fd_ = ::socket(AF_INET, SOCK_STREAM, 0);
        int ano = 1;
        ::setsockopt(fd_, SOL_SOCKET, SO_REUSEADDR, &ano, sizeof ano);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        // Port 0 lets the system choose a free port; getsockname below reads back which one it
        // was.
        a.sin_port = 0;
        ::bind(fd_, reinterpret_cast<sockaddr*>(&a), sizeof a);
        socklen_t d = sizeof a;
        ::getsockname(fd_, reinterpret_cast<sockaddr*>(&a), &d);
        port_ = ntohs(a.sin_port);
        ::listen(fd_, 16);
        // Started last, when the socket already listens and the members the thread uses are
        // initialised.
        vlakno_ = std::thread([this] { smycka(); });
    }
    ~MalyServer() {
        // The flag must be set before the join, or the thread would never leave its loop; the
        // socket is closed only after the thread has stopped using it.
        konec_ = true;
        vlakno_.join();
        ::close(fd_);
    }
    MalyServer(const MalyServer&) = delete;
    MalyServer& operator=(const MalyServer&) = delete;

    // The reply for a path (the target without its query). Unknown paths get 404.
    void Nastav(const std::string& cesta, Odpoved o) { NastavPoradi(cesta, {std::move(o)}); }
    // Replies given in turn; the last one stays for every later request.
    void NastavPoradi(const std::string& cesta, std::vector<Odpoved> o) {
        std::lock_guard<std::mutex> z(m_);
        // Replaces whatever remains of an earlier sequence for the path. An empty list is answered
        // like an unknown path, with 404.
        odpovedi_[cesta] = std::move(o);
    }
    std::string Adresa() const { return "http://127.0.0.1:" + std::to_string(port_); }
    // Every request target received, in order (path and query).
    std::vector<std::string> Pozadavky() const {
        std::lock_guard<std::mutex> z(m_);
        return pozadavky_;
    }
    int Pocet(const std::string& cesta) const {
        int n = 0;
        // Pozadavky takes the lock itself and returns a copy; locking here as well would lock the
        // same non-recursive mutex twice. The query is ignored, so "/a?x=1" counts for "/a".
        for (const auto& p : Pozadavky())
            if (p.substr(0, p.find('?')) == cesta) ++n;
        return n;
    }

    // A port on 127.0.0.1 where nothing listens.
    static int ZavrenyPort() {
        // Binding without listening reserves a free port just long enough to learn its number;
        // after the close, a connection to it is refused.
        int f = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ::bind(f, reinterpret_cast<sockaddr*>(&a), sizeof a);
        socklen_t d = sizeof a;
        ::getsockname(f, reinterpret_cast<sockaddr*>(&a), &d);
        ::close(f);
        return ntohs(a.sin_port);
    }

private:
    void smycka() {
        while (!konec_) {
            pollfd p{fd_, POLLIN, 0};
            // The 50 ms limit makes the loop look at konec_ again even when no client comes.
            if (::poll(&p, 1, 50) <= 0) continue;
            int k = ::accept(fd_, nullptr, nullptr);
            if (k < 0) continue;
            obsluz(k);
            ::close(k);
        }
    }
    void obsluz(int k) {
        std::string poz;
        char buf[4096];
        // The header may arrive in several pieces, so reading goes on until its closing blank
        // line. A client silent for 2 seconds or gone before that is dropped without being
        // recorded.
        while (poz.find("\r\n\r\n") == std::string::npos) {
            pollfd p{k, POLLIN, 0};
            if (::poll(&p, 1, 2000) <= 0) return;
            const ssize_t n = ::recv(k, buf, sizeof buf, 0);
            if (n <= 0) return;
            poz.append(buf, static_cast<std::size_t>(n));
        }
        const auto a = poz.find(' ');
        const auto b = poz.find(' ', a + 1);
        // For "GET /a?x=1 HTTP/1.1" the blanks are at 3 and 10, so 6 characters from position 4
        // give "/a?x=1".
        const std::string cil = poz.substr(a + 1, b - a - 1);
        Odpoved o{404, "not here", 0};
        {
            // The lock ends with this block, so a slow reply does not hold up a test that sets
            // replies or reads the record.
            std::lock_guard<std::mutex> z(m_);
            pozadavky_.push_back(cil);
            auto it = odpovedi_.find(cil.substr(0, cil.find('?')));
            if (it != odpovedi_.end() && !it->second.empty()) {
                o = it->second.front();
                // With replies 503 and 200 the first request gets 503 and drops it; 200 is then
                // the only one left and is kept.
                if (it->second.size() > 1) it->second.erase(it->second.begin());
            }
        }
        // Sleeping in steps of 10 ms lets the destructor cut the delay short. A delay of 25 takes
        // three steps, about 30 ms.
        for (int t = 0; t < o.zpozdeniMs && !konec_; t += 10) std::this_thread::sleep_for(std::chrono::milliseconds(10));
        // The length is that of the full body even when it is sent slowly, so a client can tell
        // that a body was cut off.
        const std::string hlava = "HTTP/1.1 " + std::to_string(o.status) + " X\r\nContent-Length: " +
                                  std::to_string(o.telo.size()) + "\r\n" + o.hlavicky + "Connection: close\r\n\r\n";
        if (o.kapkaMs <= 0) {
            posli(k, hlava + o.telo);
            return;
        }
        if (!posli(k, hlava)) return;
        for (char c : o.telo) {
            for (int t = 0; t < o.kapkaMs && !konec_; t += 10)
                std::this_thread::sleep_for(std::chrono::milliseconds(std::min(10, o.kapkaMs)));
            // Stops early when the server is ending or the client has hung up.
            if (konec_ || !posli(k, std::string(1, c))) return;
        }
    }
    static bool posli(int k, const std::string& vse) {
        std::size_t poslano = 0;
        while (poslano < vse.size()) {
            // MSG_NOSIGNAL turns a write to a closed connection into an error; otherwise SIGPIPE
            // could end the whole test program. send may take only part of the data, hence the
            // loop.
            const ssize_t n = ::send(k, vse.data() + poslano, vse.size() - poslano, MSG_NOSIGNAL);
            if (n <= 0) return false;
            poslano += static_cast<std::size_t>(n);
        }
        return true;
    }

    int fd_ = -1;
    int port_ = 0;
    std::atomic<bool> konec_{false};
    std::thread vlakno_;
    // Guards odpovedi_ and pozadavky_; mutable so that the const readers can lock it.
    mutable std::mutex m_;
    std::map<std::string, std::vector<Odpoved>> odpovedi_;
    std::vector<std::string> pozadavky_;
};

} // namespace testsupport
