// A hash table in one array, for lookups that must not allocate once per entry.
#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <utility>
#include <vector>

// An open-addressing hash table from a key of whole-number bits (an integer or a pointer) to a
// value: filled with no allocation per entry and kept at most half full. Entries are never erased.
template <class Klic, class Hodnota>
class TTabulkaKlicu {
public:
    void rezervuj(std::size_t n)
    {
        sloty_.assign(std::bit_ceil(2 * n + 16), Slot{});
        obsazeno_ = 0;
    }
    // Null when the key has no entry.
    Hodnota* najdi(Klic klic) { return const_cast<Hodnota*>(std::as_const(*this).najdi(klic)); }
    const Hodnota* najdi(Klic klic) const
    {
        const Slot& s = slot(klic);
        return s.obsazen ? &s.hodnota : nullptr;
    }
    // The key's value, first set to `prvni` when the key had none.
    Hodnota& vloz(Klic klic, Hodnota prvni)
    {
        Slot* s = &slot(klic);
        if (!s->obsazen) {
            if (2 * (obsazeno_ + 1) > sloty_.size()) {
                zvetsi();
                s = &slot(klic);
            }
            *s = Slot{klic, prvni, true};
            ++obsazeno_;
        }
        return s->hodnota;
    }
    template <class F>
    void projdi(F&& f) const
    {
        for (const Slot& s : sloty_)
            if (s.obsazen)
                f(s.klic, s.hodnota);
    }

private:
    struct Slot {
        Klic klic{};
        Hodnota hodnota{};
        bool obsazen = false;
    };
    static std::uint64_t bity(Klic klic)
    {
        if constexpr (std::is_pointer_v<Klic>)
            return reinterpret_cast<std::uintptr_t>(klic) >> 4;
        else
            return static_cast<std::uint64_t>(klic);
    }
    Slot& slot(Klic klic) { return const_cast<Slot&>(std::as_const(*this).slot(klic)); }
    const Slot& slot(Klic klic) const
    {
        const std::size_t maska = sloty_.size() - 1;
        for (std::size_t i = static_cast<std::size_t>((bity(klic) * 0x9E3779B97F4A7C15ull) >> 20) & maska;;
             i = (i + 1) & maska)
            if (!sloty_[i].obsazen || sloty_[i].klic == klic)
                return sloty_[i];
    }
    void zvetsi()
    {
        std::vector<Slot> stare(sloty_.size() * 2);
        stare.swap(sloty_);
        for (const Slot& s : stare)
            if (s.obsazen)
                slot(s.klic) = s;
    }
    std::vector<Slot> sloty_ = std::vector<Slot>(16);
    std::size_t obsazeno_ = 0;
};
