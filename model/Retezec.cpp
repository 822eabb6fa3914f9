// The compact text's allocation, appending and concatenation.
#include "model/Retezec.h"

#include <cstring>
#include <limits>
#include <new>
#include <ostream>
#include <stdexcept>

// Keeps a text in a single heap block, with a null pointer standing for the empty text. Every
// change of content made here goes through nastav, which builds a complete new block before it
// frees the old one. Reading the length needs a block, so callers test the pointer first. The
// concatenation operators leave their TRetezec operands alone and collect the result in a
// std::string.
std::size_t TRetezec::delka() const noexcept
{
    std::uint32_t n;
    std::memcpy(&n, blok_, sizeof n);
    return n;
}

// The length check and the allocation come before any change, so an exception leaves the old text
// in place.
void TRetezec::nastav(std::string_view s)
{
    char* novy = nullptr;
    if (!s.empty()) {
        // The header and the NUL are subtracted from the limit instead of added to the size, which
        // keeps the comparison itself from overflowing.
        if (s.size() > std::numeric_limits<std::uint32_t>::max() - kHlavicka - 1)
            throw std::length_error("TRetezec");
        novy = static_cast<char*>(::operator new(kHlavicka + s.size() + 1));
        const auto n = static_cast<std::uint32_t>(s.size());
        std::memcpy(novy, &n, sizeof n);
        std::memcpy(novy + kHlavicka, s.data(), s.size());
        novy[kHlavicka + s.size()] = '\0';
    }
    // s may lie inside the old block, so it goes only now.
    uvolni(blok_);
    blok_ = novy;
}

void TRetezec::uvolni(char* blok) noexcept
{
    ::operator delete(blok);
}

TRetezec& TRetezec::append(std::string_view s)
{
    if (s.empty())
        return *this;
    if (empty())
        return *this = s;
    // Blocks have no spare room, so each append copies the whole text; long texts are cheaper to
    // build in a std::string and assign once.
    std::string spolu;
    spolu.reserve(size() + s.size());
    spolu.append(view()).append(s);
    nastav(spolu);
    return *this;
}

std::string operator+(const TRetezec& a, std::string_view b)
{
    std::string v;
    v.reserve(a.size() + b.size());
    return v.append(a.view()).append(b);
}

std::string operator+(std::string_view a, const TRetezec& b)
{
    std::string v;
    v.reserve(a.size() + b.size());
    return v.append(a).append(b.view());
}

std::string operator+(const TRetezec& a, const TRetezec& b) { return a + b.view(); }
std::string operator+(const TRetezec& a, const char* b) { return a + std::string_view(b); }
std::string operator+(const TRetezec& a, char b) { return a + std::string_view(&b, 1); }
std::string operator+(char a, const TRetezec& b) { return std::string_view(&a, 1) + b; }
// append returns an lvalue reference, so without std::move the result would be a copy instead of
// taking over a's buffer.
std::string operator+(std::string&& a, const TRetezec& b) { return std::move(a.append(b.view())); }
std::string operator+(const std::string& a, const TRetezec& b) { return std::string_view(a) + b; }
std::string operator+(const char* a, const TRetezec& b) { return std::string_view(a) + b; }

std::ostream& operator<<(std::ostream& os, const TRetezec& s) { return os << s.view(); }
