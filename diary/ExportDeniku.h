// The diary's trip list as a CSV table, without the window.
#pragma once
#include <string>
#include <vector>

#include "platform/Csv.h"

class TDenik;
class TNazvyKonstant;
class TVylet;

// A column of the trip list: its index in the row (0 date .. 7 end time) and its caption
// (windows-1250).
struct TSloupecDeniku {
    int Index = 0;
    std::string Nadpis;
};

// The list's eight columns with their built-in captions, in order.
std::vector<TSloupecDeniku> VychoziSloupceDeniku();

// The trips in the list's first order: by calendar day, the trips of one day by ID.
std::vector<const TVylet*> VyletyPodleData(const TDenik& denik);

// The table: a header of the upper-cased captions, then one line per trip, every cell followed by
// ';' and every line ended by CR LF. The date is day.month.year, weather and wind are their
// names, the other cells as the list shows them. A cell holding ';', '"' or a line break is put in
// quotes with its quotes doubled, so that it stays one cell.
std::string CsvDeniku(const std::vector<const TVylet*>& vylety, const std::vector<TSloupecDeniku>& sloupce,
                      const TNazvyKonstant& nazvy);
