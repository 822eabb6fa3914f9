// Passing places over a generated area for the route-finding pictures and tests.
#pragma once
#include <vector>

class TOblast;
class TUzel;

namespace gen {

// The start, the middle and the end place of the sample walk of `useku` legs (gen::prochazka);
// fewer when the walk is shorter than two legs.
std::vector<TUzel*> triPruchoziMista(TOblast& oblast, int useku);

} // namespace gen
