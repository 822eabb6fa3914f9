// A thin HTTP client over libcurl: one GET into memory with time-outs, a redirect policy and a
// caller's stop flag, and URL query encoding.
#pragma once
#include <atomic>
#include <cstdint>
#include <functional>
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
    // Certificates of trusted authorities (a PEM file) in place of the system's; empty: the system's.
    std::string SouborCa;
};

struct THttpOdpoved {
    bool Ok = false;
    long Status = 0;    // the HTTP status, 0 when no reply came
    std::string Telo;   // the body (also of an error reply)
    std::string Chyba;  // what went wrong, plain ASCII; empty on success
    bool Zruseno = false; // stopped by the caller's flag
};

// What the caller sees of a running transfer and how it stops it.
struct THttpRizeni {
    // Set from any thread: the transfer stops within a fraction of a second, stalled or not.
    const std::atomic<bool>* Zrusit = nullptr;
    // Bytes of the body received and expected (0 while unknown); called on the transfer's thread.
    std::function<void(std::int64_t prijato, std::int64_t celkem)> Prubeh;
};

// GET of an http:// or https:// URL (any other scheme is refused). Certificates and host names
// are checked. Redirects are followed only where `smiPresmerovat` allows. A status other than 2xx
// is a failure whose text names the status. Safe to call from any thread; nothing is thrown.
THttpOdpoved httpGet(const std::string& url, const THttpLimity& limity = {}, const THttpRizeni& rizeni = {});

// Whether a reply from `z` may send the client on to `na`: never from https to http, and to
// another host (or port) only over https.
bool smiPresmerovat(const std::string& z, const std::string& na);

// Percent-encoding of a query value: letters, digits and "-._~" stay, every other byte is %XX.
std::string zakodujProUrl(std::string_view hodnota);

// The base address with the path appended, exactly one '/' between them.
std::string spojUrl(std::string_view zaklad, std::string_view cesta);

} // namespace platform
