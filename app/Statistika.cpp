// The diary statistics window: its modes and filters, the chart drawn by the diary's chart code
// and the picture export.
#include "app/Statistika.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QDateEdit>
#include <QFileDialog>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QResizeEvent>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QVBoxLayout>
#include <filesystem>

#include "app/Ovladace.h"
#include "app/Unit1.h"
#include "app/Unit1Udalosti.h"
#include "app/Zprava.h"
#include "diary/Denik.h"
#include "model/NazvyKonstant.h"
#include "model/Slozky.h"
#include "platform/Kodovani.h"
#include "platform/Registr.h"
#include "settings/Jazyk.h"
#include "settings/NastaveniOken.h"

// Draws diary statistics as a chart with a fixed axis beside a scrolling graph, and saves the
// picture to a file. The static Zobraz makes the window once, Otevri refills its lists, and the
// first drawing comes from showEvent. Each drawing goes through Prepocitej, which reads the
// controls with Nastaveni, has GrafDeniku make the images and keeps the result in Graf, from which
// the export takes its picture. Denik is also the switch for the handlers: while it is null,
// nothing is computed. The diary and the names are borrowed and must outlive their use here.
TFStatistika* FStatistika = nullptr;

namespace {

// Serves as the window's object name, its settings section and the section of its message texts,
// so changing it loses the stored values.
constexpr const char* Sekce = "FStatistika";
// The picture folder lives in a section of its own, spelt so.
constexpr const char* SekceObrazku = "FStatisika";

QString Q(const std::string& cp1250) { return platform::cp1250ToQString(cp1250); }

// Makes a colour swatch for the legend. The palette colour shows only because autoFillBackground
// is on.
QFrame* Barva(QWidget* rodic, const char* jmeno, const QColor& barva)
{
    auto* f = new QFrame(rodic);
    f->setObjectName(QString::fromLatin1(jmeno));
    f->setFixedSize(16, 16);
    f->setFrameShape(QFrame::Box);
    f->setAutoFillBackground(true);
    QPalette p = f->palette();
    p.setColor(QPalette::Window, barva);
    f->setPalette(p);
    return f;
}

// Names a widget and returns it with its own type, so that it can be created, named and assigned
// in one expression.
template <class T>
T* Pojmenuj(T* w, const char* jmeno)
{
    w->setObjectName(QString::fromLatin1(jmeno));
    return w;
}

} // namespace

TFStatistika::TFStatistika(QWidget* parent) : QDialog(parent)
{
    setObjectName(QString::fromLatin1(Sekce));
    setWindowTitle(U("Statistika deníku"));
    setModal(true);
    setMinimumSize(490, 470);
    // The height can vary only between 470 and 481 pixels, while the width is free; a wider window
    // shows more of the graph at once.
    setMaximumHeight(481);
    resize(640, 470);

    auto* l = new QVBoxLayout(this);
    auto* volby = new QGridLayout;
    l->addLayout(volby);
    RBCelkova = Pojmenuj(new QRadioButton(U("Celková statistika"), this), "RBCelkova");
    RBCelkova->setChecked(true);
    CBKDatu = Pojmenuj(new QCheckBox(U("v každém roce pouze k datu"), this), "CBKDatu");
    DTDatum = Pojmenuj(new QDateEdit(this), "DTDatum");
    DTDatum->setDisplayFormat(QStringLiteral("d.M."));
    RBRocni = Pojmenuj(new QRadioButton(U("Statistika za rok"), this), "RBRocni");
    CSRok1 = Pojmenuj(new QSpinBox(this), "CSRok1");
    RBMesicni = Pojmenuj(new QRadioButton(U("Statistika za měsíc "), this), "RBMesicni");
    CMesic = Pojmenuj(new QComboBox(this), "CMesic");
    LVRoce = Pojmenuj(new QLabel(U("v roce"), this), "LVRoce");
    CSRok2 = Pojmenuj(new QSpinBox(this), "CSRok2");
    for (QSpinBox* s : {CSRok1, CSRok2})
        s->setRange(1900, 2100);
    LCervenyGraf = Pojmenuj(new QLabel(U("Červený graf"), this), "LCervenyGraf");
    CGraf = Pojmenuj(new QComboBox(this), "CGraf");
    LPouzeProKolo = Pojmenuj(new QLabel(U("Pouze pro kolo"), this), "LPouzeProKolo");
    CKolo = Pojmenuj(new QComboBox(this), "CKolo");
    CKolo->setEditable(true);
    volby->addWidget(RBCelkova, 0, 0);
    volby->addWidget(CBKDatu, 0, 1);
    volby->addWidget(DTDatum, 0, 2);
    volby->addWidget(RBRocni, 1, 0);
    volby->addWidget(CSRok1, 1, 1);
    volby->addWidget(RBMesicni, 2, 0);
    volby->addWidget(CMesic, 2, 1);
    volby->addWidget(LVRoce, 2, 2);
    volby->addWidget(CSRok2, 2, 3);
    volby->addWidget(LCervenyGraf, 3, 0);
    volby->addWidget(CGraf, 3, 1, 1, 3);
    volby->addWidget(LPouzeProKolo, 4, 0);
    volby->addWidget(CKolo, 4, 1, 1, 3);

    auto* legenda = new QHBoxLayout;
    l->addLayout(legenda);
    PBarva1 = Barva(this, "PBarva1", QColor(0, 0, 128));
    LBarva1 = Pojmenuj(new QLabel(Q(TitulVzdalenosti()), this), "LBarva1");
    PBarva2 = Barva(this, "PBarva2", QColor(255, 0, 0));
    LBarva2 = Pojmenuj(new QLabel(this), "LBarva2");
    legenda->addWidget(PBarva1);
    legenda->addWidget(LBarva1);
    legenda->addSpacing(20);
    legenda->addWidget(PBarva2);
    legenda->addWidget(LBarva2);
    legenda->addStretch(1);

    auto* plocha = new QHBoxLayout;
    plocha->setSpacing(0);
    l->addLayout(plocha, 1);
    Panel6 = Pojmenuj(new QWidget(this), "Panel6");
    Panel6->setAutoFillBackground(true);
    QPalette bila = Panel6->palette();
    bila.setColor(QPalette::Window, Qt::white);
    Panel6->setPalette(bila);
    // The axis lies outside the scroll area, so it stays in view while the graph moves sideways.
    // Prepocitej passes this width on as the width of the axis picture.
    Panel6->setFixedWidth(SirkaOsyGrafu);
    IOsa = Pojmenuj(new QLabel(Panel6), "IOsa");
    IOsa->move(0, 0);
    SB = Pojmenuj(new QScrollArea(this), "SB");
    SB->setFrameShape(QFrame::NoFrame);
    SB->setPalette(bila);
    SB->setBackgroundRole(QPalette::Window);
    SB->setAutoFillBackground(true);
    // A scroll bar that is always present keeps the viewport height independent of the graph's
    // width. The chart is drawn to that height, so a bar that came and went would change the space
    // it was drawn for.
    SB->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    SB->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The label keeps the size that Prepocitej gives it, and the scroll range follows from that
    // size.
    SB->setWidgetResizable(false);
    IGraf = Pojmenuj(new QLabel, "IGraf");
    IGraf->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // The label was made without a parent; the scroll area takes ownership of it here.
    SB->setWidget(IGraf);
    plocha->addWidget(Panel6);
    plocha->addWidget(SB, 1);

    auto* dole = new QHBoxLayout;
    l->addLayout(dole);
    BExportDoObrazku = Tlacitko(this, "BExportDoObrazku", "&Export do obrázku...");
    LKvalita = Pojmenuj(new QLabel(U("Kvalita (u JPEGu)"), this), "LKvalita");
    SEKomprese = Pojmenuj(new QSpinBox(this), "SEKomprese");
    SEKomprese->setRange(1, 100);
    SEKomprese->setValue(80);
    LProcent = Pojmenuj(new QLabel(QStringLiteral("%"), this), "LProcent");
    BZavrit = Tlacitko(this, "BZavrit", "&Zavřít");
    dole->addWidget(BExportDoObrazku);
    dole->addWidget(LKvalita);
    dole->addWidget(SEKomprese);
    dole->addWidget(LProcent);
    dole->addStretch(1);
    dole->addWidget(BZavrit);

    // Shown in a later version: the choice of the red chart and the bike filter.
    for (QWidget* w : std::initializer_list<QWidget*>{LCervenyGraf, CGraf, LPouzeProKolo, CKolo, LBarva2, PBarva2})
        w->hide();
    // The starting values are set before the signals are connected, so they start no computation.
    DTDatum->setDate(QDate::currentDate());
    CSRok1->setValue(QDate::currentDate().year());
    CSRok2->setValue(QDate::currentDate().year());

    auto prepocti = [this] { Bezpecne([&] { Prepocitej(); }); };
    // Switching modes toggles two buttons, one off and one on. Reacting only to the one switched
    // on gives a single recomputation.
    for (QRadioButton* r : {RBCelkova, RBRocni, RBMesicni})
        connect(r, &QRadioButton::toggled, this, [this, prepocti](bool zapnuto) {
            if (zapnuto && Denik)
                prepocti();
        });
    // This handler and those below recompute only when their control belongs to the checked mode;
    // a year changed in another mode is picked up when that mode is chosen.
    connect(CBKDatu, &QCheckBox::toggled, this, [this, prepocti] {
        if (RBCelkova->isChecked() && Denik)
            prepocti();
    });
    connect(DTDatum, &QDateEdit::dateChanged, this, [this, prepocti] {
        if (CBKDatu->isChecked() && RBCelkova->isChecked() && Denik)
            prepocti();
    });
    connect(CSRok1, &QSpinBox::valueChanged, this, [this, prepocti] {
        if (RBRocni->isChecked() && Denik)
            prepocti();
    });
    for (auto* s : {CSRok2})
        connect(s, &QSpinBox::valueChanged, this, [this, prepocti] {
            if (RBMesicni->isChecked() && Denik)
                prepocti();
        });
    connect(CMesic, &QComboBox::currentIndexChanged, this, [this, prepocti] {
        if (RBMesicni->isChecked() && Denik)
            prepocti();
    });
    // There is no test of Denik here, because CGrafChange must update the legend in any case and
    // Prepocitej makes the test itself.
    connect(CGraf, &QComboBox::currentIndexChanged, this, [this] { Bezpecne([&] { CGrafChange(); }); });
    connect(BZavrit, &QPushButton::clicked, this, &QDialog::reject);
    connect(BExportDoObrazku, &QPushButton::clicked, this, [this] { Bezpecne([&] { BExportDoObrazkuClick(); }); });

    RegistrujOknoJazyka(this);
    RegistrujOknoSGeometrii(this);
    RegistrujSekciOkna(
        this, Sekce, [this](const platform::TRegistr& reg) { UlozenyGraf = reg.ReadInteger(Sekce, "Graf", 0); },
        [this](platform::TRegistr& reg) {
            // Until the window is first opened its list is empty: the stored choice stands.
            reg.WriteInteger(Sekce, "Graf", CGraf->count() > 0 ? CGraf->currentIndex() : UlozenyGraf);
        });
    // Made after the start-up load: its key is read now.
    UlozenyGraf = platform::TRegistr().ReadInteger(Sekce, "Graf", 0);
}

TFStatistika::~TFStatistika()
{
    if (FStatistika == this)
        FStatistika = nullptr;
}

// The parent is used only when the window is first made. Without a main window the built-in names
// are used.
void TFStatistika::Zobraz(QWidget* parent, const TDenik& denik)
{
    if (!FStatistika)
        FStatistika = new TFStatistika(parent);
    FStatistika->Zobraz(denik, Form1 ? &Form1->Nazvy : &TNazvyKonstant::Vestavene());
}

// Prepares the window for a diary without showing or drawing it. The month returns to the current
// one at each opening, while the mode, the years and the date keep their last values.
void TFStatistika::Otevri(const TDenik& denik, const TNazvyKonstant* nazvy)
{
    Denik = nullptr; // no recomputation while the lists are refilled
    Nazvy = nazvy ? nazvy : &TNazvyKonstant::Vestavene();
    // Filling the lists is no choice of the user's: the legend stays as the window made it.
    const QSignalBlocker mesic(CMesic), graf(CGraf);
    CMesic->clear();
    for (const std::string& m : Nazvy->NazevMesice)
        CMesic->addItem(Q(m));
    // The list counts from 0 and the calendar from 1: March is item 2.
    CMesic->setCurrentIndex(QDate::currentDate().month() - 1);
    CGraf->clear();
    // Item 0 must be the one for no red chart, since Prepocitej treats index 0 as no quantity; the
    // quantities follow from 1.
    CGraf->addItem(Q(TextZpravy(Sekce, "Nezobrazovat")));
    for (const std::string& g : Nazvy->NazevGrafuStatistiky)
        CGraf->addItem(Q(g));
    CGraf->setCurrentIndex(1);
    PBarva2->hide();
    // The blocked signal does not reach CGrafChange, so the legend text is set by hand. It has to
    // match the selected item, because Prepocitej takes the red title from it.
    LBarva2->setText(CGraf->currentText());
    // A missing list leaves the bikes as they were.
    const std::filesystem::path kola = VratSlozkuDeniku() / "kola.txt";
    // With an error code, exists returns false instead of throwing, so an unreadable folder counts
    // as a missing list.
    std::error_code ec;
    if (std::filesystem::exists(kola, ec)) {
        CKolo->clear();
        for (const std::string& k : NactiSeznamSouboru(kola))
            CKolo->addItem(Q(k));
        // Qt selects the first item added to an empty box. Index -1 undoes that and empties the
        // edit field, so no bike is set as the filter.
        CKolo->setCurrentIndex(-1);
    }
    // Set last, when the lists are complete, so that a handler can never compute from half-filled
    // ones.
    Denik = &denik;
}

void TFStatistika::Zobraz(const TDenik& denik, const TNazvyKonstant* nazvy)
{
    Otevri(denik, nazvy);
    NadOknyNahore(this);
    exec();
}

// Translates the controls into settings. In the overall mode Rezim, Rok and Mesic keep the
// defaults of the structure; the date limit, the quantity and the bike are passed in every mode.
TNastaveniStatistiky TFStatistika::Nastaveni() const
{
    TNastaveniStatistiky n;
    if (RBRocni->isChecked()) {
        n.Rezim = TRezimStatistiky::Rocni;
        n.Rok = CSRok1->value();
    } else if (RBMesicni->isChecked()) {
        n.Rezim = TRezimStatistiky::Mesicni;
        n.Rok = CSRok2->value();
        n.Mesic = CMesic->currentIndex() + 1;
    }
    n.KDatu = CBKDatu->isChecked();
    n.Den0 = DTDatum->date().day();
    n.Mesic0 = DTDatum->date().month();
    // An empty list has index -1, which becomes 0, the value for no red chart.
    n.Graf = std::max(0, CGraf->currentIndex());
    // The text is taken rather than the index, so a bike typed by hand works even when it is not
    // in the list.
    n.Kolo = platform::qStringToCp1250(CKolo->currentText());
    return n;
}

// A positive Ppi overrides the value measured for the window; the result is at least 1 either way.
int TFStatistika::ppi() const { return Ppi > 0 ? Ppi : std::max(1, MeritkoOkna(this).q); }

// Redraws everything from the present state of the controls and replaces Graf. It does nothing
// without a diary, so it may be called at any time.
void TFStatistika::Prepocitej()
{
    if (!Denik)
        return;
    // The height comes from the visible area, with a minimum of 1 so that the images never get a
    // zero height before the layout has given any space.
    const int vyska = std::max(1, SB->viewport()->height());
    TPopisGrafu popis;
    popis.Nazvy = Nazvy;
    popis.Ppi = ppi();
    popis.TitulModry = platform::qStringToCp1250(LBarva1->text());
    popis.TitulCerveny = platform::qStringToCp1250(LBarva2->text());
    popis.Mesic = platform::qStringToCp1250(CMesic->currentText());
    TNastaveniStatistiky n = Nastaveni();
    // The red axis has a title only for a chosen quantity.
    if (n.Graf == 0)
        popis.TitulCerveny.clear();
    Graf = GrafDeniku(*Denik, n, popis, Panel6->width(), vyska, vyska);
    IOsa->setPixmap(QPixmap::fromImage(Graf.Osa));
    IOsa->resize(Graf.Osa.size());
    // Without a graph image a white strip one pixel wide takes its place; otherwise the previous
    // chart would stay in the window and its scroll range with it.
    if (Graf.Graf.isNull()) {
        QImage bila(1, vyska, QImage::Format_RGB32);
        bila.fill(Qt::white);
        IGraf->setPixmap(QPixmap::fromImage(bila));
        IGraf->resize(bila.size());
    } else {
        IGraf->setPixmap(QPixmap::fromImage(Graf.Graf));
        IGraf->resize(Graf.Graf.size());
    }
}

void TFStatistika::CGrafChange()
{
    LBarva2->setText(CGraf->currentText());
    // Compares with the same message text that Otevri put in as item 0, so both places must use
    // the same key.
    const bool vidi = CGraf->currentText() != Q(TextZpravy(Sekce, "Nezobrazovat"));
    LBarva2->setVisible(vidi);
    PBarva2->setVisible(vidi);
    // Comes after the legend text is set, because the title of the red axis is read from LBarva2.
    Prepocitej();
}

// Saves the chart as last drawn, without recomputing it, with the axis and the graph joined into
// one picture.
void TFStatistika::BExportDoObrazkuClick()
{
    platform::TRegistr reg;
    QFileDialog d(this, U("Export do obrázku"));
    d.setObjectName(QStringLiteral("SPD"));
    d.setOption(QFileDialog::DontUseNativeDialog);
    d.setAcceptMode(QFileDialog::AcceptSave);
    d.setNameFilters({U("Obrázek JPEG (*.jpg)"), U("Obrázek BMP (*.bmp)")});
    // A name typed without an extension gets this one: vylet becomes vylet.jpg.
    d.setDefaultSuffix(QStringLiteral("jpg"));
    const std::string slozka = reg.ReadCesta(SekceObrazku, "AdresarUlozeni", "");
    if (!slozka.empty())
        d.setDirectory(QString::fromStdString(slozka));
    if (d.exec() != QDialog::Accepted || d.selectedFiles().isEmpty())
        return;
    const std::filesystem::path soubor = d.selectedFiles().front().toStdString();
    // The folder is remembered before the picture is written, so it is kept even when the writing
    // fails.
    reg.WriteCesta(SekceObrazku, "AdresarUlozeni", soubor.parent_path().string());
    reg.Sync();
    const std::string chyba = UlozObrazekGrafu(SpojGrafStatistiky(Graf), soubor, SEKomprese->value());
    // An empty text means success; otherwise it is the message to show, provided the message
    // window exists.
    if (!chyba.empty() && FZprava)
        FZprava->Zobraz(chyba, TFZprava::IkonaChyba, TFZprava::SadaOk);
}

void TFStatistika::resizeEvent(QResizeEvent* e)
{
    QDialog::resizeEvent(e);
    // A new size changes the height the chart is drawn for. Before the window is visible this is
    // skipped, as showEvent draws it then.
    if (Denik && isVisible())
        Bezpecne([&] { Prepocitej(); });
}

void TFStatistika::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    // The first drawing after Otevri happens here, once the window is being shown and the viewport
    // height can be used.
    Bezpecne([&] { Prepocitej(); });
}
