// Asking for scattered model objects a few items ahead of their reads, so that the waits for
// memory overlap instead of following one another.
#pragma once
#include <cstddef>
#include <vector>

#include "model/Entita.h"
#include "model/Tridy.h"

// The block a list keeps its count and points in (reading the list itself gives its address).
inline void PripravSeznamBodu(const TBody& body)
{
    __builtin_prefetch(body.Body().data());
}

// The first points of a list, up to eight cache lines of them: a list's points lie together,
// and a short list is read before the processor's own fetching ahead would start.
inline void PripravBody(const TBody& body)
{
    const int n = body.VratPocet();
    if (n == 0)
        return;
    const char* prvni = reinterpret_cast<const char*>(&**body.Body().begin());
    const std::size_t bajtu = std::size_t(n) * sizeof(TBod);
    for (std::size_t o = 0; o < bajtu && o < 8 * 64; o += 64)
        __builtin_prefetch(prvni + o);
}

// Before object j of the list is read: the object some items ahead, then its point list, the
// list's block and its first points, one step of the chain per stage.
inline void PripravObjekty(const std::vector<TEntita*>& objekty, std::size_t j)
{
    const std::size_t n = objekty.size();
    if (j + 12 < n)
        __builtin_prefetch(&objekty[j + 12]->Body);
    if (j + 6 < n && objekty[j + 6]->Body)
        __builtin_prefetch(objekty[j + 6]->Body.get());
    if (j + 3 < n && objekty[j + 3]->Body)
        PripravSeznamBodu(*objekty[j + 3]->Body);
    if (j + 1 < n && objekty[j + 1]->Body)
        PripravBody(*objekty[j + 1]->Body);
}
