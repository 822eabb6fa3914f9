// The tagged records of the diary and service files: a tag byte, the value, 0x02 after each field
// and 0x01 after a record's last one.
#pragma once
#include <cstddef>
#include <string>
#include <string_view>

// Appends one field: the tag, the value without the bytes 0x01 and 0x02 (they would split the
// record when read back), then 0x01 after a record's last field or 0x02 after any other.
inline void PridejPoleZaznamu(std::string& out, int tag, std::string_view hodnota, bool posledni = false)
{
    out.push_back(static_cast<char>(tag));
    for (char c : hodnota)
        if (c != '\x01' && c != '\x02')
            out.push_back(c);
    out.push_back(posledni ? '\x01' : '\x02');
}

// Reads the records byte by byte. `novy()` makes the next record at its first byte, so a file
// that ends inside a record keeps that record without its unfinished field; `pole(tag, value,
// offset)` sets a finished field and returns false to stop the reading there; `konec()` runs
// after a record's last field. Returns false when `pole` stopped it.
template <class Novy, class Pole, class Konec>
bool CtiZaznamy(std::string_view data, Novy&& novy, Pole&& pole, Konec&& konec)
{
    enum { Zaznam, Tag, Hodnota } stav = Zaznam;
    int tag = 0;
    std::size_t zacatek = 0; // where the current value starts
    for (std::size_t i = 0; i < data.size(); ++i) {
        const char c = data[i];
        if (stav == Zaznam) {
            novy();
            stav = Tag;
        }
        if (stav == Tag) {
            tag = static_cast<unsigned char>(c);
            zacatek = i + 1;
            stav = Hodnota;
            continue;
        }
        if (c != '\x01' && c != '\x02')
            continue;
        if (!pole(tag, data.substr(zacatek, i - zacatek), zacatek))
            return false;
        if (c == '\x01') {
            konec();
            stav = Zaznam;
        } else {
            stav = Tag;
        }
    }
    return true;
}
