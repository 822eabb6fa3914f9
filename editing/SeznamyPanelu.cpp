// Sorting and showing the panel's lists.
#include "editing/SeznamyPanelu.h"

#include <QCollator>

#include <algorithm>
#include <numeric>
#include <optional>

#include "model/Entita.h"
#include "model/Hrana.h"
#include "model/Uzel.h"
#include "platform/Cisla.h"
#include "platform/Kodovani.h"

namespace {

// The key of a row in one column: a number, or a text.
struct TKlic {
    bool Text = false;
    double Cislo = 0;
    QString Retezec;
};

const std::string& bunka(const platform::TRadek& r, int sloupec)
{
    static const std::string prazdna;
    if (sloupec == 0)
        return r.Caption;
    const std::size_t i = static_cast<std::size_t>(sloupec - 1);
    return i < r.SubItems.size() ? r.SubItems[i] : prazdna;
}

double cislo(const std::string& s)
{
    const std::optional<double> v = platform::parseDouble(s);
    return v ? *v : 0;
}

TKlic klic(const platform::TRadek& r, TDruhSeznamu druh, int sloupec)
{
    TKlic k;
    auto text = [&](const std::string& s) {
        k.Text = true;
        k.Retezec = platform::cp1250ToQString(s);
    };
    auto cisloSloupce = [&] { k.Cislo = cislo(bunka(r, sloupec)); };
    switch (druh) {
    case TDruhSeznamu::Mista:
        // Name, kind name, note, seams and certification ID are texts; the rest numbers.
        if (sloupec == 0 || sloupec == 2 || sloupec == 7 || sloupec == 10 || sloupec == 11)
            text(bunka(r, sloupec));
        else
            cisloSloupce();
        break;
    case TDruhSeznamu::Cesty: {
        const auto* h = static_cast<const THrana*>(r.Data);
        if (sloupec == 1 || sloupec == 2 || (sloupec >= 7 && sloupec <= 9))
            text(bunka(r, sloupec));
        else if (h && sloupec == 4)
            k.Cislo = h->Typ;
        else if (h && sloupec == 5)
            k.Cislo = h->VratZnaceni(TypZnaceniPesi);
        else if (h && sloupec == 6)
            k.Cislo = h->VratZnaceni(TypZnaceniLyze);
        else
            cisloSloupce();
        break;
    }
    case TDruhSeznamu::Objekty: {
        const auto* e = static_cast<const TEntita*>(r.Data);
        if (sloupec == 0 || sloupec == 3 || sloupec == 5)
            text(bunka(r, sloupec));
        else if (e && sloupec == 2)
            k.Cislo = e->Typ;
        else
            cisloSloupce();
        break;
    }
    case TDruhSeznamu::Mapy:
        text(bunka(r, sloupec));
        break;
    }
    return k;
}

QCollator& kolator()
{
    static QCollator c = [] {
        QCollator k(LokalitaNazvuMist());
        k.setCaseSensitivity(Qt::CaseSensitive);
        return k;
    }();
    return c;
}

} // namespace

void SeradRadky(TRadkySeznamu& radky, TDruhSeznamu druh, const TRazeniSeznamu& razeni)
{
    std::vector<TKlic> klice;
    klice.reserve(radky.size());
    for (const auto& r : radky)
        klice.push_back(klic(r, druh, razeni.Sloupec));
    const QCollator& k = kolator();
    auto mensi = [&](std::size_t a, std::size_t b) {
        const TKlic& x = razeni.Vzestupne ? klice[a] : klice[b];
        const TKlic& y = razeni.Vzestupne ? klice[b] : klice[a];
        if (x.Text)
            return k.compare(x.Retezec, y.Retezec) < 0;
        return x.Cislo < y.Cislo;
    };
    std::vector<std::size_t> poradi(radky.size());
    std::iota(poradi.begin(), poradi.end(), 0);
    // A list that already stands in order (places come in name order) costs one pass.
    if (std::is_sorted(poradi.begin(), poradi.end(), mensi))
        return;
    std::stable_sort(poradi.begin(), poradi.end(), mensi);
    TRadkySeznamu serazene;
    serazene.reserve(radky.size());
    for (const std::size_t i : poradi)
        serazene.push_back(std::move(radky[i]));
    radky = std::move(serazene);
}

TModelSeznamu::TModelSeznamu(TDruhSeznamu druh, QStringList sloupce, QObject* rodic)
    : QAbstractTableModel(rodic), druh_(druh), sloupce_(std::move(sloupce))
{
}

void TModelSeznamu::Nastav(TRadkySeznamu radky)
{
    beginResetModel();
    radky_ = std::move(radky);
    SeradRadky(radky_, druh_, Razeni);
    endResetModel();
}

void TModelSeznamu::Serad()
{
    beginResetModel();
    SeradRadky(radky_, druh_, Razeni);
    endResetModel();
}

void* TModelSeznamu::Polozka(int radek) const
{
    return radek >= 0 && radek < static_cast<int>(radky_.size()) ? radky_[static_cast<std::size_t>(radek)].Data : nullptr;
}

int TModelSeznamu::RadekPolozky(const void* polozka) const
{
    for (std::size_t i = 0; i < radky_.size(); ++i)
        if (radky_[i].Data == polozka)
            return static_cast<int>(i);
    return -1;
}

void TModelSeznamu::ObnovRadek(int radek, platform::TRadek novy)
{
    if (radek < 0 || radek >= static_cast<int>(radky_.size()))
        return;
    radky_[static_cast<std::size_t>(radek)] = std::move(novy);
    Serad();
}

void TModelSeznamu::PridejRadek(platform::TRadek novy)
{
    radky_.push_back(std::move(novy));
    Serad();
}

void TModelSeznamu::OdstranRadek(int radek)
{
    if (radek < 0 || radek >= static_cast<int>(radky_.size()))
        return;
    beginRemoveRows({}, radek, radek);
    radky_.erase(radky_.begin() + radek);
    endRemoveRows();
}

int TModelSeznamu::rowCount(const QModelIndex& rodic) const
{
    return rodic.isValid() ? 0 : static_cast<int>(radky_.size());
}

int TModelSeznamu::columnCount(const QModelIndex& rodic) const { return rodic.isValid() ? 0 : sloupce_.size(); }

QVariant TModelSeznamu::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= static_cast<int>(radky_.size()))
        return {};
    const platform::TRadek& r = radky_[static_cast<std::size_t>(index.row())];
    const int sloupec = index.column();
    if (role == Qt::DisplayRole)
        return platform::cp1250ToQString(bunka(r, sloupec));
    if (role == Qt::DecorationRole && Obrazek) {
        const int obrazek = sloupec == 0 ? r.ImageIndex : r.SubItemImage(static_cast<std::size_t>(sloupec - 1));
        if (obrazek >= 0)
            return Obrazek(obrazek);
    }
    return {};
}

QVariant TModelSeznamu::headerData(int sekce, Qt::Orientation orientace, int role) const
{
    if (orientace == Qt::Horizontal && role == Qt::DisplayRole && sekce >= 0 && sekce < sloupce_.size())
        return sloupce_[sekce];
    return {};
}

void NaplnMista(TModelSeznamu& model, TOblast& oblast, const std::string& filtr, const TNazvyKonstant& nazvy,
                bool vse, TPrubeh* prubeh, int rozsah)
{
    TRadkySeznamu radky;
    ZobrazMistaVSeznamu(oblast, radky, filtr, nazvy, vse, prubeh, rozsah);
    model.Nastav(std::move(radky));
}

void NaplnCesty(TModelSeznamu& model, TOblast& oblast, const std::string& filtr1, const std::string& filtr2,
                bool vse, TPrubeh* prubeh, int rozsah)
{
    TRadkySeznamu radky;
    ZobrazCestyVSeznamu(oblast, radky, filtr1, filtr2, vse, prubeh, rozsah);
    model.Nastav(std::move(radky));
}

void NaplnObjekty(TModelSeznamu& model, TOblast& oblast, const std::string& filtr, const TNazvyKonstant& nazvy,
                  bool vse, TPrubeh* prubeh, int rozsah)
{
    TRadkySeznamu radky;
    ZobrazObjektyVSeznamu(oblast, radky, filtr, nazvy, vse, prubeh, rozsah);
    model.Nastav(std::move(radky));
}
