// The window's progress bar under the model's long operations: every position is taken, the bar
// is not repainted on the spot for each of a quick run of steps, it still moves on screen during
// slow work, and it shows its last position once the event loop runs.
#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QProgressBar>
#include <QThread>

#include "app/Prubeh.h"

namespace {

struct PocitadloKresleni : QObject {
    int kresleni = 0;
    int hodnota = -1; // the bar's value at its last paint
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (e->type() == QEvent::Paint) {
            ++kresleni;
            hodnota = static_cast<QProgressBar*>(o)->value();
        }
        return false;
    }
};

struct Lista {
    QProgressBar bar;
    PocitadloKresleni pocitadlo;
    Lista()
    {
        bar.setRange(0, 1000);
        bar.resize(300, 20);
        bar.show();
        QApplication::processEvents();
        bar.installEventFilter(&pocitadlo);
    }
};

TEST(PrubehOkna, AQuickRunOfStepsRepaintsRarelyAndShowsItsLastPositionAfterwards)
{
    Lista l;
    TPrubehOkna p(&l.bar);
    QElapsedTimer hodiny;
    hodiny.start();
    for (int i = 1; i <= 500; ++i) {
        p.NastavPozici(i * 2);
        ASSERT_EQ(p.Pozice(), i * 2);
    }
    const qint64 ms = hodiny.elapsed();
    // At most one repaint on the spot at the start and one per interval after it (the bar
    // itself skips steps too small to show, a hundred of these).
    EXPECT_LE(l.pocitadlo.kresleni, 1 + ms / TPrubehOkna::Mezera + 1) << ms << " ms";
    QApplication::processEvents();
    EXPECT_EQ(l.pocitadlo.hodnota, 1000);
    // Positions outside the range are clamped as before.
    p.NastavPozici(5000);
    EXPECT_EQ(p.Pozice(), 1000);
    p.NastavPozici(-5);
    EXPECT_EQ(p.Pozice(), 0);
}

TEST(PrubehOkna, SlowWorkMovesTheBarOnScreenAtEveryStep)
{
    Lista l;
    TPrubehOkna p(&l.bar);
    for (int i = 1; i <= 3; ++i) {
        QThread::msleep(TPrubehOkna::Mezera + 10);
        const int pred = l.pocitadlo.kresleni;
        p.NastavPozici(i * 100);
        EXPECT_EQ(l.pocitadlo.kresleni, pred + 1) << "step " << i;
        EXPECT_EQ(l.pocitadlo.hodnota, i * 100);
    }
}

} // namespace
