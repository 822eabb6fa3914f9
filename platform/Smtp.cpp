// The SMTP client over libcurl.
#include "platform/Smtp.h"

#include <curl/curl.h>

#include <algorithm>
#include <cstring>
#include <fstream>
#include <mutex>
#include <sstream>

namespace platform {

namespace {

void inicializuj()
{
    static std::once_flag jednou;
    std::call_once(jednou, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

struct TCteni {
    const std::string* data;
    std::size_t pozice = 0;
};

std::size_t posli(char* cil, std::size_t velikost, std::size_t pocet, void* uzivatel)
{
    auto* c = static_cast<TCteni*>(uzivatel);
    const std::size_t n = std::min(velikost * pocet, c->data->size() - c->pozice);
    std::memcpy(cil, c->data->data() + c->pozice, n);
    c->pozice += n;
    return n;
}

std::string precti(const std::string& soubor)
{
    std::ifstream f(soubor, std::ios::binary);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
}

// The system's trusted authorities, as libcurl finds them.
std::string systemoveCa()
{
    curl_version_info_data* v = curl_version_info(CURLVERSION_NOW);
    for (const char* soubor : {v && v->cainfo ? v->cainfo : "", "/etc/ssl/certs/ca-certificates.crt"})
        if (*soubor)
            if (std::string s = precti(soubor); !s.empty())
                return s;
    return {};
}

// An address as SMTP's envelope takes it: the part between angle brackets when there are any.
std::string obalka(const std::string& adresa)
{
    const std::size_t a = adresa.find('<'), b = adresa.rfind('>');
    if (a != std::string::npos && b != std::string::npos && b > a)
        return "<" + adresa.substr(a + 1, b - a - 1) + ">";
    return "<" + adresa + ">";
}

} // namespace

bool PosliEmail(const TSmtpServer& server, const std::string& odesilatel, const std::vector<std::string>& prijemci,
                const std::string& zprava, std::string& chyba)
{
    if (server.Adresa.empty() || server.Port <= 0 || server.Port > 65535) {
        chyba = "no server or no valid port";
        return false;
    }
    if (prijemci.empty()) {
        chyba = "no recipient";
        return false;
    }
    for (const std::string& a : prijemci)
        if (a.find_first_of("\r\n") != std::string::npos) {
            chyba = "an address holds a line break";
            return false;
        }
    if (server.Prihlaseni && server.Sifrovani == TSifrovani::Zadne) {
        chyba = "a login is sent only over an encrypted connection (choose TLS or SSL)";
        return false;
    }
    inicializuj();
    CURL* c = curl_easy_init();
    if (!c) {
        chyba = "the SMTP client could not be created";
        return false;
    }
    char text[CURL_ERROR_SIZE] = {};
    const std::string url = std::string(server.Sifrovani == TSifrovani::Tls ? "smtps://" : "smtp://") + server.Adresa +
                            ":" + std::to_string(server.Port);
    curl_easy_setopt(c, CURLOPT_URL, url.c_str());
    curl_easy_setopt(c, CURLOPT_PROTOCOLS_STR, "smtp,smtps");
    curl_easy_setopt(c, CURLOPT_ERRORBUFFER, text);
    curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(c, CURLOPT_CONNECTTIMEOUT_MS, std::min(server.CasovyLimitMs, 20000L));
    curl_easy_setopt(c, CURLOPT_TIMEOUT_MS, server.CasovyLimitMs);
    if (server.Sifrovani != TSifrovani::Zadne) {
        curl_easy_setopt(c, CURLOPT_USE_SSL, static_cast<long>(CURLUSESSL_ALL));
        curl_easy_setopt(c, CURLOPT_SSLVERSION, static_cast<long>(CURL_SSLVERSION_TLSv1_2));
        curl_easy_setopt(c, CURLOPT_SSL_VERIFYPEER, 1L);
        curl_easy_setopt(c, CURLOPT_SSL_VERIFYHOST, 2L);
    } else {
        curl_easy_setopt(c, CURLOPT_USE_SSL, static_cast<long>(CURLUSESSL_NONE));
    }
    std::string ca;
    if (!server.SouborCa.empty()) {
        const std::string dalsi = precti(server.SouborCa);
        if (dalsi.empty()) {
            curl_easy_cleanup(c);
            chyba = "the certificate file " + server.SouborCa + " cannot be read";
            return false;
        }
        ca = systemoveCa() + "\n" + dalsi;
        curl_blob blob{ca.data(), ca.size(), CURL_BLOB_NOCOPY};
        curl_easy_setopt(c, CURLOPT_CAINFO_BLOB, &blob);
    }
    if (server.Prihlaseni) {
        curl_easy_setopt(c, CURLOPT_USERNAME, server.Jmeno.c_str());
        curl_easy_setopt(c, CURLOPT_PASSWORD, server.Heslo.c_str());
    }
    const std::string od = obalka(odesilatel);
    curl_easy_setopt(c, CURLOPT_MAIL_FROM, od.c_str());
    curl_slist* komu = nullptr;
    for (const std::string& a : prijemci)
        komu = curl_slist_append(komu, obalka(a).c_str());
    curl_easy_setopt(c, CURLOPT_MAIL_RCPT, komu);
    TCteni cteni{&zprava};
    curl_easy_setopt(c, CURLOPT_READFUNCTION, posli);
    curl_easy_setopt(c, CURLOPT_READDATA, &cteni);
    curl_easy_setopt(c, CURLOPT_UPLOAD, 1L);
    const CURLcode r = curl_easy_perform(c);
    curl_slist_free_all(komu);
    curl_easy_cleanup(c);
    if (r != CURLE_OK) {
        chyba = *text ? text : curl_easy_strerror(r);
        return false;
    }
    return true;
}

} // namespace platform
