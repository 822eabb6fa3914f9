// The about box and splash: labels, the credits list and the web link.
#include "app/About.h"

#include <QDesktopServices>
#include <QEvent>
#include <QTextDocument>
#include <QTextOption>
#include <algorithm>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/Aktualizace.h"
#include "app/Ovladace.h"
#include "model/NazvyKonstant.h"
#include "model/Oblast.h"
#include "model/Pomocne.h"
#include "model/Slozky.h"
#include "model/Stat.h"
#include "platform/Http.h"
#include "platform/Ini.h"
#include "platform/Kodovani.h"

// Builds one dialog that serves as the start-up splash and as the modal about box. The constructor
// creates the labels, the credits field and the close button once; Zobraz then shows or hides some
// of them and swaps the window flags for the mode asked for. Credits go from the area catalogue
// through TitulkyOblasti, as windows-1250 lines, to VyplnTitulky, which converts them for Qt. A
// click on the web label comes in through eventFilter, as a QLabel has no clicked signal, and
// leaves through the replaceable OtevriAdresu.
TFAbout* FAbout = nullptr;

namespace {

constexpr const char* Autor = "Ostriva Software";
constexpr const char* KontaktAutora = "(info@sordana.example)";

// The product web site's home page, from the same setting as the help menu's pages.
QString Web() { return QString::fromStdString(platform::spojUrl(NactiAdresySluzeb().Web, "")); }

} // namespace

std::vector<std::string> TitulkyOblasti(const THlavicky& katalog)
{
    std::vector<std::string> r{"Program", Autor, KontaktAutora, "---"};
    const int n = katalog.VratPocet();
    for (int i = 0; i < n; ++i) {
        const THlavickaOblasti* h = katalog.VratPolozku(i);
        // Null headers and area 0 add no lines. A catalogue with areas 0, 5 and 7 gives 4 opening
        // lines, 4 for area 5 with its separator and 3 for area 7, 11 in all.
        if (!h || h->ID == 0)
            continue;
        r.push_back(h->Nazev);
        r.push_back(h->Spravce);
        r.push_back("(" + h->EmailSpravce + ")");
        // The separator follows every listed area but the catalogue's last header, so an area
        // before an unlisted area 0 still gets one.
        if (i != n - 1)
            r.push_back("---");
    }
    return r;
}

TFAbout::TFAbout(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("FAbout"));
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::white);
    setPalette(pal);
    setFont(QFont(QStringLiteral("Tahoma"), 8));
    resize(422, 301);

    auto* l = new QVBoxLayout(this);
    // The label pointers are taken by reference, so each call fills two members. Prelozit later
    // uses the object names set here as its lookup keys.
    auto radek = [&](QLabel*& popis, const char* jmenoPopisu, const char* text, QLabel*& hodnota,
                     const char* jmenoHodnoty) {
        auto* r = new QHBoxLayout;
        popis = new QLabel(U(text), this);
        popis->setObjectName(QString::fromLatin1(jmenoPopisu));
        hodnota = new QLabel(this);
        hodnota->setObjectName(QString::fromLatin1(jmenoHodnoty));
        // Caption and value on one line: both centred in the row's height.
        popis->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        hodnota->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        r->addWidget(popis);
        // Stretch 1 gives the value the rest of the row, which lets its right alignment reach the
        // dialog's edge.
        r->addWidget(hodnota, 1);
        l->addLayout(r);
    };
    auto* titul = new QLabel(U("Sordana"), this);
    QFont ft = titul->font();
    ft.setPointSize(20);
    ft.setBold(true);
    titul->setFont(ft);
    l->addWidget(titul);
    radek(LVerze, "LVerze", "Verze", LVer, "LVer");
    radek(LVytvoreno, "LVytvoreno", "Vytvořeno", LDatum, "LDatum");
    LAdresaWebu = new QLabel(this);
    LAdresaWebu->setObjectName(QStringLiteral("LAdresaWebu"));
    LAdresaWebu->setCursor(Qt::PointingHandCursor);
    QFont fw = LAdresaWebu->font();
    fw.setBold(true);
    fw.setUnderline(true);
    LAdresaWebu->setFont(fw);
    LAdresaWebu->setStyleSheet(QStringLiteral("color: #0000ff"));
    LAdresaWebu->installEventFilter(this);
    l->addWidget(LAdresaWebu);
    LTym = new QLabel(U("Autorský tým"), this);
    LTym->setObjectName(QStringLiteral("LTym"));
    QFont fb = LTym->font();
    fb.setBold(true);
    LTym->setFont(fb);
    LTym->setAlignment(Qt::AlignHCenter);
    l->addWidget(LTym);
    MVyplatniListina = new QPlainTextEdit(this);
    MVyplatniListina->setObjectName(QStringLiteral("MVyplatniListina"));
    MVyplatniListina->setReadOnly(true);
    MVyplatniListina->setFrameShape(QFrame::NoFrame);
    MVyplatniListina->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    l->addWidget(MVyplatniListina, 1);
    BZavrit = new QPushButton(U("&Zavřít"), this);
    BZavrit->setObjectName(QStringLiteral("BZavrit"));
    l->addWidget(BZavrit, 0, Qt::AlignRight);
    connect(BZavrit, &QPushButton::clicked, this, [this] { BZavritClick(); });

    // A caller may replace this default after construction; LAdresaWebuClick reads the member at
    // each click.
    OtevriAdresu = [](const QUrl& u) { QDesktopServices::openUrl(u); };

    // The create handler's labels.
    LVer->setText(QStringLiteral("2.52"));
    LDatum->setText(platform::cp1250ToQString(VratDatumProgramu()));
    // Only the host is shown, while a click opens the whole address. QUrl finds no host in an
    // address without a scheme, and the label is then empty.
    LAdresaWebu->setText(QUrl(Web()).host());
}

bool TFAbout::eventFilter(QObject* o, QEvent* e)
{
    if (o == LAdresaWebu && e->type() == QEvent::MouseButtonRelease) {
        LAdresaWebuClick();
        return true;
    }
    return QDialog::eventFilter(o, e);
}

void TFAbout::VyplnTitulky(const THlavicky& katalog)
{
    QStringList radky;
    for (const std::string& r : TitulkyOblasti(katalog))
        radky << platform::cp1250ToQString(r);
    MVyplatniListina->setPlainText(radky.join(QLatin1Char('\n')));
    // The alignment is a default of the document, so it centres each line of the plain text
    // without formatting blocks one by one.
    QTextOption o = MVyplatniListina->document()->defaultTextOption();
    o.setAlignment(Qt::AlignHCenter);
    MVyplatniListina->document()->setDefaultTextOption(o);
}

void TFAbout::Zobraz(bool modal, TStat* stat)
{
    // The splash keeps just the title, the version and the date.
    for (QWidget* w : {static_cast<QWidget*>(BZavrit), static_cast<QWidget*>(MVyplatniListina),
                       static_cast<QWidget*>(LTym), static_cast<QWidget*>(LAdresaWebu)})
        w->setVisible(modal);
    Stat = stat;
    // The site may have been set since the box was made.
    LAdresaWebu->setText(QUrl(Web()).host());
    if (!modal) {
        // Changing the flags hides a window, so show() has to come after this call. repaint() then
        // draws at once instead of waiting for the event loop.
        setWindowFlags(Qt::SplashScreen | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
        setModal(false);
        show();
        repaint();
        return;
    }
    if (Stat)
        VyplnTitulky(Stat->Hlavicky);
    else
        MVyplatniListina->clear();
    // Drops the splash's borderless and on-top flags, and the next line undoes whatever opacity
    // NastavPruhlednost left behind.
    setWindowFlags(Qt::Dialog);
    setWindowOpacity(1.0);
    exec();
}

void TFAbout::BZavritClick() { reject(); }

void TFAbout::LAdresaWebuClick()
{
    if (OtevriAdresu)
        OtevriAdresu(QUrl(Web()));
    // A visited link, whether or not the browser opened.
    LAdresaWebu->setStyleSheet(QStringLiteral("color: #800080"));
}

void TFAbout::Prelozit(const std::string& jazyk)
{
    platform::TIniSoubor ini;
    // A missing file reads as empty, so the translated labels become empty.
    ini.Nacti(VratSlozkuJazyku() / (jazyk + ".ini"));
    // Each label's object name is also its key in the language file, so renaming one of them loses
    // its translation.
    for (QLabel* l : {LTym, LVerze, LVytvoreno})
        l->setText(platform::cp1250ToQString(ini.ReadString("FAbout", l->objectName().toStdString(), "")));
}

// Adding 0.5 rounds to the nearest step; plain truncation could report 127 for an opacity a hair
// below 128/255.
int TFAbout::Pruhlednost() const { return int(windowOpacity() * 255.0 + 0.5); }

// Values outside the range are clamped: 300 gives 1.0, -5 gives 0.0, and 51 gives 0.2.
void TFAbout::NastavPruhlednost(int alfa) { setWindowOpacity(std::clamp(alfa, 0, 255) / 255.0); }
