// The compact integer list of the named model objects (TSeznamCisel): one pointer, nothing
// allocated while empty.
#pragma once
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <vector>

// Nearly every place has no media IDs, and a std::vector costs three words even then. This keeps
// its count, room and values in one block behind one pointer, and reads and compares like the
// std::vector<int> it replaces.
class TSeznamCisel {
public:
    using value_type = int;
    using iterator = int*;
    using const_iterator = const int*;

    TSeznamCisel() noexcept = default;
    TSeznamCisel(std::initializer_list<int> cisla) { nastav(cisla.begin(), cisla.size()); }
    TSeznamCisel(const std::vector<int>& cisla) { nastav(cisla.data(), cisla.size()); }
    TSeznamCisel(const TSeznamCisel& jiny) { nastav(jiny.begin(), jiny.size()); }
    TSeznamCisel(TSeznamCisel&& jiny) noexcept : blok_(jiny.blok_) { jiny.blok_ = nullptr; }
    ~TSeznamCisel() { uvolni(blok_); }

    TSeznamCisel& operator=(const TSeznamCisel& jiny)
    {
        nastav(jiny.begin(), jiny.size());
        return *this;
    }
    TSeznamCisel& operator=(TSeznamCisel&& jiny) noexcept
    {
        Blok* b = jiny.blok_;
        jiny.blok_ = blok_;
        blok_ = b;
        return *this;
    }
    TSeznamCisel& operator=(std::initializer_list<int> cisla)
    {
        nastav(cisla.begin(), cisla.size());
        return *this;
    }
    TSeznamCisel& operator=(const std::vector<int>& cisla)
    {
        nastav(cisla.data(), cisla.size());
        return *this;
    }

    bool empty() const noexcept { return size() == 0; }
    std::size_t size() const noexcept { return blok_ ? blok_->pocet : 0; }
    int* begin() noexcept { return blok_ ? blok_->cisla() : nullptr; }
    int* end() noexcept { return begin() + size(); }
    const int* begin() const noexcept { return blok_ ? blok_->cisla() : nullptr; }
    const int* end() const noexcept { return begin() + size(); }
    int& operator[](std::size_t i) noexcept { return blok_->cisla()[i]; }
    int operator[](std::size_t i) const noexcept { return blok_->cisla()[i]; }

    void push_back(int cislo);
    void assign(std::size_t n, int cislo);
    void clear() noexcept
    {
        uvolni(blok_);
        blok_ = nullptr;
    }
    operator std::vector<int>() const { return std::vector<int>(begin(), end()); }

    friend bool operator==(const TSeznamCisel& a, const TSeznamCisel& b) noexcept { return stejne(a, b.begin(), b.size()); }
    friend bool operator==(const TSeznamCisel& a, const std::vector<int>& b) noexcept
    {
        return stejne(a, b.data(), b.size());
    }

private:
    // The block: the count, the room, then room values.
    struct Blok {
        std::uint32_t pocet;
        std::uint32_t mista;
        int* cisla() noexcept { return reinterpret_cast<int*>(this + 1); }
        const int* cisla() const noexcept { return reinterpret_cast<const int*>(this + 1); }
    };
    static bool stejne(const TSeznamCisel& a, const int* b, std::size_t n) noexcept;
    static Blok* novy(std::size_t mista);
    static void uvolni(Blok* blok) noexcept;
    void nastav(const int* cisla, std::size_t n);

    Blok* blok_ = nullptr;
};
