// The area-choice dialog: country tabs, the information panel, the overview and the place search.
#include "app/Otevrioblast.h"

#include <QDesktopServices>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QTabWidget>
#include <QTimer>
#include <QToolTip>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <cmath>

#include "app/Aktualizace.h"
#include "app/Nastaveni.h"
#include "app/Ovladace.h"
#include "app/Zprava.h"
#include "model/Oblast.h"
#include "model/Pomocne.h"
#include "model/Stat.h"
#include "platform/DatumCas.h"
#include "platform/Http.h"
#include "platform/Kodovani.h"
#include "settings/Jazyk.h"

namespace fs = std::filesystem;

// Lets the user pick one map area, or up to three by ticking, from lists filled out of a catalogue
// the caller owns. Rows carry plain pointers to the catalogue's headers, so the catalogue must
// stay alive while the dialog is open. A selection in the active list flows through
// LVOblasti1SelectItem to ZobrazInfo, which fills the panel and places the rectangles over the
// overview picture. NakresliPrehled has to run before that, because it sets the scale and origin
// shared by the drawing and the mouse search. Confirming sets Potvrzeno, and Zobraz then copies
// the choice into its result fields after exec returns.
TFOblast* FOblast = nullptr;

namespace {

// Rough outlines for the overview pictures, longitude and latitude.
constexpr double kObrysCR[][2] = {
    {12.1, 50.3},  {12.5, 50.4},  {13.0, 50.5},  {13.5, 50.7},  {14.3, 50.9},  {14.8, 51.05}, {15.0, 50.9},
    {15.5, 50.8},  {16.3, 50.7},  {16.2, 50.4},  {16.6, 50.2},  {17.0, 50.3},  {17.7, 50.1},  {18.0, 50.0},
    {18.6, 49.9},  {18.85, 49.5}, {18.4, 49.3},  {17.9, 49.0},  {17.2, 48.9},  {16.9, 48.6},  {16.5, 48.8},
    {16.0, 48.75}, {15.2, 49.0},  {14.8, 48.6},  {14.0, 48.6},  {13.5, 48.95}, {12.8, 49.35}, {12.4, 49.7}};
constexpr double kObrysSR[][2] = {
    {16.85, 48.5}, {17.1, 48.1},  {17.8, 47.75}, {18.7, 47.8}, {18.9, 48.05}, {19.5, 48.2}, {20.3, 48.3},
    {21.1, 48.5},  {21.7, 48.4},  {22.15, 48.4}, {22.55, 48.9}, {22.4, 49.1}, {21.8, 49.35}, {21.0, 49.4},
    {20.3, 49.4},  {19.8, 49.2},  {19.4, 49.6},  {18.85, 49.5}, {18.6, 49.4}, {17.9, 49.0}, {17.2, 48.9}};

// Order in which neighbour rectangles are taken.
constexpr int kPoradiSousedu[10] = {0, 6, 5, 4, 3, 2, 1, 7, 8, 9};

// The box is read as west, east, south, north, in degrees. A number other than 2 gives the Czech
// box, so callers have to sort out other countries first, as NakresliPrehled does.
const double* boxStatu(int stat) { return stat == 2 ? TFOblast::kBoxSR : TFOblast::kBoxCR; }

} // namespace

// ---------------------------------------------------------------------------------------------

TPrehledMapy::TPrehledMapy(int stat, QWidget* parent) : QWidget(parent), Stat(stat) {
    setCursor(Qt::PointingHandCursor);
    // Without tracking, Qt sends move events only while a button is held, and the area names would
    // not appear on plain hovering.
    setMouseTracking(true);
}

void TPrehledMapy::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const double* b = boxStatu(Stat);
    // Maps degrees linearly to the widget's size: the west edge goes to x 0 and the east edge to
    // the full width. The y axis is turned round because latitude grows upwards and pixels grow
    // downwards, so the north edge b[3] lands at y 0.
    auto bod = [&](double x, double y) {
        return QPointF((x - b[0]) * width() / (b[1] - b[0]), (b[3] - y) * height() / (b[3] - b[2]));
    };
    QPainterPath cesta;
    if (Stat == 2) {
        cesta.moveTo(bod(kObrysSR[0][0], kObrysSR[0][1]));
        for (const auto& v : kObrysSR) cesta.lineTo(bod(v[0], v[1]));
    } else {
        cesta.moveTo(bod(kObrysCR[0][0], kObrysCR[0][1]));
        for (const auto& v : kObrysCR) cesta.lineTo(bod(v[0], v[1]));
    }
    cesta.closeSubpath();
    p.setBrush(QColor(0xE4, 0xF0, 0xD8));
    p.setPen(QPen(QColor(0x60, 0x80, 0x50), 1.5));
    p.drawPath(cesta);
}

void TPrehledMapy::mousePressEvent(QMouseEvent* e) {
    if (e->button() == Qt::LeftButton) emit Stisk(e->position().toPoint().x(), e->position().toPoint().y());
}

void TPrehledMapy::mouseMoveEvent(QMouseEvent* e) { emit Pohyb(e->position().toPoint().x(), e->position().toPoint().y()); }

TObdelnik::TObdelnik(QColor barva, QWidget* parent) : QWidget(parent), Barva(barva) {
    setCursor(Qt::PointingHandCursor);
    hide();
}

void TObdelnik::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setPen(Barva);
    // The hatch leaves the picture and any rectangle underneath visible between its lines.
    p.setBrush(QBrush(Barva, Qt::DiagCrossPattern));
    // A one-pixel pen draws the right and bottom edges one pixel beyond the given size; without
    // the adjustment the widget would clip them.
    p.drawRect(rect().adjusted(0, 0, -1, -1));
}

// The base handler is not called, so the press stays accepted and does not go on to the parent. Qt
// then sends the release to this same widget even if the mouse has left it, so Stisk is followed
// by Uvolneni.
void TObdelnik::mousePressEvent(QMouseEvent*) { emit Stisk(); }
void TObdelnik::mouseReleaseEvent(QMouseEvent*) { emit Uvolneni(); }

// ---------------------------------------------------------------------------------------------

std::string AdresaHledaniMista(const std::string& zaklad, const QString& text) {
    // An empty result means "do not search"; HledejOnLine stops on it without a message.
    // EMistoChange uses the same limit of three characters before it starts the timer.
    if (text.size() < 3) return {};
    // The text goes through CP1250 for OdstranDiakritiku and back to UTF-8 before it is encoded
    // for the URL.
    const std::string bez = OdstranDiakritiku(platform::qStringToCp1250(text));
    return platform::spojUrl(zaklad, "/misto_v_mapach.php") + "?misto=" +
           platform::zakodujProUrl(platform::cp1250ToUtf8(bez));
}

std::vector<THlavickaOblasti*> OblastiZOdpovedi(const THlavicky& katalog, const std::string& odpoved) {
    // The leading semicolon lets the first number be matched like the rest, as ";ID;". For
    // "12;105;" the searched text is ";12;105;": area 12 is found, while area 5 is not, because
    // ";5;" does not occur in it. A number counts only with a semicolon after it. The result
    // follows the order of the catalogue, not of the answer.
    const std::string text = ";" + odpoved;
    std::vector<THlavickaOblasti*> v;
    for (THlavickaOblasti* h : katalog)
        if (text.find(";" + std::to_string(h->ID) + ";") != std::string::npos) v.push_back(h);
    return v;
}

QUrl AdresaEmailu(const QString& jmeno, const QString& email) {
    QUrl u;
    u.setScheme(QStringLiteral("mailto"));
    // Decoded mode encodes '?', '#', '&' and the rest, so nothing in the file becomes a header.
    u.setPath(jmeno + QStringLiteral("<") + email + QStringLiteral(">"), QUrl::DecodedMode);
    return u;
}

// ---------------------------------------------------------------------------------------------

TFOblast::TFOblast(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("FOblast"));
    RegistrujOknoJazyka(this);
    setWindowTitle(U("Otevřít mapu"));
    // These three members are the dialog's ways out to messages, the browser and the network, and
    // can be replaced after construction. FZprava is looked up at the time of the call, so it may
    // be created later than this dialog; while it is null the answer is 0.
    Zprava = [](const std::string& t, int i, int s) { return FZprava ? FZprava->Zobraz(t, i, s) : 0; };
    OtevriAdresu = [](const QUrl& u) { QDesktopServices::openUrl(u); };
    Stahni = [](const std::string& url, std::string& telo, std::string& chyba) {
        platform::THttpLimity l;
        // HledejOnLine waits for the return value, so these limits bound how long the search can
        // hold up the dialog: 5 s to connect, 15 s altogether.
        l.PripojeniMs = 5000;
        l.CelkemMs = 15000;
        l.MinRychlostS = 10;
        auto o = platform::httpGet(url, l);
        telo = std::move(o.Telo);
        chyba = std::move(o.Chyba);
        return o.Ok;
    };

    PCOblasti = new QTabWidget(this);
    PCOblasti->setObjectName(QStringLiteral("PCOblasti"));
    const char* zalozky[4] = {"Česko", "Slovensko", "Další", "Hledání"};
    for (int i = 0; i < 4; ++i) {
        // Each tab is a page holding its list, so a language file reaches the tab and the
        // list's column separately.
        auto* stranka = new QWidget;
        stranka->setObjectName(QStringLiteral("TSOblasti%1").arg(i + 1));
        auto* s = new QTreeWidget(stranka);
        s->setObjectName(QStringLiteral("LVOblasti%1").arg(i + 1));
        s->setColumnCount(1);
        s->setHeaderLabels({U("Oblast")});
        s->setHeaderHidden(true);
        s->setRootIsDecorated(false);
        s->setSelectionBehavior(QAbstractItemView::SelectRows);
        s->setSelectionMode(QAbstractItemView::SingleSelection);
        s->setEditTriggers(QAbstractItemView::NoEditTriggers);
        // Rows move to their sorted place as soon as they get their text, so a row's index says
        // nothing about its place in the catalogue. That is why the header's pointer is kept in
        // the row itself.
        s->setSortingEnabled(true);
        s->sortByColumn(0, Qt::AscendingOrder);
        // Enter has to be caught before the list or the dialog's default button handles it; see
        // eventFilter.
        s->installEventFilter(this);
        LVOblasti[i] = s;
        auto* okraj = new QVBoxLayout(stranka);
        okraj->setContentsMargins(0, 0, 0, 0);
        okraj->addWidget(s);
        PCOblasti->addTab(stranka, U(zalozky[i]));
        // The handlers receive the list that sent the signal, so they can tell the active list
        // from one that changes on a hidden tab.
        connect(s, &QTreeWidget::itemSelectionChanged, this, [this, s] { LVOblasti1SelectItem(s); });
        connect(s, &QTreeWidget::itemChanged, this, [this, s](QTreeWidgetItem* r, int) { LVOblasti1Change(s, r); });
        connect(s, &QTreeWidget::itemDoubleClicked, this, [this] { LVOblasti1DblClick(); });
    }
    PCOblasti->setUsesScrollButtons(false);
    PCOblasti->setMinimumWidth(300);

    auto* lHledat = new QLabel(U("Najdi (online) mapy, ve kterých je místo"), this);
    EMisto = new QLineEdit(this);
    EMisto->setObjectName(QStringLiteral("EMisto"));
    THledani = new QTimer(this);
    THledani->setSingleShot(true);
    connect(THledani, &QTimer::timeout, this, [this] { HledejOnLine(); });
    connect(EMisto, &QLineEdit::textChanged, this, [this] { EMistoChange(); });

    GBOblast = new QGroupBox(U("Informace o mapě"), this);
    GBOblast->setObjectName(QStringLiteral("GBOblast"));
    auto* g = new QGridLayout(GBOblast);
    int radek = 0;
    // Adds one label and value pair on the next grid row and hands the value label back through
    // the reference. The caption is handed back only where it must be hidden later, as with the
    // e-mail.
    auto pole = [&](const char* popis, QLabel*& hodnota, QLabel** popisek = nullptr) {
        auto* l = new QLabel(U(popis), GBOblast);
        hodnota = new QLabel(GBOblast);
        hodnota->setTextInteractionFlags(Qt::TextSelectableByMouse);
        g->addWidget(l, radek, 0);
        g->addWidget(hodnota, radek, 1);
        if (popisek) *popisek = l;
        ++radek;
    };
    pole("Název", LNazev);
    pole("Aktualizace", LAktualizace);
    pole("Správce", LSpravce);
    pole("E-mail", LEmailSpravce, &LEmailPopis);
    pole("Dá se spojit", LSpojit);
    pole("Číslo", LCislo);
    pole("Míst", LMist);
    pole("Cest", LCest);
    pole("Objektů", LObjektu);
    pole("Fotografií", LFotografii);
    pole("Textů", LTextu);
    LSpojit->setWordWrap(true);
    LEmailSpravce->setTextInteractionFlags(Qt::TextBrowserInteraction);
    LEmailSpravce->setCursor(Qt::PointingHandCursor);
    connect(LEmailSpravce, &QLabel::linkActivated, this, [this] { LEmailSpravceClick(); });
    LWeb = new QLabel(GBOblast);
    // The target "#" only makes the text clickable. Qt does not open it itself, since opening
    // external links is off by default; the address is put together in LWebClick.
    LWeb->setText(QStringLiteral("<a href=\"#\">%1</a>").arg(U("Informace na webu")));
    LWeb->setTextInteractionFlags(Qt::TextBrowserInteraction);
    connect(LWeb, &QLabel::linkActivated, this, [this] { LWebClick(); });
    g->addWidget(LWeb, radek++, 0, 1, 2);
    LStat = new QLabel(U("Stát"), GBOblast);
    LStat->setObjectName(QStringLiteral("LStat"));
    LStatHodnota = new QLabel(GBOblast);
    LStatHodnota->setWordWrap(true);
    g->addWidget(LStat, radek, 0);
    g->addWidget(LStatHodnota, radek++, 1);
    g->setColumnStretch(1, 1);
    LStat->hide();
    LStatHodnota->hide();
    GBOblast->hide();

    PPrehled = new QWidget(this);
    PPrehled->setFixedSize(413, 250);
    IMapaCR = new TPrehledMapy(1, PPrehled);
    IMapaCR->setObjectName(QStringLiteral("IMapaCR"));
    IMapaCR->setGeometry(0, 0, 413, 236);
    // The pictures and rectangles are children of the same widget, without a layout. The offset of
    // 13 is read back by NakresliPrehled into PosunNahore, so moving the picture here also moves
    // the rectangles.
    IMapaSR = new TPrehledMapy(2, PPrehled);
    IMapaSR->setObjectName(QStringLiteral("IMapaSR"));
    IMapaSR->setGeometry(0, 13, 413, 197);
    IMapaCR->hide();
    IMapaSR->hide();
    for (TPrehledMapy* m : {IMapaCR, IMapaSR}) {
        // The press does not need to say which picture it came from, since NajdiOblastVPrehledu
        // takes the one that is shown. The move passes the picture because the tooltip belongs to
        // it.
        connect(m, &TPrehledMapy::Stisk, this, [this](int x, int y) { IMapaCRMouseDown(x, y); });
        connect(m, &TPrehledMapy::Pohyb, this, [this, m](int x, int y) { IMapaCRMouseMove(m, x, y); });
    }
    SOblast = new TObdelnik(Qt::black, PPrehled);
    SOblast->setObjectName(QStringLiteral("SOblast"));
    connect(SOblast, &TObdelnik::Uvolneni, this, [this] { SOblastMouseUp(); });
    for (int i = 0; i < 10; ++i) {
        auto* s = new TObdelnik(QColor(0xE0, 0xC0, 0x00), PPrehled);
        s->setObjectName(QStringLiteral("SSoused%1").arg(i + 1));
        SSoused[i] = s;
        // White is just the pressed look; SSoused1MouseUp gives the colour back.
        connect(s, &TObdelnik::Stisk, this, [s] {
            s->Barva = Qt::white;
            s->update();
        });
        connect(s, &TObdelnik::Uvolneni, this, [this, s] { SSoused1MouseUp(s); });
    }

    BOtevrit = new QPushButton(U("&Otevřít"), this);
    BOtevrit->setObjectName(QStringLiteral("BOtevrit"));
    BOtevrit->setEnabled(false);
    BOtevrit->setDefault(true);
    BStorno = new QPushButton(U("&Storno"), this);
    BStorno->setObjectName(QStringLiteral("BStorno"));
    connect(BOtevrit, &QPushButton::clicked, this, [this] { LVOblasti1DblClick(); });
    connect(BStorno, &QPushButton::clicked, this, [this] { reject(); });
    // Connected only now because adding the first tab already emits currentChanged, and
    // PCOblastiChange uses the panel, the pictures, the rectangles and the button, which did not
    // exist then.
    connect(PCOblasti, &QTabWidget::currentChanged, this, [this] { PCOblastiChange(); });

    auto* levy = new QVBoxLayout;
    levy->addWidget(lHledat);
    levy->addWidget(EMisto);
    levy->addWidget(PCOblasti, 1);
    auto* pravy = new QVBoxLayout;
    pravy->addWidget(GBOblast);
    pravy->addStretch();
    pravy->addWidget(PPrehled);
    auto* horni = new QHBoxLayout;
    horni->addLayout(levy, 1);
    horni->addLayout(pravy);
    auto* dolni = new QHBoxLayout;
    dolni->addStretch();
    dolni->addWidget(BOtevrit);
    dolni->addWidget(BStorno);
    auto* hl = new QVBoxLayout(this);
    hl->addLayout(horni, 1);
    hl->addLayout(dolni);
    resize(660, 560);

    PCOblasti->setCurrentIndex(0); // "Česko" once, at creation
}

// Gives null for a null row and for a row without stored data. The pointer is not owned, and after
// the catalogue has been read again it may lead to a header that is gone, so compare it with the
// current catalogue before using it.
THlavickaOblasti* TFOblast::HlavickaRadku(const QTreeWidgetItem* r) {
    return r ? reinterpret_cast<THlavickaOblasti*>(r->data(0, Qt::UserRole).value<quintptr>()) : nullptr;
}

// Qt reports index -1 for a tab widget without a current page; the clamp keeps the array index
// within 0 to 3.
QTreeWidget* TFOblast::AktivniSeznam() const { return LVOblasti[std::clamp(PCOblasti->currentIndex(), 0, 3)]; }

// A row without a check box reports Unchecked, so the count is 0 when the dialog was opened
// without ticking.
int TFOblast::pocetZaskrtnutych(QTreeWidget* s) const {
    int n = 0;
    for (int i = 0; i < s->topLevelItemCount(); ++i)
        if (s->topLevelItem(i)->checkState(0) == Qt::Checked) ++n;
    return n;
}

void TFOblast::nastavBOtevrit() {
    QTreeWidget* s = AktivniSeznam();
    const bool vybrany = s->currentItem() && s->currentItem()->isSelected();
    BOtevrit->setEnabled(vybrany || (Zaskrtavani && pocetZaskrtnutych(s) > 0));
}

bool TFOblast::Zobraz(bool zaskrtavani, THlavicky* katalog) {
    Potvrzeno = false;
    // Katalog and Zaskrtavani must be set before exec, because the show event fills the lists from
    // them.
    Katalog = katalog;
    Zaskrtavani = zaskrtavani;
    AktivniSeznam()->setFocus();
    EMisto->clear();
    exec();
    if (Potvrzeno) {
        QTreeWidget* s = AktivniSeznam();
        QTreeWidgetItem* vybrany = s->currentItem() && s->currentItem()->isSelected() ? s->currentItem() : nullptr;
        // With nothing ticked, the selected row counts as the choice. The blocked signals keep
        // LVOblasti1Change out of it.
        if (Zaskrtavani && pocetZaskrtnutych(s) == 0 && vybrany) {
            const QSignalBlocker b(s);
            vybrany->setCheckState(0, Qt::Checked);
        }
        // This is the selected row's file even when other rows are ticked. Without a selected row
        // the value from an earlier call stays.
        if (vybrany && HlavickaRadku(vybrany)) VybranySoubor = HlavickaRadku(vybrany)->Soubor;
        VybraneOblasti.clear();
        for (int i = 0; i < s->topLevelItemCount(); ++i) {
            QTreeWidgetItem* r = s->topLevelItem(i);
            // Only the active tab is read, so ticks on the other tabs do not count. When ticking,
            // the areas come in the list's sorted order; otherwise the result is the selected row
            // alone, or empty if there is none. The pointers still belong to the catalogue.
            if (Zaskrtavani ? r->checkState(0) == Qt::Checked : r == vybrany) VybraneOblasti.push_back(HlavickaRadku(r));
        }
    }
    return Potvrzeno;
}

void TFOblast::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    NaplnSeznamy();
}

void TFOblast::NaplnSeznamy() {
    // The selection is remembered by area number: the catalogue may have been read again.
    int pamet[3] = {-1, -1, -1};
    bool bylVybrany[3] = {false, false, false};
    for (int i = 0; i < 3; ++i) {
        if (THlavickaOblasti* h = HlavickaRadku(LVOblasti[i]->currentItem())) {
            if (Katalog) {
                // The old row's pointer is only compared until it is found in the current
                // catalogue, and the number is read after that. A row left from a catalogue that
                // has since been replaced could point to freed memory; its list then starts again
                // at the first row.
                for (THlavickaOblasti* k : *Katalog)
                    if (k == h) {
                        pamet[i] = h->ID;
                        bylVybrany[i] = true;
                    }
            }
        }
    }
    for (auto* s : LVOblasti) {
        // Signals stay blocked while rows are removed, added and selected, otherwise the handlers
        // would run on half-filled lists. ZobrazInfo and nastavBOtevrit are called once at the end
        // instead.
        const QSignalBlocker b(s);
        s->clear();
    }
    if (Katalog) {
        for (THlavickaOblasti* h : *Katalog) {
            // Country 1 goes to the first tab, 2 to the second, and any other value to the third.
            // The fourth tab is filled only by the search.
            const int i = h->Stat == 1 ? 0 : (h->Stat == 2 ? 1 : 2);
            QTreeWidget* s = LVOblasti[i];
            const QSignalBlocker b(s);
            auto* r = new QTreeWidgetItem(s);
            r->setText(0, platform::cp1250ToQString(h->Nazev));
            r->setData(0, Qt::UserRole, QVariant::fromValue(reinterpret_cast<quintptr>(h)));
            if (Zaskrtavani) r->setCheckState(0, Qt::Unchecked);
            // The test for a current row keeps the first match if two headers share a number.
            if (bylVybrany[i] && h->ID == pamet[i] && !s->currentItem()) vyberRadek(s, r);
        }
    }
    for (int i = 0; i < 3; ++i) {
        QTreeWidget* s = LVOblasti[i];
        if (!s->currentItem() && s->topLevelItemCount() > 0) {
            const QSignalBlocker b(s);
            // Row 0 is the first by name here, since the list is already sorted.
            vyberRadek(s, s->topLevelItem(0));
        }
    }
    const int z = PCOblasti->currentIndex();
    if (z == 0) NakresliPrehled(1);
    if (z == 1) NakresliPrehled(2);
    ZobrazInfo();
    nastavBOtevrit();
}

// The dialog treats a row as chosen only when it is both current and selected, so both are set
// here. Unless the caller blocks signals, a changed selection refreshes the panel through
// LVOblasti1SelectItem.
void TFOblast::vyberRadek(QTreeWidget* s, QTreeWidgetItem* r) {
    s->setCurrentItem(r);
    r->setSelected(true);
    s->scrollToItem(r);
}

// Shows the country's picture and sets the pixels per degree and the origin that Obdelnik and
// NajdiOblastVPrehledu calculate with. Another country has no picture: both are hidden and the
// scale keeps its old values.
void TFOblast::NakresliPrehled(int stat) {
    TPrehledMapy* m = stat == 1 ? IMapaCR : (stat == 2 ? IMapaSR : nullptr);
    if (!m) {
        IMapaCR->hide();
        IMapaSR->hide();
        LStat->show();
        return;
    }
    const double* b = boxStatu(stat);
    MeritkoX = m->width() / (b[1] - b[0]);
    MeritkoY = m->height() / (b[3] - b[2]);
    ObrazekZapad = b[0];
    ObrazekSever = b[3];
    PosunVlevo = m->x();
    PosunNahore = m->y();
    m->show();
    (stat == 1 ? IMapaSR : IMapaCR)->hide();
    LStat->hide();
}

// Gives the area's rectangle in the coordinates of PPrehled, hence the added picture offset. With
// a west edge of 12.0 and 60 pixels per degree, an area from 14.5 to 15.0 starts at x 150 and is
// 30 wide. Fractions are cut off.
QRect TFOblast::Obdelnik(const THlavickaOblasti& h) const {
    return QRect(static_cast<int>((h.Zapad - ObrazekZapad) * MeritkoX) + PosunVlevo,
                 static_cast<int>((ObrazekSever - h.Sever) * MeritkoY) + PosunNahore,
                 static_cast<int>((h.Vychod - h.Zapad) * MeritkoX), static_cast<int>((h.Sever - h.Jih) * MeritkoY));
}

void TFOblast::ZobrazInfo() {
    // Hidden first, so that nothing of the previous area stays when the new one has fewer
    // neighbours, no picture or no header at all.
    SOblast->hide();
    for (auto* s : SSoused) s->hide();
    LStatHodnota->hide();
    QTreeWidget* s = AktivniSeznam();
    QTreeWidgetItem* r = s->currentItem() && s->currentItem()->isSelected() ? s->currentItem() : nullptr;
    THlavickaOblasti* h = HlavickaRadku(r);
    if (!h) {
        GBOblast->hide();
        return;
    }
    GBOblast->show();
    LNazev->setText(platform::cp1250ToQString(h->Nazev));
    const fs::path slozka = FNast ? fs::path(FNast->Prostredi.SlozkaMap) : fs::path();
    // The date shown is the change time of the area's .obl file in the maps folder; it stays blank
    // when no time can be had.
    const auto cas = CasZmenySouboru(slozka / (h->Soubor + ".obl"));
    LAktualizace->setText(cas ? QString::fromStdString(platform::formatDate(*cas, '.')) : QString());
    LSpravce->setText(platform::cp1250ToQString(h->Spravce));
    // Kept in CP1250 as read, because the label holds HTML with the address escaped;
    // LEmailSpravceClick builds the message address from these two.
    jmenoSpravce_ = h->Spravce;
    emailSpravce_ = h->EmailSpravce;
    const bool web = h->ID > 0;
    LEmailSpravce->setText(QStringLiteral("<a href=\"#\" style=\"color:blue\">%1</a>")
                               .arg(platform::cp1250ToQString(h->EmailSpravce).toHtmlEscaped()));
    LEmailSpravce->setVisible(web);
    LEmailPopis->setVisible(web);
    QStringList sousede;
    const int pocet = h->Sousede ? h->Sousede->VratPocet() : 0;
    // The text lists the numbers of all neighbours, including those the catalogue does not have;
    // rectangles are drawn only for those it has.
    for (int i = 0; i < pocet; ++i) sousede << QString::number(h->Sousede->VratPolozku(i)->IDOblasti);
    LSpojit->setText(sousede.isEmpty() ? U("Nejde aktuálně spojit s žádnou mapou") : sousede.join(QStringLiteral(", ")));
    LCislo->setText(QString::fromStdString(h->Soubor));
    LMist->setText(QString::number(h->PocetUzlu));
    LCest->setText(QString::number(h->PocetHran));
    LObjektu->setText(QString::number(h->PocetEntit));
    LFotografii->setText(QString::number(h->VratPocetFotek()));
    LTextu->setText(QString::number(h->PocetTextu));
    LWeb->setVisible(web);

    const bool prehled = h->Stat == 1 || h->Stat == 2;
    int dalsi = 0;
    for (int i = 0; i < pocet && Katalog && prehled; ++i) {
        const int id = h->Sousede->VratPolozku(i)->IDOblasti;
        THlavickaOblasti* n = NajdiHlavickuOblasti(*Katalog, id);
        // A neighbour missing from the catalogue does not use up a rectangle. The limit of ten
        // keeps the index inside kPoradiSousedu, which sends the first found neighbour to
        // SSoused[0], the second to SSoused[6] and the third to SSoused[5].
        if (!n || dalsi >= 10) continue;
        TObdelnik* o = SSoused[kPoradiSousedu[dalsi++]];
        o->setGeometry(Obdelnik(*n));
        // SSoused1MouseUp finds the neighbour's row by this number.
        o->Tag = id;
        o->setToolTip(platform::cp1250ToQString(n->Nazev));
        o->Barva = QColor(0xE0, 0xC0, 0x00);
        o->show();
        o->raise();
    }
    // Both ends belong to the range, and this recommendation takes precedence over the country's
    // name.
    if (h->ID >= 101 && h->ID <= 170) {
        LStatHodnota->setText(U("Doporučujeme tištěnou mapu číslo ") + QString::fromStdString(h->Soubor));
        LStatHodnota->show();
    } else if (h->Stat > 2) {
        LStatHodnota->setText(platform::cp1250ToQString(h->VratNazevStatu()));
        LStatHodnota->show();
    }
    LStat->setVisible(LStatHodnota->isVisible());
    if (prehled) {
        SOblast->setGeometry(Obdelnik(*h));
        SOblast->setToolTip(platform::cp1250ToQString(h->Nazev));
        SOblast->show();
        // Raised after the neighbours, so the chosen area lies on top where they overlap and gets
        // the clicks there.
        SOblast->raise();
    }
}

QTreeWidgetItem* TFOblast::NajdiOblastVPrehledu(int x, int y) {
    QTreeWidget* s = nullptr;
    // Visibility is asked relative to the dialog, so the answer does not depend on whether the
    // dialog itself is on screen.
    if (IMapaCR->isVisibleTo(this))
        s = LVOblasti[0];
    else if (IMapaSR->isVisibleTo(this))
        s = LVOblasti[1];
    if (!s) return nullptr;
    QTreeWidgetItem* nej = nullptr;
    double nejVzd = 0;
    for (int i = 0; i < s->topLevelItemCount(); ++i) {
        QTreeWidgetItem* r = s->topLevelItem(i);
        const THlavickaOblasti* h = HlavickaRadku(r);
        if (!h) continue;
        // The point comes in the picture's own coordinates, so unlike in Obdelnik no offset is
        // added.
        const int x1 = static_cast<int>((h->Zapad - ObrazekZapad) * MeritkoX);
        const int x2 = static_cast<int>((h->Vychod - ObrazekZapad) * MeritkoX);
        const int y1 = static_cast<int>((ObrazekSever - h->Sever) * MeritkoY);
        const int y2 = static_cast<int>((ObrazekSever - h->Jih) * MeritkoY);
        // A point exactly on an edge is outside.
        if (!(x1 < x && x < x2 && y1 < y && y < y2)) continue;
        const int cx = x1 + (x2 - x1) / 2, cy = y1 + (y2 - y1) / 2;
        const double d = std::hypot(double(x - cx), double(y - cy));
        // Where areas overlap, the one with the nearest centre wins. For the point (100, 50), an
        // area spanning x 40 to 120 and y 20 to 80 has its centre 20 pixels away, and one spanning
        // x 90 to 130 at the same height 10, so the second is taken. At equal distance the earlier
        // row stays.
        if (!nej || d < nejVzd) {
            nej = r;
            nejVzd = d;
        }
    }
    return nej;
}

void TFOblast::HledejOnLine() {
    LVOblasti[3]->clear();
    if (!Katalog) return;
    const std::string url = AdresaHledaniMista(NactiAdresySluzeb().Web, EMisto->text());
    if (url.empty()) return;
    std::string odpoved, chyba;
    if (!Stahni(url, odpoved, chyba)) {
        // Not the empty list of "no area has it": the search did not happen.
        Zprava(ZpravaOSpojeni(chyba), TFZprava::IkonaChyba, TFZprava::SadaOk);
        return;
    }
    const QSignalBlocker b(LVOblasti[3]);
    for (THlavickaOblasti* h : OblastiZOdpovedi(*Katalog, odpoved)) {
        auto* r = new QTreeWidgetItem(LVOblasti[3]);
        r->setText(0, platform::cp1250ToQString(h->Nazev));
        r->setData(0, Qt::UserRole, QVariant::fromValue(reinterpret_cast<quintptr>(h)));
        if (Zaskrtavani) r->setCheckState(0, Qt::Unchecked);
    }
    // Results start with no row chosen. Signals are blocked here, so the button has to be brought
    // up to date directly.
    LVOblasti[3]->setCurrentItem(nullptr);
    LVOblasti[3]->clearSelection();
    nastavBOtevrit();
}

void TFOblast::LVOblasti1SelectItem(QTreeWidget* seznam) {
    // A list on a hidden tab may change its selection too; the panel belongs to the active one.
    if (seznam != AktivniSeznam()) return;
    // Search results mix countries, so the picture and its scale must be switched to the row's
    // country before ZobrazInfo places the rectangles.
    if (PCOblasti->currentIndex() == 3) {
        QTreeWidgetItem* r = seznam->currentItem();
        if (r && r->isSelected() && HlavickaRadku(r)) NakresliPrehled(HlavickaRadku(r)->Stat);
    }
    ZobrazInfo();
    nastavBOtevrit();
}

void TFOblast::LVOblasti1Change(QTreeWidget* seznam, QTreeWidgetItem* radek) {
    // The new tick is already counted: with three rows ticked, a fourth gives 4, the message
    // appears and that same row is unticked again. Blocking the signals stops the correction from
    // calling this handler once more.
    if (Zaskrtavani && seznam == AktivniSeznam() && pocetZaskrtnutych(seznam) > 3) {
        Zprava(TextZpravy("FOblast", "MaxPocetMap"), TFZprava::IkonaInfo, TFZprava::SadaOk);
        const QSignalBlocker b(seznam);
        radek->setCheckState(0, Qt::Unchecked);
    }
    nastavBOtevrit();
}

void TFOblast::LVOblasti1DblClick() {
    // Zobraz decides by this flag, not by the result of exec. The button, a double click and Enter
    // in the list all end here.
    Potvrzeno = true;
    accept();
}

bool TFOblast::eventFilter(QObject* o, QEvent* e) {
    if (e->type() == QEvent::KeyPress) {
        const int k = static_cast<QKeyEvent*>(e)->key();
        if ((k == Qt::Key_Return || k == Qt::Key_Enter) && o == AktivniSeznam()) {
            QTreeWidget* s = AktivniSeznam();
            if (s->currentItem() && s->currentItem()->isSelected()) LVOblasti1DblClick();
            // Enter is consumed even without a selected row, so it does not go on to the default
            // button.
            return true;
        }
    }
    return QDialog::eventFilter(o, e);
}

void TFOblast::PCOblastiChange() {
    const int z = PCOblasti->currentIndex();
    // The other two tabs leave the picture as it is; on the search tab it changes once a result is
    // selected.
    if (z == 0) NakresliPrehled(1);
    if (z == 1) NakresliPrehled(2);
    ZobrazInfo();
    nastavBOtevrit();
}

void TFOblast::EMistoChange() {
    if (PCOblasti->currentIndex() != 3) PCOblasti->setCurrentIndex(3);
    LVOblasti[3]->clear();
    THledani->stop();
    // Each change restarts the wait, so a request goes out only after a pause in typing. The old
    // results are already gone by then, as they belong to the previous text.
    if (EMisto->text().size() >= 3) THledani->start(ProdlevaHledaniMs);
    nastavBOtevrit();
}

void TFOblast::IMapaCRMouseDown(int x, int y) {
    QTreeWidgetItem* r = NajdiOblastVPrehledu(x, y);
    if (!r) return;
    QTreeWidget* s = r->treeWidget();
    // The panel is not refreshed here directly; the selection signal does it.
    vyberRadek(s, r);
    s->setFocus();
}

void TFOblast::IMapaCRMouseMove(TPrehledMapy* obrazek, int x, int y) {
    QTreeWidgetItem* r = NajdiOblastVPrehledu(x, y);
    obrazek->setToolTip(r ? r->text(0) : QString());
    // Shown at once so that the name follows the mouse from area to area, instead of waiting for
    // the usual tooltip delay.
    if (r) QToolTip::showText(obrazek->mapToGlobal(QPoint(x, y)), r->text(0), obrazek);
    else QToolTip::hideText();
}

void TFOblast::SSoused1MouseUp(TObdelnik* o) {
    o->Barva = QColor(0xE0, 0xC0, 0x00);
    o->update();
    const int id = o->Tag;
    for (int i = 0; i < 3; ++i) {
        QTreeWidget* s = LVOblasti[i];
        for (int j = 0; j < s->topLevelItemCount(); ++j) {
            QTreeWidgetItem* r = s->topLevelItem(j);
            if (HlavickaRadku(r) && HlavickaRadku(r)->ID == id) {
                // The neighbour may lie on another country's tab. The tab must be switched before
                // the row is selected, because LVOblasti1SelectItem ignores a list that is not
                // active.
                if (PCOblasti->currentIndex() != i) PCOblasti->setCurrentIndex(i);
                vyberRadek(s, r);
                s->setFocus();
                return;
            }
        }
    }
}

void TFOblast::SOblastMouseUp() {
    QTreeWidgetItem* r = AktivniSeznam()->currentItem();
    if (!r || !Zaskrtavani) return;
    // The change goes through LVOblasti1Change like a click on the check box, so the limit of
    // three holds here too.
    r->setCheckState(0, r->checkState(0) == Qt::Checked ? Qt::Unchecked : Qt::Checked);
}

void TFOblast::LWebClick() {
    // The id sent is the text of LCislo, which ZobrazInfo fills with the area's file name and not
    // with its ID.
    OtevriAdresu(QUrl(QString::fromStdString(platform::spojUrl(NactiAdresySluzeb().Web, "/index.php") +
                                             "?stranka=oblast&id=" + platform::zakodujProUrl(LCislo->text().toStdString()))));
}

void TFOblast::LEmailSpravceClick() {
    OtevriAdresu(AdresaEmailu(platform::cp1250ToQString(jmenoSpravce_), platform::cp1250ToQString(emailSpravce_)));
}
