// Report-style lists of the main window: a table model over rows that model objects fill, with
// the pictograms of the itinerary image list, and the widget that shows a model's rows.
#pragma once
#include <QAbstractTableModel>
#include <QStringList>
#include <QTreeView>
#include <vector>

#include "platform/Radek.h"

class TSeznamObrazku;

// Rows of a report list as model objects fill them (windows-1250 texts), shown column by column:
// column 0 the caption with the row's image, column i the sub-item i - 1 with its image.
class TModelRadku : public QAbstractTableModel {
    Q_OBJECT
public:
    TModelRadku(const QStringList& sloupce, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    bool setHeaderData(int section, Qt::Orientation orientation, const QVariant& value, int role) override;

    // The pictures of ImageIndex and of the sub-item images; null shows none.
    void NastavObrazky(const TSeznamObrazku* obrazky) { obrazky_ = obrazky; }
    // The columns whose texts stand right-aligned, such as numbers and times.
    void NastavVpravo(std::vector<int> sloupce) { vpravo_ = std::move(sloupce); }

    // Replaces every row at once (one reset, however many rows).
    void NastavRadky(std::vector<platform::TRadek> radky);
    void Pridej(platform::TRadek radek);
    void Vloz(int pozice, platform::TRadek radek);
    void Odeber(int pozice);
    void Vyprazdni();
    int VratPocet() const { return static_cast<int>(radky_.size()); }
    // Row i counted from 0; null outside the list.
    const platform::TRadek* Radek(int i) const;
    const std::vector<platform::TRadek>& Radky() const { return radky_; }
    // The text of row i in column c as the list shows it (QString), empty outside.
    QString Text(int i, int c) const;

private:
    QStringList sloupce_;
    std::vector<platform::TRadek> radky_;
    const TSeznamObrazku* obrazky_ = nullptr;
    std::vector<int> vpravo_;
};

// A list view of one TModelRadku: whole rows are selected, no root decoration, no editing.
class TSeznamRadku : public QTreeView {
    Q_OBJECT
public:
    TSeznamRadku(const QStringList& sloupce, bool viceVyberu, QWidget* parent = nullptr);
    TModelRadku* Model() const { return model_; }
    // Rows selected, in row order.
    std::vector<int> Vybrane() const;
    // The row with the current item, -1 when none.
    int Aktualni() const;
    void Vyber(int radek);
    // Widens every shown column (wider than 0) that is narrower than its caption or the texts
    // and pictures of its rows; a column is never made narrower.
    void RozsirSloupceNaObsah();

private:
    TModelRadku* model_;
};
