// A GPS track turned into a route of its own places and paths, for the profile, the route layer
// and the statistics that work on routes.
#pragma once
#include <memory>
#include <vector>

#include "model/Hrana.h"
#include "model/Trasa.h"
#include "model/Uzel.h"

class TTrack;

// A route made from a track. Its places and paths belong to no area, so the route owns them and
// frees them with itself (its lists only refer to them, as in any route); a copy made with
// Kopiruj refers to them too and must not outlive it.
class TTrasaStopy : public TTrasa {
public:
    TTrasaStopy() = default;
    ~TTrasaStopy() override;

    std::vector<std::unique_ptr<TUzel>> VlastniUzly;
    std::vector<std::unique_ptr<THrana>> VlastniHrany;
};

// One place per track point (ID 1, 2, ...) and one path per step (ID of its later place). Mode 0
// gives the places the points' heights (a height of exactly 0 takes the previous place's); mode
// 1 gives them the speed in km/h of the latest earlier step with a positive time, for the speed
// profile. `maxRychlost` gets the top speed over those steps (0 without time stamps).
std::unique_ptr<TTrasaStopy> PrevedStopuNaTrasu(const TTrack& stopa, int rezim, double& maxRychlost);
