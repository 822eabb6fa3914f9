// An e-mail of a route as MIME text: the header with RFC 2047 words, the plain or formatted body,
// and the pictures and route files as inline parts named by Content-ID.
#pragma once
#include <optional>
#include <string>
#include <vector>

// A file part: the file on disk, the name it carries (also its Content-ID) and its content type.
struct TPrilohaEmailu {
    std::string Soubor; // path (UTF-8)
    std::string Jmeno;
    std::string Typ;
};

// Texts are UTF-8.
struct TEmail {
    std::string JmenoOdesilatele;
    std::string AdresaOdesilatele;
    std::string Predmet;
    bool Potvrzeni = false; // asks for a read receipt
    bool Html = false;      // the body is a web page; otherwise plain text
    std::string Telo;
    std::vector<TPrilohaEmailu> Prilohy;
};

// A header text as RFC 2047 words of UTF-8 in the Q encoding, or unchanged when it is plain
// printable ASCII; line breaks and other control characters are dropped first.
std::string KodujHlavicku(const std::string& utf8);

// The addresses of one line of the recipients box, separated by commas, trimmed, empty ones left
// out.
std::vector<std::string> AdresyRadku(const std::string& radek);

// The plain body: the greeting with the sender's name (may be empty), lines ended by LF.
std::string ProstyTextEmailu(const std::string& jmenoOdesilatele);

// A web page written in windows-1250 as the body of an e-mail: UTF-8, its declared character set
// changed to match.
std::string StrankaDoEmailu(const std::string& stranka);

// The whole message to the recipients, lines ended by CR LF; nothing with the reason (UTF-8)
// when a part's file cannot be read.
std::optional<std::string> SestavEmail(const TEmail& email, const std::vector<std::string>& komu, std::string& chyba);
