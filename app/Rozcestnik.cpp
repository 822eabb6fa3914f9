// The launcher's layout and pointer feedback, and the presentation window's player controls.
#include "app/Rozcestnik.h"

#include <QCloseEvent>
#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QSlider>
#include <QTimer>
#include <QVBoxLayout>

#include "app/Ovladace.h"

// Draws and runs two windows. The launcher has three picture buttons, each a pair of labels on one
// spot, and a close label; its event filter turns mouse events on these labels into highlighting
// and clicks, and Vysledek tells whether the program was to be entered. The presentation window
// drives a TPrehravac through its buttons, while a timer copies the position to the slider and
// closes the window at the end. Its close event stops both timer and player.
TFRozcestnik* FRozcestnik = nullptr;
TFFilm* FFilm = nullptr;

namespace {

// The number at the end of the line is the same colour with red in the lowest byte: 175 + 236 *
// 256 + 249 * 65536 = 16379055.
constexpr QRgb BarvaZavrit = qRgb(175, 236, 249); // 16379055
constexpr QRgb BarvaPozadi = qRgb(14, 167, 211);  // 13870862

// The button pictures are drawn here: a rounded panel with the caption, lighter when highlighted.
QPixmap Obrazek(const QString& text, QSize velikost, bool zvyrazneny)
{
    QPixmap p(velikost);
    // A new pixmap has undefined content, so it is cleared first; the transparent corners then let
    // the window's background show around the rounded panel.
    p.fill(Qt::transparent);
    QPainter g(&p);
    g.setRenderHint(QPainter::Antialiasing);
    g.setBrush(zvyrazneny ? QColor(255, 255, 255) : QColor(BarvaZavrit));
    g.setPen(Qt::NoPen);
    // One pixel is left free on every side so that the smoothed edge is not cut off by the
    // picture's border.
    g.drawRoundedRect(QRectF(p.rect()).adjusted(1, 1, -1, -1), 12, 12);
    // The pen was switched off for the panel, and text is drawn with the pen, so it has to be set
    // again.
    g.setPen(QColor(BarvaPozadi));
    QFont f(QStringLiteral("Tahoma"), 14, QFont::Bold);
    g.setFont(f);
    g.drawText(p.rect(), Qt::AlignCenter | Qt::TextWordWrap, text);
    return p;
}

void BarvaPopisku(QLabel* l, QRgb c)
{
    QPalette pal = l->palette();
    pal.setColor(QPalette::WindowText, QColor(c));
    l->setPalette(pal);
}

} // namespace

// Resets the whole state and always fails, leaving the reason with the file name in Chyba. As
// otevreno_ stays false, a later Prehraj leaves hraje_ false too.
bool TPrehravac::Otevri(const std::string& soubor)
{
    otevreno_ = false;
    hraje_ = false;
    pozice_ = 0;
    chyba_ = "no video player is built into this program: " + soubor;
    return false;
}

TFRozcestnik::TFRozcestnik(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("FRozcestnik"));
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    setWindowState(Qt::WindowMaximized);
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(BarvaPozadi));
    setPalette(pal);
    setMouseTracking(true);
    const struct {
        const char* text;
        QSize velikost;
    } tlacitka[3] = {{"Vstoupit do programu", {300, 220}}, {"Nabídka partnera", {260, 100}},
                     {"Nabídka partnera", {260, 100}}};
    // The plain label is made before the highlighted one, and a later sibling lies on top, so the
    // highlighted picture covers the plain one when shown. The names come out as IObrazek1 and
    // IObrazek1Z.
    for (size_t i = 0; i < 3; ++i) {
        for (bool z : {false, true}) {
            auto* l = new QLabel(this);
            l->setObjectName(QStringLiteral("IObrazek%1%2").arg(i + 1).arg(z ? "Z" : ""));
            l->setPixmap(Obrazek(U(tlacitka[i].text), tlacitka[i].velikost, z));
            l->adjustSize();
            l->setCursor(Qt::PointingHandCursor);
            // Without tracking, a label gets move events only while a mouse button is held, and
            // pointing alone would highlight nothing.
            l->setMouseTracking(true);
            l->installEventFilter(this);
            (z ? Tlacitka[i].Zvyrazneny : Tlacitka[i].Obrazek) = l;
        }
        Tlacitka[i].Zvyrazneny->hide();
    }
    LZavrit = new QLabel(U("(×) Zavřít"), this);
    LZavrit->setObjectName(QStringLiteral("LZavrit"));
    QFont f(QStringLiteral("Tahoma"));
    f.setBold(true);
    f.setPixelSize(27);
    LZavrit->setFont(f);
    LZavrit->adjustSize();
    LZavrit->setCursor(Qt::PointingHandCursor);
    LZavrit->setMouseTracking(true);
    LZavrit->installEventFilter(this);
    // The screen's size is used because the window has not been shown yet and does not have its
    // maximised size. Without a screen the layout falls back to 1024 x 768.
    const QScreen* obrazovka = QGuiApplication::primaryScreen();
    const QSize velikost = obrazovka ? obrazovka->size() : QSize(1024, 768);
    Rozmisti(velikost.width(), velikost.height());
}

// The labels must already have their final sizes, as the places are computed from them. For 1024 x
// 768 the large 300 x 220 button goes to (207, 274), and the two 260 x 100 ones to (517, 274) and
// (517, 394). That leaves 10 pixels between the columns, and the right column lines up with the
// top and bottom of the large button.
void TFRozcestnik::Rozmisti(int W, int H)
{
    TTlacitkoRozcestniku& a = Tlacitka[0];
    const QPoint prvni(W / 2 - a.Obrazek->width() - 5, H / 2 - a.Obrazek->height() / 2);
    const QPoint druhe(W / 2 + 5, prvni.y());
    const QPoint treti(W / 2 + 5, prvni.y() + a.Obrazek->height() - Tlacitka[2].Obrazek->height());
    const QPoint mista[3] = {prvni, druhe, treti};
    for (size_t i = 0; i < 3; ++i) {
        Tlacitka[i].Obrazek->move(mista[i]);
        Tlacitka[i].Zvyrazneny->move(mista[i]);
    }
    LZavrit->move(W - LZavrit->width() - 30, H - LZavrit->height() - 30);
    BarvaPopisku(LZavrit, BarvaZavrit);
}

// Shows the highlighted picture of button i and hides the others; -1 matches no button and hides
// them all. The close label returns to its normal colour in either case.
void TFRozcestnik::NadTlacitkem(int i)
{
    for (int j = 0; j < 3; ++j)
        Tlacitka[size_t(j)].Zvyrazneny->setVisible(j == i);
    BarvaPopisku(LZavrit, BarvaZavrit);
}

void TFRozcestnik::NadPozadim() { NadTlacitkem(-1); }

void TFRozcestnik::NadZavrit()
{
    // This call must come first, because it sets the label back to its normal colour and would
    // undo the white.
    NadTlacitkem(-1);
    BarvaPopisku(LZavrit, qRgb(255, 255, 255));
}

void TFRozcestnik::ZvyraznenyClick(int i)
{
    // Only the first button enters the program; the partner offers have no page behind them.
    if (i != 0)
        return;
    // Set before closing, so that the result is in place when the window goes away. Closing by the
    // label or by Escape does not touch it.
    Vysledek = true;
    close();
}

void TFRozcestnik::LZavritClick() { close(); }

// Moves are watched on the plain pictures and releases on the highlighted ones, since a shown
// highlight covers its plain picture and receives the click. The events are not swallowed; the
// labels still get them.
bool TFRozcestnik::eventFilter(QObject* o, QEvent* e)
{
    for (int i = 0; i < 3; ++i) {
        if (e->type() == QEvent::MouseMove && o == Tlacitka[size_t(i)].Obrazek)
            NadTlacitkem(i);
        if (e->type() == QEvent::MouseButtonRelease && o == Tlacitka[size_t(i)].Zvyrazneny)
            ZvyraznenyClick(i);
    }
    if (o == LZavrit && e->type() == QEvent::MouseMove)
        NadZavrit();
    if (o == LZavrit && e->type() == QEvent::MouseButtonRelease)
        LZavritClick();
    return QDialog::eventFilter(o, e);
}

void TFRozcestnik::keyPressEvent(QKeyEvent* e)
{
    if (e->key() == Qt::Key_Escape)
        close();
    else
        QDialog::keyPressEvent(e);
}

// Runs for moves that reach the dialog itself, and takes the highlight off everything.
void TFRozcestnik::mouseMoveEvent(QMouseEvent* e)
{
    NadPozadim();
    QDialog::mouseMoveEvent(e);
}

TFFilm::TFFilm(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("FFilm"));
    setWindowTitle(U("Prezentace"));
    auto* l = new QVBoxLayout(this);
    PFilm = new QWidget(this);
    PFilm->setObjectName(QStringLiteral("PFilm"));
    PFilm->setFixedSize(630, 473);
    PFilm->setAutoFillBackground(true);
    QPalette pal = PFilm->palette();
    pal.setColor(QPalette::Window, Qt::black);
    PFilm->setPalette(pal);
    l->addWidget(PFilm);
    auto* r = new QHBoxLayout;
    BPrehrat = new QPushButton(U("▶"), this);
    BPauza = new QPushButton(U("❚❚"), this);
    BStop = new QPushButton(U("■"), this);
    // All three start disabled. FormActivate enables pause and stop, and play becomes available
    // only after a pause.
    for (QPushButton* b : {BPrehrat, BPauza, BStop}) {
        b->setEnabled(false);
        r->addWidget(b);
    }
    TrackBar = new QSlider(Qt::Horizontal, this);
    TrackBar->setObjectName(QStringLiteral("TrackBar"));
    // The slider only displays the position; no method of this window enables it for dragging.
    TrackBar->setEnabled(false);
    r->addWidget(TrackBar, 1);
    l->addLayout(r);
    Timer = new QTimer(this);
    Timer->setInterval(500);
    connect(BPrehrat, &QPushButton::clicked, this, [this] { BPrehratClick(); });
    connect(BPauza, &QPushButton::clicked, this, [this] { BPauzaClick(); });
    connect(BStop, &QPushButton::clicked, this, [this] { BStopClick(); });
    connect(Timer, &QTimer::timeout, this, [this] { TimerTimer(); });
}

// Soubor must be set before this call. The window is repainted first so that it is complete on the
// screen before the file is opened, and the slider's range is taken only after opening, when the
// player is asked for the length.
void TFFilm::FormActivate()
{
    BPauza->setEnabled(true);
    BStop->setEnabled(true);
    repaint();
    MediaPlayer.Otevri(Soubor);
    TrackBar->setMaximum(MediaPlayer.Delka());
    MediaPlayer.Prehraj();
    Timer->start();
}

void TFFilm::BPrehratClick()
{
    MediaPlayer.Prehraj();
    Timer->start();
    BPauza->setEnabled(true);
    BStop->setEnabled(true);
}

// The timer stops together with the player, so neither the slider nor the test for the end runs
// during a pause; BPrehratClick starts it again.
void TFFilm::BPauzaClick()
{
    MediaPlayer.Pozastav();
    Timer->stop();
    BPrehrat->setEnabled(true);
    BStop->setEnabled(true);
}

void TFFilm::BStopClick()
{
    Timer->stop();
    close();
}

// The end is reached when position and length are equal. With the present player both are 0, so
// the first tick, half a second after the start, closes the window.
void TFFilm::TimerTimer()
{
    TrackBar->setValue(MediaPlayer.Pozice());
    if (MediaPlayer.Pozice() == MediaPlayer.Delka())
        close();
}

// The stop button, Escape and the end of the video all come here through close(), so this is the
// one place that stops the timer and releases the player.
void TFFilm::closeEvent(QCloseEvent* e)
{
    Timer->stop();
    MediaPlayer.Zastav();
    MediaPlayer.Zavri();
    QDialog::closeEvent(e);
}

void TFFilm::keyPressEvent(QKeyEvent* e)
{
    if (e->key() == Qt::Key_Escape)
        close();
    else
        QDialog::keyPressEvent(e);
}
