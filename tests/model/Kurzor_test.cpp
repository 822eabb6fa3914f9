// The set of pointers met so far that the lists use to delete each item once.
#include "model/Kurzor.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <string>
#include <vector>

namespace {

const void* ukazatel(std::uintptr_t hodnota) { return reinterpret_cast<const void*>(hodnota); }

} // namespace

// Each pointer is new once and met again afterwards, whatever the addresses have in common:
// runs of neighbours, strides of a power of two (which fall on the same slot when the hash
// keeps too few bits), and scattered ones, in sets large enough to fill the slots in runs.
TEST(MnozinaUkazatelu, EachPointerIsNewOnceWhateverItsAddress)
{
    std::mt19937_64 nahoda(7);
    struct Pripad {
        const char* nazev;
        std::vector<std::uintptr_t> adresy;
    };
    std::vector<Pripad> pripady;
    for (const std::uintptr_t krok : {std::uintptr_t{16}, std::uintptr_t{1} << 12, std::uintptr_t{1} << 20,
                                      std::uintptr_t{1} << 32, std::uintptr_t{1} << 44}) {
        Pripad p{"stride", {}};
        for (std::uintptr_t i = 1; i <= 3000; ++i)
            p.adresy.push_back(0x10000 + i * krok);
        pripady.push_back(std::move(p));
    }
    Pripad rozhazene{"scattered", {}};
    for (int i = 0; i < 3000; ++i)
        rozhazene.adresy.push_back((nahoda() | 1) & ~std::uintptr_t{0} >> 8);
    pripady.push_back(std::move(rozhazene));

    for (const auto& p : pripady) {
        const std::string pripad = std::string(p.nazev) + " " + std::to_string(p.adresy[1] - p.adresy[0]);
        // Sized for fewer pointers than it gets: it must still hold them all.
        TMnozinaUkazatelu videne(p.adresy.size() / 4);
        int novych = 0;
        for (std::size_t i = 0; i < p.adresy.size(); ++i) {
            novych += videne.Pridej(ukazatel(p.adresy[i]));
            // Each one met again at once and after a few others.
            EXPECT_FALSE(videne.Pridej(ukazatel(p.adresy[i]))) << pripad << " at " << i;
            if (i >= 7) {
                EXPECT_FALSE(videne.Pridej(ukazatel(p.adresy[i - 7]))) << pripad << " at " << i;
            }
        }
        EXPECT_EQ(novych, static_cast<int>(p.adresy.size())) << pripad;
        for (std::uintptr_t a : p.adresy)
            EXPECT_FALSE(videne.Pridej(ukazatel(a))) << pripad;
    }
}
