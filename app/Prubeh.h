// The progress bar of a window as the model's long operations move it.
#pragma once
#include <QProgressBar>
#include <algorithm>

#include "model/Oblast.h"

class TPrubehOkna : public TPrubeh {
public:
    explicit TPrubehOkna(QProgressBar* p) : p_(p) {}
    int Pozice() const override { return p_->value(); }
    void NastavPozici(int pozice) override { p_->setValue(std::clamp(pozice, p_->minimum(), p_->maximum())); }

private:
    QProgressBar* p_;
};
