// Shared text, number, coordinate and distance helpers; texts are windows-1250.
#pragma once
#include <string>
#include <vector>

// Degrees, minutes and seconds. Values too large for an int saturate instead of overflowing.
double PrevedVterinyNaStupne(int stupne, double minuty, double vteriny, bool zaporne);
void PrevedStupneNaVteriny(double hodnota, int& stupne, int& minuty, double& vteriny, bool& zaporne);
void PrevedStupneNaMinuty(double hodnota, int& stupne, double& minuty, bool& zaporne);

// Coordinate text in notation 0 (49.123456N), 1 (N 49°7.4074' with a trailing blank) or
// 2 (49°7'24.44''N); `sirka` picks N/S rather than E/W.
std::string PrevedSouradniciNaText(double hodnota, bool sirka, int zapis);

// The value rounded half away from zero to a multiple of 10^rad, in the general format; for a
// negative rad padded with zeros to exactly -rad decimals: (5, -2) is "5.00".
std::string PrevedCisloNaText(double hodnota, int rad);

// Equirectangular distance in km on a sphere of radius 6378 km; arguments in degrees.
double SpocitejVzdalenostKm(double delka1, double sirka1, double delka2, double sirka2);
// Degrees of longitude that `km` spans at latitude `sirka`.
double PrevedKmNaStupne(double km, double sirka);

// Fixed-width fields of OziExplorer files.
std::string PrevedSouradniciProOzi(double hodnota);              // 6 decimals, >= 11 characters
std::string PrevedVyskuProOzi(double metry);                     // feet, 1 decimal, >= 7 characters
std::string PrevedTextProOzi(const std::string& text, int sirka, bool predsadit); // exactly sirka
std::string PrevedPopisProOzi(const std::string& text);          // exactly 40 characters

// Czech and Slovak accented letters to plain ones, by a fixed table; other bytes stay.
std::string OdstranDiakritiku(const std::string& text);

// 75 -> "1:15"; the minutes are truncated towards zero.
std::string PrevedMinutyNaCas(double minuty);
// "1:30" -> 90, "12" -> 720; a character that is not a digit counts as 0. Saturates at the int
// range instead of overflowing.
int PrevedCasNaMinuty(const std::string& text);

// Cuts at each line feed (dropped; a carriage return stays); no piece after a final line feed.
void RozdelNaRadky(const std::string& text, std::vector<std::string>& radky);

// Replaces the first occurrence of `hledany` when it starts after the first character; an
// occurrence at the start, and any later one, stay.
std::string NahradText(const std::string& text, const std::string& hledany, const std::string& nahrada);

int PorovnejCisla(double a, double b);
int PorovnejCelaCisla(int a, int b);

// Switch arrays as texts of '1' and '0', character i for entry i.
std::string PrevedPoleNaText(const bool* pole, int n);
// Entry i becomes text[i] == '1' for i below both lengths; later entries keep their values.
void PrevedTextNaPole(const std::string& text, bool* pole, int delka);

// The last-write date of the program file as d.m.yyyy.
std::string VratDatumProgramu();
