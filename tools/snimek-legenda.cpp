// Takes pictures of the legend window, one per tab: `snimek-legenda OUT.png` writes OUT-mista.png,
// OUT-cesty.png and OUT-objekty.png, with the built-in names.
#include <QApplication>
#include <QTabWidget>
#include <QTimer>
#include <cstdio>

#include "app/Vysvetlivky.h"
#include "mapview/Piktogramy.h"
#include "model/NazvyKonstant.h"
#include "tools/Snimek.h"

// Queues the picture taking first and only then opens the legend. Once events run, the callback
// walks the three tabs, saves each one and ends with the cancel handler; its result reaches the
// exit code through ok.
int main(int argc, char** argv)
{
    const auto argumenty = CtiArgumentySnimku(argc, argv);
    if (!argumenty)
        return 2;
    QString zaklad = argumenty->vystup;
    // The suffix test is case-sensitive: out.png and out both lead to out-mista.png, but OUT.PNG
    // leads to OUT.PNG-mista.png.
    if (zaklad.endsWith(QStringLiteral(".png")))
        zaklad.chop(4);
    QApplication app(argc, argv);
    QTemporaryDir tmp;
    PripravNastaveniSnimku(tmp);
    TNazvyKonstant nazvy;
    nazvy.NastavVestavene();
    TFVysvetlivky okno;
    bool ok = true;
    QTimer::singleShot(0, &okno, [&] {
        const char* jmena[] = {"-mista.png", "-cesty.png", "-objekty.png"};
        for (int i = 0; i < 3; ++i) {
            okno.PageControl1->setCurrentIndex(i);
            QApplication::processEvents();
            const QString soubor = zaklad + QString::fromLatin1(jmena[i]);
            if (!okno.grab().save(soubor)) {
                std::fprintf(stderr, "cannot write %s\n", qPrintable(soubor));
                // The loop goes on after a failed write, so the other tabs are still tried.
                ok = false;
            }
        }
        okno.BStornoClick();
    });
    okno.Zobraz(&ILItinerar(), nazvy);
    return ok ? 0 : 1;
}
