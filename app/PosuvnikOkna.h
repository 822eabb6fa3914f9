// A window's scroll bar as a map view sets and reads it (the main window's map and the path
// dialog's preview).
#pragma once
#include <QScrollBar>
#include <QSignalBlocker>

#include "mapview/Mapa.h"

class TPosuvnikOkna : public TPosuvnikMapy {
public:
    explicit TPosuvnikOkna(QScrollBar* s) : s_(s) {}
    int Min() const override { return s_->minimum(); }
    int Max() const override { return s_->maximum(); }
    int Pozice() const override { return s_->value(); }
    bool Povoleny() const override { return s_->isEnabled(); }
    // A new range may clamp the position; the view sets that position itself right after, so
    // the bar's handler must not read the clamped one back as a scroll.
    void NastavMin(int v) override
    {
        const QSignalBlocker b(s_);
        s_->setMinimum(v);
    }
    void NastavMax(int v) override
    {
        const QSignalBlocker b(s_);
        s_->setMaximum(v);
    }
    void NastavPozici(int v) override
    {
        const QSignalBlocker b(s_);
        s_->setValue(v);
    }
    void Povol(bool ano) override { s_->setEnabled(ano); }

private:
    QScrollBar* s_;
};
