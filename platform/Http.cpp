// The HTTP client over libcurl.
#include "platform/Http.h"

#include <curl/curl.h>

#include <mutex>

namespace platform {
namespace {

struct TPrijem {
    std::string* telo;
    std::size_t max;
    bool prilisDlouhe = false;
};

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

void inicializuj() {
    static std::once_flag jednou;
    std::call_once(jednou, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

bool jeHttp(std::string_view url) {
    auto zacina = [&](std::string_view s) {
        if (url.size() < s.size()) return false;
        for (std::size_t i = 0; i < s.size(); ++i) {
            char c = url[i];
            if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
            if (c != s[i]) return false;
        }
        return true;
    };
    return zacina("http://") || zacina("https://");
}

} // namespace

THttpOdpoved httpGet(const std::string& url, const THttpLimity& limity) {
    THttpOdpoved o;
    if (!jeHttp(url)) {
        o.Chyba = "unsupported address: " + url;
        return o;
    }
    inicializuj();
    CURL* c = curl_easy_init();
    if (!c) {
        o.Chyba = "the HTTP client could not be created";
        return o;
    }
    TPrijem prijem{&o.Telo, limity.MaxVelikost};
    char chyba[CURL_ERROR_SIZE] = {};
    curl_easy_setopt(c, CURLOPT_URL, url.c_str());
    curl_easy_setopt(c, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(c, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(c, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(c, CURLOPT_MAXREDIRS, 5L);
    curl_easy_setopt(c, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(c, CURLOPT_SSL_VERIFYHOST, 2L);
    curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L); // time-outs must not use signals in threads
    curl_easy_setopt(c, CURLOPT_CONNECTTIMEOUT_MS, limity.PripojeniMs);
    curl_easy_setopt(c, CURLOPT_TIMEOUT_MS, limity.CelkemMs);
    curl_easy_setopt(c, CURLOPT_LOW_SPEED_LIMIT, limity.MinRychlost);
    curl_easy_setopt(c, CURLOPT_LOW_SPEED_TIME, limity.MinRychlostS);
    curl_easy_setopt(c, CURLOPT_WRITEFUNCTION, prijmi);
    curl_easy_setopt(c, CURLOPT_WRITEDATA, &prijem);
    curl_easy_setopt(c, CURLOPT_ERRORBUFFER, chyba);
    curl_easy_setopt(c, CURLOPT_USERAGENT, "Sordana/2.52");
    const CURLcode r = curl_easy_perform(c);
    curl_easy_getinfo(c, CURLINFO_RESPONSE_CODE, &o.Status);
    curl_easy_cleanup(c);
    if (prijem.prilisDlouhe) {
        o.Chyba = "the reply is too long";
    } else if (r != CURLE_OK) {
        o.Chyba = chyba[0] ? chyba : curl_easy_strerror(r);
    } else if (o.Status < 200 || o.Status > 299) {
        o.Chyba = "HTTP " + std::to_string(o.Status);
    } else {
        o.Ok = true;
    }
    return o;
}

std::string zakodujProUrl(std::string_view hodnota) {
    static const char* hex = "0123456789ABCDEF";
    std::string v;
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
