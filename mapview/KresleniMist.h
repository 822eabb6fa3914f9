// The map's label layer: names of places by importance and scale, kept apart by the overlap test,
// with halos, the highlighted place first, places with media and heights under the names.
#pragma once
#include "mapview/Popisky.h"

class TMapa;
class TTrasa;
class TZakladniInfo;

// Writes the labels of the working area's places into the bound painter. `zvyrazneny` is a place
// or a path (its two end places) to label first; the route's places are labelled even where
// their importance has no size. The row comes from the view's density class and frame scale
// unless given. Every label and height text written has its box in `boxy`, emptied first unless
// `vyprazdnit` is false: the frame keeps there the texts written before the places, which the
// labels then keep clear of, and a place standing on an object already named there is not named
// again. `metriky` measures the texts; by default the painter's font does.
//
// With `predem` nothing is written: the labels of the sweeps up to PosledniPredemSweep (the
// highlighted places and importance 1 to 3) are only placed, their boxes reserved and their
// places kept in `boxy`. The frame does this before its other texts, so a path or an object name
// gives way to a main village's name; the later call writes those labels where they were placed.
void KresliMista(TMapa& mapa, TZakladniInfo* zvyrazneny, const TTrasa* trasa, TPopiskyMapy& boxy,
                 const TMetrikyPisma* metriky = nullptr, const TRadekPopisku* radek = nullptr,
                 bool vyprazdnit = true, bool predem = false);

inline constexpr int PosledniPredemSweep = 3;
