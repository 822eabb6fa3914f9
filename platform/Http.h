// A thin HTTP client over libcurl: one GET into memory with time-outs, and URL query encoding.
#pragma once
#include <string>
#include <string_view>

namespace platform {

// Limits of one request. Every request has them: a dead or stalled server never blocks forever.
struct THttpLimity {
    long PripojeniMs = 10000;   // connecting, name lookup included
    long CelkemMs = 300000;     // the whole transfer
    long MinRychlost = 100;     // bytes per second below which the transfer counts as stalled ...
    long MinRychlostS = 20;     // ... when it stays so for this many seconds
    std::size_t MaxVelikost = 512u * 1024u * 1024u; // a longer body is refused
};

struct THttpOdpoved {
    bool Ok = false;
    long Status = 0;    // the HTTP status, 0 when no reply came
    std::string Telo;   // the body (also of an error reply)
    std::string Chyba;  // what went wrong, plain ASCII; empty on success
};

// GET of an http:// or https:// URL (any other scheme is refused). Certificates and host names
// are checked. A status other than 2xx is a failure whose text names the status. Safe to call from
// any thread; nothing is thrown.
THttpOdpoved httpGet(const std::string& url, const THttpLimity& limity = {});

// Percent-encoding of a query value: letters, digits and "-._~" stay, every other byte is %XX.
std::string zakodujProUrl(std::string_view hodnota);

// The base address with the path appended, exactly one '/' between them.
std::string spojUrl(std::string_view zaklad, std::string_view cesta);

} // namespace platform
