// What a shown window cuts off at its present size: a push button narrower than its caption, a
// list column narrower than its heading or one of its cells, or a column that runs past the
// list's visible width.
#pragma once
#include <QAbstractButton>
#include <QHeaderView>
#include <QPushButton>
#include <QStyleOptionViewItem>
#include <QTreeView>
#include <algorithm>
#include <string>
#include <vector>

namespace orezani {

inline std::string Jmeno(const QWidget* w) { return w->objectName().toStdString(); }

// The widest cell of a column, by the list's own delegate.
inline int SirkaBunek(const QTreeView* t, int c)
{
    QAbstractItemDelegate* d = t->itemDelegateForColumn(c) ? t->itemDelegateForColumn(c) : t->itemDelegate();
    QStyleOptionViewItem o;
    o.initFrom(t);
    o.font = t->font();
    o.decorationSize = t->iconSize();
    int w = 0;
    for (int r = 0; r < t->model()->rowCount(); ++r)
        w = std::max(w, d->sizeHint(o, t->model()->index(r, c)).width());
    return w;
}

// One line per cut text, naming the control (and the column); empty when nothing is cut.
inline std::vector<std::string> OrezaneTexty(const QWidget* okno)
{
    std::vector<std::string> v;
    for (const QPushButton* b : okno->findChildren<QPushButton*>())
        if (b->isVisibleTo(okno) && b->width() < b->sizeHint().width())
            v.push_back("button " + Jmeno(b) + " '" + b->text().toStdString() + "': " + std::to_string(b->width()) +
                        " < " + std::to_string(b->sizeHint().width()));
    for (const QTreeView* t : okno->findChildren<QTreeView*>()) {
        if (!t->isVisibleTo(okno) || !t->model())
            continue;
        const QHeaderView* h = t->header();
        const int sirka = t->viewport()->width();
        for (int c = 0; c < t->model()->columnCount(); ++c) {
            if (h->isSectionHidden(c))
                continue;
            const std::string kde = Jmeno(t) + " column " + std::to_string(c) + " '" +
                                    t->model()->headerData(c, Qt::Horizontal).toString().toStdString() + "'";
            const int velikost = h->sectionSize(c);
            if (h->sectionViewportPosition(c) + velikost > sirka)
                v.push_back(kde + " runs past the list's width " + std::to_string(sirka));
            if (velikost < h->sectionSizeHint(c))
                v.push_back(kde + " heading: " + std::to_string(velikost) + " < " + std::to_string(h->sectionSizeHint(c)));
            if (const int bunky = SirkaBunek(t, c); velikost < bunky)
                v.push_back(kde + " cells: " + std::to_string(velikost) + " < " + std::to_string(bunky));
        }
    }
    return v;
}

inline std::string Vypis(const std::vector<std::string>& v)
{
    std::string s;
    for (const std::string& r : v)
        s += r + "\n";
    return s;
}

} // namespace orezani
