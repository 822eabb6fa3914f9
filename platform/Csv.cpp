// Cells and names of the CSV exports.
#include "platform/Csv.h"

#include <algorithm>
#include <cctype>

#include "platform/Kodovani.h"

// Makes the pieces of a semicolon-separated export: the file name with its extension, the cells
// with their quoting, and the captions.
std::string NazevCsvSouboru(const std::string& zvoleny)
{
    std::string male = zvoleny;
    std::transform(male.begin(), male.end(), male.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    const std::size_t k = male.find(".csv");
    if (k != std::string::npos && k + 4 == male.size())
        return zvoleny;
    return zvoleny + ".csv";
}

void PridejBunkuCsv(std::string& out, const std::string& bunka)
{
    if (bunka.find_first_of(";\"\r\n") == std::string::npos) {
        out += bunka;
    } else {
        out.push_back('"');
        for (char c : bunka) {
            // A quote inside a quoted cell is written twice, so a"b goes out as "a""b";
            if (c == '"')
                out.push_back('"');
            out.push_back(c);
        }
        out.push_back('"');
    }
    out.push_back(';');
}

std::string NadpisCsv(const std::string& titulek)
{
    // The way through Unicode is needed because the letter case of accented windows-1250 bytes
    // depends on the code page.
    return platform::qStringToCp1250(platform::cp1250ToQString(titulek).toUpper());
}
