// Filling, sorting and showing the panel's lists.
#include "editing/SeznamyPanelu.h"

#include <QCollator>

#include <algorithm>
#include <numeric>
#include <optional>

#include "model/Dotazy.h"
#include "model/Entita.h"
#include "model/Hrana.h"
#include "model/Oblast.h"
#include "model/Uzel.h"
#include "platform/Cisla.h"
#include "platform/Kodovani.h"

namespace {

// Sort key of one item, worked out once per sort. Text says which of the two values counts; it
// depends on the list and column alone, so all keys of one sort are of the same kind.
struct TKlic {
    bool Text = false;
    double Cislo = 0;
    QString Retezec;
};

const std::string& bunka(const platform::TRadek& r, int sloupec)
{
    // Static, because the function returns a reference and the empty text has to outlive the call.
    // Column 0 is the caption and column n is sub-item n - 1; a row with too few sub-items reads
    // as empty.
    static const std::string prazdna;
    if (sloupec == 0)
        return r.Caption;
    const std::size_t i = static_cast<std::size_t>(sloupec - 1);
    return i < r.SubItems.size() ? r.SubItems[i] : prazdna;
}

bool jeTextovy(TDruhSeznamu druh, int sloupec)
{
    // The numbers are column positions, so adding or moving a column in a list means changing them
    // here too. Columns not named are compared as numbers.
    switch (druh) {
    case TDruhSeznamu::Mista: return sloupec == 0 || sloupec == 2 || sloupec == 7 || sloupec == 10 || sloupec == 11;
    case TDruhSeznamu::Cesty: return sloupec == 1 || sloupec == 2 || (sloupec >= 7 && sloupec <= 9);
    case TDruhSeznamu::Objekty: return sloupec == 0 || sloupec == 3 || sloupec == 5;
    case TDruhSeznamu::Mapy: return true;
    }
    return true;
}

// The key of an item in a column; the columns a list opens sorted by are read off the item, the
// others off its row.
TKlic klic(void* p, TDruhSeznamu druh, int sloupec, const TModelSeznamu::TZobrazeni& zobrazeni)
{
    TKlic k;
    k.Text = jeTextovy(druh, sloupec);
    if (druh == TDruhSeznamu::Mista && sloupec <= 1) {
        // The pointers carry no type, so the cast relies on druh matching what the filling
        // function put in the list.
        const auto* u = static_cast<const TUzel*>(p);
        TUzel::TMistoNazvu misto;
        if (sloupec == 0)
            k.Retezec = platform::cp1250ToQString(u->VratNazev(misto));
        else
            k.Cislo = u->ID;
        return k;
    }
    if (druh == TDruhSeznamu::Cesty) {
        const auto* h = static_cast<const THrana*>(p);
        // These columns are numeric for jeTextovy, so they sort by the stored number of the type
        // or marking and not by the text shown.
        switch (sloupec) {
        case 0: k.Cislo = h->ID; return k;
        case 4: k.Cislo = h->Typ; return k;
        case 5: k.Cislo = h->VratZnaceni(TypZnaceniPesi); return k;
        case 6: k.Cislo = h->VratZnaceni(TypZnaceniLyze); return k;
        default: break;
        }
    }
    if (druh == TDruhSeznamu::Objekty) {
        const auto* e = static_cast<const TEntita*>(p);
        if (sloupec == 1 || sloupec == 2) {
            k.Cislo = sloupec == 1 ? e->ID : e->Typ;
            return k;
        }
    }
    // Any other column needs the whole row built for each item, which makes sorting by it dearer
    // than by the columns handled above.
    platform::TRadek r;
    zobrazeni(p, r);
    if (k.Text) {
        k.Retezec = platform::cp1250ToQString(bunka(r, sloupec));
    } else {
        const std::optional<double> v = platform::parseDouble(bunka(r, sloupec));
        // A cell that cannot be read as a number counts as 0 and so ties with real zeros.
        k.Cislo = v ? *v : 0;
    }
    return k;
}

const QCollator& kolator()
{
    // Built on first use and then shared by all lists.
    static const QCollator c = [] {
        QCollator k(LokalitaNazvuMist());
        k.setCaseSensitivity(Qt::CaseSensitive);
        return k;
    }();
    return c;
}

// Moves the bar every 100 items walked.
class TPostup {
public:
    // Remembers where the bar stood, so this walk fills its own stretch of it. Without a bar the
    // steps are only counted.
    TPostup(TPrubeh* p, long long celkem, int rozsah)
        : p_(p), start_(p ? p->Pozice() : 0), celkem_(celkem), rozsah_(rozsah)
    {
    }
    void Krok()
    {
        ++prosle_;
        // The position is computed from the total each time, so rounding does not add up: from 20,
        // with a range of 50 over 1000 items, 100 items give 25. Over 250 items the last move
        // comes at 200 and gives 60, short of the full 70.
        if (p_ && celkem_ > 0 && prosle_ % 100 == 0)
            p_->NastavPozici(start_ + static_cast<int>(prosle_ * rozsah_ / celkem_));
    }

private:
    TPrubeh* p_;
    int start_;
    long long celkem_;
    int rozsah_;
    long long prosle_ = 0;
};

bool sedi(const TUzel* u, const std::string& filtr)
{
    // The empty filter is tested first, so it accepts even a missing end place, which any other
    // filter rejects. The filter must already be lower-cased, as the filling functions do.
    if (filtr.empty())
        return true;
    if (!u)
        return false;
    TUzel::TMistoNazvu misto;
    return ZacinaMalymi(u->VratNazev(misto), filtr);
}

} // namespace

TModelSeznamu::TModelSeznamu(TDruhSeznamu druh, QStringList sloupce, QObject* rodic)
    : QAbstractTableModel(rodic), druh_(druh), sloupce_(std::move(sloupce))
{
}

void TModelSeznamu::Nastav(std::vector<void*> polozky, TZobrazeni zobrazeni)
{
    beginResetModel();
    polozky_ = std::move(polozky);
    // The row function has to be in place before Serad, which may build rows for its keys. The
    // cached row is dropped before the reset ends, because the view may ask for rows again at
    // once.
    zobrazeni_ = std::move(zobrazeni);
    radekVPameti_ = -1;
    endResetModel();
    Serad();
}

void TModelSeznamu::Serad()
{
    if (!zobrazeni_)
        return;
    std::vector<TKlic> klice;
    klice.reserve(polozky_.size());
    for (void* p : polozky_)
        klice.push_back(klic(p, druh_, Razeni.Sloupec, zobrazeni_));
    const QCollator& k = kolator();
    const bool vzestupne = Razeni.Vzestupne;
    // Descending order swaps the operands instead of negating the result, so equal keys still
    // compare as equal and the stable sort keeps their order: 3a, 1, 3b becomes 3a, 3b, 1.
    auto mensi = [&](std::size_t a, std::size_t b) {
        const TKlic& x = vzestupne ? klice[a] : klice[b];
        const TKlic& y = vzestupne ? klice[b] : klice[a];
        return x.Text ? k.compare(x.Retezec, y.Retezec) < 0 : x.Cislo < y.Cislo;
    };
    // Positions are sorted instead of items, because the keys are found by an item's original
    // position.
    std::vector<std::size_t> poradi(polozky_.size());
    std::iota(poradi.begin(), poradi.end(), 0);
    // A list that stands in order already (places come in name order) costs one pass.
    if (std::is_sorted(poradi.begin(), poradi.end(), mensi))
        return;
    std::stable_sort(poradi.begin(), poradi.end(), mensi);
    std::vector<void*> serazene;
    serazene.reserve(polozky_.size());
    for (const std::size_t i : poradi)
        serazene.push_back(polozky_[i]);
    // A reset makes the view forget its selection and current row, so it happens only when the
    // order really changes.
    beginResetModel();
    polozky_ = std::move(serazene);
    radekVPameti_ = -1;
    endResetModel();
}

const platform::TRadek& TModelSeznamu::radek(int i) const
{
    // Needs a valid row and a set row function; callers check both. The reference holds the shared
    // cache, so asking for another row overwrites what it refers to.
    if (i != radekVPameti_) {
        pamet_ = {};
        zobrazeni_(polozky_[static_cast<std::size_t>(i)], pamet_);
        radekVPameti_ = i;
    }
    return pamet_;
}

platform::TRadek TModelSeznamu::Radek(int i) const
{
    if (i < 0 || i >= Pocet() || !zobrazeni_)
        return {};
    return radek(i);
}

void* TModelSeznamu::Polozka(int i) const { return i >= 0 && i < Pocet() ? polozky_[static_cast<std::size_t>(i)] : nullptr; }

int TModelSeznamu::RadekPolozky(const void* polozka) const
{
    // A linear search by address; the item itself is not read.
    const auto it = std::find(polozky_.begin(), polozky_.end(), polozka);
    return it == polozky_.end() ? -1 : static_cast<int>(it - polozky_.begin());
}

void TModelSeznamu::ObnovPolozku(const void* polozka)
{
    const int i = RadekPolozky(polozka);
    if (i < 0)
        return;
    radekVPameti_ = -1;
    // Sent before sorting, while i is still the item's row. It is also the view's only notice of
    // the change when the order stays the same and Serad does no reset.
    emit dataChanged(index(i, 0), index(i, columnCount() - 1));
    Serad();
}

void TModelSeznamu::PridejPolozku(void* polozka)
{
    // Appending leaves the earlier row numbers as they were, so the cached row stays valid until
    // Serad moves something.
    beginInsertRows({}, Pocet(), Pocet());
    polozky_.push_back(polozka);
    endInsertRows();
    Serad();
}

void TModelSeznamu::PridejPolozky(const std::vector<void*>& polozky)
{
    // With nothing to add, the last row would come before the first, which is no valid range for
    // beginInsertRows. Three items added to five rows announce rows 5 to 7.
    if (polozky.empty())
        return;
    beginInsertRows({}, Pocet(), Pocet() + static_cast<int>(polozky.size()) - 1);
    polozky_.insert(polozky_.end(), polozky.begin(), polozky.end());
    endInsertRows();
    Serad();
}

void TModelSeznamu::OdstranPolozku(const void* polozka)
{
    const int i = RadekPolozky(polozka);
    if (i < 0)
        return;
    beginRemoveRows({}, i, i);
    polozky_.erase(polozky_.begin() + i);
    // The rows below move up by one, so the cached number may now mean another item. Removal
    // cannot disturb the order, hence no sort.
    radekVPameti_ = -1;
    endRemoveRows();
}

// A table's cells have no children, so a valid parent has no rows.
int TModelSeznamu::rowCount(const QModelIndex& rodic) const { return rodic.isValid() ? 0 : Pocet(); }

int TModelSeznamu::columnCount(const QModelIndex& rodic) const { return rodic.isValid() ? 0 : sloupce_.size(); }

QVariant TModelSeznamu::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= Pocet() || !zobrazeni_)
        return {};
    const int sloupec = index.column();
    if (role == Qt::DisplayRole)
        return platform::cp1250ToQString(bunka(radek(index.row()), sloupec));
    if (role == Qt::DecorationRole && Obrazek) {
        const platform::TRadek& r = radek(index.row());
        // Images follow the same shift as texts: column 0 has the row's own image, column n that
        // of sub-item n - 1.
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
    const std::string f = MalaPismena(filtr);
    std::vector<void*> polozky;
    // With no filter and without vse the area is not walked at all, and Nastav empties the list.
    if (vse || !f.empty()) {
        TPostup postup(prubeh, oblast.Uzly->VratPocet(), rozsah);
        // The list itself keeps the position of the walk, as VratDalsi is given none, so nothing
        // inside the loop may start another walk over it.
        for (TUzel* u = oblast.Uzly->VratPrvni(); u; u = oblast.Uzly->VratDalsi()) {
            if (sedi(u, f))
                polozky.push_back(u);
            postup.Krok();
        }
    }
    model.Nastav(std::move(polozky), [&nazvy](void* p, platform::TRadek& r) {
        static_cast<TUzel*>(p)->ZobrazVSeznamu(r, nazvy);
    });
}

void NaplnCesty(TModelSeznamu& model, TOblast& oblast, const std::string& filtr1, const std::string& filtr2,
                bool vse, TPrubeh* prubeh, int rozsah)
{
    const std::string f1 = MalaPismena(filtr1);
    const std::string f2 = MalaPismena(filtr2);
    std::vector<void*> polozky;
    if (vse || !f1.empty() || !f2.empty()) {
        TPostup postup(prubeh, oblast.Hrany->VratPocet(), rozsah);
        for (THrana* h = oblast.Hrany->VratPrvni(); h; h = oblast.Hrany->VratDalsi()) {
            // Both orders are tried: filters "a" and "b" find a path from B... to A... as well. If
            // only one filter is filled, either end may match it.
            if ((sedi(h->Uzel1, f1) && sedi(h->Uzel2, f2)) || (sedi(h->Uzel2, f1) && sedi(h->Uzel1, f2)))
                polozky.push_back(h);
            postup.Krok();
        }
    }
    model.Nastav(std::move(polozky), [](void* p, platform::TRadek& r) { static_cast<THrana*>(p)->ZobrazVSeznamu(r); });
}

void NaplnObjekty(TModelSeznamu& model, TOblast& oblast, const std::string& filtr, const TNazvyKonstant& nazvy,
                  bool vse, TPrubeh* prubeh, int rozsah)
{
    const std::string f = MalaPismena(filtr);
    std::vector<void*> polozky;
    if (vse || !f.empty()) {
        TPostup postup(prubeh, oblast.Entity->VratPocet(), rozsah);
        for (TEntita* e = oblast.Entity->VratPrvni(); e; e = oblast.Entity->VratDalsi()) {
            // The empty filter is tested first, so with vse no names are fetched.
            if (f.empty() || ZacinaMalymi(e->VratNazev(), f))
                polozky.push_back(e);
            postup.Krok();
        }
    }
    model.Nastav(std::move(polozky), [&nazvy](void* p, platform::TRadek& r) {
        static_cast<TEntita*>(p)->ZobrazVSeznamu(r, &nazvy);
    });
}

void NaplnPripojitelneMapy(TModelSeznamu& model, TOblast& oblast, const TNazvyKonstant& nazvy,
                           std::span<THlavickaOblasti* const> hlavicky)
{
    std::vector<void*> polozky;
    // An area without this list simply shows no rows.
    if (oblast.Sousede)
        for (int i = 0; i < oblast.Sousede->VratPocet(); ++i)
            polozky.push_back(oblast.Sousede->VratPolozku(i));
    // The span is copied into the row function, but the array it views is not, so that array must
    // stay in place as long as the rows are shown.
    model.Nastav(std::move(polozky), [&nazvy, hlavicky](void* p, platform::TRadek& r) {
        static_cast<TSpojOblast*>(p)->ZobrazVSeznamu(r, nazvy, hlavicky);
    });
}
