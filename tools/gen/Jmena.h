// Czech names for generated areas: villages, hills, crossings, inns, chapels, map objects and
// media items, all in UTF-8 and chosen by a seeded random source.
#pragma once
#include <cstdint>
#include <map>
#include <string>

#include "Krajina.h"

namespace gen {

class Jmena {
public:
    explicit Jmena(std::uint64_t seed);
    std::string oblast();
    std::string osoba();
    // Name of a place of the kind; empty for most plain crossings (kind 21). No name is given to
    // more than two places, as on a real map; a crossing or trail junction whose names are all
    // taken stays unnamed.
    std::string misto(int druh, Nahoda& r);
    std::string poznamkaMista(Nahoda& r);
    std::string objekt(int typ, int druh, Nahoda& r);
    // Name, note and content of a media item of d.druh attached to the named place.
    void medium(GenData& d, const std::string& misto, Nahoda& r);

private:
    std::string jednoMisto(int druh, Nahoda& r);
    std::string obec(Nahoda& r);
    std::string vrch(Nahoda& r, bool genitiv, int* index = nullptr);
    Nahoda r_;
    std::map<std::string, int> pouzite_;
};

} // namespace gen
