// Semicolon-separated tables as the program's exports write them: every cell followed by ';',
// lines ended by CR LF, texts in windows-1250.
#pragma once
#include <string>

// The export's file name as chosen: ".csv" is appended unless the name, in lower case, holds it
// first at its end.
std::string NazevCsvSouboru(const std::string& zvoleny);

// Appends one cell and its ';': a cell holding ';', '"' or a line break is put in quotes with its
// quotes doubled, so that it stays one cell.
void PridejBunkuCsv(std::string& out, const std::string& bunka);

// A column caption as a header cell shows it: upper case, letters with accents too.
std::string NadpisCsv(const std::string& titulek);
