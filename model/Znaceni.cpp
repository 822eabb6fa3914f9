// Marking-kind lists of a path and their "5;7;" text.
#include "model/Znaceni.h"

#include "model/Zaznam.h"

#include <algorithm>

bool TZnaceni::NactiZTextu(std::string_view text)
{
    druhy_.clear();
    std::size_t zacatek = 0;
    while (zacatek < text.size()) {
        const std::size_t konec = text.find(';', zacatek);
        // A last piece without its ';' reads as an empty number.
        const std::string_view kus = konec == std::string_view::npos ? std::string_view() : text.substr(zacatek, konec - zacatek);
        const auto druh = CtiCele(kus);
        if (!druh)
            return false;
        if (*druh != 0 && *druh < 100)
            druhy_.push_back(*druh);
        if (konec == std::string_view::npos)
            break;
        zacatek = konec + 1;
    }
    return true;
}

std::string TZnaceni::PrevedNaText() const
{
    std::string text;
    for (int druh : druhy_) {
        text += std::to_string(druh);
        text += ';';
    }
    return text;
}

TZnaceni* TZnaceni::VytvorKopii() const
{
    return new TZnaceni(*this);
}

bool TZnaceni::Obsahuje(int druh) const
{
    return std::find(druhy_.begin(), druhy_.end(), druh) != druhy_.end();
}

int TZnaceni::VratPolozku(int i) const
{
    return i >= 0 && i < VratPocet() ? druhy_[static_cast<std::size_t>(i)] : 0;
}
