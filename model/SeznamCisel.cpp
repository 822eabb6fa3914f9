// The compact integer list's blocks.
#include "model/SeznamCisel.h"

#include <algorithm>
#include <cstring>
#include <limits>
#include <new>
#include <stdexcept>

// Allocates the block behind a list of ints: a small header followed directly by room for the
// values. It starts with a count of zero, and the caller fills in values and count. nastav and
// assign ask for exactly the room they need, while push_back doubles it when full. Too large a
// request throws before anything is allocated.
TSeznamCisel::Blok* TSeznamCisel::novy(std::size_t mista)
{
    if (mista > std::numeric_limits<std::uint32_t>::max() / sizeof(int))
        throw std::length_error("TSeznamCisel");
    auto* b = static_cast<Blok*>(::operator new(sizeof(Blok) + mista * sizeof(int)));
    b->pocet = 0;
    b->mista = static_cast<std::uint32_t>(mista);
    return b;
}

void TSeznamCisel::uvolni(Blok* blok) noexcept
{
    ::operator delete(blok);
}

void TSeznamCisel::nastav(const int* cisla, std::size_t n)
{
    Blok* b = nullptr;
    if (n != 0) {
        b = novy(n);
        std::memcpy(b->cisla(), cisla, n * sizeof(int));
        b->pocet = static_cast<std::uint32_t>(n);
    }
    // cisla may be this list's own values, so the old block goes only now.
    uvolni(blok_);
    blok_ = b;
}

// The number comes by value, so appending one of the list's own elements survives the freeing of
// the old block.
void TSeznamCisel::push_back(int cislo)
{
    const std::size_t n = size();
    if (!blok_ || n == blok_->mista) {
        // Room grows 1, 2, 4, 8, which keeps repeated appending cheap.
        Blok* b = novy(n == 0 ? 1 : 2 * n);
        if (n != 0)
            std::memcpy(b->cisla(), blok_->cisla(), n * sizeof(int));
        b->pocet = static_cast<std::uint32_t>(n);
        uvolni(blok_);
        blok_ = b;
    }
    blok_->cisla()[n] = cislo;
    ++blok_->pocet;
}

void TSeznamCisel::assign(std::size_t n, int cislo)
{
    // Frees the old block first, so if the allocation then fails the list is left empty.
    clear();
    if (n == 0)
        return;
    blok_ = novy(n);
    std::fill_n(blok_->cisla(), n, cislo);
    blok_->pocet = static_cast<std::uint32_t>(n);
}

bool TSeznamCisel::stejne(const TSeznamCisel& a, const int* b, std::size_t n) noexcept
{
    // The sizes must match first, because std::equal reads as many values from b as a holds.
    return a.size() == n && std::equal(a.begin(), a.end(), b);
}
