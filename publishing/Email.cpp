// The MIME message of a route e-mail.
#include "publishing/Email.h"

#include <QDateTime>
#include <QUuid>
#include <cstring>

#include "platform/Kodovani.h"
#include "platform/Soubor.h"

namespace {

// Builds the MIME text of a route e-mail and runs a whole sending. OdesliTrasu has the caller's
// function write the page and its parts, turns the result into one TEmail, and then has
// SestavEmail make a separate message for each line of recipients, passed on to a shared SMTP
// session. The page must be written before the body and the parts are read, since both come from
// its files on disk. Header texts pass through bezRidicich and, where needed, KodujHlavicku, while
// the body and the parts go as base64, so the message holds no raw bytes above ASCII from them.
constexpr const char* Konec = "\r\n";

bool jeProstyAscii(const std::string& s)
{
    // The bytes are taken as unsigned, so UTF-8 bytes count as above 0x7E and not as negative
    // values below 0x20.
    for (unsigned char c : s)
        if (c < 0x20 || c > 0x7E)
            return false;
    // A plain text holding "=?" could be read as the start of an encoded word, so it is treated as
    // not plain and gets encoded.
    return s.find("=?") == std::string::npos;
}

// Keeps a CR or LF inside a name, subject or address from ending its header line early. Bytes from
// 0x80 up stay, so UTF-8 sequences come through whole.
std::string bezRidicich(const std::string& s)
{
    std::string v;
    for (unsigned char c : s)
        if (c >= 0x20 && c != 0x7F)
            v += char(c);
    return v;
}

// Base64 in lines of 76 characters, each ended by CR LF.
std::string base64(const std::string& data)
{
    static const char* abc = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string s;
    int naRadku = 0;
    for (std::size_t i = 0; i < data.size(); i += 3) {
        const unsigned a = static_cast<unsigned char>(data[i]);
        const unsigned b = i + 1 < data.size() ? static_cast<unsigned char>(data[i + 1]) : 0;
        const unsigned c = i + 2 < data.size() ? static_cast<unsigned char>(data[i + 2]) : 0;
        // Three bytes make 24 bits, read out as four groups of 6. Missing bytes count as 0 and
        // their places become "=": the single byte "A" (0x41) gives 16, 16 and two pads, "QQ==".
        const unsigned n = (a << 16) | (b << 8) | c;
        s += abc[(n >> 18) & 63];
        s += abc[(n >> 12) & 63];
        s += i + 1 < data.size() ? abc[(n >> 6) & 63] : '=';
        s += i + 2 < data.size() ? abc[n & 63] : '=';
        // A line is full after 19 groups, which is 57 bytes of data. The counter returns to 0, so
        // data ending exactly there gets no second line end below.
        if ((naRadku += 4) == 76) {
            s += Konec;
            naRadku = 0;
        }
    }
    if (naRadku > 0)
        s += Konec;
    return s;
}

// "name <address>" with the name encoded, or the address alone.
std::string adresa(const std::string& jmeno, const std::string& email)
{
    const std::string a = "<" + bezRidicich(email) + ">";
    const std::string j = bezRidicich(jmeno);
    if (j.empty())
        return a;
    // Inside a quoted name a quote or a backslash would need escaping, so names holding them do
    // not take this branch.
    if (jeProstyAscii(j) && j.find_first_of("\"\\") == std::string::npos)
        return "\"" + j + "\" " + a;
    return KodujHlavicku(j) + " " + a;
}

} // namespace

std::string KodujHlavicku(const std::string& utf8)
{
    const std::string s = bezRidicich(utf8);
    if (jeProstyAscii(s))
        return s;
    // Encoded words of at most 75 characters, never splitting a UTF-8 sequence, folded by
    // CR LF and a blank.
    const std::string zacatek = "=?UTF-8?Q?", konec = "?=";
    std::string vysledek, slovo;
    // Closes the current encoded word. Words after the first are preceded by a folded line, and
    // readers drop the blank between neighbouring encoded words, so the text joins up again
    // without a gap.
    auto uzavri = [&] {
        if (slovo.empty())
            return;
        if (!vysledek.empty())
            vysledek += "\r\n ";
        vysledek += zacatek + slovo + konec;
        slovo.clear();
    };
    for (std::size_t i = 0; i < s.size();) {
        std::size_t delka = 1;
        const unsigned char c0 = static_cast<unsigned char>(s[i]);
        // The lead byte gives the length of the UTF-8 sequence. A stray continuation byte counts
        // as one, and the loop below stops at the end of the text when a sequence is cut short.
        if (c0 >= 0xF0) delka = 4;
        else if (c0 >= 0xE0) delka = 3;
        else if (c0 >= 0xC0) delka = 2;
        std::string znak;
        for (std::size_t k = i; k < std::min(s.size(), i + delka); ++k) {
            const unsigned char c = static_cast<unsigned char>(s[k]);
            // In the Q encoding "_" stands for a blank, so a real underscore falls through to the
            // hexadecimal form "=5F", as "=" and "?" do to theirs.
            if (c == ' ')
                znak += '_';
            else if ((c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') ||
                     c == '!' || c == '*' || c == '+' || c == '-' || c == '/')
                znak += char(c);
            else {
                // Room for "=", two hexadecimal digits and the ending zero.
                char h[4];
                std::snprintf(h, sizeof h, "=%02X", c);
                znak += h;
            }
        }
        // The frame takes 12 characters, leaving 63 for the text. Ten two-byte letters take 60; an
        // eleventh would need 66, so the word is closed first and the letter opens the next one.
        if (zacatek.size() + slovo.size() + znak.size() + konec.size() > 75)
            uzavri();
        slovo += znak;
        i += delka;
    }
    uzavri();
    return vysledek;
}

std::vector<std::string> AdresyRadku(const std::string& radek)
{
    std::vector<std::string> v;
    std::size_t od = 0;
    // The bound is inclusive so that the part after a last comma is still visited; it is empty and
    // dropped. Each pass moves past a comma or past the end, so the loop ends.
    while (od <= radek.size()) {
        std::size_t k = radek.find(',', od);
        if (k == std::string::npos)
            k = radek.size();
        // Control characters go before the trimming, so a tab or CR next to an address does not
        // hide the blanks around it.
        std::string a = bezRidicich(radek.substr(od, k - od));
        const std::size_t z = a.find_first_not_of(' ');
        const std::size_t e = a.find_last_not_of(' ');
        if (z != std::string::npos)
            v.push_back(a.substr(z, e - z + 1));
        od = k + 1;
    }
    return v;
}

std::string ProstyTextEmailu(const std::string& jmenoOdesilatele)
{
    const std::string fraze = jmenoOdesilatele.empty() ? "" : ", kterou Vám posílá " + jmenoOdesilatele;
    return "Dobrý den,\nv příloze tohoto e-mailu najdete trasu vygenerovanou počítačovým programem Sordana" + fraze +
           ".\n\nS pozdravem\n  Sordana\n  www.sordana.cz";
}

std::string StrankaDoEmailu(const std::string& stranka)
{
    std::string s = platform::cp1250ToUtf8(stranka);
    // The first spelling found is changed, once, and the search stops. A page with none of them is
    // still converted to UTF-8 but keeps its text as it is.
    for (const char* deklarace : {"charset=windows-1250", "charset=\"windows-1250\"", "CHARSET=windows-1250"}) {
        const std::size_t i = s.find(deklarace);
        if (i != std::string::npos) {
            s.replace(i, std::strlen(deklarace), "charset=utf-8");
            break;
        }
    }
    return s;
}

std::optional<std::string> SestavEmail(const TEmail& email, const std::vector<std::string>& komu, std::string& chyba)
{
    // The underscore is not in the base64 alphabet, so no encoded body or part can contain this
    // boundary. Its "=" is why the boundary is quoted in the header below. A new one is made for
    // each message.
    const std::string hranice = "=_Sordana_" + QUuid::createUuid().toString(QUuid::Id128).toStdString();
    std::string s;
    s += "From: " + adresa(email.JmenoOdesilatele, email.AdresaOdesilatele) + Konec;
    std::string prijemci;
    // All recipients of the line stand in the one To header, so they see each other's addresses.
    for (const std::string& a : komu)
        prijemci += (prijemci.empty() ? "" : ", ") + adresa("", a);
    s += "To: " + prijemci + Konec;
    s += "Subject: " + KodujHlavicku(email.Predmet) + Konec;
    s += "Date: " + QDateTime::currentDateTime().toString(Qt::RFC2822Date).toStdString() + Konec;
    s += "Message-ID: <" + QUuid::createUuid().toString(QUuid::WithoutBraces).toStdString() + "@sordana>" + Konec;
    // The receipt header always names the sender, with an empty quoted name when there is none.
    if (email.Potvrzeni)
        s += "Disposition-Notification-To: " +
             (bezRidicich(email.JmenoOdesilatele).empty() ? "\"\" <" + bezRidicich(email.AdresaOdesilatele) + ">"
                                                          : adresa(email.JmenoOdesilatele, email.AdresaOdesilatele)) +
             Konec;
    // The explicit std::string is needed because two plain character pointers cannot be added.
    s += std::string("MIME-Version: 1.0") + Konec;
    s += "Content-Type: multipart/mixed; boundary=\"" + hranice + "\"" + Konec + Konec;

    s += "--" + hranice + Konec;
    s += std::string("Content-Type: ") + (email.Html ? "text/html" : "text/plain") + "; charset=utf-8" + Konec;
    s += std::string("Content-Transfer-Encoding: base64") + Konec + Konec;
    s += base64(email.Telo);
    for (const TPrilohaEmailu& p : email.Prilohy) {
        // The files are read again for each message, so they must stay in place until the last
        // line of recipients is done.
        const std::optional<std::string> data = platform::readFile(p.Soubor);
        if (!data) {
            chyba = "cannot read " + p.Soubor;
            return std::nullopt;
        }
        const std::string jmeno = bezRidicich(p.Jmeno);
        s += "--" + hranice + Konec;
        s += "Content-Type: " + p.Typ + "; name=\"" + jmeno + "\"" + Konec;
        s += std::string("Content-Transfer-Encoding: base64") + Konec;
        s += "Content-Disposition: inline; filename=\"" + jmeno + "\"" + Konec;
        // The Content-ID equals the file name, so an HTML body can refer to a part as "cid:"
        // followed by that name.
        s += "Content-ID: <" + jmeno + ">" + Konec + Konec;
        s += base64(*data);
    }
    s += "--" + hranice + "--" + Konec;
    return s;
}

std::vector<TPrilohaEmailu> PrilohyStranky(const std::filesystem::path& slozka, const TVolbyStranky& v, bool bmp)
{
    // Route files without a subtype of their own go as octet streams.
    const struct {
        bool ano;
        const char* soubor;
        const char* typ;
    } casti[] = {
        {v.Profil && bmp, "trasa-profil.bmp", "image/bmp"},   {v.Profil && !bmp, "trasa-profil.jpg", "image/jpeg"},
        {v.Mapa && bmp, "trasa-mapa.bmp", "image/bmp"},       {v.Mapa && !bmp, "trasa-mapa.jpg", "image/jpeg"},
        {v.T, "trasa.t", "application/octet-stream"},         {v.Kml, "trasa.kml", "application/xml"},
        {v.Plt, "trasa.plt", "application/octet-stream"},     {v.Gpx, "trasa.gpx", "application/xml"},
    };
    std::vector<TPrilohaEmailu> prilohy;
    for (const auto& c : casti)
        if (c.ano)
            prilohy.push_back({(slozka / c.soubor).string(), c.soubor, c.typ});
    return prilohy;
}

std::string ZpravaNeodeslaneRadky(const std::string& duvod, const std::string& neodeslany, const std::string& radek)
{
    return "Chyba: " + duvod + " : " + neodeslany + " " + radek;
}

TVysledekOdeslani OdesliTrasu(const std::filesystem::path& slozka, const TOdeslaniTrasy& o,
                              const TUlozeniStranky& ulozStranku)
{
    TVysledekOdeslani v;
    // The page and its parts are written afresh: no part of an earlier sending may go along.
    std::error_code e;
    // The error code keeps a missing folder or a failed removal from throwing; the result is not
    // looked at.
    std::filesystem::remove_all(slozka / "trasa", e);
    std::filesystem::remove(slozka / "trasa.html", e);
    // The title falls back to the subject, while the subject below falls back to the title, so
    // filling in either one serves both.
    const std::string titulek = !o.TitulekStranky.empty() ? o.TitulekStranky
                          : !o.Predmet.empty()      ? o.Predmet
                                                    : o.VychoziNadpis;
    const TVysledekWebu stranka = ulozStranku(slozka / "trasa.html", platform::utf8ToCp1250(titulek));
    // Errors count even when the page itself was written, so nothing is sent with a part missing.
    if (!stranka.Ok || !stranka.Chyby.empty()) {
        v.Stav = TVysledekOdeslani::NeulozenaStranka;
        v.Chyby = stranka.Chyby;
        return v;
    }

    TEmail email;
    email.JmenoOdesilatele = o.JmenoOdesilatele;
    email.AdresaOdesilatele = o.AdresaOdesilatele;
    email.Predmet = !o.Predmet.empty() ? o.Predmet : !o.TitulekStranky.empty() ? o.TitulekStranky : o.VychoziNadpis;
    email.Potvrzeni = o.Potvrzeni;
    email.Html = o.Html;
    if (email.Html) {
        const std::optional<std::string> html = platform::readFile(slozka / "trasa.html");
        if (!html) {
            v.Stav = TVysledekOdeslani::NeprectenaStranka;
            return v;
        }
        email.Telo = StrankaDoEmailu(*html);
    } else {
        // The page was written in this case too, because the parts listed below come from its
        // folder.
        email.Telo = ProstyTextEmailu(email.JmenoOdesilatele);
    }
    email.Prilohy = PrilohyStranky(slozka / "trasa", o.Volby, o.Bmp);

    // One session for every line: its connection serves the next line while it stays open.
    platform::TSmtpRelace relace(o.Server);
    for (const std::string& radek : o.Radky) {
        const std::vector<std::string> komu = AdresyRadku(radek);
        // Stays as the reason when the line yields no address, as with a blank line; SestavEmail
        // replaces it when a part cannot be read.
        std::string duvod = "no address";
        const std::optional<std::string> zprava = komu.empty() ? std::nullopt : SestavEmail(email, komu, duvod);
        if (zprava && relace.Posli(email.AdresaOdesilatele, komu, *zprava, duvod)) {
            ++v.Odeslanych;
            continue;
        }
        // A failed line is noted and the loop goes on, so later lines still get their message.
        v.Stav = TVysledekOdeslani::NeodeslaneRadky;
        v.Chyby.push_back(ZpravaNeodeslaneRadky(duvod, o.NeodeslanyEmail, radek));
    }
    return v;
}
