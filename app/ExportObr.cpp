// The image export dialog: its pages of options, the preview and its timer, saving, the
// settings-only mode for the batch, and its settings.
#include "app/ExportObr.h"

#include <QColorDialog>
#include <QComboBox>
#include <QFileDialog>
#include <QFontDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QSpinBox>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>

#include "app/Nastaveni.h"
#include "app/Ovladace.h"
#include "app/Prubeh.h"
#include "app/Unit1Seznamy.h"
#include "app/Unit1Udalosti.h"
#include "app/Zprava.h"
#include "gps/StopaNaTrasu.h"
#include "mapview/Piktogramy.h"
#include "model/Grafika.h"
#include "model/Slozky.h"
#include "platform/Kodovani.h"
#include "platform/Registr.h"
#include "settings/Jazyk.h"
#include "settings/NastaveniOken.h"

namespace fs = std::filesystem;

// Draws a route or GPS track as one picture, previews it and saves it, either in a modal window or
// page by page for a batch. Option widgets are gathered by Volby and the borrowed sources by
// Podklady, and vykresliAktivni turns both into Obrazek and PosledniDuvod. User changes end in
// RBProfilClick, at once for clicks and lists and through the one-second Timer for number fields.
// Potlacit gates that redraw: Zobraz lifts it while its window is open, ExportujStranku for a
// single drawing, and NastavVzhled keeps it set. Saving relies on PosledniDuvod, so a drawing must
// come before it.
TFExportObr* FExportObr = nullptr;

namespace {

// Settings keys in this dialog are read and written under this one section, so a changed name
// would leave the stored options unfound.
constexpr const char* Sekce = "FExportObr";

// The range has to be set before the value, because a new QSpinBox allows only 0 to 99 and would
// cut an initial 600 down to 99.
QSpinBox* Pole(QWidget* rodic, const char* jmeno, int od, int po, int hodnota, int krok = 1)
{
    auto* s = new QSpinBox(rodic);
    s->setObjectName(QString::fromLatin1(jmeno));
    s->setRange(od, po);
    s->setSingleStep(krok);
    s->setValue(hodnota);
    // An empty or too small number is kept as typed: the drawing tells it apart.
    s->setCorrectionMode(QAbstractSpinBox::CorrectToPreviousValue);
    s->setKeyboardTracking(true);
    return s;
}

// A row of the label and its field; the label is named "L" and the field's name after its
// two-letter prefix, so a language file reaches it.
void Radek(QGridLayout* g, int r, QWidget* rodic, const char* popis, QWidget* pole)
{
    // The field must already have its object name: "SESirkaMapy" loses its first two letters and
    // gives the label "LSirkaMapy". The buddy link lets a mnemonic in a translated label move the
    // focus to the field.
    auto* l = new QLabel(U(popis), rodic);
    l->setObjectName(QStringLiteral("L") + pole->objectName().mid(2));
    l->setBuddy(pole);
    g->addWidget(l, r, 0);
    g->addWidget(pole, r, 1);
}

// Item 0 is "auto" and item i + 1 stands for n[i], so the third item is n[1]. Volby hands the bare
// index to the drawing and the settings store it, so the order of the scale table is part of the
// saved format.
QComboBox* Meritka(QWidget* rodic, const char* jmeno, const int* n, std::size_t pocet)
{
    auto* c = new QComboBox(rodic);
    c->setObjectName(QString::fromLatin1(jmeno));
    c->addItem(QStringLiteral("auto"));
    for (std::size_t i = 0; i < pocet; ++i)
        c->addItem(QString::fromStdString(TextMeritkaObrazku(n[i])));
    return c;
}

// The whole style sheet is replaced on each call, so the button serves as a colour swatch and
// shows just the last colour.
void BarvaTlacitka(QPushButton* b, TColor c)
{
    b->setStyleSheet(QStringLiteral("background-color: %1;").arg(BarvaQt(c).name()));
}

} // namespace

TFExportObr::TFExportObr(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("FExportObr"));
    setWindowTitle(U("Export do obrázku"));
    resize(720, 620);

    PHorni = new QWidget(this);
    PHorni->setObjectName(QStringLiteral("PHorni"));
    PC = new QTabWidget(PHorni);
    PC->setObjectName(QStringLiteral("PC"));
    // Pages are later recognised by their widget pointers, not by tab position, so the order of
    // these calls sets only what the user sees.
    auto stranka = [this](const char* jmeno, const char* text) {
        auto* w = new QWidget(PC);
        w->setObjectName(QString::fromLatin1(jmeno));
        PC->addTab(w, U(text));
        return w;
    };
    TSProfil = stranka("TSProfil", "Profil");
    TSMapa = stranka("TSMapa", "Mapa");
    TSMapaProfil = stranka("TSMapaProfil", "Mapa a profil");
    TSStatistika = stranka("TSStatistika", "Statistika");
    TSRychlost = stranka("TSRychlost", "Rychlost");

    {
        auto* g = new QGridLayout(TSProfil);
        SESirkaProfilu = Pole(TSProfil, "SESirkaProfilu", 100, 10000, 600);
        SEVyskaProfilu = Pole(TSProfil, "SEVyskaProfilu", 100, 10000, 200);
        Radek(g, 0, TSProfil, "Šířka", SESirkaProfilu);
        Radek(g, 1, TSProfil, "Výška", SEVyskaProfilu);
        g->setRowStretch(2, 1);
    }
    {
        auto* g = new QGridLayout(TSMapa);
        SESirkaMapy = Pole(TSMapa, "SESirkaMapy", 100, 10000, 600);
        SEVyskaMapy = Pole(TSMapa, "SEVyskaMapy", 100, 10000, 600);
        Radek(g, 0, TSMapa, "Šířka", SESirkaMapy);
        Radek(g, 1, TSMapa, "Výška", SEVyskaMapy);
        g->setRowStretch(2, 1);
    }
    {
        auto* g = new QGridLayout(TSMapaProfil);
        SESirkaMapyProfilu = Pole(TSMapaProfil, "SESirkaMapyProfilu", 200, 10000, 600);
        SEVyskaMapyProfilu = Pole(TSMapaProfil, "SEVyskaMapyProfilu", 200, 10000, 600);
        SETloustkaMapyProfilu = Pole(TSMapaProfil, "SETloustkaMapyProfilu", 100, 10000, 200);
        Radek(g, 0, TSMapaProfil, "Šířka", SESirkaMapyProfilu);
        Radek(g, 1, TSMapaProfil, "Výška", SEVyskaMapyProfilu);
        Radek(g, 2, TSMapaProfil, "Tloušťka profilu", SETloustkaMapyProfilu);
        auto* poloha = new QGroupBox(U("Poloha profilu"), TSMapaProfil);
        poloha->setObjectName(QStringLiteral("GBPoloha"));
        auto* pl = new QHBoxLayout(poloha);
        // The four buttons share the group box as parent, which makes them exclude each other.
        // None is checked here; until the settings are loaded or the user clicks, Volby reports
        // PolohaZadna.
        auto rb = [&](const char* jmeno, const char* text) {
            auto* r = new QRadioButton(U(text), poloha);
            r->setObjectName(QString::fromLatin1(jmeno));
            pl->addWidget(r);
            return r;
        };
        RBNahore = rb("RBNahore", "Nahoře");
        RBDole = rb("RBDole", "Dole");
        RBVlevo = rb("RBVlevo", "Vlevo");
        RBVpravo = rb("RBVpravo", "Vpravo");
        g->addWidget(poloha, 3, 0, 1, 2);
        g->setRowStretch(4, 1);
    }
    {
        auto* g = new QGridLayout(TSStatistika);
        SESirkaStatistiky = Pole(TSStatistika, "SESirkaStatistiky", 100, 10000, 600);
        SEVyskaRadkuStatistiky = Pole(TSStatistika, "SEVyskaRadkuStatistiky", 10, 100, 20);
        // The button has no text because its background colour is its content; BarvaTlacitka
        // paints it.
        PBarvaStatistiky = Tlacitko(TSStatistika, "PBarvaStatistiky", "");
        PBarvaStatistiky->setFixedWidth(40);
        ETextStatistiky = new QLineEdit(U("Ukázkový text"), TSStatistika);
        ETextStatistiky->setObjectName(QStringLiteral("ETextStatistiky"));
        BFontStatistiky = Tlacitko(TSStatistika, "BFontStatistiky", "&Font...");
        Radek(g, 0, TSStatistika, "Šířka", SESirkaStatistiky);
        Radek(g, 1, TSStatistika, "Výška řádku", SEVyskaRadkuStatistiky);
        Radek(g, 2, TSStatistika, "Barva podkladu", PBarvaStatistiky);
        g->addWidget(ETextStatistiky, 3, 0);
        g->addWidget(BFontStatistiky, 3, 1);
        g->setRowStretch(4, 1);
    }
    {
        auto* g = new QGridLayout(TSRychlost);
        SESirkaRychlostnihoProfilu = Pole(TSRychlost, "SESirkaRychlostnihoProfilu", 100, 10000, 600);
        SEVyskaRychlostnihoProfilu = Pole(TSRychlost, "SEVyskaRychlostnihoProfilu", 100, 10000, 200);
        Radek(g, 0, TSRychlost, "Šířka", SESirkaRychlostnihoProfilu);
        Radek(g, 1, TSRychlost, "Výška", SEVyskaRychlostnihoProfilu);
        g->setRowStretch(2, 1);
    }

    GBMapa = new QGroupBox(U("Mapa"), PHorni);
    GBMapa->setObjectName(QStringLiteral("GBMapa"));
    {
        auto* g = new QGridLayout(GBMapa);
        CBMeritkoMapy = Meritka(GBMapa, "CBMeritkoMapy", MeritkaMapy.data(), MeritkaMapy.size());
        SEOkrajMapy = Pole(GBMapa, "SEOkrajMapy", 10, 300, 15);
        SERozsireniMapy = Pole(GBMapa, "SERozsireniMapy", 100, 300, 100, 10);
        BNastMapu = Tlacitko(GBMapa, "BNastMapu", "Vzhled...");
        // The same number is passed by hand in the click connection below, where 2 leads to the
        // map page of the settings and 1 to the profile page.
        BNastMapu->setProperty("Tag", 2);
        Radek(g, 0, GBMapa, "Měřítko", CBMeritkoMapy);
        Radek(g, 1, GBMapa, "Okraj", SEOkrajMapy);
        Radek(g, 2, GBMapa, "DPI", SERozsireniMapy);
        g->addWidget(BNastMapu, 3, 1);
    }
    GBProfil = new QGroupBox(U("Profil"), PHorni);
    GBProfil->setObjectName(QStringLiteral("GBProfil"));
    {
        auto* g = new QGridLayout(GBProfil);
        CBMeritkoProfiluX = Meritka(GBProfil, "CBMeritkoProfiluX", MeritkaProfiluX.data(), MeritkaProfiluX.size());
        CBMeritkoProfiluY = Meritka(GBProfil, "CBMeritkoProfiluY", MeritkaProfiluY.data(), MeritkaProfiluY.size());
        SERozsireniProfilu = Pole(GBProfil, "SERozsireniProfilu", 100, 300, 100, 10);
        BNastProfil = Tlacitko(GBProfil, "BNastProfil", "Vzhled...");
        BNastProfil->setProperty("Tag", 1);
        Radek(g, 0, GBProfil, "Měřítko vzdálenosti", CBMeritkoProfiluX);
        Radek(g, 1, GBProfil, "Měřítko výšky", CBMeritkoProfiluY);
        Radek(g, 2, GBProfil, "DPI", SERozsireniProfilu);
        g->addWidget(BNastProfil, 3, 1);
    }
    auto* horni = new QHBoxLayout(PHorni);
    horni->setContentsMargins(0, 0, 0, 0);
    horni->addWidget(PC, 1);
    horni->addWidget(GBMapa);
    horni->addWidget(GBProfil);

    SB = new QScrollArea(this);
    SB->setObjectName(QStringLiteral("SB"));
    // Created without a parent because setWidget hands the label over to the scroll area, which
    // then owns and deletes it.
    Image = new QLabel;
    Image->setObjectName(QStringLiteral("Image"));
    Image->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    SB->setWidget(Image);
    // The label keeps the size given to it, that of the picture, so a picture larger than the area
    // is scrolled at full size instead of being squeezed to fit.
    SB->setWidgetResizable(false);

    SEKomprese = Pole(this, "SEKomprese", 1, 100, 80);
    BExport = Tlacitko(this, "BExport", "&Export...", true);
    BStorno = Tlacitko(this, "BStorno", "&Zavřít", true);
    Progress = new QProgressBar(this);
    Progress->setObjectName(QStringLiteral("Progress"));
    Progress->setRange(0, 100);
    Progress->setValue(0);
    Progress->setTextVisible(false);
    auto* dolni = new QHBoxLayout;
    auto* kvalita = new QLabel(U("Kvalita (u JPEGu)"), this);
    kvalita->setObjectName(QStringLiteral("LKomprese"));
    kvalita->setBuddy(SEKomprese);
    dolni->addWidget(kvalita);
    dolni->addWidget(SEKomprese);
    dolni->addStretch();
    dolni->addWidget(BExport);
    dolni->addWidget(BStorno);

    auto* l = new QVBoxLayout(this);
    l->addWidget(PHorni);
    l->addWidget(SB, 1);
    l->addLayout(dolni);
    l->addWidget(Progress);

    Timer = new QTimer(this);
    Timer->setObjectName(QStringLiteral("Timer"));
    Timer->setInterval(1000);
    // One shot is enough, since each further change of a number field starts the timer again.
    Timer->setSingleShot(true);
    // A coarse timer may fire up to 5 % early; the redraw waits the whole second.
    Timer->setTimerType(Qt::PreciseTimer);
    // The progress object takes the bar, so it can be made only once Progress exists. Podklady
    // later lends it to the drawing.
    prubeh_ = std::make_unique<TPrubehOkna>(Progress);
    nastavPismoStatistiky(TVolbyObrazku::VychoziFontStatistiky(), barvaPismaStatistiky_);
    BarvaTlacitka(PBarvaStatistiky, barvaStatistiky_);

    // The inner lambda captures the handler by value, as the temporary passed in is gone long
    // before the signal arrives.
    auto bezpecne = [](auto f) { return [f] { Bezpecne(f); }; };
    // Switching the page redraws at once. Code that changes the page for its own purposes has to
    // block the signals of PC or rely on Potlacit.
    connect(PC, &QTabWidget::currentChanged, this, bezpecne([this] { RBProfilClick(); }));
    // The clicked signal comes from the user only. With toggled, one choice would draw twice, once
    // for the button going off and once for the one going on, and loading the settings would
    // trigger it too.
    for (QRadioButton* r : {RBNahore, RBDole, RBVlevo, RBVpravo})
        connect(r, &QRadioButton::clicked, this, bezpecne([this] { RBProfilClick(); }));
    // As with the radio buttons, activated reports a choice by the user and stays silent when
    // setCurrentIndex is called while loading settings.
    for (QComboBox* c : {CBMeritkoMapy, CBMeritkoProfiluX, CBMeritkoProfiluY})
        connect(c, &QComboBox::activated, this, bezpecne([this] { RBProfilClick(); }));
    // The search is recursive and covers the fields on all tabs and in both group boxes, so it
    // must run after the last field is created; one added later would get neither the key filter
    // nor the redraw.
    for (QSpinBox* s : findChildren<QSpinBox*>()) {
        s->installEventFilter(this);
        // Quality matters only to the file writer and is read at saving time, so changing it needs
        // no new drawing.
        if (s != SEKomprese)
            connect(s, &QSpinBox::textChanged, this, [this] { SEOkrajMapyChange(); });
    }
    connect(Timer, &QTimer::timeout, this, bezpecne([this] { TimerTimer(); }));
    connect(BExport, &QPushButton::clicked, this, bezpecne([this] { BExportClick(); }));
    connect(BStorno, &QPushButton::clicked, this, [this] { BStornoClick(); });
    connect(PBarvaStatistiky, &QPushButton::clicked, this, bezpecne([this] { PBarvaStatistikyClick(); }));
    connect(BFontStatistiky, &QPushButton::clicked, this, bezpecne([this] { BFontStatistikyClick(); }));
    connect(BNastMapu, &QPushButton::clicked, this, bezpecne([this] { BNastMapuClick(2); }));
    connect(BNastProfil, &QPushButton::clicked, this, bezpecne([this] { BNastMapuClick(1); }));

    // Registration comes after all widgets are built, because the load and save callbacks go
    // through nearly all of them.
    RegistrujOknoJazyka(this);
    RegistrujOknoSGeometrii(this);
    RegistrujSekciOkna(
        this, Sekce, [this](const platform::TRegistr& reg) { NactiZRegistru(reg); },
        [this](platform::TRegistr& reg) { UlozDoRegistru(reg); });
    // Only the first living instance becomes the global one; the destructor clears the pointer
    // only when it refers to itself, so a second dialog cannot take it away from the first.
    if (!FExportObr)
        FExportObr = this;
}

// The destructor has to be defined in the source file: the header only declares TPrubeh and
// TTrasaStopy, and unique_ptr needs the full types to delete them.
TFExportObr::~TFExportObr()
{
    if (FExportObr == this)
        FExportObr = nullptr;
}

// Reads the text rather than value(), which keeps the last valid number while the user types. With
// 600 in a field of 100 to 10000, typing a lone "5" leaves value() at 600 but gives 5 here.
int TFExportObr::Hodnota(const QSpinBox* pole)
{
    const QString t = pole->cleanText().trimmed();
    if (t.isEmpty())
        return 0;
    // Text that is not a number or does not fit an int gives 0, the same as an empty field, so
    // callers have a single "no size" value to deal with.
    bool ok = false;
    const int v = t.toInt(&ok);
    return ok ? std::max(v, 0) : 0;
}

// Sizes are passed as typed, even below the field's minimum, so that the drawing can refuse them.
// Margin, DPI and quality use value() and therefore stay within their ranges.
TVolbyObrazku TFExportObr::Volby() const
{
    TVolbyObrazku v;
    v.SirkaProfilu = Hodnota(SESirkaProfilu);
    v.VyskaProfilu = Hodnota(SEVyskaProfilu);
    v.SirkaRychlostnihoProfilu = Hodnota(SESirkaRychlostnihoProfilu);
    v.VyskaRychlostnihoProfilu = Hodnota(SEVyskaRychlostnihoProfilu);
    v.SirkaMapy = Hodnota(SESirkaMapy);
    v.VyskaMapy = Hodnota(SEVyskaMapy);
    v.SirkaMapyProfilu = Hodnota(SESirkaMapyProfilu);
    v.VyskaMapyProfilu = Hodnota(SEVyskaMapyProfilu);
    v.TloustkaMapyProfilu = Hodnota(SETloustkaMapyProfilu);
    v.Poloha = RBNahore->isChecked()  ? PolohaNahore
               : RBDole->isChecked()  ? PolohaDole
               : RBVlevo->isChecked() ? PolohaVlevo
               : RBVpravo->isChecked() ? PolohaVpravo
                                       : PolohaZadna;
    v.SirkaStatistiky = Hodnota(SESirkaStatistiky);
    v.VyskaRadkuStatistiky = Hodnota(SEVyskaRadkuStatistiky);
    v.BarvaStatistiky = barvaStatistiky_;
    v.FontStatistiky = ETextStatistiky->font();
    v.BarvaPismaStatistiky = barvaPismaStatistiky_;
    // A list without a selection has index -1, which can come from stored settings; it is raised
    // to 0, the "auto" item.
    v.MeritkoMapy = std::max(0, CBMeritkoMapy->currentIndex());
    v.OkrajMapy = SEOkrajMapy->value();
    v.RozsireniMapy = SERozsireniMapy->value();
    v.MeritkoProfiluX = std::max(0, CBMeritkoProfiluX->currentIndex());
    v.MeritkoProfiluY = std::max(0, CBMeritkoProfiluY->currentIndex());
    v.RozsireniProfilu = SERozsireniProfilu->value();
    v.Komprese = SEKomprese->value();
    return v;
}

// Everything here is a borrowed pointer, so the result is good for one drawing and must not
// outlive the dialog or the objects given to it.
TPodkladyObrazku TFExportObr::Podklady() const
{
    TPodkladyObrazku z;
    z.Trasa = Trasa;
    z.Oblast = Oblast;
    z.Stat = Stat;
    // Without an image list from the caller, the shared itinerary list is used.
    z.Obrazky = Obrazky ? Obrazky : &ILItinerar();
    z.Stopa = Stopa;
    z.TrasaRychlosti = TrasaRychlosti.get();
    z.Statistika = Statistika ? &Statistika->Model()->Radky() : nullptr;
    z.ObrazkyStatistiky = &ILStatistika();
    z.Nastaveni = FNast;
    z.Prubeh = prubeh_.get();
    return z;
}

// The profile page is the fallback as well as a page of its own, so an unknown or missing current
// widget counts as the profile.
int TFExportObr::AktivniStranka() const
{
    QWidget* w = PC->currentWidget();
    if (w == TSMapa)
        return StrankaMapa;
    if (w == TSMapaProfil)
        return StrankaMapaProfil;
    if (w == TSStatistika)
        return StrankaStatistika;
    if (w == TSRychlost)
        return StrankaRychlost;
    return StrankaProfil;
}

void TFExportObr::vykresliAktivni()
{
    // Drawing goes into a local image so that a failed attempt cannot damage Obrazek. The price is
    // that the old and the new picture exist side by side until the move.
    QImage novy;
    PosledniDuvod = VykresliStrankuObrazku(AktivniStranka(), novy, Volby(), Podklady());
    // A layout that draws nothing keeps the last picture on screen, but it is no longer saved.
    if (PosledniDuvod == TDuvodObrazku::Nakresleno) {
        Obrazek = std::move(novy);
        zobrazNahled();
    }
}

void TFExportObr::zobrazNahled()
{
    // Unseen renders (the batch's pages) make no screen copy of the picture.
    if (!isVisible())
        return;
    Image->setPixmap(QPixmap::fromImage(Obrazek));
    Image->resize(Obrazek.size());
}

// The objects passed in are kept as plain pointers and not copied, so they must live at least
// until this call returns. It returns when the user closes the window.
void TFExportObr::Zobraz(const std::string& nazev, TTrasa* trasa, TOblast* oblast, TStat* stat,
                         const TSeznamObrazku* obrazky, TTrack* stopa, TSeznamRadku* statistika,
                         const TNazvyKonstant* nazvy)
{
    Timer->stop();
    Ulozeno = false;
    // From here on option changes redraw the preview; the flag is set again after exec.
    Potlacit = false;
    NazevTrasy = nazev;
    Trasa = trasa;
    Oblast = oblast;
    Stat = stat;
    Obrazky = obrazky;
    Stopa = stopa;
    Statistika = statistika;
    Nazvy = nazvy;
    TrasaRychlosti.reset();
    if (stopa) {
        // The call demands a place for the top speed, but the value is not used here. The result
        // may be null, and then the speed page is hidden just as it is for a plain route.
        double maxRychlost = 0;
        TrasaRychlosti = PrevedStopuNaTrasu(*stopa, 1, maxRychlost);
    }
    BExport->setFocus();
    {
        // Hiding the active tab leaves the profile page active.
        const QSignalBlocker b(PC);
        // The move to the profile page comes before the hiding, otherwise the tab widget would
        // pick a neighbouring page itself.
        if (!TrasaRychlosti && PC->currentWidget() == TSRychlost)
            PC->setCurrentWidget(TSProfil);
        PC->setTabVisible(PC->indexOf(TSRychlost), TrasaRychlosti != nullptr);
    }
    // Cleared for each opening, so afterwards it tells whether the program settings were changed
    // during this one.
    ZmenaNastaveni = false;
    vykresliAktivni();
    Progress->setValue(0);
    // The window is not visible yet, so zobrazNahled has skipped the screen copy made by the
    // drawing above. Without these two lines the dialog would open with an old or empty preview.
    Image->setPixmap(QPixmap::fromImage(Obrazek));
    Image->resize(Obrazek.size());
    exec();
    // A number changed less than a second before closing leaves the timer running. Stopping it and
    // setting Potlacit prevents a late drawing from sources the caller may have released.
    Timer->stop();
    Potlacit = true;
    TrasaRychlosti.reset();
    // Only Exportuj sets Ulozeno, after a successful write, so closing the window without saving
    // shows nothing.
    if (Ulozeno && FZprava)
        FZprava->Zobraz(ZpravaExportuObrazku("ExportUspesny"), TFZprava::IkonaInfo, TFZprava::SadaOk);
}

// The common redraw for all options. It works at once on the active page and leaves its outcome in
// PosledniDuvod, which ExportujStranku and Exportuj check afterwards.
void TFExportObr::RBProfilClick()
{
    if (Potlacit)
        return;
    for (QSpinBox* s : {SERozsireniMapy, SERozsireniProfilu}) {
        // DPI fields are repaired instead of refused: an empty one reads as 0 and becomes 100, as
        // does a typed 30. Volby reads them by value(), so the field is made to show what is
        // really drawn.
        const int v = std::clamp(Hodnota(s), 100, 300);
        if (v != Hodnota(s)) {
            // Without the blocker the corrected number would start the timer and cause a second,
            // identical drawing a second later.
            const QSignalBlocker b(s);
            s->setValue(v);
        }
    }
    vykresliAktivni();
    Progress->setValue(0);
}

// Starting a running timer begins its second again, so a burst of changes costs one drawing.
// Changes at 0, 0.4 and 0.8 s lead to one redraw at 1.8 s.
void TFExportObr::SEOkrajMapyChange() { Timer->start(); }

void TFExportObr::TimerTimer()
{
    Timer->stop();
    // The export button is hidden only in the options-only mode, where there is no preview to
    // refresh. The test uses isHidden because it asks about the button's own state, not whether
    // its window is on screen.
    if (!BExport->isHidden())
        RBProfilClick();
}

void TFExportObr::BExportClick() { Exportuj(); }

// Ends exec with Ulozeno untouched, so no success message follows.
void TFExportObr::BStornoClick() { reject(); }

void TFExportObr::Exportuj()
{
    // A layout that drew nothing would save the last picture under the new name.
    if (PosledniDuvod != TDuvodObrazku::Nakresleno) {
        if (FZprava)
            FZprava->Zobraz(ZpravaExportuObrazku(std::string(IdZpravyObrazku(PosledniDuvod)).c_str()),
                            TFZprava::IkonaChyba, TFZprava::SadaOk);
        return;
    }
    QFileDialog d(this, windowTitle());
    d.setObjectName(QStringLiteral("SPD"));
    d.setOption(QFileDialog::DontUseNativeDialog);
    d.setAcceptMode(QFileDialog::AcceptSave);
    const QStringList filtry = {U("Obrázek JPEG (*.jpg)"), U("Obrázek BMP (*.bmp)")};
    d.setNameFilters(filtry);
    // The index counts from 1 while the list counts from 0: 2 picks the BMP filter, and any other
    // stored number falls back to JPEG.
    d.selectNameFilter(filtry[FormatIndex == 2 ? 1 : 0]);
    d.setDefaultSuffix(QStringLiteral("jpg"));
    {
        // The folder is read again for each save, so one stored in the meantime wins over the
        // value in memory. The block closes the registry object before the dialog opens.
        const platform::TRegistr reg;
        AdresarUlozeni = reg.ReadCesta(Sekce, "AdresarUlozeni", "");
    }
    if (!AdresarUlozeni.empty())
        d.setDirectory(QString::fromStdString(AdresarUlozeni));
    // The suggested name is the route's title in windows-1250, run through OdstranZakazaneZnaky
    // before it is converted for Qt.
    d.selectFile(platform::cp1250ToQString(OdstranZakazaneZnaky(NazevTrasy)));
    if (d.exec() != QDialog::Accepted || d.selectedFiles().isEmpty())
        return;
    const fs::path soubor = d.selectedFiles().front().toStdString();
    // The folder is kept at once, whatever the writing brings.
    AdresarUlozeni = soubor.parent_path().string();
    {
        platform::TRegistr reg;
        reg.WriteCesta(Sekce, "AdresarUlozeni", AdresarUlozeni);
        reg.Sync();
    }
    // The picture is passed without a move, because after a failed write the dialog stays open and
    // the same preview can be saved elsewhere.
    const TUlozeniObrazku u = UlozObrazek(Obrazek, soubor, SEKomprese->value());
    if (!u.Ok) {
        if (FZprava)
            FZprava->Zobraz(ZpravaExportuObrazku("Nezapsano", {platform::utf8ToCp1250(u.Soubor.string()),
                                                               platform::utf8ToCp1250(u.Chyba)}),
                            TFZprava::IkonaChyba, TFZprava::SadaOk);
        return;
    }
    // Taken from the format really written, not from the chosen filter, so the next save dialog
    // starts with the kind of file last produced.
    FormatIndex = u.Jpeg ? 1 : 2;
    Ulozeno = true;
    // Closes the window; Zobraz then goes on after exec and reports the success.
    accept();
}

// Works from the source fields and options as they stand, so the caller has to fill in Trasa and
// the rest first. The outcome is returned and no message box is shown, which lets a batch continue
// past a failed page.
TVysledekStranky TFExportObr::ExportujStranku(const fs::path& soubor, int kod)
{
    {
        // Keeps the page change from reaching RBProfilClick, so the page is drawn once, by the
        // call below, after the old picture has been freed.
        const QSignalBlocker b(PC);
        if (kod == StrankaProfil)
            PC->setCurrentWidget(TSProfil);
        else if (kod == StrankaMapa)
            PC->setCurrentWidget(TSMapa);
        else if (kod == StrankaMapaProfil)
            PC->setCurrentWidget(TSMapaProfil);
        else if (kod == StrankaStatistika)
            PC->setCurrentWidget(TSStatistika);
    }
    // The last picture goes first, so a large page is never held twice.
    Obrazek = QImage();
    // The gate is open just for this one call. Left open, later option changes would draw pages
    // nobody sees.
    Potlacit = false;
    RBProfilClick();
    Potlacit = true;
    TVysledekStranky r;
    if (PosledniDuvod != TDuvodObrazku::Nakresleno) {
        r.Stav = TVysledekStranky::Nenakresleno;
        r.Zprava = ZpravaExportuObrazku(std::string(IdZpravyObrazku(PosledniDuvod)).c_str());
        return r;
    }
    // The batch shows no preview: the picture goes to the encoder whole, not as a copy.
    const TUlozeniObrazku u = UlozObrazek(std::move(Obrazek), soubor, SEKomprese->value());
    // A moved-from image has no state to rely on, so it is set to empty explicitly.
    Obrazek = QImage();
    if (!u.Ok) {
        r.Stav = TVysledekStranky::Nezapsano;
        r.Zprava = platform::utf8ToCp1250(u.Chyba);
    }
    return r;
}

// Turns the dialog into a small options window, runs it and puts everything back, so that the same
// instance can serve Zobraz later. Potlacit is left set; the two methods that draw clear it
// themselves.
void TFExportObr::NastavVzhled()
{
    Timer->stop();
    Ulozeno = false;
    Potlacit = true;
    Progress->setValue(0);
    BExport->hide();
    BStorno->setFocus();
    // Only the options: the window shrinks to them with a fixed border.
    const QSize velikost = size();
    const Qt::WindowFlags priznaky = windowFlags();
    SB->hide();
    Progress->hide();
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint);
    // The size hint is taken after the preview and progress bar are hidden, so it covers only the
    // remaining options.
    setFixedSize(sizeHint());
    exec();
    // The fixed size must be lifted first, or the resize below could not bring back the old size.
    setMinimumSize(0, 0);
    setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    setWindowFlags(priznaky | Qt::WindowMaximizeButtonHint);
    SB->show();
    Progress->show();
    BExport->show();
    resize(velikost);
    Timer->stop();
}

void TFExportObr::PBarvaStatistikyClick()
{
    const QColor c = QColorDialog::getColor(BarvaQt(barvaStatistiky_), this);
    // An invalid colour means the choice was cancelled; the old colour stays and nothing is
    // redrawn.
    if (!c.isValid())
        return;
    barvaStatistiky_ = BarvaZQt(c);
    BarvaTlacitka(PBarvaStatistiky, barvaStatistiky_);
    RBProfilClick();
}

// The sample field is itself the store of the font: Volby and UlozDoRegistru read it back from
// there. The colour lives in its own member, as the style sheet is only for show.
void TFExportObr::nastavPismoStatistiky(const QFont& font, TColor barva)
{
    ETextStatistiky->setFont(font);
    barvaPismaStatistiky_ = barva;
    // The sample shows a dark font on white and a light one on black.
    const QString pozadi = JeTmavaBarva(barva) ? QStringLiteral("white") : QStringLiteral("black");
    ETextStatistiky->setStyleSheet(QStringLiteral("color: %1; background-color: %2;").arg(BarvaQt(barva).name(), pozadi));
}

void TFExportObr::BFontStatistikyClick()
{
    bool ok = false;
    const QFont f = QFontDialog::getFont(&ok, ETextStatistiky->font(), this);
    if (!ok)
        return;
    // The font dialog returns no colour, so the current one is passed on unchanged.
    nastavPismoStatistiky(f, barvaPismaStatistiky_);
    RBProfilClick();
}

// Opens the program settings on the page for the tag: 1 profile, 2 map, any other the route page.
// An accepted change affects the picture because Podklady passes the same FNast to the drawing.
void TFExportObr::BNastMapuClick(int tag)
{
    if (!FNast)
        return;
    QWidget* stranka = tag == 1 ? FNast->TSProfil : tag == 2 ? FNast->TSMapa : FNast->TSTrasa;
    // The picture has scales of its own: the settings' distance scale and height ratio are hidden.
    QWidget* skryte[] = {FNast->GBPMeritkoX, FNast->RBPAutoY, FNast->RBPNeAutoY, FNast->CPPomerY};
    bool videt[4];
    for (int i = 0; i < 4; ++i) {
        // The own hidden flag is noted, not isVisible, which would be false for every control
        // while the settings window is closed and would leave them all hidden afterwards.
        videt[i] = !skryte[i]->isHidden();
        skryte[i]->hide();
    }
    const bool ok = FNast->Zobraz(stranka, Stat, Nazvy);
    // Done whether the settings were accepted or cancelled, because the settings window is shared
    // with the rest of the program.
    for (int i = 0; i < 4; ++i)
        skryte[i]->setVisible(videt[i]);
    if (ok) {
        ZmenaNastaveni = true;
        // In the options-only mode Potlacit stops this redraw, and only the flag above records the
        // change.
        RBProfilClick();
    }
}

// Returning true swallows the key, returning false gives it to the field.
bool TFExportObr::eventFilter(QObject* o, QEvent* e)
{
    // Size fields take digits and Backspace; any other character is dropped.
    if (e->type() == QEvent::KeyPress && qobject_cast<QSpinBox*>(o)) {
        const auto* k = static_cast<QKeyEvent*>(e);
        const QString t = k->text();
        if (k->key() == Qt::Key_Backspace)
            return false;
        // Arrows carry no text, and Enter or Ctrl shortcuts carry control characters, so they pass
        // through; a letter, a space or a minus sign is dropped. Pasted text does not come this
        // way and is checked by the spin box itself.
        if (!t.isEmpty() && t[0].isPrint() && !(t.size() == 1 && t[0] >= '0' && t[0] <= '9'))
            return true;
    }
    return QDialog::eventFilter(o, e);
}

// Each missing key falls back to the widget's current value or to a fixed default. The page, radio
// and list changes draw nothing while Potlacit is set, and the timer started by changed numbers
// runs out without effect.
void TFExportObr::NactiZRegistru(const platform::TRegistr& reg)
{
    switch (reg.ReadInteger(Sekce, "Stranka", 1)) {
    case 1:
        PC->setCurrentWidget(TSProfil);
        break;
    case 2:
        PC->setCurrentWidget(TSMapa);
        break;
    case 3:
        PC->setCurrentWidget(TSMapaProfil);
        break;
    default:
        break;
    }
    // The spin box limits what it is given, so a stored profile width of 50 becomes 100.
    auto cislo = [&](QSpinBox* s, const char* klic) { s->setValue(reg.ReadInteger(Sekce, klic, s->value())); };
    auto volba = [&](QComboBox* c, const char* klic) {
        const int i = reg.ReadInteger(Sekce, klic, c->currentIndex());
        // An index beyond the list, for example one stored when there were more scales, clears the
        // selection, and Volby then treats it as "auto".
        c->setCurrentIndex(i >= 0 && i < c->count() ? i : -1);
    };
    cislo(SESirkaProfilu, "SirkaProfilu");
    cislo(SEVyskaProfilu, "VyskaProfilu");
    volba(CBMeritkoProfiluX, "MeritkoProfiluX");
    volba(CBMeritkoProfiluY, "MeritkoProfiluY");
    cislo(SESirkaMapy, "SirkaMapy");
    cislo(SEVyskaMapy, "VyskaMapy");
    cislo(SEOkrajMapy, "OkrajMapy");
    volba(CBMeritkoMapy, "MeritkoMapy");
    cislo(SEKomprese, "KompreseJpg");
    FormatIndex = reg.ReadInteger(Sekce, "FormatIndex", FormatIndex);
    cislo(SESirkaMapyProfilu, "SirkaMapyProfilu");
    cislo(SEVyskaMapyProfilu, "VyskaMapyProfilu");
    cislo(SETloustkaMapyProfilu, "TloustkaMapyProfilu");
    // With no stored value the profile goes on top; a number outside 1 to 4 leaves the buttons as
    // they are.
    switch (reg.ReadInteger(Sekce, "Poloha", 1)) {
    case 1:
        RBNahore->setChecked(true);
        break;
    case 2:
        RBDole->setChecked(true);
        break;
    case 3:
        RBVlevo->setChecked(true);
        break;
    case 4:
        RBVpravo->setChecked(true);
        break;
    default:
        break;
    }
    cislo(SERozsireniMapy, "RozsireniMapy");
    cislo(SERozsireniProfilu, "RozsireniProfilu");
    AdresarUlozeni = reg.ReadCesta(Sekce, "AdresarUlozeni", "");
    cislo(SESirkaStatistiky, "SirkaStatistiky");
    cislo(SEVyskaRadkuStatistiky, "VyskaRadkuStatistiky");
    QFont f = ETextStatistiky->font();
    const int velikost = reg.ReadInteger(Sekce, "VelikostPismaStatistiky", f.pointSize());
    // A font sized in pixels reports a point size of -1, and setPointSize accepts only positive
    // numbers, so such a value leaves the size alone.
    if (velikost > 0)
        f.setPointSize(velikost);
    f.setFamily(platform::cp1250ToQString(
        reg.ReadString(Sekce, "FontStatistiky", platform::qStringToCp1250(f.family()))));
    // The font is applied in one step once size and family are both known, together with its
    // colour, so the sample matches all three.
    nastavPismoStatistiky(f, TColor(reg.ReadInteger(Sekce, "BarvaPismaStatistiky", int(barvaPismaStatistiky_))));
    barvaStatistiky_ = TColor(reg.ReadInteger(Sekce, "BarvaPodkladuStatistiky", int(barvaStatistiky_)));
    BarvaTlacitka(PBarvaStatistiky, barvaStatistiky_);
}

// Number fields are stored by value(), so a half-typed number never reaches the settings. Keys and
// number codes must match those in NactiZRegistru.
void TFExportObr::UlozDoRegistru(platform::TRegistr& reg) const
{
    const QWidget* w = PC->currentWidget();
    // Only the map pages have codes of their own. The statistics and speed pages are stored as 1,
    // so the next start opens on the profile.
    reg.WriteInteger(Sekce, "Stranka", w == TSMapa ? 2 : w == TSMapaProfil ? 3 : 1);
    reg.WriteInteger(Sekce, "SirkaProfilu", SESirkaProfilu->value());
    reg.WriteInteger(Sekce, "VyskaProfilu", SEVyskaProfilu->value());
    reg.WriteInteger(Sekce, "MeritkoProfiluX", CBMeritkoProfiluX->currentIndex());
    reg.WriteInteger(Sekce, "MeritkoProfiluY", CBMeritkoProfiluY->currentIndex());
    reg.WriteInteger(Sekce, "SirkaMapy", SESirkaMapy->value());
    reg.WriteInteger(Sekce, "VyskaMapy", SEVyskaMapy->value());
    reg.WriteInteger(Sekce, "OkrajMapy", SEOkrajMapy->value());
    reg.WriteInteger(Sekce, "MeritkoMapy", CBMeritkoMapy->currentIndex());
    reg.WriteInteger(Sekce, "KompreseJpg", SEKomprese->value());
    reg.WriteInteger(Sekce, "FormatIndex", FormatIndex);
    reg.WriteInteger(Sekce, "SirkaMapyProfilu", SESirkaMapyProfilu->value());
    reg.WriteInteger(Sekce, "VyskaMapyProfilu", SEVyskaMapyProfilu->value());
    reg.WriteInteger(Sekce, "TloustkaMapyProfilu", SETloustkaMapyProfilu->value());
    // The codes run 1 top, 2 bottom, 3 left, 4 right; with no button checked, top is stored, which
    // is also the default when reading.
    const int poloha = RBNahore->isChecked() ? 1 : RBDole->isChecked() ? 2 : RBVlevo->isChecked() ? 3
                       : RBVpravo->isChecked() ? 4
                                               : 1;
    reg.WriteInteger(Sekce, "Poloha", poloha);
    reg.WriteInteger(Sekce, "RozsireniMapy", SERozsireniMapy->value());
    reg.WriteInteger(Sekce, "RozsireniProfilu", SERozsireniProfilu->value());
    reg.WriteCesta(Sekce, "AdresarUlozeni", AdresarUlozeni);
    reg.WriteInteger(Sekce, "SirkaStatistiky", SESirkaStatistiky->value());
    reg.WriteInteger(Sekce, "VyskaRadkuStatistiky", SEVyskaRadkuStatistiky->value());
    reg.WriteInteger(Sekce, "VelikostPismaStatistiky", ETextStatistiky->font().pointSize());
    reg.WriteString(Sekce, "FontStatistiky", platform::qStringToCp1250(ETextStatistiky->font().family()));
    reg.WriteInteger(Sekce, "BarvaPismaStatistiky", int(barvaPismaStatistiky_));
    reg.WriteInteger(Sekce, "BarvaPodkladuStatistiky", int(barvaStatistiky_));
}
