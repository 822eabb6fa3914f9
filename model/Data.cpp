// Media items: their record and journal forms, and the slice operations on the media stream.
#include "model/Data.h"

#include "model/Zaznam.h"
#include "platform/Cisla.h"
#include "platform/Jpeg.h"
#include "platform/Kodovani.h"
#include "platform/Radek.h"
#include "platform/Rtf.h"
#include "platform/Soubor.h"

#include <QPainter>

#include <algorithm>
#include <cmath>
#include <optional>
#include <unordered_set>

// Keeps photos and texts as slices of one shared byte stream: an item holds only an offset, a
// length and descriptive fields. Importing a file appends its bytes and points the item at them;
// drawing, showing and saving first check the slice against the stream, then read the bytes in
// place. Cutting a slice builds a new stream and leaves the offsets of other items to the caller.
// Items also travel as coded records and as journal lines, which share one field numbering. The
// pointer vector at the end refers to items without owning them, until SmazVse is called to delete
// them.
PhotoPlacement placePhoto(int w, int h, int bw, int bh)
{
    PhotoPlacement p;
    // Both tests are strict, so a square picture is never scaled. A 1600 x 1200 photo in an 800 x
    // 600 box gets width 800 and height trunc(0.5 * 1200) = 600.
    if (w > h && w > bw) {
        p.width = bw;
        p.height = static_cast<int>(std::trunc(static_cast<double>(bw) / w * h));
        p.scaled = true;
    } else if (h > w && h > bh) {
        p.height = bh;
        p.width = static_cast<int>(std::trunc(static_cast<double>(bh) / h * w));
        p.scaled = true;
    } else {
        p.width = w;
        p.height = h;
    }
    // An offset is negative when the picture exceeds the box on that side: an unscaled 900 x 900
    // picture in 800 x 600 starts at x = -50, y = -150.
    p.x = (bw - p.width) / 2;
    p.y = (bh - p.height) / 2;
    return p;
}

namespace {

// Plain text bytes: a byte-order mark selects UTF-8 or UTF-16, anything else is windows-1250.
// Line ends of every kind become one line feed, as the memo splits lines at CR, LF and CR LF.
QString plainText(const unsigned char* b, std::size_t n)
{
    QString s;
    if (n >= 3 && b[0] == 0xEF && b[1] == 0xBB && b[2] == 0xBF) {
        s = QString::fromUtf8(reinterpret_cast<const char*>(b + 3), static_cast<qsizetype>(n - 3));
    } else if (n >= 2 && ((b[0] == 0xFF && b[1] == 0xFE) || (b[0] == 0xFE && b[1] == 0xFF))) {
        // FF FE means that the low byte comes first, so the bytes 41 00 after it give U+0041;
        // after FE FF the same letter is 00 41.
        const bool little = b[0] == 0xFF;
        s.reserve(static_cast<qsizetype>(n / 2));
        // Starts behind the two mark bytes and needs a whole pair, so an odd last byte is dropped.
        for (std::size_t i = 2; i + 1 < n; i += 2)
            s.append(QChar(static_cast<char16_t>(little ? b[i] | (b[i + 1] << 8) : (b[i] << 8) | b[i + 1])));
    } else {
        s = platform::cp1250ToQString(std::string_view(reinterpret_cast<const char*>(b), n));
    }
    // CR LF must be joined before lone CRs are replaced; in the other order each CR LF would
    // become two line feeds.
    s.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    s.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return s;
}

// Changes only A to Z, so the result does not depend on the locale and bytes above 127 stay as
// they are.
std::string lowerAscii(std::string s)
{
    for (char& c : s)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    return s;
}

} // namespace

bool TData::MaPlatnyUsek(std::size_t velikost) const
{
    if (Pozice < 0 || Delka < 0)
        return false;
    const auto o = static_cast<std::uint64_t>(Pozice);
    const auto l = static_cast<std::uint64_t>(Delka);
    const auto s = static_cast<std::uint64_t>(velikost);
    // Compares with the room left instead of adding offset and length, which could overflow; the
    // first test keeps s - o from wrapping. In a stream of 100 bytes, offset 90 with length 10
    // fits and length 11 does not. An empty slice at offset 100 is valid.
    return o <= s && l <= s - o;
}

bool TData::NactiPole(int kod, std::string_view hodnota)
{
    // The codes are also the field positions of the journal line, so NactiZTextu passes its
    // running count here; renumbering would break the reading of both forms.
    switch (kod) {
    case 0:
    case 3: {
        // The number is converted into a local first, so a failed conversion leaves the field
        // untouched.
        const auto v = CtiCele(hodnota);
        if (!v)
            return false;
        (kod == 0 ? ID : Druh) = *v;
        return true;
    }
    case 1:
    case 2: {
        const auto v = CtiCele64(hodnota);
        if (!v)
            return false;
        (kod == 1 ? Pozice : Delka) = *v;
        return true;
    }
    case 4:
        Nazev = hodnota;
        return true;
    case 5:
        Text = hodnota;
        return true;
    case 6:
        Cesta = hodnota;
        return true;
    default:
        // An unknown code counts as success, so a record or line with additional fields can still
        // be read.
        return true;
    }
}

void TData::UlozZaznam(std::string& vystup, std::uint8_t konec) const
{
    // The name goes last although its code is 4, because the last field carries the caller's
    // terminator instead of KonecPole. The source path, code 6, is not part of the record.
    UlozPole(0, platform::formatInt(ID), KonecPole, vystup);
    UlozPole(1, platform::formatInt(Pozice), KonecPole, vystup);
    UlozPole(2, platform::formatInt(Delka), KonecPole, vystup);
    UlozPole(3, platform::formatInt(Druh), KonecPole, vystup);
    UlozPole(5, Text, KonecPole, vystup);
    UlozPole(4, Nazev, konec, vystup);
}

std::string TData::PrevedNaText() const
{
    std::string s = "DATA|";
    // The order must follow the codes 0 to 6 of NactiPole, because the line carries no codes and
    // NactiZTextu finds them by counting.
    for (const std::string& pole : {platform::formatInt(ID), platform::formatInt(Pozice),
                                    platform::formatInt(Delka), platform::formatInt(Druh), Nazev, Text,
                                    Cesta}) {
        s += pole;
        s += '|';
    }
    return s;
}

bool TData::NactiZTextu(std::string_view radek)
{
    // The first five characters are skipped as the "DATA|" prefix without being compared; a line
    // with nothing behind them changes no field and succeeds.
    if (radek.size() <= 5)
        return true;
    int kod = 0;
    std::size_t zacatek = 5;
    // A field is taken when its closing '|' is met, so a last piece without one is ignored. In
    // "DATA|7|100|20|4|hrad|" code 0 gets 7, 100 and 20 are passed over, code 3 gets 4 and code 4
    // gets hrad.
    for (std::size_t i = 5; i < radek.size(); ++i) {
        if (radek[i] != '|')
            continue;
        // The offset and the length belong to the stream this item lives in, not to the line.
        if (kod != 1 && kod != 2 && !NactiPole(kod, radek.substr(zacatek, i - zacatek)))
            return false;
        ++kod;
        zacatek = i + 1;
    }
    return true;
}

std::string TData::VratNazevDruhu() const
{
    switch (Druh) {
    case DruhLetniFotka:
        // The byte ED is the letter í in windows-1250, the encoding that the name and the note use
        // too.
        return "jpg letn\xED";
    case DruhText:
        return "txt";
    case DruhRtf:
        return "rtf";
    case DruhFotka:
        return "jpg zimn\xED";
    default:
        return {};
    }
}

void TData::ZobrazVSeznamu(platform::TRadek& radek)
{
    radek.Caption = Nazev;
    radek.SmazSubItems();
    radek.PridejSubItem(platform::formatInt(ID));
    radek.PridejSubItem(platform::formatInt(Pozice));
    radek.PridejSubItem(platform::formatInt(Delka));
    radek.PridejSubItem(VratNazevDruhu());
    radek.PridejSubItem(Text);
    // The row keeps a plain pointer to this item, so its Data may be used only while the item
    // lives.
    radek.Data = this;
}

TData* TData::VytvorKopii() const
{
    // Both items describe the same slice, so cutting it out of the stream for one of them leaves
    // the other with an offset and length that no longer fit.
    auto* d = new TData;
    d->ID = ID;
    d->Pozice = Pozice;
    d->Delka = Delka;
    d->Nazev = Nazev;
    d->Text = Text;
    d->Druh = Druh;
    return d;
}

// Only the stream changes; the fields of this and other items do not. After bytes 100 to 149 are
// cut, an item with offset 200 has its bytes at 150, so the caller must lower the offsets behind
// the slice by Delka.
std::unique_ptr<TProudDat> TData::OdstranZDat(std::unique_ptr<TProudDat> proud) const
{
    if (!proud)
        return nullptr;
    if (Pozice < 0 || Delka < 0)
        return proud;
    const auto s = static_cast<std::uint64_t>(proud->size());
    const auto o = static_cast<std::uint64_t>(Pozice);
    const auto l = static_cast<std::uint64_t>(Delka);
    auto novy = std::make_unique<TProudDat>();
    // The part before the slice is limited to the stream's size, so an offset past the end copies
    // the whole stream.
    const std::uint64_t pred = o < s ? o : s;
    // The tail exists only when the slice ends inside the stream (checked without overflow).
    const bool zbytek = o <= s && l < s - o;
    // With 100 bytes, offset 30 and length 20, this reserves 30 + 50 = 80 bytes. With offset 90
    // and length 20 there is no tail and 90 bytes remain.
    novy->reserve(static_cast<std::size_t>(pred + (zbytek ? s - o - l : 0)));
    novy->insert(novy->end(), proud->begin(), proud->begin() + static_cast<std::ptrdiff_t>(pred));
    if (zbytek)
        novy->insert(novy->end(), proud->begin() + static_cast<std::ptrdiff_t>(o + l), proud->end());
    // Old and new stream exist side by side up to here, so the cut needs memory for both.
    proud.reset();
    return novy;
}

bool TData::VykresliFotku(QPainter& platno, int bw, int bh, const TProudDat* proud,
                          std::string* chyba) const
{
    // Gives each failure the same exit: the reason is stored only if the caller asked for it, and
    // the result is false.
    auto fail = [&](std::string why) {
        if (chyba)
            *chyba = std::move(why);
        return false;
    };
    if (!proud)
        return fail("the area has no media stream");
    // Must come before the pointer is formed, as the offset is added to the data without another
    // check.
    if (!MaPlatnyUsek(proud->size()))
        return fail("the media item lies outside the media stream");
    const unsigned char* bajty = proud->data() + Pozice;
    const auto n = static_cast<std::size_t>(Delka);
    int w = 0, h = 0;
    std::string why;
    // The size is read first because the placement, and from it the size requested from the
    // decoder, depends on it.
    if (!jpeg::readSize(bajty, n, w, h, &why))
        return fail(why);
    const PhotoPlacement p = placePhoto(w, h, bw, bh);
    // A picture drawn smaller than it is decodes reduced, which is several times faster.
    const jpeg::Decoded obraz = jpeg::decode(bajty, n, p.scaled ? p.width : w, p.scaled ? p.height : h);
    if (!obraz.ok())
        return fail(obraz.error);
    if (p.scaled) {
        // The smoothing hint is set between save and restore, so it does not stay on for the
        // caller's later drawing.
        platno.save();
        platno.setRenderHint(QPainter::SmoothPixmapTransform);
        // The target rectangle fixes the final size, so the decoded image may differ from p.width
        // x p.height and is stretched to fit.
        platno.drawImage(QRect(p.x, p.y, p.width, p.height), obraz.image);
        platno.restore();
    } else {
        platno.drawImage(QPoint(p.x, p.y), obraz.image);
    }
    if (chyba)
        chyba->clear();
    return true;
}

bool TData::UlozDoSouboru(const std::filesystem::path& soubor, const TProudDat* proud) const
{
    if (!proud)
        return true;
    if (!MaPlatnyUsek(proud->size()))
        return false;
    const char* bajty = reinterpret_cast<const char*>(proud->data()) + Pozice;
    return platform::writeFileAtomic(soubor, std::string_view(bajty, static_cast<std::size_t>(Delka)));
}

void TData::ZobrazText(TTextovePole& memo, TTextovePole& rtf, const TProudDat* proud) const
{
    // Hiding comes before the checks, so an item that cannot be shown does not leave the previous
    // item's text visible.
    memo.NastavViditelnost(false);
    rtf.NastavViditelnost(false);
    if (!proud || !MaPlatnyUsek(proud->size()))
        return;
    const unsigned char* bajty = proud->data() + Pozice;
    const auto n = static_cast<std::size_t>(Delka);
    if (Druh == DruhText) {
        memo.NastavViditelnost(true);
        // Only the control about to be shown is cleared; the hidden one keeps its old content.
        memo.Vymaz();
        memo.NastavProstyText(plainText(bajty, n));
    } else if (Druh == DruhRtf) {
        rtf.NastavViditelnost(true);
        rtf.Vymaz();
        rtf.NastavHtml(rtf::toHtml(std::string_view(reinterpret_cast<const char*>(bajty), n)));
    }
}

bool TData::NactiZeSouboru(TProudDat& proud, const std::filesystem::path& soubor, std::int32_t id,
                           std::string* chyba)
{
    // The file is read whole before any field or the stream is touched, which keeps both unchanged
    // on failure.
    const std::optional<std::string> obsah = platform::readFile(soubor);
    if (!obsah) {
        if (chyba)
            *chyba = "cannot read " + soubor.string();
        return false;
    }
    // The offset must be taken before the bytes are appended: a file of 120 bytes added to a
    // stream of 500 gets offset 500 and length 120, and the stream grows to 620.
    Pozice = static_cast<std::int64_t>(proud.size());
    Delka = static_cast<std::int64_t>(obsah->size());
    if (Cesta.empty())
        Cesta = platform::utf8ToCp1250(soubor.string());
    if (Nazev.empty())
        Nazev = platform::utf8ToCp1250(soubor.filename().string());
    ID = id;
    const std::string pripona = lowerAscii(soubor.extension().string());
    // An imported JPEG becomes DruhFotka even if the item was DruhLetniFotka before.
    if (pripona == ".jpg" || pripona == ".jpeg")
        Druh = DruhFotka;
    else if (pripona == ".txt")
        Druh = DruhText;
    else if (pripona == ".rtf")
        Druh = DruhRtf;
    proud.insert(proud.end(), obsah->begin(), obsah->end());
    if (chyba)
        chyba->clear();
    return true;
}

// ---- TUkazateleNaData ----

constinit const std::vector<TData*> TUkazateleNaData::kZadnePolozky{};

TUkazateleNaData::TUkazateleNaData(const TUkazateleNaData& jiny)
{
    // Copying an empty source allocates nothing, so the copy stays one null pointer.
    if (!jiny.cteni().empty())
        polozky_ = std::make_unique<std::vector<TData*>>(jiny.cteni());
}

TUkazateleNaData& TUkazateleNaData::operator=(const TUkazateleNaData& jiny)
{
    if (this != &jiny) {
        // An existing vector is assigned in place, even from an empty source, so a reference from
        // Polozky stays valid. When neither side has items, no vector is made.
        if (polozky_ || !jiny.cteni().empty())
            zapis() = jiny.cteni();
    }
    return *this;
}

TData* TUkazateleNaData::VratPolozku(int i) const
{
    // Accepts the -1 that najdiIndex returns for "not found" and turns it into null; VratFotku and
    // VratText rely on this.
    return i >= 0 && i < VratPocet() ? cteni()[static_cast<std::size_t>(i)] : nullptr;
}

void TUkazateleNaData::Odstran(const TData* data)
{
    if (!polozky_)
        return;
    for (auto it = polozky_->begin(); it != polozky_->end(); ++it)
        if (*it == data) {
            polozky_->erase(it);
            // The loop must end here, as the erase has made the iterator invalid.
            return;
        }
}

void TUkazateleNaData::OdstranVsechny(const TData* data)
{
    if (polozky_)
        std::erase(*polozky_, data);
}

void TUkazateleNaData::SmazVse()
{
    // A pointer held twice must still be deleted only once.
    if (!polozky_)
        return;
    std::unordered_set<TData*> smazane;
    // insert reports false for an address already deleted, so a repeated pointer is passed over;
    // only addresses are compared, never the freed items. Other vectors that refer to these items
    // are not updated and must drop their pointers themselves.
    for (auto it = polozky_->rbegin(); it != polozky_->rend(); ++it)
        if (*it && smazane.insert(*it).second)
            delete *it;
    polozky_->clear();
}

namespace {
// The null test is needed in these three filters because Pridej accepts null pointers.
bool jeFotka(const TData* d) { return d && d->Druh == DruhFotka; }
bool jeLetniFotka(const TData* d) { return d && d->Druh == DruhLetniFotka; }
bool jeText(const TData* d) { return d && (d->Druh == DruhText || d->Druh == DruhRtf); }
} // namespace

template <class Pred>
int TUkazateleNaData::najdiIndex(int i, Pred pred) const
{
    if (i < 0)
        return -1;
    const std::vector<TData*>& polozky = cteni();
    for (std::size_t k = 0; k < polozky.size(); ++k)
        if (pred(polozky[k]) && i-- == 0)
            return static_cast<int>(k);
    return -1;
}

int TUkazateleNaData::VratPocetFotek() const
{
    return static_cast<int>(std::count_if(cteni().begin(), cteni().end(), jeFotka));
}

int TUkazateleNaData::VratPocetLetnichFotek() const
{
    return static_cast<int>(std::count_if(cteni().begin(), cteni().end(), jeLetniFotka));
}

int TUkazateleNaData::VratPocetTextu() const
{
    return static_cast<int>(std::count_if(cteni().begin(), cteni().end(), jeText));
}

TData* TUkazateleNaData::VratFotku(int i) const { return VratPolozku(najdiIndex(i, jeFotka)); }

TData* TUkazateleNaData::VratText(int i) const { return VratPolozku(najdiIndex(i, jeText)); }

void TUkazateleNaData::OdstranFotku(int i)
{
    const int k = najdiIndex(i, jeFotka);
    // A match can come only from a vector of its own, as the shared one is empty, so polozky_ is
    // not null here.
    if (k >= 0)
        polozky_->erase(polozky_->begin() + k);
}

void TUkazateleNaData::OdstranText(int i)
{
    const int k = najdiIndex(i, jeText);
    if (k >= 0)
        polozky_->erase(polozky_->begin() + k);
}

TData* TUkazateleNaData::NajdiPodleNazvu(std::string_view nazev) const
{
    for (TData* d : cteni()) {
        if (!d)
            continue;
        if (d->Nazev == nazev)
            return d;
        const bool fotka = d->Druh == DruhLetniFotka || d->Druh == DruhFotka;
        // Compares in two parts without building a string. An item named "hrad" is found by
        // "hrad.jpg", but an item named "hrad.jpg" is not found by "hrad", and ".JPG" does not
        // match.
        if (fotka && nazev.size() == d->Nazev.size() + 4 && nazev.substr(0, d->Nazev.size()) == d->Nazev &&
            nazev.substr(d->Nazev.size()) == ".jpg")
            return d;
    }
    return nullptr;
}

TUkazateleNaData* TUkazateleNaData::VytvorKopii() const
{
    auto* kopie = new TUkazateleNaData;
    *kopie = *this;
    return kopie;
}

std::string TUkazateleNaData::PrevedNaText() const
{
    std::string s;
    // Null entries are left out, so the text can hold fewer names than the vector has entries.
    for (const TData* d : cteni())
        if (d)
            s += d->Nazev + ';';
    return s;
}

void TUkazateleNaData::NactiZTextu(std::string_view text, const TUkazateleNaData& mediaOblasti)
{
    // Reading a vector's names against itself must not look them up in the emptied vector.
    const TUkazateleNaData zdroj = mediaOblasti;
    Vyprazdni();
    std::size_t zacatek = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != ';')
            continue;
        // From "a;b;c" only a and b are looked up. A name given twice adds the same pointer twice.
        if (TData* d = zdroj.NajdiPodleNazvu(text.substr(zacatek, i - zacatek)))
            Pridej(d);
        zacatek = i + 1;
    }
}
