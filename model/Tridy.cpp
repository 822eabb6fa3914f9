// Base classes of the named model objects and the ordered point list with a cursor.
#include "model/Tridy.h"

#include <cstring>
#include <stdexcept>
#include <utility>

#include "platform/Cisla.h"

// Manages an ordered point list in one raw heap block: a header, then the points, then optional
// flag bytes. Growth and the first flag both go through prestehuj, which builds a new block and
// frees the old one, while a move just hands over the block pointer. The walking methods share
// kurzor_, an index that stays right when the block moves; kNic marks it unset.
TBody::~TBody() { ::operator delete(blok_); }

TBody::TBody(TBody&& jine) noexcept : blok_(jine.blok_), kurzor_(jine.kurzor_)
{
    // The source gives up the block, or both destructors would free it.
    jine.blok_ = nullptr;
    jine.kurzor_ = kNic;
}

TBody& TBody::operator=(TBody&& jine) noexcept
{
    if (this != &jine) {
        ::operator delete(blok_);
        blok_ = jine.blok_;
        kurzor_ = jine.kurzor_;
        jine.blok_ = nullptr;
        jine.kurzor_ = kNic;
    }
    return *this;
}

// Room grows 0, 4, 8, 16, so a run of appends seldom copies the points.
void TBody::rust() { prestehuj(mista() ? 2 * mista() : 4, sPriznaky()); }

void TBody::prestehuj(std::size_t noveMista, bool sNovymiPriznaky)
{
    // The top bit of the stored room marks the flags, so the room itself must stay below 2^31.
    if (noveMista >= kSPriznaky)
        throw std::length_error("point list too long");
    const std::size_t n = pocet();
    // Room for 4 points with flags takes 8 + 4 * 16 + 4 = 76 bytes.
    const std::size_t bajtu = sizeof(Hlavicka) + noveMista * sizeof(TBod) + (sNovymiPriznaky ? noveMista : 0);
    auto* novy = static_cast<Hlavicka*>(::operator new(bajtu));
    novy->pocet = static_cast<std::uint32_t>(n);
    novy->mista = static_cast<std::uint32_t>(noveMista) | (sNovymiPriznaky ? kSPriznaky : 0);
    if (n != 0)
        std::memcpy(static_cast<void*>(novy + 1), body(), n * sizeof(TBod));
    if (sNovymiPriznaky) {
        // Flags start after the whole room, not after the last point, as priznaky() expects. Bytes
        // past n stay unset until Pridej writes them.
        auto* cil = reinterpret_cast<std::uint8_t*>(reinterpret_cast<TBod*>(novy + 1) + noveMista);
        if (sPriznaky())
            std::memcpy(cil, priznaky(), n);
        else
            std::memset(cil, 0, n);
    }
    ::operator delete(blok_);
    blok_ = novy;
}

void TBody::PridejHodnoty(const double* v, std::size_t n)
{
    // A point stays open while its y holds the placeholder.
    bool otevreny = pocet() != 0 && body()[blok_->pocet - 1].y == ZastupnaHodnota;
    // For 1, 2, 3 on an empty list, (1, 2) goes in as a pair and 3 opens a point; a later call
    // starting with 4 completes it as (3, 4).
    for (std::size_t i = 0; i < n;) {
        if (otevreny) {
            PridejHodnotu(v[i]);
            otevreny = v[i] == ZastupnaHodnota;
            ++i;
        } else if (i + 1 < n) {
            Pridej(v[i], v[i + 1]);
            otevreny = v[i + 1] == ZastupnaHodnota;
            i += 2;
        } else {
            PridejHodnotu(v[i]);
            ++i;
        }
    }
}

void TBody::NastavPriznak(std::size_t i, bool priznak)
{
    if (i >= pocet() || (!priznak && !sPriznaky()))
        return;
    // The first flag moves the list to a new block, so point pointers taken earlier end here.
    if (!sPriznaky())
        pridejPriznaky();
    priznaky()[i] = priznak;
}

TBod* TBody::VratPrvni()
{
    if (pocet() == 0) {
        kurzor_ = kNic;
        return nullptr;
    }
    kurzor_ = 0;
    return body();
}

TBod* TBody::VratPosledni()
{
    if (pocet() == 0)
        return nullptr;
    kurzor_ = static_cast<std::uint32_t>(pocet() - 1);
    return body() + kurzor_;
}

TBod* TBody::VratDalsi()
{
    // Without this test the increment would wrap kNic to 0 and restart the walk.
    if (kurzor_ == kNic)
        return nullptr;
    if (++kurzor_ >= pocet()) {
        kurzor_ = kNic;
        return nullptr;
    }
    return body() + kurzor_;
}

TBod* TBody::VratPredchozi()
{
    if (kurzor_ == kNic)
        return nullptr;
    if (kurzor_ == 0 || kurzor_ > pocet()) {
        kurzor_ = kNic;
        return nullptr;
    }
    return body() + --kurzor_;
}

// kNic is above any possible count, so one comparison covers an unset cursor too.
TBod* TBody::VratAktualni() const { return kurzor_ < pocet() ? body() + kurzor_ : nullptr; }

void TBody::Pridej(TBod* bod)
{
    if (!bod)
        return;
    Pridej(bod->x, bod->y);
    delete bod;
}

void TBody::SmazPosledni()
{
    if (pocet() == 0)
        return;
    // The room is kept for the next append.
    --blok_->pocet;
    if (kurzor_ != kNic && kurzor_ >= blok_->pocet)
        kurzor_ = kNic;
}

void TBody::SmazVse()
{
    ::operator delete(blok_);
    blok_ = nullptr;
    kurzor_ = kNic;
}

void TBody::SmazAktualni()
{
    if (kurzor_ < pocet()) {
        TBod* b = body();
        // With 5 points and the cursor at 1, 5 - 1 - 1 = 3 points move forward.
        const std::size_t dal = blok_->pocet - kurzor_ - 1;
        std::memmove(static_cast<void*>(b + kurzor_), b + kurzor_ + 1, dal * sizeof(TBod));
        if (sPriznaky())
            std::memmove(priznaky() + kurzor_, priznaky() + kurzor_ + 1, dal);
        --blok_->pocet;
    }
    kurzor_ = kNic;
}

TBody* TBody::VytvorKopii()
{
    auto* kopie = new TBody;
    if (pocet() != 0) {
        kopie->prestehuj(pocet(), sPriznaky()); // a copy has exactly the room of its points
        std::memcpy(static_cast<void*>(kopie->body()), body(), pocet() * sizeof(TBod));
        if (sPriznaky())
            std::memcpy(kopie->priznaky(), priznaky(), pocet());
        // prestehuj took the count from the still empty copy, so it is 0 until set here.
        kopie->blok_->pocet = blok_->pocet;
    }
    kurzor_ = kNic;
    return kopie;
}

void TVlastneneBody::reset(TBody* novy)
{
    if (novy) {
        body_ = std::move(*novy);
        delete novy;
    } else {
        body_.SmazVse();
    }
    // Moving a list does not carry chybi_, so it is set here for both branches.
    body_.chybi_ = novy == nullptr;
}

bool TBody::NactiZTextu(const std::string& text)
{
    SmazVse();
    std::string a, b;
    bool ctuY = false;
    // The added backslash closes the last y. Empty text becomes a lone separator, which stores no
    // point and returns true.
    const std::string s = text + '\\';
    for (char c : s) {
        if (c != '\\') {
            (ctuY ? b : a) += c;
        } else if (!ctuY) {
            ctuY = true;
        } else {
            // Both numbers are parsed once y is complete, so a trailing x is dropped unparsed,
            // even if it is no number.
            auto x = platform::parseDouble(a);
            auto y = platform::parseDouble(b);
            if (!x || !y)
                return false;
            Pridej(*x, *y);
            a.clear();
            b.clear();
            ctuY = false;
        }
    }
    return true;
}

std::string TBody::PrevedNaText()
{
    std::string t;
    for (const TBod* b : Body()) {
        if (!t.empty())
            t += '\\';
        t += platform::formatGeneral(b->x);
        t += '\\';
        t += platform::formatGeneral(b->y);
    }
    kurzor_ = kNic;
    return t;
}

// A path holds two lists inline: each costs two words in place of a pointer and a list apart.
static_assert(sizeof(TVlastneneBody) <= 2 * sizeof(void*));
