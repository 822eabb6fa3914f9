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

// Sends the message (its header and body, lines ended by CR LF) from `odesilatel` to every
// address of `prijemci` in one transaction. False with the reason (ASCII) when it did not go.
bool PosliEmail(const TSmtpServer& server, const std::string& odesilatel, const std::vector<std::string>& prijemci,
                const std::string& zprava, std::string& chyba);

} // namespace platform
