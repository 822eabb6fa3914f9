// The geocache scanner over GPX and LOC files, the kind table and the LOC and GPX writers.
#include "gps/Geocaching.h"

#include <cctype>
#include <cmath>

#include "gps/CteniSouboru.h"
#include "gps/CteniVysek.h"
#include "platform/Cisla.h"
#include "platform/Kodovani.h"
#include "platform/Registr.h"
#include "platform/Soubor.h"

namespace {

// Lowers only the ASCII letters, whatever the locale, so the bytes of UTF-8 sequences pass
// unchanged.
char male(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

std::string maleText(std::string_view s)
{
    std::string v(s);
    for (char& c : v)
        c = male(c);
    return v;
}

// A text of an element: bytes outside CDATA have their entities decoded, CDATA bytes are taken
// as they stand.
class TText {
public:
    // The bytes wait undecoded because an entity such as "&amp;" arrives one byte at a time and
    // can be decoded only when whole.
    void Znak(char c) { cekajici_ += c; }
    void Doslovne(char c)
    {
        // The waiting bytes are decoded first, which keeps the text in file order and stops an
        // entity from joining up with CDATA bytes.
        spln();
        hotovy_ += c;
    }
    void Vyprazdni()
    {
        hotovy_.clear();
        cekajici_.clear();
    }
    // Decodes what is still waiting, so it is not const. The reference shows later changes to the
    // text.
    const std::string& Text()
    {
        spln();
        return hotovy_;
    }
    bool Prazdny() const { return hotovy_.empty() && cekajici_.empty(); }

private:
    void spln()
    {
        if (!cekajici_.empty()) {
            hotovy_ += DekodujEntity(cekajici_);
            cekajici_.clear();
        }
    }
    std::string hotovy_, cekajici_;
};

// Rounds to six decimals: 50.12345678 becomes 50.123457.
double naSestDesetin(double v) { return std::round(v * 1e6) / 1e6; }

std::string utf8(const std::string& cp1250) { return platform::cp1250ToUtf8(cp1250); }

void poloha(std::string& s, const TWpt& w)
{
    s += "lat=\"";
    PridejDesetinne(s, w.ZemSirka);
    s += "\" lon=\"";
    PridejDesetinne(s, w.ZemDelka);
    s += '"';
}

// A CDATA section holding the text; each "]]>" is split across two sections.
std::string cdata(const std::string& text)
{
    std::string s = "<![CDATA[";
    std::size_t od = 0;
    // The cut falls after the two brackets: "a]]>b" gives one section with "a]]" and the next with
    // ">b", so neither holds the end mark and a reader joins them back unchanged.
    for (std::size_t k; (k = text.find("]]>", od)) != std::string::npos; od = k + 2) {
        s.append(text, od, k + 2 - od);
        s += "]]><![CDATA[";
    }
    s.append(text, od, std::string::npos);
    s += "]]>";
    return s;
}

TVysledekZapisuGpx zapis(const std::filesystem::path& soubor, const std::string& obsah)
{
    TVysledekZapisuGpx r;
    r.Soubor = soubor;
    std::string chyba;
    r.Ok = platform::writeFileAtomic(soubor, obsah, &chyba);
    if (!r.Ok)
        r.Chyba = chyba;
    return r;
}

constexpr const char* Konec = "\r\n";

} // namespace

// The scanner's state over one file; the call's state lives in the TCteckaKesi.
class TSkenerKesi {
public:
    TSkenerKesi(TCteckaKesi& c, bool loc, std::string soubor) : c_(c), loc_(loc), soubor_(std::move(soubor)) {}

    // Takes one byte and returns false only when a coordinate is no number, which ends the reading
    // of the file. The order of the tests matters: CDATA first, then quoted values, then tags,
    // then text.
    bool Znak(char c)
    {
        // The section's opening is gathered like a tag name, in lower case. It is recognised on
        // the byte after the second '[', so that byte is already content.
        if (vZnacce_ && !meziAtributy_ && znacka_ == "![cdata[") {
            // Every byte, '<' and '>' included, is captured up to the first ']'; the rest of the
            // section up to '>' is passed over.
            if (!cdataKonec_ && c != ']') {
                // In a LOC file CDATA is taken as the description whatever element holds it; the
                // next opening waypoint tag empties it again.
                if (loc_ || vDesc_)
                    desc_.Doslovne(c);
                else if (vCmt_)
                    cmt_.Doslovne(c);
                else if (vLink_)
                    link_.Doslovne(c);
                return true;
            }
            cdataKonec_ = true;
            if (c == '>')
                zavriZnacku();
            return true;
        }
        // Inside a quoted value '<' is an ordinary byte; elsewhere it starts a new tag, even if
        // one is still open.
        if (c == '<' && !vUvozovkach_) {
            vZnacce_ = true;
            meziAtributy_ = false;
            znacka_.clear();
            return true;
        }
        if (vUvozovkach_) {
            if (c != '"') {
                hodnota_ += c;
                return true;
            }
            vUvozovkach_ = false;
            return hodnotaAtributu();
        }
        // A stray '>' in text also comes here. The tag name is empty then, so it matches no
        // element and the byte is dropped.
        if (c == '>') {
            zavriZnacku();
            return true;
        }
        if (vZnacce_) {
            if (!meziAtributy_) {
                if (JeMezera(c)) {
                    meziAtributy_ = true;
                    atribut_.clear();
                } else {
                    // The name runs to the first blank, slashes included, so "<desc/>" gives
                    // "desc/", which matches nothing and opens no element.
                    znacka_ += male(c);
                }
            } else if (c == '"') {
                vUvozovkach_ = true;
                hodnota_.clear();
            } else if (!JeMezera(c)) {
                // The '=' is kept and blanks are dropped, so both `lat="` and `lat = "` are
                // gathered as "lat=".
                atribut_ += male(c);
            }
            return true;
        }
        // Text counts only inside a waypoint. In a LOC file just the link flag is ever set, so the
        // name comes from the id attribute and the description from CDATA.
        if (wpt_) {
            if (vName_)
                name_.Znak(c);
            else if (vDesc_)
                desc_.Znak(c);
            else if (vCmt_)
                cmt_.Znak(c);
            else if (vSym_)
                sym_.Znak(c);
            else if (vType_)
                type_.Znak(c);
            else if (vLink_)
                link_.Znak(c);
        }
        return true;
    }

private:
    bool hodnotaAtributu()
    {
        bool ok = true;
        // Only the waypoint's own tag places it: the log entries of a GPX cache carry the
        // finders' positions in lat and lon attributes of their own.
        if ((atribut_ == "lat=" || atribut_ == "lon=") && znacka_ == (loc_ ? "coord" : "wpt")) {
            double v = 0;
            ok = CtiCislo(std::string(Orizni(hodnota_)), v, c_.Chyba);
            // The position goes to the call's state, not to a waypoint; zavriWaypoint takes
            // whatever was read last.
            if (ok)
                (atribut_ == "lat=" ? c_.sirka_ : c_.delka_) = v;
        } else if (atribut_ == "id=" && loc_) {
            // The value goes through Znak byte by byte so that its entities are decoded like those
            // of element text.
            name_.Vyprazdni();
            for (char z : hodnota_)
                name_.Znak(z);
        }
        // Without this the second attribute of a tag would be gathered as "lat=lon=" and not be
        // recognised.
        atribut_.clear();
        return ok;
    }

    // An opening tag empties the text, so the last of several equal elements in a waypoint wins.
    // The closing tag only drops the flag and the text stays for zavriWaypoint.
    void prvek(const std::string& z, const char* jmeno, bool& otevren, TText& text)
    {
        if (z == jmeno) {
            otevren = true;
            text.Vyprazdni();
        } else if (z.size() == std::char_traits<char>::length(jmeno) + 1 && z[0] == '/' && z.compare(1, z.npos, jmeno) == 0) {
            otevren = false;
        }
    }

    void zavriZnacku()
    {
        vZnacce_ = false;
        meziAtributy_ = false;
        cdataKonec_ = false;
        const std::string z = std::move(znacka_);
        // A moved-from string has no guaranteed content, so it is cleared explicitly.
        znacka_.clear();
        if (z == (loc_ ? "loc" : "gpx")) {
            dokument_ = true;
        } else if (z == (loc_ ? "/loc" : "/gpx")) {
            dokument_ = false;
        } else if (!dokument_) {
            // outside the document nothing counts
        } else if (z == (loc_ ? "waypoint" : "wpt")) {
            wpt_ = true;
            // The coordinates must not be reset here: in GPX they are attributes of this same tag
            // and were read before its '>'.
            for (TText* t : {&name_, &desc_, &cmt_, &sym_, &type_, &link_})
                t->Vyprazdni();
        } else if (z == (loc_ ? "/waypoint" : "/wpt")) {
            // A closing tag with no opening one adds no cache.
            if (wpt_)
                zavriWaypoint();
            wpt_ = false;
        } else if (loc_) {
            prvek(z, "link", vLink_, link_);
        } else {
            prvek(z, "name", vName_, name_);
            prvek(z, "desc", vDesc_, desc_);
            prvek(z, "cmt", vCmt_, cmt_);
            prvek(z, "sym", vSym_, sym_);
            prvek(z, "type", vType_, type_);
            prvek(z, "url", vLink_, link_);
        }
    }

    void zavriWaypoint()
    {
        // A GPX file may hold ordinary waypoints too; only those whose symbol starts with
        // "geocache" are taken, such as "Geocache Found". In a LOC file each waypoint is taken.
        if (!loc_ && maleText(sym_.Text()).rfind("geocache", 0) != 0)
            return;
        // Must run before the cache is added, since an empty Kese marks the first one of this
        // call. The first file is noted when it yields a cache, so files without any do not count
        // as a second source.
        if ((c_.seznamMaKese_ && c_.Kese.empty()) || (!c_.prvniSoubor_.empty() && c_.prvniSoubor_ != soubor_))
            c_.Zmeneno = true;
        if (c_.prvniSoubor_.empty())
            c_.prvniSoubor_ = soubor_;
        const std::string& name = name_.Text();
        const std::string& desc = desc_.Text();
        const std::string& cmt = cmt_.Text();
        // With name "GC1", description "Old mill" and comment "By the river", the cache is named
        // "Old mill" and described as "By the river". With an empty comment, or one equal to the
        // description, it stays "GC1" and "Old mill".
        const bool vymena = !cmt.empty() && cmt != desc;
        auto w = std::make_unique<TWpt>();
        w->Nazev = platform::utf8ToCp1250(vymena ? desc : name);
        w->Popis = platform::utf8ToCp1250(vymena ? cmt : desc);
        w->Komentar = platform::utf8ToCp1250(cmt);
        w->Typ = type_.Text();
        w->Druh = loc_ ? 1 : DruhKese(w->Typ);
        w->ZemSirka = naSestDesetin(c_.sirka_);
        w->ZemDelka = naSestDesetin(c_.delka_);
        w->Odkaz = std::string(Orizni(link_.Text()));
        // Uses the file's name element, not w->Nazev, which may hold the description after the
        // swap above.
        if (w->Odkaz.empty() && !loc_)
            w->Odkaz = OdkazKese(c_.adresa_, name);
        c_.Kese.push_back(std::move(w));
    }

    TCteckaKesi& c_;
    // Chooses the tag names to look for and where texts come from.
    const bool loc_;
    const std::string soubor_;
    std::string znacka_, atribut_, hodnota_;
    bool vZnacce_ = false, meziAtributy_ = false, vUvozovkach_ = false, cdataKonec_ = false;
    // Tags outside the document element are ignored, and text counts only while a waypoint is
    // open.
    bool dokument_ = false, wpt_ = false;
    bool vName_ = false, vDesc_ = false, vCmt_ = false, vSym_ = false, vType_ = false, vLink_ = false;
    TText name_, desc_, cmt_, sym_, type_, link_;
};

int DruhKese(std::string_view typ)
{
    // The position in the table gives the kind, so the order must stay: "geocache|multi-cache" at
    // index 1 is kind 3.
    static constexpr const char* typy[] = {
        "geocache|traditional cache", "geocache|multi-cache",     "geocache|unknown cache",
        "geocache|letterbox hybrid",  "geocache|wherigo cache",   "geocache|event cache",
        "geocache|mega-event cache",  "geocache|cache in trash out event", "geocache|earthcache",
        "geocache|gps adventures exhibit", "geocache|virtual cache", "geocache|webcam cache",
        "geocache|locationless (reverse) cache"};
    const std::string t = maleText(typ);
    for (int i = 0; i < static_cast<int>(std::size(typy)); ++i)
        if (t == typy[i])
            return i + 2;
    return 1;
}

std::string NactiAdresuKesi()
{
    platform::TRegistr reg;
    return reg.ReadString("Sluzby", KlicAdresyKesi, VychoziAdresaKesi);
}

std::string OdkazKese(std::string_view adresa, std::string_view kod)
{
    std::string s(adresa);
    // An address with or without closing slashes gives the same link.
    while (!s.empty() && s.back() == '/')
        s.pop_back();
    s += "/seek/cache_details.aspx?wp=";
    PridejZakodovane(s, kod);
    return s;
}

void PridejZakodovane(std::string& cil, std::string_view text)
{
    static constexpr char hex[] = "0123456789ABCDEF";
    for (const char c : text) {
        // The unsigned value keeps isalnum within its valid range and the shift below from going
        // negative. The test against 0x80 keeps a locale's accented letters out; a space becomes
        // "%20" and byte 0xC3 "%C3".
        const auto b = static_cast<unsigned char>(c);
        if ((b < 0x80 && std::isalnum(b)) || c == '-' || c == '.' || c == '_' || c == '~') {
            cil += c;
        } else {
            cil += '%';
            cil += hex[b >> 4];
            cil += hex[b & 0x0F];
        }
    }
}

bool JeWebovyOdkaz(std::string_view odkaz)
{
    const std::string m = maleText(odkaz.substr(0, 8));
    std::size_t hostOd = 0;
    if (m.rfind("https://", 0) == 0)
        hostOd = 8;
    else if (m.rfind("http://", 0) == 0)
        hostOd = 7;
    else
        return false;
    for (const char c : odkaz)
        if (static_cast<unsigned char>(c) <= 0x20 || c == 0x7F)
            return false;
    return hostOd < odkaz.size() && odkaz[hostOd] != '/' && odkaz[hostOd] != '?' && odkaz[hostOd] != '#';
}

TCteckaKesi::TCteckaKesi(std::string adresaKesi, bool seznamMaKese)
    : adresa_(std::move(adresaKesi)), seznamMaKese_(seznamMaKese)
{
}

bool TCteckaKesi::Cti(const std::filesystem::path& soubor)
{
    platform::TBeznySoubor f;
    if (f.Otevri(soubor) != platform::TBeznySoubor::Otevren)
        return false;
    const std::string jmeno = soubor.string();
    const std::string m = maleText(jmeno);
    const bool loc = m.size() >= 4 && m.compare(m.size() - 4, 4, ".loc") == 0;
    TSkenerKesi s(*this, loc, jmeno);
    const int k = PodejBajty(f, [&](char c) { return s.Znak(c); });
    // Only a read failure needs a message here; when the scanner stopped (0), CtiCislo has already
    // set Chyba.
    if (k < 0)
        Chyba = AnglickyTextChyby({zpravy_gps::NelzeDocist, {}});
    return k > 0;
}

TVysledekZapisuGpx UlozKeseDoLoc(const std::vector<const TWpt*>& kese, const std::filesystem::path& soubor)
{
    std::string s = "<?xml version=\"1.0\" encoding=\"utf-8\"?>";
    s += Konec;
    s += "<loc version=\"1.0\" src=\"Groundspeak\">";
    s += Konec;
    for (const TWpt* w : kese) {
        s += "<waypoint>";
        s += Konec;
        // The name is an attribute and is escaped; the description sits in CDATA, where entities
        // would be read literally. TSkenerKesi reads both back from these places.
        s += "<name id=\"" + EscapujXml(utf8(w->Nazev)) + "\">" + cdata(utf8(w->Popis)) + "</name>";
        s += Konec;
        s += "<coord ";
        poloha(s, *w);
        s += "/>";
        s += Konec;
        s += "<type>Geocache</type>";
        s += Konec;
        // The link is kept in UTF-8, so unlike the names it is not converted.
        s += "<link text=\"Cache Details\">" + EscapujXml(w->Odkaz) + "</link>";
        s += Konec;
        s += "</waypoint>";
        s += Konec;
    }
    s += "</loc>";
    s += Konec;
    return zapis(JmenoSPriponou(soubor, ".loc"), s);
}

TVysledekZapisuGpx UlozKeseDoGpx(const std::vector<const TWpt*>& kese, const std::filesystem::path& soubor)
{
    std::string s = "<?xml version=\"1.0\" encoding=\"utf-8\" standalone=\"no\"?>";
    s += Konec;
    s += "<gpx xmlns=\"http://www.topografix.com/GPX/1/1\" xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" "
         "creator=\"Sordana ";
    s += WebProgramu;
    s += "\" version=\"1.1\" xsi:schemaLocation=\"http://www.topografix.com/GPX/1/1 "
         "http://www.topografix.com/GPX/1/1/gpx.xsd\">";
    s += Konec;
    s += "<metadata/>";
    s += Konec;
    for (const TWpt* w : kese) {
        s += "<wpt ";
        poloha(s, *w);
        s += '>';
        s += Konec;
        s += "<name>" + EscapujXml(utf8(w->Nazev)) + "</name>";
        s += Konec;
        // After a swap at reading, Popis equals Komentar, so the written comment and description
        // match and reading the file again does not swap them once more.
        s += "<cmt>" + EscapujXml(utf8(w->Komentar)) + "</cmt>";
        s += Konec;
        s += "<desc>" + EscapujXml(utf8(w->Popis)) + "</desc>";
        s += Konec;
        // The symbol lets the scanner take the waypoint when the file is read back. The type text
        // below is not in the kind table, so the cache then gets kind 1.
        s += "<sym>Geocache</sym>";
        s += Konec;
        s += "<type>Geocache</type>";
        s += Konec;
        s += "</wpt>";
        s += Konec;
    }
    s += "</gpx>";
    s += Konec;
    return zapis(JmenoSPriponou(soubor, ".gpx"), s);
}
