// Page head, style sheet, tables and pictures of the program's web pages.
#include "publishing/Html.h"

#include <QBuffer>
#include <QImage>
#include <QPainter>

#include "mapview/Piktogramy.h"
#include "platform/Jpeg.h"
#include "platform/Soubor.h"

namespace {

// Builds web pages as strings of windows-1250 bytes and saves the pictures they refer to.
// HlavickaStranky turns the look into a style sheet, and TabulkaStranky appends a list to the same
// growing text. For each cell with a pictogram the table either composes an address or has
// UlozObrazekStranky write the file first, so a failed save ends the table. Texts go through
// EscapujHtml and relative paths through OdkazNaSoubor before they enter the markup. K ends every
// line written.
constexpr const char* K = "\r\n";

std::string barva(TColor c) { return "#" + PrevedBarvuNaHex(c); }

// One of the heading rules: weight, colour, font, an optional extra line, size.
void nadpis(std::string& s, const char* prvek, TColor c, const std::string& font, int velikost, const char* navic = nullptr)
{
    s += std::string("    ") + prvek + " {font-weight: bold;" + K;
    s += "        color: " + barva(c) + ";" + K;
    s += "        font-family: " + font + ";" + K;
    // The extra line must bring its own semicolon. It goes before the size because the size line
    // closes the rule.
    if (navic)
        s += std::string("        ") + navic + K;
    s += "        font-size: " + std::to_string(velikost) + "pt;}" + K;
}

const char* slovo(TZarovnani z)
{
    switch (z) {
    case TZarovnani::Vpravo: return "right";
    case TZarovnani::Nastred: return "center";
    default: return "left";
    }
}

} // namespace

std::string PrevedBarvuNaHex(TColor c)
{
    char t[8];
    // The lowest byte is red and is printed first: 0xF8EBBC gives "BCEBF8". The masks hold each
    // part to two digits, so six digits and the terminator fit the buffer.
    std::snprintf(t, sizeof t, "%02X%02X%02X", unsigned(c & 0xFF), unsigned((c >> 8) & 0xFF), unsigned((c >> 16) & 0xFF));
    return t;
}

std::string EscapujHtml(std::string_view text)
{
    std::string s;
    s.reserve(text.size());
    // One pass over the input, so the "&" of an entity just written is not escaped again. Text
    // that is already escaped would be: "&lt;" becomes "&amp;lt;".
    for (char c : text) {
        switch (c) {
        case '&': s += "&amp;"; break;
        case '<': s += "&lt;"; break;
        case '>': s += "&gt;"; break;
        case '"': s += "&quot;"; break;
        case '\'': s += "&#39;"; break;
        default: s += c;
        }
    }
    return s;
}

std::string OdkazNaSoubor(std::string_view cesta)
{
    std::string s;
    // Unsigned, because a negative char would be widened and print more than two digits. Byte 0xE1
    // gives "%E1".
    for (unsigned char c : cesta) {
        if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '.' ||
            c == '_' || c == '~' || c == '/') {
            s += char(c);
        } else {
            char h[4];
            std::snprintf(h, sizeof h, "%%%02X", c);
            s += h;
        }
    }
    return s;
}

std::string HlavickaStranky(const TVzhledStranky& v, const std::string& titulek)
{
    // Automatic margins centre a block only when it is narrower than the page, so centring needs
    // the fixed width too.
    const bool naStred = v.CentrovatPlochu && v.PevnaSirka;
    std::string s;
    s += std::string("<!DOCTYPE HTML PUBLIC '-//W3C//DTD HTML 4.01 Transitional//EN'>") + K;
    s += std::string("<html>") + K + K;
    s += std::string("<head>") + K;
    s += std::string("  <meta http-equiv='content-type' content='text/html; charset=windows-1250'>") + K;
    s += std::string("  <meta http-equiv='content-language' content ='cs,sk'>") + K;
    s += std::string("  <style type='text/css'>") + K;
    s += "    body {margin: 0 0 0 0; padding: 0 0 0 0; border: none;";
    if (naStred)
        s += " text-align: center;";
    s += " background-color: " + barva(v.BarvaPozadi) + ";}" + K;
    s += "    div {background-color: " + barva(v.BarvaPlochy) + ";" + K;
    // Always written, since the div would otherwise inherit the centring that body may have.
    s += std::string("         text-align: ") + (v.CentrovatObsah ? "center" : "left") + ";" + K;
    if (v.PevnaSirka)
        s += "         width: " + std::to_string(v.SirkaPlochy) + "px;" + K;
    if (naStred)
        s += std::string("         margin: 0 auto 0 auto;") + K;
    s += std::string("         padding: 10px;}") + K;
    nadpis(s, "h1", v.Barva1, v.Font1, v.Velikost1);
    nadpis(s, "h2", v.Barva2, v.Font2, v.Velikost2);
    // The third heading takes the fourth set of values; the third set belongs to paragraphs and
    // tables below.
    nadpis(s, "h3", v.Barva4, v.Font4, v.Velikost4, "margin-bottom: 0px;");
    s += "    p, table {font-family: " + v.Font3 + ";" + K;
    s += "              color: " + barva(v.Barva3) + ";" + K;
    s += "              font-size: " + std::to_string(v.Velikost3) + "pt;}" + K;
    s += std::string("    table {border-collapse: collapse;") + K;
    s += std::string("           border-width: 1px;") + K;
    s += std::string("           border-style: solid;") + K;
    s += "           border-color: " + barva(v.BarvaOhraniceni) + ";" + K;
    // Centred text does not move the table itself; automatic margins do.
    if (v.CentrovatObsah)
        s += std::string("           margin: 0px auto;") + K;
    s += "           background-color: " + barva(v.BarvaTabulek) + ";}" + K;
    s += std::string("    img {vertical-align: middle;}") + K;
    s += std::string("    th, td {padding-left: 3px;") + K;
    s += std::string("            padding-right: 3px;}") + K;
    s += std::string("    th {text-align: left;") + K;
    s += std::string("        font-weight: bold;") + K;
    s += "        background-color: " + barva(v.BarvaHlavicek) + ";}" + K;
    s += "    a {color: " + barva(v.Odkazy) + ";}" + K;
    s += "    a:visited {color: " + barva(v.OdkazyNavstivene) + ";}" + K;
    // Has to follow a:visited: both rules weigh the same and the later one wins, so visited links
    // also light up.
    s += "    a:hover {color: " + barva(v.OdkazyVysvicene) + ";}" + K;
    s += std::string("  </style>") + K;
    s += "  <title>" + EscapujHtml(titulek) + "</title>" + K;
    s += std::string("</head>") + K + K;
    return s;
}

bool UlozObrazekStranky(const std::filesystem::path& soubor, const QImage& obrazek, bool prepsat,
                        const TVzhledStranky& vzhled, std::string* chyba)
{
    // With the error code exists() does not throw; if the check fails, the picture is simply
    // written.
    std::error_code e;
    if (!prepsat && std::filesystem::exists(soubor, e))
        return true;
    std::string data;
    if (vzhled.Bmp) {
        QByteArray b;
        QBuffer buf(&b);
        buf.open(QIODevice::WriteOnly);
        // Encoded in memory first, so a failure here leaves a file already on disk untouched.
        if (!obrazek.convertToFormat(QImage::Format_RGB888).save(&buf, "BMP")) {
            if (chyba)
                *chyba = "the picture cannot be made";
            return false;
        }
        data.assign(b.constData(), std::size_t(b.size()));
    } else if (!jpeg::encode(obrazek, vzhled.Komprese, data, chyba)) {
        return false;
    }
    return platform::writeFileAtomic(soubor, data, chyba);
}

std::string NazevPiktogramu(const std::string& seznam, int i)
{
    // Index 0 gives "statistika1", 5 gives "cesta5" and 12 gives "statistika2".
    if (seznam == "LVStatistika")
        return i == 0 ? "statistika1" : i <= 11 ? "cesta" + std::to_string(i) : "statistika" + std::to_string(i - 10);
    // The tests run upwards, so each needs only its upper bound. Numbering starts again in each
    // group: 97 gives "cyklo0", 110 "pesi0", 123 "bezky0", but 134 "cesta1".
    if (i <= 96)
        return "misto" + std::to_string(i);
    if (i <= 109)
        return "cyklo" + std::to_string(i - 97);
    if (i <= 122)
        return "pesi" + std::to_string(i - 110);
    if (i <= 133)
        return "bezky" + std::to_string(i - 123);
    return "cesta" + std::to_string(i - 133);
}

bool TabulkaStranky(std::string& s, const TTabulkaStranky& t, const TPiktogramyStranky& p, const TVzhledStranky& v,
                    std::string* chyba)
{
    std::size_t h = 0;
    for (const TSloupecTabulky& c : t.Sloupce)
        h += c.Zapsat;
    s += std::string("  <p><table>") + K + "    <tr>" + K;
    for (const TSloupecTabulky& c : t.Sloupce)
        if (c.Zapsat)
            s += std::string("      <th style='text-align: ") + (c.Zarovnani == TZarovnani::Nastred ? "center" : "left") +
                 ";'>" + EscapujHtml(c.Titulek) + "</th>" + K;
    s += std::string("    </tr>") + K;

    // A pictogram: its source, saved first (on the table's colour) outside e-mail mode.
    auto zdroj = [&](int index, std::string& src) {
        if (p.Email) {
            src = p.Adresa + NazevPiktogramu(t.Jmeno, index) + ".gif";
            return true;
        }
        const std::string soubor = t.Jmeno + std::to_string(index) + (v.Bmp ? ".bmp" : ".jpg");
        const QImage& o = t.Obrazky->Obrazek(index);
        // An empty image still yields a 16 x 16 square in the table's colour. The format has no
        // transparency, so the colour must be laid down before the pictogram is drawn.
        QImage obrazek(o.size().isEmpty() ? QSize(16, 16) : o.size(), QImage::Format_RGB32);
        const TColor b = v.BarvaTabulek;
        obrazek.fill(QColor(int(b & 0xFF), int((b >> 8) & 0xFF), int((b >> 16) & 0xFF)));
        if (!o.isNull()) {
            QPainter malir(&obrazek);
            malir.drawImage(0, 0, o);
        }
        // Not overwriting lets many rows share one file. A file from an earlier run is kept as
        // well, with the table colour it had then.
        if (!UlozObrazekStranky(p.Slozka / soubor, obrazek, false, v, chyba))
            return false;
        src = OdkazNaSoubor((p.Denik ? "../" : "./") + p.JmenoSlozky + "/" + soubor);
        return true;
    };

    if (t.Radky)
        for (const platform::TRadek& r : *t.Radky) {
            s += std::string("    <tr>") + K;
            std::size_t zapsano = 0;
            // Column 0 is the caption and column c is SubItems[c - 1], hence "<=": two subitems
            // allow columns 0 to 2. Unwritten columns still advance c, which keeps texts and
            // columns in step.
            for (std::size_t c = 0; c < t.Sloupce.size() && c <= r.SubItems.size(); ++c) {
                if (!t.Sloupce[c].Zapsat)
                    continue;
                const std::string text = EscapujHtml(c == 0 ? r.Caption : r.SubItems[c - 1]);
                const int obrazek = c == 0 ? r.ImageIndex : r.SubItemImage(c - 1);
                s += std::string("      <td style='text-align: ") + slovo(t.Sloupce[c].Zarovnani) + "'>";
                if (obrazek >= 0 && t.Obrazky && (p.Email || t.Obrazky->MaObrazek(obrazek))) {
                    std::string src;
                    // The text already holds part of the table at this point, so after false the
                    // caller cannot use it as a page.
                    if (!zdroj(obrazek, src))
                        return false;
                    s += "<img src='" + src + "'>" + (text.empty() ? "" : " " + text);
                } else {
                    s += text;
                }
                s += std::string("</td>") + K;
                ++zapsano;
            }
            // Short rows are filled up: with four written columns and two cells, two empty ones
            // follow.
            for (; zapsano < h; ++zapsano)
                s += std::string("      <td></td>") + K;
            s += std::string("    </tr>") + K;
        }
    s += std::string("  </table></p>") + K + K;
    return true;
}
