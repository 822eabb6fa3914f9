// The lists of the map-editing panel: places, paths, map objects and connectable maps filled by
// prefix filters, sorted by a chosen column, and shown through a table model. The model holds one
// pointer per listed item and makes a row's texts only when the view asks for them, so a list of
// tens of thousands of items fills in a few milliseconds.
#pragma once
#include <QAbstractTableModel>
#include <QStringList>

#include <functional>
#include <span>
#include <string>
#include <vector>

#include "platform/Radek.h"

class TOblast;
class THlavickaOblasti;
class TNazvyKonstant;
class TPrubeh;

enum class TDruhSeznamu { Mista, Cesty, Objekty, Mapy };

// A list's sort column and direction. A click on the sort column reverses the direction; a click
// on another column makes it the sort column, ascending.
struct TRazeniSeznamu {
    int Sloupec = 0;
    bool Vzestupne = true;
    void Klik(int sloupec)
    {
        if (sloupec == Sloupec) {
            Vzestupne = !Vzestupne;
        } else {
            Sloupec = sloupec;
            Vzestupne = true;
        }
    }
};

// The table model of one list. Texts are windows-1250 in the rows and QString on screen; images
// come from the function the window sets (index -1 is none).
class TModelSeznamu : public QAbstractTableModel {
public:
    // Fills a row of one item (caption, sub-items, images, data).
    using TZobrazeni = std::function<void(void* polozka, platform::TRadek& radek)>;

    TModelSeznamu(TDruhSeznamu druh, QStringList sloupce, QObject* rodic = nullptr);

    TDruhSeznamu Druh() const { return druh_; }
    TRazeniSeznamu Razeni;
    std::function<QVariant(int obrazek)> Obrazek;

    // Replaces every item at once and sorts them.
    void Nastav(std::vector<void*> polozky, TZobrazeni zobrazeni);
    // Sorts again by Razeni: texts by the Czech collation, case-sensitively, numbers numerically;
    // equal keys keep their order; a descending list reverses the comparison.
    void Serad();
    int Pocet() const { return static_cast<int>(polozky_.size()); }
    // The row an item shows now; an empty row outside the list.
    platform::TRadek Radek(int radek) const;
    // The item a row shows, null outside the list.
    void* Polozka(int radek) const;
    // The row of an item, -1 when it is not listed.
    int RadekPolozky(const void* polozka) const;
    // After an item changed, was added or removed (the list is sorted again after a change).
    void ObnovPolozku(const void* polozka);
    void PridejPolozku(void* polozka);
    // Several at once, sorted once.
    void PridejPolozky(const std::vector<void*>& polozky);
    void OdstranPolozku(const void* polozka);

    int rowCount(const QModelIndex& rodic = {}) const override;
    int columnCount(const QModelIndex& rodic = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int sekce, Qt::Orientation orientace, int role) const override;

private:
    const platform::TRadek& radek(int i) const;
    TDruhSeznamu druh_;
    QStringList sloupce_;
    std::vector<void*> polozky_;
    TZobrazeni zobrazeni_;
    // The last row made, for the view's many questions about one row.
    mutable int radekVPameti_ = -1;
    mutable platform::TRadek pamet_;
};

// Fill the panel's lists: the items whose lower-cased display name begins with the filter (paths:
// whose two end places begin with the two filters, in either order), all items for empty filters
// only with `vse`. The progress bar moves every 100 items by `rozsah` over the list.
void NaplnMista(TModelSeznamu& model, TOblast& oblast, const std::string& filtr, const TNazvyKonstant& nazvy,
                bool vse, TPrubeh* prubeh, int rozsah);
void NaplnCesty(TModelSeznamu& model, TOblast& oblast, const std::string& filtr1, const std::string& filtr2,
                bool vse, TPrubeh* prubeh, int rozsah);
void NaplnObjekty(TModelSeznamu& model, TOblast& oblast, const std::string& filtr, const TNazvyKonstant& nazvy,
                  bool vse, TPrubeh* prubeh, int rozsah);
// Every connectable map of the area's header, in list order. The name tables (and the headers)
// must outlive the model: its rows are made from them when shown.
void NaplnPripojitelneMapy(TModelSeznamu& model, TOblast& oblast, const TNazvyKonstant& nazvy,
                           std::span<THlavickaOblasti* const> hlavicky);
