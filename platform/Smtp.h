// Sending one ready-made e-mail message over SMTP through libcurl: plain, STARTTLS required, or
// TLS from the first byte; certificates and host names checked, no login without encryption.
#pragma once
#include <string>
#include <vector>

namespace platform {

enum class TSifrovani {
    Zadne,    // plain SMTP; a login is refused
    StartTls, // STARTTLS after the greeting, required: a server that does not offer it is left
    Tls,      // TLS from the first byte (SMTPS)
};

struct TSmtpServer {
    std::string Adresa; // host name or address
    int Port = 25;
    TSifrovani Sifrovani = TSifrovani::Zadne;
    bool Prihlaseni = false;
    std::string Jmeno, Heslo;
    // A PEM file of further trusted authorities, trusted beside the system's for this sending.
    std::string SouborCa;
    long CasovyLimitMs = 60000;
};

// One session with a server: the connection is opened for the first message and kept for the
// next ones while it stays open (a closed one is opened again); it is closed when the session
// ends.
class TSmtpRelace {
public:
    explicit TSmtpRelace(TSmtpServer server);
    ~TSmtpRelace();
    TSmtpRelace(const TSmtpRelace&) = delete;
    TSmtpRelace& operator=(const TSmtpRelace&) = delete;

    // Sends the message (its header and body, lines ended by CR LF) from `odesilatel` to every
    // address of `prijemci` in one transaction. False with the reason (ASCII) when it did not go.
    bool Posli(const std::string& odesilatel, const std::vector<std::string>& prijemci, const std::string& zprava,
               std::string& chyba);

private:
    TSmtpServer server_;
    void* curl_ = nullptr;
    std::string chyba_; // why no message can go through this session
};

// One message in a session of its own.
bool PosliEmail(const TSmtpServer& server, const std::string& odesilatel, const std::vector<std::string>& prijemci,
                const std::string& zprava, std::string& chyba);

} // namespace platform
