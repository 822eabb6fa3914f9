// The HTTP client against a server on 127.0.0.1: bodies, error replies, dead ports, stalls, schemes.
#include <gtest/gtest.h>

#include <chrono>

#include "platform/Http.h"
#include "tests/support/MalyServer.h"

using platform::httpGet;

TEST(Http, BodyOfASuccessAndTheStatusOfAnErrorReply) {
    testsupport::MalyServer s;
    s.Nastav("/a", {200, std::string("x\0y|", 4), 0});
    s.Nastav("/chyba", {500, "oops", 0});
    auto o = httpGet(s.Adresa() + "/a");
    EXPECT_TRUE(o.Ok) << o.Chyba;
    EXPECT_EQ(o.Telo, std::string("x\0y|", 4));
    EXPECT_EQ(o.Status, 200);

    o = httpGet(s.Adresa() + "/chyba");
    EXPECT_FALSE(o.Ok);
    EXPECT_EQ(o.Status, 500);
    EXPECT_NE(o.Chyba.find("500"), std::string::npos) << o.Chyba;

    o = httpGet(s.Adresa() + "/nic");
    EXPECT_FALSE(o.Ok);
    EXPECT_EQ(o.Status, 404);
}

TEST(Http, ClosedPortAndOtherSchemesFailWithAReason) {
    const auto o = httpGet("http://127.0.0.1:" + std::to_string(testsupport::MalyServer::ZavrenyPort()) + "/x");
    EXPECT_FALSE(o.Ok);
    EXPECT_FALSE(o.Chyba.empty());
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
    l.MaxVelikost = 1000;
    const auto o = httpGet(s.Adresa() + "/velke", l);
    EXPECT_FALSE(o.Ok);
    EXPECT_FALSE(o.Chyba.empty());
}

TEST(Http, QueryValuesAndJoinedPaths) {
    const struct {
        std::string_view in, out;
    } kody[] = {{"Cesky Krumlov", "Cesky%20Krumlov"}, {"a&b=c?d#e/f", "a%26b%3Dc%3Fd%23e%2Ff"},
                {"AZaz09-._~", "AZaz09-._~"}, {"\xC3\xA1+%", "%C3%A1%2B%25"}, {"", ""}};
    for (const auto& k : kody) EXPECT_EQ(platform::zakodujProUrl(k.in), k.out);
    EXPECT_EQ(platform::spojUrl("http://h:1/", "/aktualizace.php"), "http://h:1/aktualizace.php");
    EXPECT_EQ(platform::spojUrl("http://h:1/x", "aktualizace/12.zip"), "http://h:1/x/aktualizace/12.zip");
}
