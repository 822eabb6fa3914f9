// A sample route over a generated area for pictures, tests and benchmarks: a walk from the
// place nearest the area's centre.
#pragma once
#include <memory>

class TOblast;
class TTrasa;

namespace gen {

// Up to `useku` legs, each to a place not visited yet, preferring paths with hiking markings,
// then small paths (kinds 1 to 4), then paths with a shape. The area's box must be computed.
std::unique_ptr<TTrasa> prochazka(TOblast& oblast, int useku);

} // namespace gen
