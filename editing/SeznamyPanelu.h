// The lists of the map-editing panel: places, paths, map objects and connectable maps filled by
// the area's prefix filters, sorted by a chosen column, and shown through a table model, so a
// list of tens of thousands of rows costs one row object per item and no widget per row.
#pragma once
#include <QAbstractTableModel>
#include <QStringList>

#include <functional>
#include <string>
#include <vector>

#include "model/Dotazy.h"

class TOblast;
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

// Sorts the rows by the list's key of the column: texts by the Czech collation, case-sensitively,
// numbers numerically; equal keys keep their order. A descending list reverses the comparison.
void SeradRadky(TRadkySeznamu& radky, TDruhSeznamu druh, const TRazeniSeznamu& razeni);

// The table model of one list. Texts are windows-1250 in the rows and QString on screen; images
// come from the function the window sets (index -1 is none).
class TModelSeznamu : public QAbstractTableModel {
public:
    TModelSeznamu(TDruhSeznamu druh, QStringList sloupce, QObject* rodic = nullptr);

    TDruhSeznamu Druh() const { return druh_; }
    TRazeniSeznamu Razeni;
    std::function<QVariant(int obrazek)> Obrazek;

    // Replaces every row at once and sorts them.
    void Nastav(TRadkySeznamu radky);
    // Sorts again by Razeni.
    void Serad();
    const TRadkySeznamu& Radky() const { return radky_; }
    // The item a row shows, null outside the list.
    void* Polozka(int radek) const;
    // The row of an item, -1 when it is not listed.
    int RadekPolozky(const void* polozka) const;
    // Refreshes, adds or removes the row of one item (the list is sorted again after a change).
    void ObnovRadek(int radek, platform::TRadek novy);
    void PridejRadek(platform::TRadek novy);
    void OdstranRadek(int radek);

    int rowCount(const QModelIndex& rodic = {}) const override;
    int columnCount(const QModelIndex& rodic = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int sekce, Qt::Orientation orientace, int role) const override;

private:
    TDruhSeznamu druh_;
    QStringList sloupce_;
    TRadkySeznamu radky_;
};

// Fills the panel's lists through the area's prefix filters (empty filters list everything only
// with `vse`) and sorts them. The progress bar moves by `rozsah` over the list.
void NaplnMista(TModelSeznamu& model, TOblast& oblast, const std::string& filtr, const TNazvyKonstant& nazvy,
                bool vse, TPrubeh* prubeh, int rozsah);
void NaplnCesty(TModelSeznamu& model, TOblast& oblast, const std::string& filtr1, const std::string& filtr2,
                bool vse, TPrubeh* prubeh, int rozsah);
void NaplnObjekty(TModelSeznamu& model, TOblast& oblast, const std::string& filtr, const TNazvyKonstant& nazvy,
                  bool vse, TPrubeh* prubeh, int rozsah);
