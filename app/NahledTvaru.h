// What the previews of the path dialog and the object dialog share: the marker of the row
// selected in their shape lists and the wheel zoom.
#pragma once
#include <QScrollBar>
#include <QSignalBlocker>
#include <QTreeWidgetItem>
#include <QWheelEvent>
#include <cmath>
#include <cstdlib>
#include <vector>

#include "mapview/Mapa.h"
#include "platform/Cisla.h"

// The marker after the shape list's selection changed: at the row's position (longitude in
// column 2, latitude in column 1) when one row is selected, else off. True when the preview is to
// be drawn again: one row, or the marker taken away from several.
inline bool ZnackaVybranehoBodu(TMapa& mapa, const std::vector<QTreeWidgetItem*>& vybrane)
{
    const auto cislo = [](const QString& s) {
        const auto v = platform::parseDouble(s.toStdString());
        return v && std::isfinite(*v) ? *v : 0.0;
    };
    if (vybrane.size() == 1) {
        mapa.ZobrazitKliknutyBod = true;
        mapa.KliknutyBod = {cislo(vybrane[0]->text(2)), cislo(vybrane[0]->text(1))};
        mapa.PrepocitejKliknutyBod();
        return true;
    }
    if (!mapa.ZobrazitKliknutyBod)
        return false;
    mapa.ZobrazitKliknutyBod = false;
    return vybrane.size() >= 2;
}

// Zooms about the wheel's point, one step for each started 120 units, and sets the preview's
// scroll bars to the new view; true when it zoomed. The bars' signals are held meanwhile: each
// step sets them, and a handler reading them back would move the half-set view.
inline bool PriblizKoleckem(TMapa& mapa, const QWheelEvent& w, QScrollBar* vodorovny, QScrollBar* svisly)
{
    const QSignalBlocker bx(vodorovny), by(svisly);
    const QPoint p = w.position().toPoint();
    const int kroku = (std::abs(w.angleDelta().y()) + 119) / 120;
    for (int i = 0; i < kroku; ++i)
        w.angleDelta().y() > 0 ? mapa.Pribliz(p.x(), p.y()) : mapa.Oddal(p.x(), p.y());
    if (kroku > 0)
        mapa.NastavPosuvniky();
    return kroku > 0;
}
