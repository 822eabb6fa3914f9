// The diary's messages from the message catalogue (windows-1250).
#pragma once
#include <string>
#include <string_view>

// The text of the diary window's message `id` with its '#' replaced by `vlozit`; with `ukazka`
// a short excerpt of the offending value follows in quotes.
std::string TextDeniku(std::string_view id, std::string_view vlozit = {}, std::string_view ukazka = {});
// The same for a message of another window's section, such as "FServis".
std::string TextOkna(std::string_view sekce, std::string_view id, std::string_view vlozit = {},
                     std::string_view ukazka = {});
