// An e-mail of a route as MIME text: the header with RFC 2047 words, the plain or formatted body,
// and the pictures and route files as inline parts named by Content-ID.
#pragma once
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/Smtp.h"
#include "publishing/StrankaTrasy.h"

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

// The file parts the page's choices put into its folder `slozka`, in the order they go: the
// profile and the map (BMP or JPEG), the route file, KML, PLT and GPX.
std::vector<TPrilohaEmailu> PrilohyStranky(const std::filesystem::path& slozka, const TVolbyStranky& volby, bool bmp);

// One sending of a route: where it goes, what the message says and which parts it carries.
// Texts are UTF-8.
struct TOdeslaniTrasy {
    platform::TSmtpServer Server;
    std::string JmenoOdesilatele, AdresaOdesilatele;
    std::string Predmet;        // empty: the page title
    std::string TitulekStranky; // empty: the subject
    std::string VychoziNadpis;  // page title and subject when both are empty
    bool Potvrzeni = false;
    bool Html = true;           // the page as the body; otherwise the plain greeting
    TVolbyStranky Volby;        // the page's choices, which also choose the parts
    bool Bmp = false;           // the pictures are BMP, else JPEG
    std::string NeodeslanyEmail; // the failure text put before a line that did not go
    std::vector<std::string> Radky; // the recipients box, one message per line
};

struct TVysledekOdeslani {
    enum TStav {
        Odeslano,         // every line went
        NeodeslaneRadky,  // some lines failed; `Chyby` holds one message for each
        NeulozenaStranka, // the page or one of its parts was not written; `Chyby` says what
        NeprectenaStranka // the written page could not be read back; nothing said
    };
    TStav Stav = Odeslano;
    std::vector<std::string> Chyby;
    int Odeslanych = 0;
};

// The message for a line that did not go: "Chyba: " + reason + " : " + the failure text + " " +
// the line.
std::string ZpravaNeodeslaneRadky(const std::string& duvod, const std::string& neodeslany, const std::string& radek);

// Writes the page as "trasa.html" in `slozka` through `ulozStranku` (the page's path and its
// title in windows-1250; the writer puts the parts into "trasa" beside it, which is emptied
// first), then sends one message per line of `o.Radky` and reports each line that failed.
using TUlozeniStranky = std::function<TVysledekWebu(const std::filesystem::path& stranka, const std::string& titulek)>;
TVysledekOdeslani OdesliTrasu(const std::filesystem::path& slozka, const TOdeslaniTrasy& o,
                              const TUlozeniStranky& ulozStranku);
