// Media items of an area (photos and texts kept by offset and length in the area's media stream),
// the operations on an item's slice of that stream, and the vector of media items.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <QString>

class QPainter;
namespace platform {
class TRadek;
}

// The area's media stream: the bytes of all its photos and texts, loaded and saved whole.
using TProudDat = std::vector<unsigned char>;

// Media kinds.
inline constexpr int DruhLetniFotka = 1; // "jpg letní"
inline constexpr int DruhText = 2;       // "txt"
inline constexpr int DruhRtf = 3;        // "rtf"
inline constexpr int DruhFotka = 4;      // "jpg zimní", the kind of every imported JPEG

// Where a photo of w x h pixels goes in a box of bw x bh whose top-left corner is the origin:
// fitted by its width when wider than tall and wider than the box, by its height when taller than
// wide and taller than the box, otherwise unscaled; then centred (halves truncated towards 0).
struct PhotoPlacement {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    bool scaled = false;
};
PhotoPlacement placePhoto(int w, int h, int bw, int bh);

// A text control that TData::ZobrazText fills; the forms adapt their memo and rich-text widgets
// to it (TTextovePoleWidgetu below), so the model needs no widget.
class TTextovePole {
public:
    virtual ~TTextovePole() = default;
    virtual void NastavViditelnost(bool viditelne) = 0;
    virtual void Vymaz() = 0;
    virtual void NastavProstyText(const QString& text) = 0;
    virtual void NastavHtml(const QString& html) = 0;
};

// Adapter for any Qt text widget (QPlainTextEdit, QTextEdit, QTextBrowser). Only the form that
// instantiates it includes the widget's header.
template <class Widget>
class TTextovePoleWidgetu final : public TTextovePole {
public:
    explicit TTextovePoleWidgetu(Widget* widget) : widget_(widget) {}
    void NastavViditelnost(bool viditelne) override { widget_->setVisible(viditelne); }
    void Vymaz() override { widget_->clear(); }
    void NastavProstyText(const QString& text) override { widget_->setPlainText(text); }
    void NastavHtml(const QString& html) override
    {
        if constexpr (requires { widget_->setHtml(html); })
            widget_->setHtml(html);
        else
            widget_->setPlainText(html);
    }

private:
    Widget* widget_;
};

class TData {
public:
    TData() = default;

    std::int32_t ID = 0;
    std::int64_t Pozice = 0; // offset of the first byte in the media stream
    std::int64_t Delka = 0;  // number of bytes
    std::string Nazev;       // windows-1250; by default the file name without folder
    std::string Text;        // windows-1250; the note shown with the item
    int Druh = 0;
    std::string Cesta;       // windows-1250; the file the item was imported from

    // True when the item's bytes lie wholly inside a stream of `velikost` bytes.
    bool MaPlatnyUsek(std::size_t velikost) const;

    // Sets the field of one record code: 0 ID, 1 offset, 2 length, 3 kind, 4 name, 5 text,
    // 6 source path; other codes are ignored. False (nothing changed) when a number field does
    // not convert or does not fit.
    bool NactiPole(int kod, std::string_view hodnota);
    // The item's record: codes 0, 1, 2, 3, 5 and 4, which closes it with `konec`.
    void UlozZaznam(std::string& vystup, std::uint8_t konec) const;
    // The "DATA|" journal line: ID, offset, length, kind, name, text, source path, each closed
    // by '|'.
    std::string PrevedNaText() const;
    // Sets the fields from a "DATA|" line; the offset and the length are never taken from it.
    // False at the first field that does not convert; the fields before it stay set.
    bool NactiZTextu(std::string_view radek);

    // "jpg letní", "txt", "rtf", "jpg zimní" for kinds 1..4, empty for any other kind.
    std::string VratNazevDruhu() const;
    // Caption the name; sub-items ID, offset, length, kind name, text; data this item.
    void ZobrazVSeznamu(platform::TRadek& radek);
    // A new item (owned by the caller) with the same ID, offset, length, name, text and kind;
    // the source path is not copied, and both items refer to the same bytes.
    TData* VytvorKopii() const;

    // A new stream with the old stream's bytes without this item's slice; the old one is freed.
    // A slice that runs past the end leaves only the bytes before the offset; a negative offset or
    // length cuts nothing. Null when there is no stream.
    std::unique_ptr<TProudDat> OdstranZDat(std::unique_ptr<TProudDat> proud) const;

    // Decodes the item's bytes as a JPEG picture and draws it centred in the box bw x bh whose
    // top-left corner is the painter's origin (see placePhoto). False with the reason when there
    // is no stream, the slice lies outside it or the bytes are not a picture; nothing is drawn.
    bool VykresliFotku(QPainter& platno, int bw, int bh, const TProudDat* proud,
                       std::string* chyba = nullptr) const;

    // Writes the item's bytes to the file, replacing it atomically. True also when there is no
    // stream (nothing is written); false when the slice lies outside the stream or the file
    // cannot be written, in which case an existing file is left as it was.
    bool UlozDoSouboru(const std::filesystem::path& soubor, const TProudDat* proud) const;

    // Hides both controls; kind 2 shows the memo with the bytes as plain text (UTF-8 or UTF-16
    // after a byte-order mark, windows-1250 otherwise), kind 3 the rich-text control with the
    // bytes read as RTF. Other kinds, no stream or a slice outside it leave both hidden.
    void ZobrazText(TTextovePole& memo, TTextovePole& rtf, const TProudDat* proud) const;

    // Appends the file's bytes to the stream and points this item at them: offset the old size,
    // length the file's size; the source path and the name (the file name without folder) are
    // set when empty; the ID becomes `id`; the lower-cased extension sets the kind (".jpg" and
    // ".jpeg" 4, ".txt" 2, ".rtf" 3, any other keeps it). False with nothing changed when the
    // file cannot be read.
    bool NactiZeSouboru(TProudDat& proud, const std::filesystem::path& soubor, std::int32_t id,
                        std::string* chyba = nullptr);
};

// The media items of an area (which owns them through SmazVse) or of a place (which refers to
// its area's items). Destroying the vector never deletes items.
class TUkazateleNaData {
public:
    TUkazateleNaData() = default;
    TUkazateleNaData(const TUkazateleNaData& jiny);
    TUkazateleNaData& operator=(const TUkazateleNaData& jiny);
    TUkazateleNaData(TUkazateleNaData&&) noexcept = default;
    TUkazateleNaData& operator=(TUkazateleNaData&&) noexcept = default;

    int VratPocet() const { return static_cast<int>(cteni().size()); }
    // Item i counted from 0; null when i is outside the vector.
    TData* VratPolozku(int i) const;
    void Pridej(TData* data) { zapis().push_back(data); }
    // Removes the first occurrence of the pointer without deleting the item.
    void Odstran(const TData* data);
    // Removes every occurrence, for an item that is about to be deleted.
    void OdstranVsechny(const TData* data);
    // Deletes every item, from the last to the first, each pointer once, and empties the vector.
    void SmazVse();
    // Empties the vector without deleting the items.
    void Vyprazdni()
    {
        if (polozky_)
            polozky_->clear();
    }

    int VratPocetFotek() const;       // kind 4
    int VratPocetLetnichFotek() const; // kind 1
    int VratPocetTextu() const;       // kinds 2 and 3
    // The i-th photo or text counted from 0 in vector order; null when there are not that many.
    TData* VratFotku(int i) const;
    TData* VratText(int i) const;
    // Removes the i-th photo or text without deleting it; nothing when there are not that many.
    void OdstranFotku(int i);
    void OdstranText(int i);

    // The first item whose name equals `nazev` (case counts), or, for photos (kinds 1 and 4),
    // whose name followed by ".jpg" does; null when none.
    TData* NajdiPodleNazvu(std::string_view nazev) const;
    // A new vector (owned by the caller) with the same pointers; the items are not copied.
    TUkazateleNaData* VytvorKopii() const;
    // The names in vector order, each followed by ';'.
    std::string PrevedNaText() const;
    // Empties this vector without deleting, then appends the item of `mediaOblasti` found by the
    // name of each piece ended by ';'; unknown names and a last piece without ';' are skipped.
    void NactiZTextu(std::string_view text, const TUkazateleNaData& mediaOblasti);

    // An empty vector without items of its own shows one empty vector shared by all; a vector that
    // has had items keeps its own, so a reference taken then follows later changes.
    const std::vector<TData*>& Polozky() const { return cteni(); }

private:
    template <class Pred>
    int najdiIndex(int i, Pred pred) const;
    // Nearly every place has no media, so the vector is made at the first item only and is one
    // word until then; reading an absent one never writes anything.
    static const std::vector<TData*> kZadnePolozky;
    const std::vector<TData*>& cteni() const { return polozky_ ? *polozky_ : kZadnePolozky; }
    std::vector<TData*>& zapis()
    {
        if (!polozky_)
            polozky_ = std::make_unique<std::vector<TData*>>();
        return *polozky_;
    }
    std::unique_ptr<std::vector<TData*>> polozky_;
};
