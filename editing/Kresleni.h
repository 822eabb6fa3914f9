// A path drawn on the map click by click: it starts at a place, each click away from a place adds
// a shape point and a profile point at the running distance, and a click at a place ends it. A
// map object drawn the same way collects its points. The window converts clicks to coordinates
// and finds the places; this keeps what the clicks built.
#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class THrana;
class TEntita;
class TUzel;

// Coordinates of a picked point, rounded to six decimals (half away from zero).
double ZaokrouhliSouradnici(double hodnota);

// The running distance after a step: the total so far plus the step, rounded to three decimals
// (so the total is rounded again at every point).
double DalsiVzdalenost(double dosud, double krok);

// Heights of points (longitude, latitude), in their order; nothing for a point without an answer.
using TVyskyBodu = std::function<std::vector<std::optional<double>>(const std::vector<std::pair<double, double>>&)>;

class TKresleniCesty {
public:
    TKresleniCesty() = default;
    ~TKresleniCesty();
    TKresleniCesty(const TKresleniCesty&) = delete;
    TKresleniCesty& operator=(const TKresleniCesty&) = delete;

    // A new path from the place (any path drawn before is given up).
    void Zacni(TUzel* misto);
    bool Kresli() const { return cesta_ != nullptr; }
    // An intermediate click: the shape point (rounded) and a profile point at the running distance
    // with height 0, whose height is asked when the path ends.
    void PridejBod(double delka, double sirka, double vzdalenost);
    // A click at a place ends the path: its length is the running distance, it joins both places,
    // the profile gets the heights `vysky` gives (may be empty: no service) and every profile
    // point left at exactly 0 m goes. The path is handed over (null when none was being drawn).
    std::unique_ptr<THrana> Ukonci(TUzel* misto, double vzdalenost, const TVyskyBodu& vysky);
    // Gives up the path being drawn.
    void Zrus();
    const THrana* Cesta() const { return cesta_.get(); }

private:
    std::unique_ptr<THrana> cesta_;
};

// Removes every profile point whose height is exactly 0.
void OdstranNuloveVysky(THrana& cesta);
