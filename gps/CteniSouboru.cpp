// The readers' messages, the decoding of XML texts and the opening of a file to read.
#include "gps/CteniSouboru.h"

#include <algorithm>
#include <cctype>
#include <iterator>
#include <optional>
#include <utility>

#include "platform/Cisla.h"
#include "platform/Kodovani.h"

namespace {

// A '#' in a text marks where AnglickyTextChyby puts the message's argument. Only the first '#' is
// replaced, so a text can take one argument.
constexpr TTextChybyGps Texty[] = {
    {zpravy_gps::NelzeOtevrit, "the file cannot be opened"},
    {zpravy_gps::NeniBezny, "the file is not a regular file (a folder, a device or a pipe)"},
    {zpravy_gps::NelzeDocist, "the file could not be read to its end"},
    {zpravy_gps::NeniCislo, "'#' is not a valid floating point value"},
    {zpravy_gps::NeniDatum, "'#' is not a valid date"},
    {zpravy_gps::NeniCas, "'#' is not a valid time"},
    {zpravy_gps::NeniNtice, "'#' is not a valid coordinate tuple"},
    {zpravy_gps::NeniGpx, "the file is not a GPX file (it has no gpx element)"},
    {zpravy_gps::KonecVTracku, "the file ends inside a track"},
    {zpravy_gps::KonecVTrase, "the file ends inside a route"},
    {zpravy_gps::KonecVeWaypointu, "the file ends inside a waypoint"},
    {zpravy_gps::KonecVGpx, "the file ends inside the gpx element"},
    {zpravy_gps::PrilisBodu, "the file holds more than # points, the most one file may hold"},
    {zpravy_gps::NeniKmz, "the file is not a KMZ (ZIP) archive"},
    {zpravy_gps::BezDocKml, "the archive holds no doc.kml"},
    {zpravy_gps::PoskozenyKmz, "the archive's doc.kml is damaged"},
    {zpravy_gps::VelkyDocKml, "the archive's doc.kml unpacks to more than # bytes, the most this archive may hold"},
};

// Folds ASCII letters only and ignores the locale; bytes from 0x80 up pass unchanged, so UTF-8
// sequences stay whole.
char male(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

// ISO-8859-2 from 0xA0 on; the bytes below are their own code points.
constexpr char16_t Iso88592[96] = {
    0x00A0, 0x0104, 0x02D8, 0x0141, 0x00A4, 0x013D, 0x015A, 0x00A7, 0x00A8, 0x0160, 0x015E, 0x0164, 0x0179,
    0x00AD, 0x017D, 0x017B, 0x00B0, 0x0105, 0x02DB, 0x0142, 0x00B4, 0x013E, 0x015B, 0x02C7, 0x00B8, 0x0161,
    0x015F, 0x0165, 0x017A, 0x02DD, 0x017E, 0x017C, 0x0154, 0x00C1, 0x00C2, 0x0102, 0x00C4, 0x0139, 0x0106,
    0x00C7, 0x010C, 0x00C9, 0x0118, 0x00CB, 0x011A, 0x00CD, 0x00CE, 0x010E, 0x0110, 0x0143, 0x0147, 0x00D3,
    0x00D4, 0x0150, 0x00D6, 0x00D7, 0x0158, 0x016E, 0x00DA, 0x0170, 0x00DC, 0x00DD, 0x0162, 0x00DF, 0x0155,
    0x00E1, 0x00E2, 0x0103, 0x00E4, 0x013A, 0x0107, 0x00E7, 0x010D, 0x00E9, 0x0119, 0x00EB, 0x011B, 0x00ED,
    0x00EE, 0x010F, 0x0111, 0x0144, 0x0148, 0x00F3, 0x00F4, 0x0151, 0x00F6, 0x00F7, 0x0159, 0x016F, 0x00FA,
    0x0171, 0x00FC, 0x00FD, 0x0163, 0x02D9};

// Byte 0xE8, for example, reads entry 0x48 of the table, U+010D, and becomes two bytes of UTF-8.
// The reserve of a quarter more is only a guess at that growth; the string still grows past it
// when needed.
std::string iso88592NaUtf8(std::string_view text)
{
    std::string v;
    v.reserve(text.size() + text.size() / 4);
    for (const char c : text) {
        const auto b = static_cast<unsigned char>(c);
        if (b < 0x80)
            v += c;
        else
            platform::pridejUtf8(v, b < 0xA0 ? char32_t(b) : char32_t(Iso88592[b - 0xA0]));
    }
    return v;
}

} // namespace

// Hands out the static table itself, with its row count in pocet; the caller must not free it.
const TTextChybyGps* ChybyCteniGps(std::size_t& pocet)
{
    pocet = std::size(Texty);
    return Texty;
}

std::string AnglickyTextChyby(const TZpravaCteni& z)
{
    for (const TTextChybyGps& t : Texty)
        if (t.Id == z.Id) {
            std::string s(t.Anglicky);
            // A text without '#' drops the argument silently.
            if (const std::size_t k = s.find('#'); k != std::string::npos)
                s.replace(k, 1, z.Argument);
            return s;
        }
    // An id with no row in the table is returned as its own text, so the message still says
    // something.
    return z.Id;
}

// Shortens a quoted piece of input for a message. The limit counts bytes, not characters, and the
// three dots come on top of it, so a result has at most 43 bytes.
std::string Vynatek(std::string_view text)
{
    constexpr std::size_t Nejvic = 40;
    if (text.size() <= Nejvic)
        return std::string(text);
    // text[40] exists here, as shorter texts have returned already. If a two-byte letter fills
    // bytes 39 and 40, k steps back to 39 and the whole letter is dropped.
    std::size_t k = Nejvic;
    // Back to the first byte of a sequence, which is then left out with its continuation bytes.
    while (k > 0 && (static_cast<unsigned char>(text[k]) & 0xC0) == 0x80)
        --k;
    return std::string(text.substr(0, k)) + "...";
}

// The result is false in every case, so a reader can record the error and fail in one return
// statement.
bool TChybaCtecky::Selze(const char* id, std::string_view argument)
{
    Zprava = {id, Vynatek(argument)};
    Chyba = AnglickyTextChyby(Zprava);
    return false;
}

// cil is written only on success; on failure it keeps its value and the message quotes the text as
// it was before Orizni.
bool TChybaCtecky::Cislo(std::string_view text, double& cil)
{
    const std::optional<double> v = platform::parseDouble(Orizni(text));
    if (!v)
        return Selze(zpravy_gps::NeniCislo, text);
    cil = *v;
    return true;
}

// Names must match a listed spelling in full, apart from letter case. Any other name, the empty
// one included, is read as UTF-8.
TKodovaniXml KodovaniPodleJmena(std::string_view jmeno)
{
    std::string m;
    for (const char c : jmeno)
        m += male(c);
    if (m == "windows-1250" || m == "cp1250" || m == "x-cp1250")
        return TKodovaniXml::Cp1250;
    if (m == "iso-8859-2" || m == "iso8859-2" || m == "latin2" || m == "iso_8859-2")
        return TKodovaniXml::Iso88592;
    return TKodovaniXml::Utf8;
}

// Takes the quoted value after the first "encoding", with blanks allowed around the equals sign:
// encoding = 'Latin2' gives Iso88592. A declaration broken at any step counts as UTF-8.
TKodovaniXml KodovaniDeklarace(std::string_view deklarace)
{
    std::string m;
    for (const char c : deklarace)
        m += male(c);
    std::size_t k = m.find("encoding");
    if (k == std::string::npos)
        return TKodovaniXml::Utf8;
    // 8 is the length of "encoding".
    k += 8;
    while (k < m.size() && JeMezera(m[k]))
        ++k;
    if (k >= m.size() || m[k] != '=')
        return TKodovaniXml::Utf8;
    ++k;
    while (k < m.size() && JeMezera(m[k]))
        ++k;
    if (k >= m.size() || (m[k] != '"' && m[k] != '\''))
        return TKodovaniXml::Utf8;
    // The value ends at the same kind of quote that opened it.
    const std::size_t konec = m.find(m[k], k + 1);
    if (konec == std::string::npos)
        return TKodovaniXml::Utf8;
    return KodovaniPodleJmena(std::string_view(m).substr(k + 1, konec - k - 1));
}

// Works in one pass and never rescans its output, so "&amp;lt;" becomes "&lt;" and not "<".
std::string DekodujEntity(std::string_view s)
{
    if (s.find('&') == std::string_view::npos)
        return std::string(s);
    static constexpr std::pair<std::string_view, char> pojmenovane[] = {
        {"amp;", '&'}, {"lt;", '<'}, {"gt;", '>'}, {"quot;", '"'}, {"apos;", '\''}};
    std::string v;
    v.reserve(s.size());
    for (std::size_t i = 0; i < s.size(); ++i) {
        if (s[i] != '&') {
            v += s[i];
            continue;
        }
        const std::string_view zbytek = s.substr(i + 1);
        bool hotovo = false;
        // Named ones in any case of letters, as files written by hand have them.
        for (const auto& [nazev, znak] : pojmenovane)
            if (zbytek.size() >= nazev.size() && std::equal(nazev.begin(), nazev.end(), zbytek.begin(),
                                                            [](char a, char b) { return a == male(b); })) {
                v += znak;
                // Leaves i on the semicolon; the loop's own step then moves past it.
                i += nazev.size();
                hotovo = true;
                break;
            }
        if (!hotovo && !zbytek.empty() && zbytek[0] == '#') {
            const bool hex = zbytek.size() > 1 && (zbytek[1] == 'x' || zbytek[1] == 'X');
            std::size_t j = hex ? 2 : 1;
            // At most seven digits are taken: enough for 1114111, the highest code point in
            // decimal, and too few to overflow k. With an eighth digit the semicolon test below
            // fails and the reference stays as text.
            unsigned long k = 0;
            const std::size_t zacatek = j;
            while (j < zbytek.size() && j - zacatek < 7 && std::isxdigit(static_cast<unsigned char>(zbytek[j])) &&
                   (hex || std::isdigit(static_cast<unsigned char>(zbytek[j])))) {
                const char c = male(zbytek[j]);
                k = k * (hex ? 16 : 10) + static_cast<unsigned long>(c <= '9' ? c - '0' : c - 'a' + 10);
                ++j;
            }
            // Zero, surrogates and values above 0x10FFFF are not accepted as characters.
            if (j > zacatek && j < zbytek.size() && zbytek[j] == ';' && k > 0 && k <= 0x10FFFF &&
                !(k >= 0xD800 && k <= 0xDFFF)) {
                platform::pridejUtf8(v, static_cast<char32_t>(k));
                // j indexes zbytek, which starts one byte after the '&'. For "&#x41;" j is 4, so i
                // moves by 5 onto the semicolon.
                i += j + 1;
                hotovo = true;
            }
        }
        // An unrecognised '&' is kept, and the bytes after it are then copied as ordinary text.
        if (!hotovo)
            v += '&';
    }
    return v;
}

std::string TextXmlNaCp1250(std::string_view text, TKodovaniXml kodovani)
{
    if (text.empty())
        return {};
    switch (kodovani) {
    case TKodovaniXml::Cp1250:
        // Text without '&' is already in the target code page and is copied as it is. Otherwise it
        // goes through UTF-8, because a numeric reference may name a character that has no
        // windows-1250 byte.
        return text.find('&') == std::string_view::npos
                   ? std::string(text)
                   : platform::utf8ToCp1250(DekodujEntity(platform::cp1250ToUtf8(text)));
    case TKodovaniXml::Iso88592:
        return platform::utf8ToCp1250(DekodujEntity(iso88592NaUtf8(text)));
    case TKodovaniXml::Utf8:
        break;
    }
    return platform::utf8ToCp1250(DekodujEntity(text));
}

// The old contents of gpx are cleared only once the file is open, so a failed opening leaves them
// as they were.
bool OtevriKCteni(TGpx& gpx, platform::TBeznySoubor& soubor, const std::filesystem::path& cesta, TVysledekGpx& r)
{
    const platform::TBeznySoubor::TStav stav = soubor.Otevri(cesta);
    if (stav != platform::TBeznySoubor::Otevren) {
        r.Zprava = {stav == platform::TBeznySoubor::NeniBezny ? zpravy_gps::NeniBezny : zpravy_gps::NelzeOtevrit, {}};
        r.Chyba = AnglickyTextChyby(r.Zprava);
        return false;
    }
    r.Otevreno = true;
    gpx.Tracks.SmazVse();
    gpx.Routes.SmazVse();
    gpx.Wpts.SmazVse();
    return true;
}

// Appends to what obsah already holds. Returns true at the end of the file and false on a read
// error, when the blocks read before it remain in obsah.
bool PrectiCely(platform::TBeznySoubor& soubor, std::string& obsah)
{
    constexpr std::size_t Blok = 1 << 16;
    for (;;) {
        const std::size_t puvodne = obsah.size();
        obsah.resize(puvodne + Blok);
        const long n = soubor.Cti(obsah.data() + puvodne, Blok);
        // Cuts the block to the bytes really read; a negative result counts as none. A short read
        // does not end the loop, only zero or an error does.
        obsah.resize(puvodne + static_cast<std::size_t>(std::max(n, 0L)));
        if (n <= 0)
            return n == 0;
    }
}
