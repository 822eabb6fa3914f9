// The message box: its layout at the screen's dots per inch, icons, captions by language.
#include "app/Zprava.h"

#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <algorithm>

#include "app/Ovladace.h"
#include "platform/Kodovani.h"
#include "platform/Registr.h"
#include "settings/Jazyk.h"

// Shows a modal message box and reports the answer as a button index. Zobraz stores the call
// through Priprav, which also lays the box out, then runs the dialog and returns Vysledek.
// Rozvrhni does all the layout from the stored text, icon and button set, so it can be repeated at
// another resolution. It also presets Vysledek to the answer for a box closed without a button,
// and the click handlers overwrite that preset.
TFZprava* FZprava = nullptr;

namespace {

// Design sizes at 96 dots per inch.
constexpr int SirkaPanelu = 50;
constexpr int SirkaTlacitka = 75;
constexpr int VyskaTlacitka = 25;
constexpr int MinSirkaTextu = 200;
constexpr int MaxSirkaTextu = 300;
constexpr int MinVyskaTextu = 13;
constexpr int MaxVyskaTextu = 300;
constexpr int VyskaOkna = 103;
constexpr int HorniTlacitek = 70;

// Scales a design size to the given resolution; the division truncates, so 25 at 120 dots per inch
// gives 31.
int Zmen(int v, int dpi) { return v * dpi / 96; }

// Red sits in the lowest byte and blue in the third, the reverse of the usual RRGGBB: 0x00FFFF is
// yellow and 0xFF0000 is blue.
QColor BarvaWindows(unsigned v) { return QColor(int(v & 0xFF), int((v >> 8) & 0xFF), int((v >> 16) & 0xFF)); }

} // namespace

TFZprava::TFZprava(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("FZprava"));
    RegistrujOknoJazyka(this);
    TitulyZprav = this;
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    LText = new QLabel(this);
    LText->setObjectName(QStringLiteral("LText"));
    LText->setWordWrap(true);
    LText->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // Without this the label would guess the format, and a message that looks like HTML would be
    // shown as markup.
    LText->setTextFormat(Qt::PlainText);
    Panel = new QLabel(this);
    Panel->setObjectName(QStringLiteral("Panel"));
    Panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    Panel->setAlignment(Qt::AlignCenter);
    // The label paints the background colour that Rozvrhni puts in its palette only with this on.
    Panel->setAutoFillBackground(true);
    QPushButton** tlacitka[] = {&B1, &B2, &B3};
    const char* jmena[] = {"B1", "B2", "B3"};
    for (int i = 0; i < 3; ++i) {
        *tlacitka[i] = new QPushButton(this);
        (*tlacitka[i])->setObjectName(QString::fromLatin1(jmena[i]));
        (*tlacitka[i])->setProperty("Tag", -1); // the language file leaves them alone
        (*tlacitka[i])->setAutoDefault(true); // Enter presses the focused button; B1 has the focus at first
    }
    connect(B1, &QPushButton::clicked, this, &TFZprava::B1Click);
    connect(B2, &QPushButton::clicked, this, &TFZprava::B2Click);
    connect(B3, &QPushButton::clicked, this, &TFZprava::B3Click);
    // A first layout from the field defaults and an empty text, so that the controls have a size
    // and place before any call.
    Rozvrhni(96);
}

TFZprava::~TFZprava()
{
    // A box made later takes the pointer over; destroying this one must then leave the newer one
    // registered.
    if (TitulyZprav == this)
        TitulyZprav = nullptr;
}

int TFZprava::Zobraz(const std::string& text, int ikona, int sada)
{
    Priprav(text, ikona, sada);
    NadOknyNahore(this);
    // The return value of exec is no use here: all three buttons accept, so only Vysledek tells
    // them apart.
    exec();
    return Vysledek;
}

void TFZprava::Priprav(const std::string& text, int ikona, int sada)
{
    // The fields are set before FormShow, because the layout reads them and takes only the
    // resolution as a parameter.
    SadaTlacitek = sada;
    Ikona = ikona;
    text_ = platform::cp1250ToQString(text);
    LText->setText(text_);
    FormShow();
}

void TFZprava::FormShow()
{
    const QScreen* s = screen();
    // Without a screen the design resolution of 96 is used, which leaves the sizes unscaled.
    Rozvrhni(s ? qRound(s->logicalDotsPerInchX()) : 96);
}

void TFZprava::Rozvrhni(int d)
{
    const int m = d * 10 / 96;

    // The language straight from the settings, as the store may not be read yet.
    const std::string jazyk = platform::TRegistr().ReadString("Prostredi", "Jazyk", "\xC8" "esky");

    // Tahoma 8 pt and the icon letter at this resolution.
    QFont f;
    f.setFamilies({QStringLiteral("Tahoma"), QStringLiteral("DejaVu Sans")});
    // Points to pixels, where adding 36, half of 72, rounds to the nearest: 8 points at 96 dots
    // per inch are 10.67 and give 11.
    f.setPixelSize(std::max(1, (8 * d + 36) / 72));
    setFont(f);
    QFont fp;
    fp.setFamilies({QStringLiteral("Times New Roman"), QStringLiteral("Liberation Serif")});
    fp.setBold(true);
    fp.setPixelSize(std::max(1, Zmen(48, d)));
    Panel->setFont(fp);

    // The text keeps its lines up to the widest, between 200 and 300 px, and wraps there.
    const QFontMetrics fm(f);
    int sirka = 0;
    for (const QString& r : text_.split(QLatin1Char('\n')))
        sirka = std::max(sirka, fm.horizontalAdvance(r));
    sirka = std::clamp(sirka + 1, Zmen(MinSirkaTextu, d), Zmen(MaxSirkaTextu, d));
    // An empty text still counts as one line. The rectangle is made very tall so that only the
    // width makes the text wrap.
    const int vyskaTextu = text_.isEmpty() ? fm.height()
        : fm.boundingRect(QRect(0, 0, sirka, Zmen(10000, d)), Qt::TextWordWrap, text_).height();
    const int vyska = std::clamp(vyskaTextu, Zmen(MinVyskaTextu, d), Zmen(MaxVyskaTextu, d));

    const int panel = Zmen(SirkaPanelu, d);
    Panel->setGeometry(m, m, panel, panel);
    LText->setGeometry(m + panel + m, m, sirka, vyska);

    const int w = Zmen(SirkaTlacitka, d);
    const int h = Zmen(VyskaTlacitka, d);
    int horni, vyskaOkna;
    // A text taller than the icon pushes the buttons down: at 96 dots per inch a height of 80 puts
    // them at 100 in a window 135 high. Otherwise the fixed design sizes hold, with the icon
    // ending at 60 and the buttons starting at 70.
    if (vyska > panel) {
        vyskaOkna = vyska + 3 * m + h;
        horni = vyska + 2 * m;
    } else {
        vyskaOkna = Zmen(VyskaOkna, d);
        horni = Zmen(HorniTlacitek, d);
    }
    const int W = panel + sirka + 3 * m;
    setFixedSize(W, vyskaOkna);

    struct Vzhled {
        const std::string* titul;
        const char* pismeno;
        unsigned pozadi, barva;
    };
    // Indexed by Ikona, so the order must stay that of the icon kinds in the header. The titles
    // are held by pointer and read at each layout, so a change of language shows in the next one.
    const Vzhled vzhledy[] = {{&Dotaz, "?", 0xFFFFFF, 0xFF0000},
                              {&Varovani, "!", 0x00FFFF, 0x000000},
                              {&Chyba, "X", 0x000080, 0xFFFFFF},
                              {&Info, "i", 0xFF0000, 0xFFFFFF}};
    // Any other icon number leaves the title, letter and colours of the previous layout.
    if (Ikona >= 0 && Ikona < 4) {
        const Vzhled& v = vzhledy[Ikona];
        setWindowTitle(platform::cp1250ToQString(*v.titul));
        Panel->setText(QString::fromLatin1(v.pismeno));
        QPalette pal = Panel->palette();
        pal.setColor(QPalette::Window, BarvaWindows(v.pozadi));
        pal.setColor(QPalette::WindowText, BarvaWindows(v.barva));
        Panel->setPalette(pal);
    }

    // Any language but the first two gets the English captions. The literal is split because a hex
    // escape swallows every hex digit after it, and "e" is one.
    const int jazykIndex = jazyk == "\xC8" "esky" ? 0 : jazyk == "Slovensky" ? 1 : 2;
    const char* ano[] = {"&Ano", "&\xC3\x81no", "&Yes"};
    const char* ne[] = {"&Ne", "&Nie", "&No"};
    QPushButton* b[] = {B1, B2, B3};
    int pocet = 0, levy = 0;
    // Each set centres its row of buttons: at 96 dots per inch in a window 280 wide, three buttons
    // start at (280 - 225 - 20) / 2 = 17 and two at 60.
    switch (SadaTlacitek) {
    case SadaOk:
        pocet = 1;
        levy = (W - w) / 2;
        B1->setText(QStringLiteral("&OK"));
        Vysledek = 0;
        break;
    case SadaAnoNeStorno:
        pocet = 3;
        levy = (W - 3 * w - 2 * m) / 2;
        Vysledek = 2;
        break;
    case SadaAnoNe:
        pocet = 2;
        levy = (W - 2 * w - m) / 2;
        Vysledek = 1;
        break;
    case SadaAnoNeVse:
        pocet = 3;
        levy = (W - 3 * w - 2 * m) / 2;
        Vysledek = 1;
        break;
    default:
        // An unknown set keeps the captions, button places and Vysledek of the previous layout.
        return;
    }
    if (pocet > 1) {
        B1->setText(QString::fromUtf8(ano[jazykIndex]));
        B2->setText(QString::fromUtf8(ne[jazykIndex]));
        B3->setText(QStringLiteral("&Storno"));
    }
    if (SadaTlacitek == SadaAnoNeVse) {
        const char* vse[] = {"&V\xC5\xA1" "e", "&V\xC5\xA1" "etky", "&All"};
        B3->setText(QString::fromUtf8(vse[jazykIndex]));
    }
    for (int i = 0; i < 3; ++i) {
        b[i]->setVisible(i < pocet);
        b[i]->setDefault(i == 0);
        b[i]->setGeometry(levy + i * (w + m), horni, w, h);
    }
    // The box can be laid out again for another call, and the focus would otherwise stay where the
    // last one left it.
    B1->setFocus();
}

void TFZprava::B1Click()
{
    Vysledek = 0;
    accept();
}

void TFZprava::B2Click()
{
    Vysledek = 1;
    accept();
}

// Index 2 means Cancel or All depending on the set, so a caller must read it together with the set
// it asked for.
void TFZprava::B3Click()
{
    Vysledek = 2;
    accept();
}
