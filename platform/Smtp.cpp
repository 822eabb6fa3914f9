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

// libcurl's global setup must come before its other use and must not run twice at once, so
// call_once guards it when sessions are made on several threads.
void inicializuj()
{
    static std::once_flag jednou;
    std::call_once(jednou, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

// Read position within one message. The text is not owned and must stay alive until the transfer
// ends.
struct TCteni {
    const std::string* data;
    std::size_t pozice = 0;
};

// libcurl's read callback: hands over the next piece of the message, and 0 once it is used up,
// which tells libcurl that the upload is complete. With a buffer of 16384 bytes, a message of
// 40000 goes out as 16384, 16384, 7232 and then 0.
std::size_t posli(char* cil, std::size_t velikost, std::size_t pocet, void* uzivatel)
{
    auto* c = static_cast<TCteni*>(uzivatel);
    const std::size_t n = std::min(velikost * pocet, c->data->size() - c->pozice);
    std::memcpy(cil, c->data->data() + c->pozice, n);
    c->pozice += n;
    return n;
}

// A file that cannot be opened gives the empty text, just like an empty one; both callers treat
// that as unusable.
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
    // The path built into libcurl is tried first and may be absent, in which case "" takes its
    // place and is passed over. The first file with content wins.
    for (const char* soubor : {v && v->cainfo ? v->cainfo : "", "/etc/ssl/certs/ca-certificates.crt"})
        if (*soubor)
            if (std::string s = precti(soubor); !s.empty())
                return s;
    return {};
}

// An address as SMTP's envelope takes it: the part between angle brackets when there are any.
std::string obalka(const std::string& adresa)
{
    // "Name <box>" gives "<box>", and so does a bare "box". The last '>' is searched for, and it
    // must come after the '<'; otherwise the whole text is wrapped.
    const std::size_t a = adresa.find('<'), b = adresa.rfind('>');
    if (a != std::string::npos && b != std::string::npos && b > a)
        return "<" + adresa.substr(a + 1, b - a - 1) + ">";
    return "<" + adresa + ">";
}

} // namespace

// Checks the server data and sets all that stays the same for every message, without connecting
// yet. A failure is kept in chyba_ and curl_ stays null, so Posli can report it.
TSmtpRelace::TSmtpRelace(TSmtpServer server) : server_(std::move(server))
{
    if (server_.Adresa.empty() || server_.Port <= 0 || server_.Port > 65535) {
        chyba_ = "no server or no valid port";
        return;
    }
    // Refused before a handle exists, so the password never reaches libcurl for a plain
    // connection.
    if (server_.Prihlaseni && server_.Sifrovani == TSifrovani::Zadne) {
        chyba_ = "a login is sent only over an encrypted connection (choose TLS or SSL)";
        return;
    }
    std::string ca;
    if (!server_.SouborCa.empty()) {
        const std::string dalsi = precti(server_.SouborCa);
        if (dalsi.empty()) {
            chyba_ = "the certificate file " + server_.SouborCa + " cannot be read";
            return;
        }
        // A given CA blob replaces libcurl's default authorities, so the system's are put in front
        // of the extra ones. The line break keeps the last line of one PEM text from running into
        // the first of the other.
        ca = systemoveCa() + "\n" + dalsi;
    }
    inicializuj();
    CURL* c = curl_easy_init();
    if (!c) {
        chyba_ = "the SMTP client could not be created";
        return;
    }
    curl_ = c;
    // Only Tls uses smtps. StartTls begins as plain smtp and is upgraded through CURLOPT_USE_SSL
    // below.
    const std::string url = std::string(server_.Sifrovani == TSifrovani::Tls ? "smtps://" : "smtp://") +
                            server_.Adresa + ":" + std::to_string(server_.Port);
    curl_easy_setopt(c, CURLOPT_URL, url.c_str());
    curl_easy_setopt(c, CURLOPT_PROTOCOLS_STR, "smtp,smtps");
    // Keeps libcurl from using signals for its timeouts, which would disturb other threads.
    curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L);
    // Connecting gets at most 20 seconds of the whole limit: 60000 gives 20000, while 5000 stays
    // 5000.
    curl_easy_setopt(c, CURLOPT_CONNECTTIMEOUT_MS, std::min(server_.CasovyLimitMs, 20000L));
    curl_easy_setopt(c, CURLOPT_TIMEOUT_MS, server_.CasovyLimitMs);
    if (server_.Sifrovani != TSifrovani::Zadne) {
        // CURLUSESSL_ALL makes encryption a condition: the transfer fails if the server does not
        // offer STARTTLS, rather than going on in plain text.
        curl_easy_setopt(c, CURLOPT_USE_SSL, static_cast<long>(CURLUSESSL_ALL));
        curl_easy_setopt(c, CURLOPT_SSLVERSION, static_cast<long>(CURL_SSLVERSION_TLSv1_2));
        curl_easy_setopt(c, CURLOPT_SSL_VERIFYPEER, 1L);
        // The value 2 demands that the certificate matches the host name; the line before checks
        // its chain of trust.
        curl_easy_setopt(c, CURLOPT_SSL_VERIFYHOST, 2L);
    } else {
        curl_easy_setopt(c, CURLOPT_USE_SSL, static_cast<long>(CURLUSESSL_NONE));
    }
    if (!ca.empty()) {
        // The copy flag is needed because ca ends with this constructor, while the handle uses the
        // data at later connections. Without an extra file, ca is empty and libcurl's defaults
        // stay in force.
        curl_blob blob{ca.data(), ca.size(), CURL_BLOB_COPY};
        curl_easy_setopt(c, CURLOPT_CAINFO_BLOB, &blob);
    }
    if (server_.Prihlaseni) {
        curl_easy_setopt(c, CURLOPT_USERNAME, server_.Jmeno.c_str());
        curl_easy_setopt(c, CURLOPT_PASSWORD, server_.Heslo.c_str());
    }
    curl_easy_setopt(c, CURLOPT_UPLOAD, 1L);
    // The callback stays for the whole session; its data pointer is set anew for each message in
    // Posli.
    curl_easy_setopt(c, CURLOPT_READFUNCTION, posli);
}

TSmtpRelace::~TSmtpRelace()
{
    // Cleaning up the handle also closes the connection it kept open.
    if (curl_)
        curl_easy_cleanup(static_cast<CURL*>(curl_));
}

bool TSmtpRelace::Posli(const std::string& odesilatel, const std::vector<std::string>& prijemci,
                        const std::string& zprava, std::string& chyba)
{
    // A session that failed in its constructor repeats the same reason at each call.
    if (!chyba_.empty() || !curl_) {
        chyba = chyba_.empty() ? "the SMTP client could not be created" : chyba_;
        return false;
    }
    if (prijemci.empty()) {
        chyba = "no recipient";
        return false;
    }
    // A line break in an address would end the command it stands in and start another.
    if (odesilatel.find_first_of("\r\n") != std::string::npos) {
        chyba = "the sender's address holds a line break";
        return false;
    }
    // All addresses are checked before anything is sent, so one bad address stops the message for
    // everyone.
    for (const std::string& a : prijemci)
        if (a.find_first_of("\r\n") != std::string::npos) {
            chyba = "an address holds a line break";
            return false;
        }
    CURL* c = static_cast<CURL*>(curl_);
    // libcurl writes into this local buffer during the transfer, so it must be detached from the
    // handle before the function returns.
    char text[CURL_ERROR_SIZE] = {};
    curl_easy_setopt(c, CURLOPT_ERRORBUFFER, text);
    const std::string od = obalka(odesilatel);
    curl_easy_setopt(c, CURLOPT_MAIL_FROM, od.c_str());
    curl_slist* komu = nullptr;
    // curl_slist_append copies the text, so the temporary from obalka may go at once. The list
    // itself is not copied by the handle and has to live until the transfer is over.
    for (const std::string& a : prijemci)
        komu = curl_slist_append(komu, obalka(a).c_str());
    curl_easy_setopt(c, CURLOPT_MAIL_RCPT, komu);
    TCteni cteni{&zprava};
    curl_easy_setopt(c, CURLOPT_READDATA, &cteni);
    // Runs the whole transaction and blocks until it ends; a connection still open from the
    // previous message is used again.
    const CURLcode r = curl_easy_perform(c);
    // Nothing of this message stays set on the handle.
    curl_easy_setopt(c, CURLOPT_MAIL_RCPT, nullptr);
    curl_easy_setopt(c, CURLOPT_READDATA, nullptr);
    curl_easy_setopt(c, CURLOPT_ERRORBUFFER, nullptr);
    // Freed only after the handle has let go of it.
    curl_slist_free_all(komu);
    if (r != CURLE_OK) {
        // The buffer holds the more exact reason, when libcurl gave one; otherwise the general
        // text for the code is used.
        chyba = *text ? text : curl_easy_strerror(r);
        return false;
    }
    return true;
}

// The session ends with this call, so each message costs a new connection; for several, one
// TSmtpRelace is cheaper. Setup errors also arrive through Posli.
bool PosliEmail(const TSmtpServer& server, const std::string& odesilatel, const std::vector<std::string>& prijemci,
                const std::string& zprava, std::string& chyba)
{
    TSmtpRelace relace(server);
    return relace.Posli(odesilatel, prijemci, zprava, chyba);
}

} // namespace platform
