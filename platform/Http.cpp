// The HTTP client over libcurl.
#include "platform/Http.h"

#include <curl/curl.h>

#include <algorithm>
#include <chrono>
#include <mutex>

namespace platform {
namespace {

// Fetches a URL into memory with libcurl, following redirects one hop at a time under a single
// deadline. httpGet checks the scheme and calls jedenPozadavek for each address; that runs one
// transfer, during which prijmi collects the body and prubeh reports progress and watches the stop
// flag. A redirect's target comes back to httpGet, which asks smiPresmerovat before going on. The
// callbacks work through raw pointers, so the objects behind them must outlive the transfer.
struct TPrijem {
    std::string* telo;
    std::size_t max;
    bool prilisDlouhe = false;
};

// Called once for each block received. A return value other than the block's size makes libcurl
// fail the transfer with a write error, and prilisDlouhe tells this case from other failures.
std::size_t prijmi(char* data, std::size_t velikost, std::size_t pocet, void* uzivatel) {
    auto* p = static_cast<TPrijem*>(uzivatel);
    const std::size_t n = velikost * pocet;
    if (p->telo->size() + n > p->max) {
        p->prilisDlouhe = true;
        return 0; // aborts the transfer
    }
    p->telo->append(data, n);
    return n;
}

// The flag is optional; without one the transfer cannot be cancelled.
bool zruseno(const THttpRizeni& r) { return r.Zrusit && r.Zrusit->load(); }

int prubeh(void* uzivatel, curl_off_t celkem, curl_off_t prijato, curl_off_t, curl_off_t) {
    const auto* r = static_cast<const THttpRizeni*>(uzivatel);
    if (zruseno(*r)) return 1; // aborts the transfer
    if (r->Prubeh) r->Prubeh(prijato, celkem);
    return 0;
}

void inicializuj() {
    static std::once_flag jednou;
    // libcurl's global set-up has to come before the first handle; call_once makes threads
    // arriving together wait until it is done.
    std::call_once(jednou, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

char malePismeno(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

bool jeHttp(std::string_view url) {
    auto zacina = [&](std::string_view s) {
        if (url.size() < s.size()) return false;
        for (std::size_t i = 0; i < s.size(); ++i)
            if (malePismeno(url[i]) != s[i]) return false;
        return true;
    };
    return zacina("http://") || zacina("https://");
}

// Scheme, host and port of an absolute URL, lower-cased; false when it does not parse.
struct TPuvod {
    std::string schema, hostitel, port;
};

// The first part that fails clears ok and the later ones are skipped, so p is complete only when
// the result is true.
bool rozeber(const std::string& url, TPuvod& p) {
    CURLU* u = curl_url();
    if (!u) return false;
    bool ok = curl_url_set(u, CURLUPART_URL, url.c_str(), 0) == CURLUE_OK;
    auto cast = [&](CURLUPart co, std::string& kam, unsigned prepinace) {
        char* v = nullptr;
        if (!ok || curl_url_get(u, co, &v, prepinace) != CURLUE_OK || !v) {
            ok = false;
            return;
        }
        kam = v;
        curl_free(v);
        for (char& c : kam) c = malePismeno(c);
    };
    cast(CURLUPART_SCHEME, p.schema, 0);
    cast(CURLUPART_HOST, p.hostitel, 0);
    cast(CURLUPART_PORT, p.port, CURLU_DEFAULT_PORT);
    curl_url_cleanup(u);
    return ok;
}

// One request without following redirects; a redirect's target goes to `presmerovani`.
// The multi interface lets the loop look at the caller's flag several times a second even
// while the server sends nothing.
void jedenPozadavek(const std::string& url, long zbyvaMs, const THttpLimity& limity, const THttpRizeni& rizeni,
                    THttpOdpoved& o, std::string& presmerovani) {
    CURL* c = curl_easy_init();
    CURLM* m = c ? curl_multi_init() : nullptr;
    if (!m) {
        if (c) curl_easy_cleanup(c);
        o.Chyba = "the HTTP client could not be created";
        return;
    }
    o.Telo.clear();
    TPrijem prijem{&o.Telo, limity.MaxVelikost};
    char chyba[CURL_ERROR_SIZE] = {};
    curl_easy_setopt(c, CURLOPT_URL, url.c_str());
    curl_easy_setopt(c, CURLOPT_PROTOCOLS_STR, "http,https");
    // libcurl must not follow redirects itself, or they would bypass the check in httpGet.
    curl_easy_setopt(c, CURLOPT_FOLLOWLOCATION, 0L);
    curl_easy_setopt(c, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(c, CURLOPT_SSL_VERIFYHOST, 2L);
    if (!limity.SouborCa.empty())
        curl_easy_setopt(c, CURLOPT_CAINFO, limity.SouborCa.c_str());
    curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L); // time-outs must not use signals in threads
    // Connecting gets no more than what is left of the whole: with a limit of 10000 ms and 3000 ms
    // left, it is 3000.
    curl_easy_setopt(c, CURLOPT_CONNECTTIMEOUT_MS, std::min(limity.PripojeniMs, zbyvaMs));
    // zbyvaMs must be above 0, since libcurl takes 0 as no time-out; httpGet stops before passing
    // such a value.
    curl_easy_setopt(c, CURLOPT_TIMEOUT_MS, zbyvaMs);
    curl_easy_setopt(c, CURLOPT_LOW_SPEED_LIMIT, limity.MinRychlost);
    curl_easy_setopt(c, CURLOPT_LOW_SPEED_TIME, limity.MinRychlostS);
    curl_easy_setopt(c, CURLOPT_WRITEFUNCTION, prijmi);
    curl_easy_setopt(c, CURLOPT_WRITEDATA, &prijem);
    // libcurl calls the progress function only when this option is switched off.
    curl_easy_setopt(c, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(c, CURLOPT_XFERINFOFUNCTION, prubeh);
    curl_easy_setopt(c, CURLOPT_XFERINFODATA, &rizeni);
    curl_easy_setopt(c, CURLOPT_ERRORBUFFER, chyba);
    curl_easy_setopt(c, CURLOPT_USERAGENT, "Sordana/2.52");
    curl_multi_add_handle(m, c);

    CURLcode r = CURLE_OK;
    bool hotovo = false;
    while (!hotovo) {
        int bezi = 0;
        if (curl_multi_perform(m, &bezi) != CURLM_OK) {
            r = CURLE_FAILED_INIT;
            break;
        }
        int zbyva = 0;
        // The outcome of the transfer comes only through this queue; the code returned by
        // curl_multi_perform concerns the multi handle itself.
        while (CURLMsg* zprava = curl_multi_info_read(m, &zbyva)) {
            if (zprava->msg == CURLMSG_DONE) {
                r = zprava->data.result;
                hotovo = true;
            }
        }
        if (hotovo) break;
        if (zruseno(rizeni)) {
            r = CURLE_ABORTED_BY_CALLBACK;
            break;
        }
        // Waits for network activity for at most 100 ms, so the loop does not spin while idle and
        // still gets back to the flag.
        curl_multi_poll(m, nullptr, 0, 100, nullptr);
    }
    curl_easy_getinfo(c, CURLINFO_RESPONSE_CODE, &o.Status);
    // The target's text belongs to the handle, so it must be copied before the handle is cleaned
    // up.
    char* cil = nullptr;
    if (hotovo && r == CURLE_OK && o.Status >= 300 && o.Status <= 399 &&
        curl_easy_getinfo(c, CURLINFO_REDIRECT_URL, &cil) == CURLE_OK && cil)
        presmerovani = cil;
    // The easy handle has to leave the multi handle before it is cleaned up.
    curl_multi_remove_handle(m, c);
    curl_multi_cleanup(m);
    curl_easy_cleanup(c);

    // Cancelling and an overlong body both end as a plain libcurl error, so they are told apart
    // before the general branch. A transfer that had already finished well is not turned into a
    // cancelled one by a late flag.
    if (zruseno(rizeni) && (r != CURLE_OK || !hotovo)) {
        o.Zruseno = true;
        o.Chyba = "cancelled";
    } else if (prijem.prilisDlouhe) {
        o.Chyba = "the reply is too long";
    } else if (r != CURLE_OK) {
        // The buffer holds the more detailed text but may stay empty, and then the general text of
        // the code is used.
        o.Chyba = chyba[0] ? chyba : curl_easy_strerror(r);
    } else if (!presmerovani.empty()) {
        // followed by the caller
    } else if (o.Status < 200 || o.Status > 299) {
        o.Chyba = "HTTP " + std::to_string(o.Status);
    } else {
        o.Ok = true;
    }
}

} // namespace

bool smiPresmerovat(const std::string& z, const std::string& na) {
    TPuvod a, b;
    // An address that cannot be parsed refuses the redirect.
    if (!rozeber(z, a) || !rozeber(na, b)) return false;
    if (b.schema == "https") return true;
    if (b.schema != "http" || a.schema != "http") return false;
    return a.hostitel == b.hostitel && a.port == b.port;
}

THttpOdpoved httpGet(const std::string& url, const THttpLimity& limity, const THttpRizeni& rizeni) {
    THttpOdpoved o;
    if (!jeHttp(url)) {
        o.Chyba = "unsupported address: " + url;
        return o;
    }
    inicializuj();
    constexpr int kMaxPresmerovani = 5;
    // One deadline covers the whole chain, so each hop gets only the time the earlier ones left.
    const auto konec = std::chrono::steady_clock::now() + std::chrono::milliseconds(limity.CelkemMs);
    std::string adresa = url;
    for (int skok = 0;; ++skok) {
        const long zbyva = static_cast<long>(
            std::chrono::duration_cast<std::chrono::milliseconds>(konec - std::chrono::steady_clock::now()).count());
        if (zbyva <= 0) {
            o.Chyba = "time-out after redirects";
            return o;
        }
        std::string dalsi;
        o = THttpOdpoved{};
        jedenPozadavek(adresa, zbyva, limity, rizeni, o, dalsi);
        // No target means the chain ends here, in success or failure, and o already says which.
        if (dalsi.empty()) return o;
        o.Telo.clear();
        // skok starts at 0, so five redirects are followed and the sixth ends the request.
        if (skok == kMaxPresmerovani) {
            o.Chyba = "too many redirects";
            return o;
        }
        if (!smiPresmerovat(adresa, dalsi)) {
            o.Chyba = "redirect refused (from https to http, or to another host without https)";
            return o;
        }
        adresa = std::move(dalsi);
    }
}

std::string zakodujProUrl(std::string_view hodnota) {
    static const char* hex = "0123456789ABCDEF";
    std::string v;
    // Bytes are taken as unsigned, as a negative char would give a wrong index into hex; 0xE1
    // becomes %E1.
    for (unsigned char ch : hodnota) {
        if ((ch >= 'A' && ch <= 'Z') || (ch >= 'a' && ch <= 'z') || (ch >= '0' && ch <= '9') || ch == '-' ||
            ch == '.' || ch == '_' || ch == '~') {
            v += static_cast<char>(ch);
        } else {
            v += '%';
            v += hex[ch >> 4];
            v += hex[ch & 15];
        }
    }
    return v;
}

std::string spojUrl(std::string_view zaklad, std::string_view cesta) {
    std::string v(zaklad);
    while (!v.empty() && v.back() == '/') v.pop_back();
    std::size_t i = 0;
    while (i < cesta.size() && cesta[i] == '/') ++i;
    v += '/';
    v.append(cesta.substr(i));
    return v;
}

} // namespace platform
