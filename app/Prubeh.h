// The progress bar of a window as the model's long operations move it.
#pragma once
#include <QElapsedTimer>
#include <QProgressBar>
#include <algorithm>

#include "model/Oblast.h"

// The bar takes every position at once, but it is repainted on the spot at most every Mezera
// milliseconds: a repaint there paints every dirty widget of the window, which costs more than a
// whole short drawing. Between those repaints the bar is only marked for the next paint, so it
// shows its last position as soon as the work gives the event loop back.
class TPrubehOkna : public TPrubeh {
public:
    static constexpr qint64 Mezera = 40;

    explicit TPrubehOkna(QProgressBar* p) : p_(p) {}
    int Pozice() const override { return p_->value(); }
    void NastavPozici(int pozice) override
    {
        const int v = std::clamp(pozice, p_->minimum(), p_->maximum());
        if (v == p_->value())
            return;
        if (!ukazano_.isValid() || ukazano_.elapsed() >= Mezera || !p_->updatesEnabled()) {
            p_->setValue(v);
            ukazano_.start();
            return;
        }
        // With updates off the bar's own repaint does nothing; turning them on again asks for
        // an ordinary paint.
        p_->setUpdatesEnabled(false);
        p_->setValue(v);
        p_->setUpdatesEnabled(true);
    }

private:
    QProgressBar* p_;
    QElapsedTimer ukazano_; // since the bar was last repainted on the spot
};
