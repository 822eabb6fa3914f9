// Renders the route-list window over the stored routes of a generated area, and the
// route-properties window of one of them, into pictures OUT.png and OUT-detail.png.
#include <QApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QTimer>
#include <cstdio>

#include "app/DetailTrasy.h"
#include "app/SeznamTras.h"
#include "model/Oblast.h"
#include "platform/Kodovani.h"
#include "model/Trasa.h"
#include "tools/Snimek.h"
#include "tools/TrasaPresOblast.h"

int main(int argc, char** argv)
{
    const auto argumenty = CtiArgumentySnimku(argc, argv);
    if (!argumenty)
        return 2;
    const QString vystup = argumenty->vystup;
    QString detail = vystup;
    detail.replace(QStringLiteral(".png"), QStringLiteral("-detail.png"));

    QApplication app(argc, argv);
    QTemporaryDir tmp;
    PripravNastaveniSnimku(tmp);
    TOblast* o = OknoSOblastiSnimku(tmp, 400);
    if (!o)
        return 1;

    // Three stored routes of different lengths, difficulties and notes.
    const struct {
        const char* nazev;
        double km;
        int narocnost;
        const char* poznamka;
    } trasy[] = {{"Okruh hřebeny", 14, 2, "Přes vrcholy a zpět údolím"},
                 {"Krátká k vyhlídce", 5, 1, "Vhodná pro děti"},
                 {"Přechod celé oblasti", 32, 3, "Celodenní"}};
    int id = 1;
    for (const auto& t : trasy) {
        std::unique_ptr<TTrasa> r = trasapresoblast::NajdiTrasu(*o, t.km, std::uint64_t(id));
        r->ID = id++;
        r->Nazev = platform::utf8ToCp1250(t.nazev);
        r->Narocnost = t.narocnost;
        r->Text = platform::utf8ToCp1250(t.poznamka);
        if (!Form1->UlozTrasuMapy(nullptr, r.release())) {
            std::fprintf(stderr, "the route could not be stored\n");
            return 1;
        }
    }

    bool ok = false;
    QTimer::singleShot(300, [&] {
        TFTrasa* f = FTrasa;
        if (!f) {
            QApplication::quit();
            return;
        }
        f->resize(700, 470);
        QApplication::processEvents();
        // The preview follows the window's final size.
        f->LVTrasySelectItem();
        QApplication::processEvents();
        ok = f->grab().save(vystup);
        QTimer::singleShot(300, [&] {
            if (FDetailTrasy) {
                ok = FDetailTrasy->grab().save(detail) && ok;
                FDetailTrasy->reject();
            }
        });
        // The properties as the main window's command edits them.
        if (f->VybranaTrasa)
            DetailTrasy(f).Zobraz(*f->VybranaTrasa, 1, Form1->Nazvy);
        f->reject();
    });
    Form1->MOtevritTrasuClick();
    if (!ok) {
        std::fprintf(stderr, "the pictures could not be written\n");
        return 1;
    }
    Form1->TrasaZmenena = false;
    delete Form1;
    return 0;
}
