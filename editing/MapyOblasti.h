// "Vygeneruj mapu": the two pictures of the working area for the map's web site, drawn by the map
// view and saved as JPEG (quality 70) into the generators' output folder.
#pragma once
#include <filesystem>
#include <string>

class TOblast;
class TStat;

// Width of both pictures.
inline constexpr int SirkaMapyWebu = 630;

// The height of the whole-area picture: trunc((north - south) * 1.5 / (east - west) * width);
// 0 for an area whose box gives no picture (no width, or a height outside 1 to 20 000 pixels).
int VyskaObrazuOblasti(double sever, double jih, double vychod, double zapad);

// Writes slozka/map<base>.jpg (630 x 630, the whole area zoomed in 12 steps about its centre) and
// slozka/obl<base>.jpg (the whole area, 630 wide). False with the reason when a picture cannot be
// made or written.
bool VygenerujMapyOblasti(TOblast& oblast, TStat* stat, const std::filesystem::path& slozka, std::string& chyba);
