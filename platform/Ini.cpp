// INI files in windows-1250 bytes: parsing, case-blind lookup, in-place writing, atomic saving.
#include "platform/Ini.h"

#include <QSaveFile>
#include <QString>
#include <array>
#include <fstream>
#include <iterator>
#include <system_error>

namespace platform {

namespace {

// Lower-case letter of each windows-1250 byte; every other byte maps to itself.
constexpr std::array<unsigned char, 256> tabulkaMalych()
{
    std::array<unsigned char, 256> t{};
    for (int i = 0; i < 256; ++i)
        t[i] = static_cast<unsigned char>(i);
    for (int i = 'A'; i <= 'Z'; ++i)
        t[i] = static_cast<unsigned char>(i + 32);
    // Š Ś Ť Ž Ź, Ł Ą Ş Ż, Ľ
    constexpr std::pair<int, int> pary[] = {{0x8A, 0x9A}, {0x8C, 0x9C}, {0x8D, 0x9D}, {0x8E, 0x9E},
                                            {0x8F, 0x9F}, {0xA3, 0xB3}, {0xA5, 0xB9}, {0xAA, 0xBA},
                                            {0xAF, 0xBF}, {0xBC, 0xBE}};
    // These pairs are listed one by one because their distance varies: 0x8A to 0x9A is 16, 0xA5 to
    // 0xB9 is 20, while the ranges have a fixed 32.
    for (auto [v, m] : pary)
        t[v] = static_cast<unsigned char>(m);
    for (int i = 0xC0; i <= 0xDE; ++i)
        if (i != 0xD7) // the multiplication sign has no small form
            t[i] = static_cast<unsigned char>(i + 0x20);
    return t;
}
// Built at compile time, so the comparison depends neither on the locale nor on the order of
// static initialisation.
constexpr auto MalaPismena = tabulkaMalych();

std::string_view orez(std::string_view s)
{
    std::size_t a = 0, b = s.size();
    while (a < b && (s[a] == ' ' || s[a] == '\t'))
        ++a;
    while (b > a && (s[b - 1] == ' ' || s[b - 1] == '\t'))
        --b;
    return s.substr(a, b - a);
}

// A line break inside a written name or value would split the entry into two lines at the next
// reading, so CR and LF are dropped.
std::string bezZlomu(std::string_view s)
{
    std::string r;
    r.reserve(s.size());
    for (char c : s)
        if (c != '\r' && c != '\n')
            r.push_back(c);
    return r;
}

} // namespace

bool TIniSoubor::StejnyNazev(std::string_view a, std::string_view b)
{
    // Each byte maps to exactly one byte, so names of different length can never match.
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (MalaPismena[static_cast<unsigned char>(a[i])] != MalaPismena[static_cast<unsigned char>(b[i])])
            return false;
    return true;
}

// Splits the bytes into sections of lines and keeps each line's text and break as read, so DoBajtu
// gives an unchanged file back byte for byte. Comments, blank lines and lines without '=' are kept
// too, only not marked as entries.
TIniSoubor TIniSoubor::ZBajtu(std::string_view bajty)
{
    TIniSoubor ini;
    const std::size_t prvniZlom = bajty.find('\n');
    // The first break in the file decides how lines added later end; without any break konecRadku_
    // keeps its default.
    if (prvniZlom != std::string_view::npos)
        ini.konecRadku_ = (prvniZlom > 0 && bajty[prvniZlom - 1] == '\r') ? "\r\n" : "\n";

    std::size_t pos = 0;
    while (pos < bajty.size()) {
        std::size_t konec = bajty.find('\n', pos);
        std::string_view radek = bajty.substr(pos, konec == std::string_view::npos ? std::string_view::npos : konec - pos);
        pos = konec == std::string_view::npos ? bajty.size() : konec + 1;
        std::string zlom = konec == std::string_view::npos ? "" : "\n";
        // A CR at the end of the line counts as part of the break, even on a last line that has no
        // LF.
        if (!radek.empty() && radek.back() == '\r') {
            radek.remove_suffix(1);
            zlom.insert(zlom.begin(), '\r');
        }

        const std::string_view obsah = orez(radek);
        if (!obsah.empty() && obsah.front() == '[') {
            std::string_view nazev = obsah.substr(1);
            const std::size_t zavorka = nazev.find(']');
            // A header without ']' takes the rest of the line as its name.
            if (zavorka != std::string_view::npos)
                nazev = nazev.substr(0, zavorka);
            Oddil o;
            o.nazev = std::string(orez(nazev));
            o.maHlavicku = true;
            // The header is stored as the first line of its own section; WriteString relies on
            // that when it looks for the place of a new entry.
            o.radky.push_back(Radek{std::string(radek), zlom, false, {}, 0});
            ini.oddily_.push_back(std::move(o));
            continue;
        }
        // Lines above the first header go to a section without maHlavicku, which lookups by name
        // pass over.
        if (ini.oddily_.empty())
            ini.oddily_.push_back(Oddil{});
        Radek r{std::string(radek), zlom, false, {}, 0};
        // The position is taken in the untrimmed line, because zacatekHodnoty indexes the stored
        // text: "a = 1" gives the key "a", the start 3 and the value " 1".
        const std::size_t rovnitko = radek.find('=');
        if (rovnitko != std::string_view::npos && !obsah.empty() && obsah.front() != ';') {
            r.jeZaznam = true;
            r.klic = std::string(orez(radek.substr(0, rovnitko)));
            r.zacatekHodnoty = rovnitko + 1;
        }
        ini.oddily_.back().radky.push_back(std::move(r));
    }
    return ini;
}

TIniSoubor::Vysledek TIniSoubor::Nacti(const std::filesystem::path& soubor)
{
    *this = TIniSoubor();
    std::error_code ec;
    if (!std::filesystem::exists(soubor, ec))
        return {Stav::Chybi, {}};
    // A folder of that name opens like a file but fails in the read, which throws.
    if (std::filesystem::is_directory(soubor, ec))
        return {Stav::Chyba, soubor.string() + " is a folder"};
    std::ifstream in(soubor, std::ios::binary);
    if (!in)
        return {Stav::Chyba, "cannot open " + soubor.string()};
    std::string bajty;
    try {
        // Stream buffer iterators take the bytes as they are, white space included.
        bajty.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    } catch (const std::exception&) {
        return {Stav::Chyba, "cannot read " + soubor.string()};
    }
    if (in.bad())
        return {Stav::Chyba, "cannot read " + soubor.string()};
    *this = ZBajtu(bajty);
    return {};
}

// When a name occurs twice, the first section wins and the entries of the later one are not found.
const TIniSoubor::Oddil* TIniSoubor::NajdiOddil(std::string_view sekce) const
{
    for (const Oddil& o : oddily_)
        if (o.maHlavicku && StejnyNazev(o.nazev, sekce))
            return &o;
    return nullptr;
}

// The pointer leads into the section's own vector, so it must not be used after lines are added.
const TIniSoubor::Radek* TIniSoubor::NajdiZaznam(std::string_view sekce, std::string_view klic) const
{
    const Oddil* o = NajdiOddil(sekce);
    if (!o)
        return nullptr;
    for (const Radek& r : o->radky)
        if (r.jeZaznam && StejnyNazev(r.klic, klic))
            return &r;
    return nullptr;
}

std::optional<std::string> TIniSoubor::Hodnota(std::string_view sekce, std::string_view klic) const
{
    const Radek* r = NajdiZaznam(sekce, klic);
    if (!r)
        return std::nullopt;
    // Blanks after '=' belong to the value, and a text longer than MaxDelkaHodnoty is cut. The
    // start is at most the length of the text, so substr cannot throw even for an empty value.
    return r->text.substr(r->zacatekHodnoty, MaxDelkaHodnoty);
}

std::string TIniSoubor::ReadString(std::string_view sekce, std::string_view klic, std::string_view vychozi) const
{
    auto h = Hodnota(sekce, klic);
    return h ? std::move(*h) : std::string(vychozi);
}

bool TIniSoubor::ValueExists(std::string_view sekce, std::string_view klic) const
{
    return NajdiZaznam(sekce, klic) != nullptr;
}

bool TIniSoubor::SectionExists(std::string_view sekce) const { return NajdiOddil(sekce) != nullptr; }

std::vector<std::string> TIniSoubor::Klice(std::string_view sekce) const
{
    std::vector<std::string> k;
    if (const Oddil* o = NajdiOddil(sekce))
        for (const Radek& r : o->radky)
            if (r.jeZaznam)
                k.push_back(r.klic);
    return k;
}

std::vector<std::string> TIniSoubor::Sekce() const
{
    std::vector<std::string> s;
    for (const Oddil& o : oddily_)
        if (o.maHlavicku)
            s.push_back(o.nazev);
    return s;
}

// Changes an existing entry in place; otherwise adds the entry to its section, or to a new section
// at the end of the file.
void TIniSoubor::WriteString(std::string_view sekce, std::string_view klic, std::string_view hodnota)
{
    const std::string h = bezZlomu(hodnota);
    if (Radek* r = NajdiZaznam(sekce, klic)) {
        // Everything up to the '=' stays, so the key keeps its spelling: "Barva = 1" written with
        // "2" becomes "Barva =2".
        r->text = r->text.substr(0, r->zacatekHodnoty) + h;
        return;
    }
    const std::string k = bezZlomu(klic);
    // The value starts one past the '=', so "abc=5" has its start at 4, the same rule as in
    // ZBajtu.
    Radek novy{k + "=" + h, konecRadku_, true, std::string(orez(k)), k.size() + 1};
    if (Oddil* nalezeny = NajdiOddil(sekce)) {
        Oddil& o = *nalezeny;
        // After the section's last line that is not blank, so blank separators stay below.
        std::size_t kam = o.radky.size();
        // Stopping at 1 keeps the new line below the header, even when the section holds nothing
        // but blank lines.
        while (kam > 1 && orez(o.radky[kam - 1].text).empty())
            --kam;
        o.radky.insert(o.radky.begin() + static_cast<std::ptrdiff_t>(kam), std::move(novy));
        return;
    }
    Oddil o;
    o.nazev = bezZlomu(sekce);
    o.maHlavicku = true;
    o.radky.push_back(Radek{"[" + o.nazev + "]", konecRadku_, false, {}, 0});
    o.radky.push_back(std::move(novy));
    oddily_.push_back(std::move(o));
}

std::string TIniSoubor::DoBajtu() const
{
    // The lines of all sections are put in one row first, because a line's break depends on
    // whether another line follows, be it in the next section.
    std::vector<const Radek*> radky;
    for (const Oddil& o : oddily_)
        for (const Radek& r : o.radky)
            radky.push_back(&r);
    std::string out;
    for (std::size_t i = 0; i < radky.size(); ++i) {
        const std::string& t = radky[i]->text;
        out += t;
        // A line that was last without a full break gets one when lines were added after it. A
        // text that itself ends in CR gets CR LF, of which the reader takes one CR as the break.
        const std::string& k = radky[i]->konec;
        // Only a line with a successor is completed, so a file whose last line has no break keeps
        // that form.
        if (i + 1 < radky.size() && (k.empty() || k.back() != '\n'))
            out += !t.empty() && t.back() == '\r' ? std::string("\r\n") : konecRadku_;
        else
            out += k;
    }
    return out;
}

// QSaveFile writes to a temporary file and replaces the target only in commit, so a failure before
// that leaves the old file as it was.
bool TIniSoubor::Uloz(const std::filesystem::path& soubor, std::string* chyba) const
{
    const std::string bajty = DoBajtu();
    QSaveFile f(QString::fromStdString(soubor.string()));
    auto selhalo = [&](const char* co) {
        // chyba may be null; the error text is taken before cancelWriting touches the file object.
        if (chyba)
            *chyba = std::string(co) + " " + soubor.string() + ": " + f.errorString().toStdString();
        f.cancelWriting();
        return false;
    };
    if (!f.open(QIODevice::WriteOnly))
        return selhalo("cannot create");
    if (f.write(bajty.data(), static_cast<qint64>(bajty.size())) != static_cast<qint64>(bajty.size()))
        return selhalo("cannot write");
    // Data still in the buffer is written only now, so an error such as a full disk may first show
    // here.
    if (!f.commit())
        return selhalo("cannot save");
    return true;
}

} // namespace platform
