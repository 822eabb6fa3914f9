// The compact text member of the model objects (TRetezec): one pointer, nothing allocated while
// empty, otherwise its length and bytes in one allocation.
#pragma once
#include <compare>
#include <cstddef>
#include <cstdint>
#include <iosfwd>
#include <string>
#include <string_view>

// A loaded area holds hundreds of thousands of places and paths with several texts each, most of
// them empty; a std::string costs 32 bytes even then. This holds the same bytes (a NUL included,
// and one after the end for c_str) behind one pointer and reads as a std::string_view or, where
// a function wants one, a std::string copy.
class TRetezec {
public:
    TRetezec() noexcept = default;
    explicit TRetezec(std::string_view s) { nastav(s); }
    // Implicit, so that cond ? place->Nazev : "" reads as it did with a std::string member.
    TRetezec(const char* s) { nastav(s); }
    explicit TRetezec(const std::string& s) { nastav(s); }
    TRetezec(const TRetezec& jiny) { nastav(jiny.view()); }
    TRetezec(TRetezec&& jiny) noexcept : blok_(jiny.blok_) { jiny.blok_ = nullptr; }
    ~TRetezec() { uvolni(blok_); }

    TRetezec& operator=(const TRetezec& jiny)
    {
        nastav(jiny.view()); // a copy of itself allocates the new bytes before freeing the old
        return *this;
    }
    TRetezec& operator=(TRetezec&& jiny) noexcept
    {
        char* b = jiny.blok_;
        jiny.blok_ = blok_;
        blok_ = b;
        return *this;
    }
    TRetezec& operator=(std::string_view s)
    {
        nastav(s);
        return *this;
    }
    TRetezec& operator=(const std::string& s) { return *this = std::string_view(s); }
    TRetezec& operator=(const char* s) { return *this = std::string_view(s); }

    std::string_view view() const noexcept
    {
        return blok_ ? std::string_view(blok_ + kHlavicka, delka()) : std::string_view();
    }
    operator std::string_view() const noexcept { return view(); }
    operator std::string() const { return std::string(view()); }
    std::string str() const { return std::string(view()); }

    bool empty() const noexcept { return blok_ == nullptr; }
    std::size_t size() const noexcept { return blok_ ? delka() : 0; }
    std::size_t length() const noexcept { return size(); }
    const char* data() const noexcept { return c_str(); }
    const char* c_str() const noexcept { return blok_ ? blok_ + kHlavicka : ""; }
    const char* begin() const noexcept { return c_str(); }
    const char* end() const noexcept { return c_str() + size(); }
    char operator[](std::size_t i) const noexcept { return c_str()[i]; } // [size()] is the NUL
    char front() const noexcept { return (*this)[0]; }
    char back() const noexcept { return (*this)[size() - 1]; }

    std::size_t find(std::string_view s, std::size_t od = 0) const noexcept { return view().find(s, od); }
    std::size_t find(char c, std::size_t od = 0) const noexcept { return view().find(c, od); }
    std::size_t rfind(std::string_view s, std::size_t od = std::string_view::npos) const noexcept
    {
        return view().rfind(s, od);
    }
    std::size_t rfind(char c, std::size_t od = std::string_view::npos) const noexcept { return view().rfind(c, od); }
    std::size_t find_first_of(std::string_view s, std::size_t od = 0) const noexcept
    {
        return view().find_first_of(s, od);
    }
    // A copy, as std::string's substr gives, throwing std::out_of_range for od past the end.
    std::string substr(std::size_t od = 0, std::size_t n = std::string::npos) const
    {
        return std::string(view().substr(od, n));
    }
    bool starts_with(std::string_view s) const noexcept { return view().starts_with(s); }
    bool ends_with(std::string_view s) const noexcept { return view().ends_with(s); }
    int compare(std::string_view s) const noexcept { return view().compare(s); }

    void clear() noexcept
    {
        uvolni(blok_);
        blok_ = nullptr;
    }
    TRetezec& append(std::string_view s);
    TRetezec& operator+=(std::string_view s) { return append(s); }
    TRetezec& operator+=(const std::string& s) { return append(s); }
    TRetezec& operator+=(const char* s) { return append(s); }
    TRetezec& operator+=(const TRetezec& s) { return append(s.view()); }
    TRetezec& operator+=(char c) { return append(std::string_view(&c, 1)); }

    friend bool operator==(const TRetezec& a, const TRetezec& b) noexcept { return a.view() == b.view(); }
    friend bool operator==(const TRetezec& a, std::string_view b) noexcept { return a.view() == b; }
    friend bool operator==(const TRetezec& a, const char* b) noexcept { return a.view() == b; }
    friend std::strong_ordering operator<=>(const TRetezec& a, const TRetezec& b) noexcept
    {
        return a.view() <=> b.view();
    }
    friend std::strong_ordering operator<=>(const TRetezec& a, std::string_view b) noexcept { return a.view() <=> b; }
    friend std::strong_ordering operator<=>(const TRetezec& a, const char* b) noexcept
    {
        return a.view() <=> std::string_view(b);
    }

private:
    // The block: the length as 4 bytes, the bytes, a NUL.
    static constexpr std::size_t kHlavicka = sizeof(std::uint32_t);
    std::size_t delka() const noexcept;
    void nastav(std::string_view s);
    static void uvolni(char* blok) noexcept;

    char* blok_ = nullptr;
};

std::string operator+(const TRetezec& a, std::string_view b);
std::string operator+(const TRetezec& a, const char* b);
std::string operator+(std::string_view a, const TRetezec& b);
std::string operator+(const TRetezec& a, const TRetezec& b);
std::string operator+(const TRetezec& a, char b);
std::string operator+(char a, const TRetezec& b);
// std::string's own operator+ is a template that sees no conversion, so these keep "a" + b + c
// chains that start with a std::string (an rvalue most often) as cheap as before.
std::string operator+(std::string&& a, const TRetezec& b);
std::string operator+(const std::string& a, const TRetezec& b);
std::string operator+(const char* a, const TRetezec& b);

std::ostream& operator<<(std::ostream& os, const TRetezec& s);
