// The legend window.
#include "app/Vysvetlivky.h"

#include <cmath>

#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>
#include <QTabWidget>
#include <QVBoxLayout>

#include "mapview/Piktogramy.h"
#include "mapview/Vysvetlivky.h"
#include "platform/Kodovani.h"
#include "settings/Jazyk.h"

// Shows a modal legend dialog with three tabs, each holding one picture drawn at run time. The
// constructor builds the empty labels. Zobraz stores the image list and names, then enters the
// modal loop, and the show event inside that loop triggers Vykresli, which fills all three labels.
// Later resizes redraw them from the same stored data.
TFVysvetlivky* FVysvetlivky = nullptr;

namespace {

// Titles are written as CP1250 bytes, so "M\xEDsta" needs this conversion; Qt's implicit
// conversion would read the bytes as UTF-8.
QString U(const char* cp1250) { return platform::cp1250ToQString(cp1250); }

} // namespace

TFVysvetlivky::TFVysvetlivky(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("FVysvetlivky"));
    setWindowTitle(QStringLiteral("Legenda"));
    QFont f(QStringLiteral("Tahoma"));
    f.setPointSize(8);
    setFont(f);
    PageControl1 = new QTabWidget(this);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    // The widget pointers are taken by reference because the lambda assigns the members
    // themselves. addTab hands the page to the tab widget, and the call order sets the tab order.
    auto list = [&](QWidget*& ts, QLabel*& obrazek, const char* jmeno, const char* obr,
                    const char* titulek) {
        ts = new QWidget;
        ts->setObjectName(QString::fromLatin1(jmeno));
        obrazek = new QLabel(ts);
        obrazek->setObjectName(QString::fromLatin1(obr));
        obrazek->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        auto* l = new QVBoxLayout(ts);
        l->setContentsMargins(0, 0, 0, 0);
        l->addWidget(obrazek);
        PageControl1->addTab(ts, U(titulek));
    };
    list(TSMista, IMista, "TSMista", "IMista", "M\xEDsta");
    list(TSCesty, ICesty, "TSCesty", "ICesty", "Cesty");
    list(TSObjekty, IObjekty, "TSObjekty", "IObjekty", "Objekty");
    PageControl1->setCurrentIndex(0);
    BStorno = new QPushButton(U("&Zav\xF8\xEDt"), this);
    BStorno->setObjectName(QStringLiteral("BStorno"));
    BStorno->setMinimumSize(75, 25);
    connect(BStorno, &QPushButton::clicked, this, [this] { BStornoClick(); });
    auto* hlavni = new QVBoxLayout(this);
    hlavni->setContentsMargins(8, 8, 8, 8);
    hlavni->addWidget(PageControl1, 1);
    auto* dole = new QHBoxLayout;
    dole->addWidget(BStorno);
    dole->addStretch(1);
    hlavni->addLayout(dole);
    resize(633, 529);
    RegistrujOknoJazyka(this);
}

// Physical pixels per inch: a logical 96 dpi at a device ratio of 1.5 gives 144. Without a screen
// it falls back to 96.
int TFVysvetlivky::Hustota() const
{
    const QScreen* s = screen();
    const double dpr = devicePixelRatioF();
    return s ? int(std::lround(s->logicalDotsPerInch() * dpr)) : 96;
}

void TFVysvetlivky::Zobraz(const TSeznamObrazku* obrazky, const TNazvyKonstant& nazvy)
{
    // Only the pointer is kept, so the list must outlive every redraw. Both fields must be set
    // before exec(), whose show event already draws from them.
    obrazky_ = obrazky;
    nazvy_ = nazvy;
    if (parentWidget()) {
        // Centred on the main window.
        const QRect r = parentWidget()->frameGeometry();
        // With the parent's centre at (800, 450) and a 633x529 dialog, whose own centre is (316,
        // 264), the corner lands at (484, 186).
        move(r.center() - rect().center());
    }
    exec();
}

void TFVysvetlivky::Vykresli()
{
    // A null list selects the shared ILItinerar() images.
    const TSeznamObrazku& obrazky = obrazky_ ? *obrazky_ : ILItinerar();
    const int dpi = Hustota();
    const QColor okno = palette().color(QPalette::Base);
    const double dpr = devicePixelRatioF();
    auto obraz = [&](QLabel* l, TListVysvetlivek list) {
        QImage img = ObrazekVysvetlivek(list, obrazky, nazvy_, dpi, okno);
        // The picture has the screen's own pixels; shown at its logical size.
        img.setDevicePixelRatio(dpr);
        l->setPixmap(QPixmap::fromImage(img));
    };
    obraz(IMista, TListVysvetlivek::Mista);
    obraz(ICesty, TListVysvetlivek::Cesty);
    obraz(IObjekty, TListVysvetlivek::Objekty);
}

void TFVysvetlivky::BStornoClick() { reject(); }

void TFVysvetlivky::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    Vykresli();
}

void TFVysvetlivky::resizeEvent(QResizeEvent* e)
{
    QDialog::resizeEvent(e);
    // A resize that arrives while the dialog is hidden is skipped, since showEvent draws the
    // pictures anyway.
    if (isVisible())
        Vykresli();
}
