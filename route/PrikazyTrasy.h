// The route commands that reshape the passing places: start a loop at another place, close the
// loop, and go back the same way. Each gives the new list as indexes into the old one, so the
// window copies its rows and the command-line tool its places the same way.
#pragma once
#include <vector>

#include "route/Hledani.h"
#include "settings/Nastaveni.h"

class TTrasa;
class TUzel;

// The loop started at item `k` (-1 when none is selected): the list is first closed (the first
// item appended when the last differs), then for k > 0 rotated so that item k comes first and
// the loop closes at it again. A, B, C, D, A with k = 2 gives C, D, A, B, C.
std::vector<int> PoradiOkruhu(const std::vector<TUzel*>& pruchozi, int k);

// The list closed into a loop: the first item appended when the last one is another place.
std::vector<int> PoradiUzavreni(const std::vector<TUzel*>& pruchozi);

// The list with the way back: the passing places that the route meets in list order before its
// last place, appended again from the last of them back to the first. A, B, C, D gives
// A, B, C, D, C, B, A. Empty when the route meets none of them.
std::vector<int> PoradiZpet(const TTrasa& trasa, const std::vector<TUzel*>& pruchozi);

// The search settings as the finder takes them: the first 12 path kinds and markings, the ones
// the options offer. The switches stay in `t`, which must outlive the result.
TNastaveniHledani NastaveniHledani(const TNastaveniTrasy& t, bool uzkyRozsah);
