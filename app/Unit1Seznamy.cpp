// Report-style lists of the main window: the row model and its list view.
#include "app/Unit1Seznamy.h"

#include <QHeaderView>
#include <algorithm>

#include "mapview/Piktogramy.h"
#include "platform/Kodovani.h"

// Keeps the rows of a list in one vector and answers Qt's model queries from it, converting the
// windows-1250 texts only when a cell is read. Cell reads go through Radek, whose range check
// turns a bad row into an empty value. Insertions, removals and replacements run between Qt's
// begin and end calls, so attached views keep their indexes in step. The view makes the model as
// its own child and turns Qt's selection into plain row numbers, with -1 or an empty vector for
// nothing.
TModelRadku::TModelRadku(const QStringList& sloupce, QObject* parent)
    : QAbstractTableModel(parent), sloupce_(sloupce)
{
}

int TModelRadku::rowCount(const QModelIndex& parent) const
{
    // The tree view asks for children of rows too; 0 for a valid parent keeps the table flat.
    return parent.isValid() ? 0 : static_cast<int>(radky_.size());
}

int TModelRadku::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(sloupce_.size());
}

QString TModelRadku::Text(int i, int c) const
{
    const platform::TRadek* r = Radek(i);
    if (!r || c < 0)
        return {};
    if (c == 0)
        return platform::cp1250ToQString(r->Caption);
    // Column 3 reads SubItems[2]; a row with fewer sub-items than columns shows empty cells.
    const size_t s = static_cast<size_t>(c - 1);
    return s < r->SubItems.size() ? platform::cp1250ToQString(r->SubItems[s]) : QString();
}

QVariant TModelRadku::data(const QModelIndex& index, int role) const
{
    const platform::TRadek* r = index.isValid() ? Radek(index.row()) : nullptr;
    if (!r)
        return {};
    const int c = index.column();
    switch (role) {
    case Qt::DisplayRole:
        return Text(index.row(), c);
    case Qt::DecorationRole: {
        const int obr = c == 0 ? r->ImageIndex : r->SubItemImage(static_cast<size_t>(c - 1));
        if (obrazky_ && obr >= 0 && obrazky_->MaObrazek(obr))
            return obrazky_->Ikona(obr);
        return {};
    }
    case Qt::UserRole:
        return QVariant::fromValue(r->Data);
    case Qt::TextAlignmentRole:
        if (std::find(vpravo_.begin(), vpravo_.end(), c) != vpravo_.end())
            return QVariant::fromValue(Qt::Alignment(Qt::AlignRight | Qt::AlignVCenter));
        return {};
    default:
        return {};
    }
}

QVariant TModelRadku::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole && section >= 0 && section < sloupce_.size())
        return sloupce_[section];
    return QAbstractTableModel::headerData(section, orientation, role);
}

bool TModelRadku::setHeaderData(int section, Qt::Orientation orientation, const QVariant& value, int role)
{
    if (orientation != Qt::Horizontal || role != Qt::EditRole || section < 0 || section >= sloupce_.size())
        return QAbstractTableModel::setHeaderData(section, orientation, value, role);
    sloupce_[section] = value.toString();
    emit headerDataChanged(orientation, section, section);
    return true;
}

void TModelRadku::NastavRadky(std::vector<platform::TRadek> radky)
{
    // A reset drops the selection and the current item of the views, so callers that want them
    // back save the row numbers first.
    beginResetModel();
    radky_ = std::move(radky);
    endResetModel();
}

void TModelRadku::Pridej(platform::TRadek radek)
{
    Vloz(VratPocet(), std::move(radek));
}

void TModelRadku::Vloz(int pozice, platform::TRadek radek)
{
    // Positions outside are moved to the nearest end: with 4 rows, 9 appends at 4 and -1 inserts
    // at 0.
    pozice = std::clamp(pozice, 0, VratPocet());
    beginInsertRows(QModelIndex(), pozice, pozice);
    radky_.insert(radky_.begin() + pozice, std::move(radek));
    endInsertRows();
}

void TModelRadku::Odeber(int pozice)
{
    if (pozice < 0 || pozice >= VratPocet())
        return;
    beginRemoveRows(QModelIndex(), pozice, pozice);
    radky_.erase(radky_.begin() + pozice);
    endRemoveRows();
}

void TModelRadku::Vyprazdni()
{
    if (radky_.empty())
        return;
    beginResetModel();
    radky_.clear();
    endResetModel();
}

const platform::TRadek* TModelRadku::Radek(int i) const
{
    // The pointer goes into the vector, so it holds only until the rows next change.
    return i >= 0 && i < VratPocet() ? &radky_[static_cast<size_t>(i)] : nullptr;
}

TSeznamRadku::TSeznamRadku(const QStringList& sloupce, bool viceVyberu, QWidget* parent)
    : QTreeView(parent), model_(new TModelRadku(sloupce, this))
{
    setModel(model_);
    setRootIsDecorated(false);
    setUniformRowHeights(true);
    setAllColumnsShowFocus(true);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(viceVyberu ? QAbstractItemView::ExtendedSelection : QAbstractItemView::SingleSelection);
    setIconSize(QSize(16, 16));
    header()->setStretchLastSection(false);
    header()->setSectionsMovable(false);
    header()->setMinimumSectionSize(0);
}

std::vector<int> TSeznamRadku::Vybrane() const
{
    std::vector<int> v;
    if (!selectionModel())
        return v;
    for (const QModelIndex& i : selectionModel()->selectedRows())
        v.push_back(i.row());
    // Qt promises no order for selectedRows; callers rely on front() being the topmost row and
    // delete from the back.
    std::sort(v.begin(), v.end());
    return v;
}

int TSeznamRadku::Aktualni() const
{
    const QModelIndex i = currentIndex();
    return i.isValid() ? i.row() : -1;
}

void TSeznamRadku::Vyber(int radek)
{
    // A row outside clears the selection, but the current item stays where it was.
    if (radek < 0 || radek >= model_->VratPocet()) {
        clearSelection();
        return;
    }
    setCurrentIndex(model_->index(radek, 0));
    selectionModel()->select(model_->index(radek, 0),
                             QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
}

void TSeznamRadku::RozsirSloupceNaObsah()
{
    QHeaderView* h = header();
    for (int c = 0; c < h->count(); ++c) {
        if (h->isSectionHidden(c) || h->sectionSize(c) == 0)
            continue;
        // An empty list is measured by its caption alone. With a width of 40, a caption of 55 and
        // contents of 70 the column grows to 70; one already 90 wide stays.
        const int potreba = std::max(h->sectionSizeHint(c), model_->VratPocet() > 0 ? sizeHintForColumn(c) : 0);
        if (potreba > h->sectionSize(c))
            h->resizeSection(c, potreba);
    }
}
