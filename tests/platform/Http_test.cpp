// The HTTP client against a server on 127.0.0.1: bodies, error replies, dead ports, stalls, schemes,
// redirects and cancelling.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

#include "platform/Http.h"
#include "tests/support/MalyServer.h"

using platform::httpGet;

// A reply is registered as status, body and delay before its path is asked for. The path /nic is
// left unregistered on purpose, and the server is expected to answer it with 404.
TEST(Http, BodyOfASuccessAndTheStatusOfAnErrorReply) {
    testsupport::MalyServer s;
    // The explicit length 4 keeps the zero byte. Built from the literal alone, the string would
    // end after the x and a body cut at a zero byte would go unnoticed.
    s.Nastav("/a", {200, std::string("x\0y|", 4), 0});
    s.Nastav("/chyba", {500, "oops", 0});
    auto o = httpGet(s.Adresa() + "/a");
    EXPECT_TRUE(o.Ok) << o.Chyba;
    EXPECT_EQ(o.Telo, std::string("x\0y|", 4));
    EXPECT_EQ(o.Status, 200);

    o = httpGet(s.Adresa() + "/chyba");
    EXPECT_FALSE(o.Ok);
    EXPECT_EQ(o.Status, 500);
    // An error reply counts as a failure although the transfer itself worked, so the status stays
    // filled in and the message has to name it.
    EXPECT_NE(o.Chyba.find("500"), std::string::npos) << o.Chyba;

    o = httpGet(s.Adresa() + "/nic");
    EXPECT_FALSE(o.Ok);
    EXPECT_EQ(o.Status, 404);
}

TEST(Http, ClosedPortAndOtherSchemesFailWithAReason) {
    const auto o = httpGet("http://127.0.0.1:" + std::to_string(testsupport::MalyServer::ZavrenyPort()) + "/x");
    EXPECT_FALSE(o.Ok);
    EXPECT_FALSE(o.Chyba.empty());
    // The first two name schemes other than http and https, the last two have no scheme at all. On
    // a usual Unix system /etc/passwd exists, so a client that did read it would show up by a body
    // in Telo.
    for (const char* url : {"file:///etc/passwd", "ftp://127.0.0.1/x", "", "127.0.0.1/x"}) {
        SCOPED_TRACE(url);
        const auto r = httpGet(url);
        EXPECT_FALSE(r.Ok);
        EXPECT_TRUE(r.Telo.empty());
        EXPECT_FALSE(r.Chyba.empty());
    }
}

TEST(Http, ASlowReplyEndsAtTheTimeOut) {
    testsupport::MalyServer s;
    s.Nastav("/pomalu", {200, "late", 5000});
    platform::THttpLimity l;
    // The whole request may take 400 ms while the reply is held back for 5000. The bound of 3000
    // below leaves room for a slow machine, yet a client that waited for the reply would still
    // miss it.
    l.CelkemMs = 400;
    const auto t0 = std::chrono::steady_clock::now();
    const auto o = httpGet(s.Adresa() + "/pomalu", l);
    const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - t0).count();
    EXPECT_FALSE(o.Ok);
    EXPECT_LT(ms, 3000);
}

TEST(Http, ALongerBodyThanAllowedIsRefused) {
    testsupport::MalyServer s;
    s.Nastav("/velke", {200, std::string(10000, 'a'), 0});
    platform::THttpLimity l;
    // A body of 10000 bytes against a limit of 1000 must end in an error with a reason, not in a
    // success with the first 1000 bytes.
    l.MaxVelikost = 1000;
    const auto o = httpGet(s.Adresa() + "/velke", l);
    EXPECT_FALSE(o.Ok);
    EXPECT_FALSE(o.Chyba.empty());
}

TEST(Http, QueryValuesAndJoinedPaths) {
    // Encoding works byte by byte with upper-case hex digits, so the two UTF-8 bytes C3 A1 become
    // %C3%A1. A space gives %20, and a literal plus gives %2B so that no server can read it as a
    // space.
    const struct {
        std::string_view in, out;
    } kody[] = {{"Cesky Krumlov", "Cesky%20Krumlov"}, {"a&b=c?d#e/f", "a%26b%3Dc%3Fd%23e%2Ff"},
                {"AZaz09-._~", "AZaz09-._~"}, {"\xC3\xA1+%", "%C3%A1%2B%25"}, {"", ""}};
    for (const auto& k : kody) EXPECT_EQ(platform::zakodujProUrl(k.in), k.out);
    // Exactly one slash joins the two parts: the doubled one is dropped here, and the missing one
    // is added in the next line, where the base also keeps its own path /x.
    EXPECT_EQ(platform::spojUrl("http://h:1/", "/aktualizace.php"), "http://h:1/aktualizace.php");
    EXPECT_EQ(platform::spojUrl("http://h:1/x", "aktualizace/12.zip"), "http://h:1/x/aktualizace/12.zip");
}

TEST(Http, RedirectsNeverLeaveHttpsAndChangeHostOnlyOverHttps) {
    // From https the target must be https, on any host. From http an https target may be on any
    // host, but an http target needs the same host and port. Scheme and host compare without
    // letter case and as a whole, so a.cz.evil.org is not a.cz. A missing http port counts as 80,
    // so :80 matches and :8080 does not.
    const struct {
        const char *z, *na;
        bool smi;
    } pripady[] = {
        {"https://a.cz/x", "https://a.cz/y", true},
        {"https://a.cz/x", "https://b.cz/y", true},
        {"https://a.cz/x", "http://a.cz/y", false},
        {"HTTPS://a.cz/x", "http://a.cz/y", false},
        {"https://a.cz/x", "HTTP://a.cz:443/y", false},
        {"http://a.cz/x", "http://a.cz/y", true},
        {"http://a.cz/x", "http://A.CZ:80/y", true},
        {"http://a.cz/x", "https://a.cz/y", true},
        {"http://a.cz/x", "https://b.cz/y", true},
        {"http://a.cz/x", "http://b.cz/y", false},
        {"http://a.cz/x", "http://a.cz:8080/y", false},
        {"http://a.cz.evil.org/x", "http://a.cz/y", false},
        {"http://a.cz/x", "ftp://a.cz/y", false},
        {"http://a.cz/x", "file:///etc/passwd", false},
        {"http://a.cz/x", "/y", false}, // only absolute targets are judged; the client resolves them first
        {"http://a.cz/x", "", false},
    };
    for (const auto& p : pripady) EXPECT_EQ(platform::smiPresmerovat(p.z, p.na), p.smi) << p.z << " -> " << p.na;
}

TEST(Http, ASameHostRedirectIsFollowedAndOneToAnotherHostOverHttpIsNot) {
    testsupport::MalyServer s;
    const std::string port = s.Adresa().substr(s.Adresa().rfind(':') + 1);
    s.Nastav("/cil", {200, "here", 0});
    s.Nastav("/absolutne", {302, "moved", 0, "Location: " + s.Adresa() + "/cil\r\n"});
    s.Nastav("/relativne", {301, "moved", 0, "Location: /cil\r\n"});
    s.Nastav("/jinam", {302, "moved", 0, "Location: http://localhost:" + port + "/cil\r\n"});
    s.Nastav("/kruh", {307, "", 0, "Location: /kruh\r\n"});
    s.Nastav("/bez", {302, "no target", 0});
    for (const char* cesta : {"/absolutne", "/relativne"}) {
        SCOPED_TRACE(cesta);
        const auto o = httpGet(s.Adresa() + cesta);
        EXPECT_TRUE(o.Ok) << o.Chyba;
        EXPECT_EQ(o.Telo, "here");
    }
    EXPECT_EQ(s.Pocet("/cil"), 2);

    auto o = httpGet(s.Adresa() + "/jinam");
    EXPECT_FALSE(o.Ok);
    EXPECT_TRUE(o.Telo.empty());
    EXPECT_NE(o.Chyba.find("redirect"), std::string::npos) << o.Chyba;
    EXPECT_EQ(s.Pocet("/cil"), 2); // the other host was never asked

    o = httpGet(s.Adresa() + "/kruh");
    EXPECT_FALSE(o.Ok);
    EXPECT_NE(o.Chyba.find("redirect"), std::string::npos) << o.Chyba;
    // One original request and five followed redirects make six; the next redirect is refused,
    // which ends the loop.
    EXPECT_EQ(s.Pocet("/kruh"), 6);

    // A 302 without a Location has no target to judge, so it ends as an error reply that names its
    // status.
    o = httpGet(s.Adresa() + "/bez");
    EXPECT_FALSE(o.Ok);
    EXPECT_NE(o.Chyba.find("302"), std::string::npos) << o.Chyba;
}

// A stalled server sends nothing; a trickling one sends its body a byte at a time, slower than
// any time-out would notice soon. The flag stops both within a second, and the trickle's
// progress is reported against its announced length.
TEST(Http, TheCallersFlagStopsAStalledOrTricklingTransfer) {
    const struct {
        const char* popis;
        testsupport::MalyServer::Odpoved odpoved;
        bool prubeh;
    } pripady[] = {
        {"stalled", {200, "late", 60000}, false},
        {"trickling", {200, std::string(100000, 'x'), 0, "", 5}, true},
    };
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.popis);
        testsupport::MalyServer s;
        s.Nastav("/a", p.odpoved);
        // The flag is set on the second thread while httpGet watches it on this one, hence the
        // atomic. The request holds its address, so it has to live until httpGet returns.
        std::atomic<bool> zrusit{false};
        std::atomic<std::int64_t> prijato{0}, celkem{0};
        platform::THttpRizeni r;
        r.Zrusit = &zrusit;
        r.Prubeh = [&](std::int64_t a, std::int64_t b) {
            prijato = a;
            celkem = b;
        };
        // A plain variable is enough here: it is written on the second thread and read only after
        // join(). It is taken just before the flag is set, so the measured delay is never too
        // short.
        std::chrono::steady_clock::time_point zruseno;
        std::thread rusitel([&] {
            std::this_thread::sleep_for(std::chrono::milliseconds(700));
            zruseno = std::chrono::steady_clock::now();
            zrusit = true;
        });
        const auto o = httpGet(s.Adresa() + "/a", {}, r);
        const auto konec = std::chrono::steady_clock::now();
        rusitel.join();
        EXPECT_FALSE(o.Ok);
        EXPECT_TRUE(o.Zruseno);
        EXPECT_FALSE(o.Chyba.empty());
        EXPECT_LT(std::chrono::duration_cast<std::chrono::milliseconds>(konec - zruseno).count(), 1000);
        if (p.prubeh) {
            // More than nothing and less than everything shows that the transfer was stopped in
            // its middle, while the total already held the announced length.
            EXPECT_GT(prijato.load(), 0);
            EXPECT_LT(prijato.load(), 100000);
            EXPECT_EQ(celkem.load(), 100000);
        }
    }
}
