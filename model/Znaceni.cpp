// Marking-kind lists of a path and their "5;7;" text.
#include "model/Znaceni.h"

#include "model/Zaznam.h"

#include <algorithm>
#include <memory>

namespace {
// The low byte of the word holds the tag bit and the count, which leaves seven bytes of a 64-bit
// word for kinds.
constexpr int kVSlove = 7; // kinds that fit in the word
} // namespace

TZnaceni::TZnaceni(const TZnaceni& jiny) : slovo_(jiny.slovo_)
{
    // A nonzero even word is the address of an owned vector. It needs a vector of its own here, or
    // both destructors would delete the same one.
    if (slovo_ && !(slovo_ & 1))
        slovo_ = reinterpret_cast<std::uintptr_t>(new std::vector<int>(*jiny.vektor()));
}

TZnaceni& TZnaceni::operator=(const TZnaceni& jiny)
{
    if (this != &jiny) {
        // Copying first means a failed allocation leaves this list as it was.
        TZnaceni kopie(jiny);
        *this = std::move(kopie);
    }
    return *this;
}

TZnaceni& TZnaceni::operator=(TZnaceni&& jiny) noexcept
{
    // The old contents pass to the source, whose destructor frees them.
    std::swap(slovo_, jiny.slovo_);
    return *this;
}

void TZnaceni::Vyprazdni() noexcept
{
    if (slovo_ && !(slovo_ & 1))
        delete vektor();
    slovo_ = 0;
}

void TZnaceni::Pridej(int druh)
{
    const int n = VratPocet();
    if (slovo_ == 0 || (slovo_ & 1)) {
        if (n < kVSlove && druh >= 0 && druh <= 0xFF) {
            // Adding 5 to an empty list gives 0x0503, and then adding 7 gives 0x070505.
            slovo_ = (slovo_ & ~std::uintptr_t{0xFF}) | (static_cast<std::uintptr_t>(n + 1) << 1) | 1;
            slovo_ |= static_cast<std::uintptr_t>(druh) << (8 * (n + 1));
            return;
        }
        // The packed kinds are copied out before the word is overwritten with the vector's
        // address.
        auto v = std::make_unique<std::vector<int>>(Druhy());
        v->push_back(druh);
        slovo_ = reinterpret_cast<std::uintptr_t>(v.release());
        return;
    }
    vektor()->push_back(druh);
}

std::vector<int> TZnaceni::Druhy() const
{
    if (slovo_ && !(slovo_ & 1))
        return *vektor();
    return std::vector<int>(begin(), end());
}

bool TZnaceni::operator==(const TZnaceni& jiny) const
{
    // Kinds are compared rather than words, since equal lists in vectors have different addresses.
    return std::equal(begin(), end(), jiny.begin(), jiny.end());
}

bool TZnaceni::NactiZTextu(std::string_view text)
{
    Vyprazdni();
    std::size_t zacatek = 0;
    while (zacatek < text.size()) {
        const std::size_t konec = text.find(';', zacatek);
        // A last piece without its ';' reads as an empty number.
        const std::string_view kus = konec == std::string_view::npos ? std::string_view() : text.substr(zacatek, konec - zacatek);
        int druh = 0;
        if (!CtiCeleDo(kus, druh))
            return false;
        if (druh != 0 && druh < 100)
            Pridej(druh);
        if (konec == std::string_view::npos)
            break;
        // For "5;" this is 2, the text's length, so the loop ends without an empty last piece.
        zacatek = konec + 1;
    }
    return true;
}

std::string TZnaceni::PrevedNaText() const
{
    std::string text;
    for (int druh : *this) {
        text += std::to_string(druh);
        text += ';';
    }
    return text;
}

TZnaceni* TZnaceni::VytvorKopii() const
{
    return new TZnaceni(*this);
}

bool TZnaceni::Obsahuje(int druh) const
{
    return std::find(begin(), end(), druh) != end();
}
