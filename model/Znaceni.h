// The ordered list of trail-marking kinds of one path and its text form "5;7;".
#pragma once
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

// A path has three of these and most are empty or hold a few kinds below 100, so the list is one
// word: up to seven kinds of 0 to 255 sit in it as bytes, and only a longer list or a kind outside
// that range moves the list into a vector of its own.
class TZnaceni {
public:
    TZnaceni() noexcept = default;
    TZnaceni(const TZnaceni& jiny);
    TZnaceni(TZnaceni&& jiny) noexcept : slovo_(jiny.slovo_) { jiny.slovo_ = 0; }
    TZnaceni& operator=(const TZnaceni& jiny);
    TZnaceni& operator=(TZnaceni&& jiny) noexcept;
    ~TZnaceni() { Vyprazdni(); }

    // Clears the list, then takes every ';'-ended piece: 0 and values of 100 or more are
    // skipped, the rest appended. Returns false at the first piece that is not a whole
    // number (a trailing piece without its ';' counts as such); the kinds read before stay.
    bool NactiZTextu(std::string_view text);
    // Each kind as a decimal integer followed by ';'; the empty list gives the empty text.
    std::string PrevedNaText() const;
    // A new list with the same kinds; the caller owns it.
    TZnaceni* VytvorKopii() const;

    bool Obsahuje(int druh) const;
    int VratPocet() const
    {
        if (slovo_ & 1)
            return static_cast<int>((slovo_ >> 1) & 0x7F);
        return slovo_ ? static_cast<int>(vektor()->size()) : 0;
    }
    // The first kind; 0 for an empty list.
    int VratPrvni() const { return VratPolozku(0); }
    // Kind i counted from 0; 0 when i is out of range.
    int VratPolozku(int i) const
    {
        if (i < 0 || i >= VratPocet())
            return 0;
        if (slovo_ & 1)
            return static_cast<int>((slovo_ >> (8 * (i + 1))) & 0xFF);
        return (*vektor())[static_cast<std::size_t>(i)];
    }
    void Pridej(int druh);
    void Vyprazdni() noexcept;
    // The kinds as a vector of their own.
    std::vector<int> Druhy() const;

    // The kinds in order, for range-for over the list without a copy.
    class Iterator {
    public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = int;
        using difference_type = std::ptrdiff_t;
        using pointer = void;
        using reference = int;
        Iterator() = default;
        Iterator(const TZnaceni* z, int i) : z_(z), i_(i) {}
        int operator*() const { return z_->VratPolozku(i_); }
        Iterator& operator++()
        {
            ++i_;
            return *this;
        }
        Iterator operator++(int)
        {
            Iterator v = *this;
            ++i_;
            return v;
        }
        bool operator==(const Iterator& j) const { return i_ == j.i_; }

    private:
        const TZnaceni* z_ = nullptr;
        int i_ = 0;
    };
    Iterator begin() const { return Iterator(this, 0); }
    Iterator end() const { return Iterator(this, VratPocet()); }

    bool operator==(const TZnaceni& jiny) const;

private:
    // 0: empty. Low bit set: bits 1 to 7 the count, byte k (1 to 7) kind k - 1. Otherwise the
    // address of an owned vector.
    std::uintptr_t slovo_ = 0;
    std::vector<int>* vektor() const { return reinterpret_cast<std::vector<int>*>(slovo_); }
};
