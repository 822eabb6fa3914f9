// Renders the six pages of the settings window into pictures PREFIX-1.png .. PREFIX-6.png and
// names every text control narrower than its text (run with QT_SCALE_FACTOR=1.5 for 144 dpi).
#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QTabWidget>
#include <QTemporaryDir>
#include <cstdio>

#include "app/Nastaveni.h"
#include "model/NazvyKonstant.h"
#include "tools/Snimek.h"

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s PREFIX\n", argv[0]);
        return 2;
    }
    QTemporaryDir tmp;
    PripravNastaveniSnimku(tmp);
    TFNast n;
    // The user's folder as the user reads it, not this machine's home.
    n.Prostredi.SlozkaMap = "~/.local/share/Ostriva Software/Sordana/Mapy/";
    n.NastavOvladace();
    n.show();
    int orezanych = 0;
    for (int i = 0; i < n.PCNastaveni->count(); ++i) {
        n.PCNastaveni->setCurrentIndex(i);
        QApplication::processEvents();
        const QString soubor = QString::fromLocal8Bit(argv[1]) + QStringLiteral("-%1.png").arg(i + 1);
        if (!n.grab().save(soubor)) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(soubor));
            return 1;
        }
        QWidget* stranka = n.PCNastaveni->widget(i);
        for (QWidget* w : stranka->findChildren<QWidget*>()) {
            if (!w->isVisible() || !(qobject_cast<QLabel*>(w) || qobject_cast<QAbstractButton*>(w)))
                continue;
            if (w->width() < w->sizeHint().width() || w->height() < w->minimumSizeHint().height()) {
                std::printf("page %d: %s %dx%d < %dx%d\n", i + 1, qPrintable(w->objectName()), w->width(), w->height(),
                            w->sizeHint().width(), w->minimumSizeHint().height());
                ++orezanych;
            }
        }
    }
    std::printf("%d clipped\n", orezanych);
    return 0;
}
