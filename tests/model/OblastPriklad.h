// A small hand-made area, area 123, written field by field: every field of every record kind is
// set, in the order and number form the writers use, so loading and saving must give the same
// bytes back. Shared by the area tests and the maintainer-command tests.
#pragma once
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace priklad {

struct Pole {
    int kod;
    std::string hodnota;
    bool seznam = false; // the value is a list: items separated by '|' here, by 0x03 in the file
};
using Zaznam = std::vector<Pole>;

// One record: fields ended by 0x02, the last by `konec`; a list value's items joined by 0x03.
inline std::string zaznam(const Zaznam& z, char konec)
{
    std::string s;
    for (std::size_t i = 0; i < z.size(); ++i) {
        s += static_cast<char>(z[i].kod);
        for (char c : z[i].hodnota)
            s += (z[i].seznam && c == '|') ? '\x03' : c;
        s += i + 1 < z.size() ? '\x02' : konec;
    }
    return s;
}

// A group: the type byte, then its records, all but the last ended by 0x01, the last by 0x00.
inline std::string skupina(char typ, const std::vector<Zaznam>& zaznamy)
{
    std::string s(1, typ);
    for (std::size_t i = 0; i < zaznamy.size(); ++i)
        s += zaznam(zaznamy[i], i + 1 < zaznamy.size() ? '\x01' : '\x00');
    return s;
}

// Texts are windows-1250: \xe1 is á, \xed í, \xe8 č, \xfd ý, \x9e ž, \xf8 ř, \xec ě.
inline Zaznam hlavicka()
{
    return {
        {0, "123"},
        {1, "1"},
        {2, "Testovac\xed oblast"},
        {3, "Jan Nov\xe1k"},
        {4, "jan.novak@example.cz"},
        {5, "Pozn\xe1mka k oblasti\r\ndruh\xfd \xf8\xe1\x64\x65k"},
        {6, "3"},
        {7, "3"},
        {8, "0"},
        {16, "1"},
        {9, "2"},
        {15, "3"},
        {10, "16.25"},
        {11, "49.5"},
        {12, "16.75"},
        {13, "49.125"},
        {14, "dal\x9a\xed text"},
        {17, "5S1;123V0;000J1;"},
    };
}

// Places in name order (Babice, Horn\xed Lhota, Kamenn\xfd vrch): every place code 0..15.
inline std::vector<Zaznam> mista()
{
    return {
        {{0, "7"}, {1, "Babice"}, {2, "512.5"}, {3, "3"}, {4, "16.25"}, {5, "49.25"},
         {6, "Obec s kapl\xed"}, {9, "kr\xe1tk\xe1 pozn\xe1mka"}, {10, "1"}, {11, "1"},
         {12, "12-345;17-8;"}, {13, "text 13"}, {14, "CV-0042"}, {15, "text 15"},
         {8, "1|12", true}, {7, "2"}},
        {{0, "8"}, {1, "Horn\xed Lhota"}, {2, "640"}, {3, "1"}, {4, "16.75"}, {5, "49.5"},
         {6, "Rozcestn\xedk"}, {8, "12", true}, {7, "5"}},
        {{0, "9"}, {1, "Kamenn\xfd vrch"}, {2, "701.25"}, {3, "39"}, {4, "16.5"}, {5, "49.125"},
         {11, "1"}, {7, "4"}},
    };
}

// Paths: 7-8 with all three marking lists, shape and profile; 8-9 with the pole marking; 9-7
// plain.
inline std::vector<Zaznam> cesty()
{
    return {
        {{0, "1"}, {1, "7"}, {2, "8"}, {3, "1.25"}, {5, "2"}, {6, "1"}, {10, "3"}, {11, "0"},
         {12, "bl\xe1tiv\xe9 v zim\xec"}, {13, "0042"}, {14, "4012 Jizera"}, {15, "1"},
         {16, "voln\xfd text 16"}, {17, "1;9;"}, {18, "voln\xfd text 18"}, {19, "2;6;"},
         {20, "3;"}, {21, "Star\xe1 solnice"}, {22, "19"}, {23, "23"},
         {8, "0|512.5|0.5|580|1.25|640", true}, {4, "2"},
         {9, "16.375|49.375|16.5|49.4375", true}, {7, "pozn\xe1mka"}},
        {{0, "2"}, {1, "8"}, {2, "9"}, {3, "0.875"}, {5, "0"}, {6, "0"}, {10, "2"}, {11, "1"},
         {15, "3"}, {20, "2;10;"}, {22, "12"}, {23, "9"}, {4, "10"}, {7, ""}},
        {{0, "3"}, {1, "9"}, {2, "7"}, {3, "2.5"}, {5, "0"}, {6, "0"}, {10, "0"}, {11, "0"},
         {15, "0"}, {22, "40"}, {23, "35"}, {4, "1"}, {7, ""}},
    };
}

// Media: a text at offset 0 (the first bytes of the media file), a photo and a rich text.
inline std::vector<Zaznam> media()
{
    return {
        {{0, "1"}, {1, "0"}, {2, "5"}, {3, "2"}, {5, "popis"}, {4, "popis.txt"}},
        {{0, "12"}, {1, "5"}, {2, "4"}, {3, "4"}, {5, "v zim\xec"}, {4, "foto12"}},
        {{0, "13"}, {1, "9"}, {2, "3"}, {3, "3"}, {4, "historie.rtf"}},
    };
}

// Map objects: a surface, a line and a label, each with its name display set.
inline std::vector<Zaznam> objekty()
{
    return {
        {{0, "1"}, {1, "Velk\xfd les"}, {2, "0"}, {3, "0"}, {6, "1"},
         {4, "16.25|49.25|16.5|49.25|16.375|49.375", true}, {5, "smrkov\xfd"}},
        {{0, "2"}, {1, "Bystr\xfd potok"}, {2, "1"}, {3, "5"}, {6, "3"},
         {4, "16.3|49.3|16.4|49.35", true}, {5, ""}},
        {{0, "3"}, {1, "Skalka"}, {2, "2"}, {3, "0"}, {6, "2"}, {4, "16.6|49.2", true}, {5, "vrchol"}},
    };
}

inline std::string soubor()
{
    return std::string(1, '\0') + zaznam(hlavicka(), '\0') + skupina('\x01', mista()) + skupina('\x02', cesty())
         + skupina('\x03', media()) + skupina('\x04', objekty());
}

// The media file: 5 bytes of text, 4 bytes of "photo", 3 bytes of rich text.
inline std::string data() { return std::string("Ahoj!\xff\xd8\xff\xd9{x}", 12); }

} // namespace priklad
