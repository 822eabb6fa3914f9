// The place dialog TFMisto: fields, kinds, checks of OK, cancel, the photo and text tabs.
#include "app/Misto.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDesktopServices>
#include <QFileDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QWheelEvent>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTimer>
#include <QTextBrowser>
#include <QToolTip>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <filesystem>
#include <tuple>

#include "app/Aktualizace.h"
#include "app/Media.h"
#include "app/PosuvnikOkna.h"
#include "app/Prubeh.h"
#include "app/Unit1.h"
#include "app/Svy.h"
#include "app/Zprava.h"
#include "app/Vstupy.h"
#include "editing/ImportPolohy.h"
#include "editing/Kresleni.h"
#include "editing/PolohaMista.h"
#include "editing/ZadaniBodu.h"
#include "editing/TextyUprav.h"
#include "editing/UpravaMista.h"
#include "mapview/Mapa.h"
#include "mapview/Piktogramy.h"
#include "model/Data.h"
#include "model/NazvyKonstant.h"
#include "model/Oblast.h"
#include "model/Stat.h"
#include "model/Uzel.h"
#include "platform/Cisla.h"
#include "platform/Kodovani.h"
#include "platform/Registr.h"
#include "gps/Geocaching.h"
#include "gps/Vysky.h"
#include "settings/Jazyk.h"
#include "settings/NastaveniOken.h"

// Runs one editing session on a place. Priprav loads the place into the widgets, and most edits
// then write straight into misto_ through change handlers, while the ID, the note and the seam
// list wait until the dialog closes with OK. Dokonci ends the session by confirming through
// PotvrdMisto or by copying kopie_ back in the change mode. The decimal edits ESirka and EDelka
// are the hub for the position: the other notations are derived from them and write back through
// them. plneni_ mutes the handlers while code fills widgets, and misto_ is null outside a session,
// which turns the handlers into no-ops.
TFMisto* FMisto = nullptr;

namespace {

QString u8(const char* s) { return QString::fromUtf8(s); }

QLabel* popisek(QWidget* rodic, const char* jmeno, const char* text)
{
    auto* l = new QLabel(u8(text), rodic);
    l->setObjectName(QString::fromLatin1(jmeno));
    return l;
}

QPushButton* tlacitko(QWidget* rodic, const char* jmeno, const char* text)
{
    auto* b = new QPushButton(u8(text), rodic);
    b->setObjectName(QString::fromLatin1(jmeno));
    return b;
}

// With znaku above 0 the edit takes at most that many characters and is fixed to the width of one
// more zero plus 12 pixels, so 2 gives room for "000". With the default 0 it has no limit here and
// grows with the layout.
QLineEdit* pole(QWidget* rodic, const char* jmeno, int znaku = 0)
{
    auto* e = new QLineEdit(rodic);
    e->setObjectName(QString::fromLatin1(jmeno));
    if (znaku > 0) {
        e->setMaxLength(znaku);
        e->setFixedWidth(e->fontMetrics().horizontalAdvance(QString(znaku + 1, QLatin1Char('0'))) + 12);
    }
    return e;
}

// The order of the two items matters: panelZmenen reads index 1 as the negative side and
// naplnPanel selects index 1 for a negative coordinate, so prvni must be north or east and druha
// south or west.
QComboBox* volba(QWidget* rodic, const char* jmeno, const char* prvni, const char* druha)
{
    auto* c = new QComboBox(rodic);
    c->setObjectName(QString::fromLatin1(jmeno));
    c->addItems({u8(prvni), u8(druha)});
    return c;
}

// A notation panel: a grid of label and controls, without margins.
QWidget* panel(QWidget* rodic, const char* jmeno)
{
    auto* p = new QWidget(rodic);
    p->setObjectName(QString::fromLatin1(jmeno));
    auto* l = new QGridLayout(p);
    l->setContentsMargins(0, 0, 0, 0);
    return p;
}

QLabel* znacka(QWidget* rodic, const char* text) { return new QLabel(u8(text), rodic); }
QLabel* stupen(QWidget* rodic) { return znacka(rodic, "°"); }
QLabel* minuta(QWidget* rodic) { return znacka(rodic, "'"); }
QLabel* vterina(QWidget* rodic) { return znacka(rodic, "''"); }

// One coordinate's row of a notation panel: its label, then its controls side by side.
void radekPanelu(QWidget* panel, int radek, const char* jmeno, const char* popis,
                 std::initializer_list<QWidget*> ovladace)
{
    // The cast relies on the widget having been made by panel(), which gives it a grid layout.
    auto* l = static_cast<QGridLayout*>(panel->layout());
    l->addWidget(popisek(panel, jmeno, popis), radek, 0);
    auto* h = new QHBoxLayout;
    for (QWidget* w : ovladace)
        h->addWidget(w);
    // The trailing stretch keeps the fixed-width edits and their marks together at the left of the
    // row.
    h->addStretch(1);
    l->addLayout(h, radek, 1);
    l->setColumnStretch(1, 1);
}

// A tab's caption without its count, then " (n)" when there are any.
QString titulekZalozky(const QString& titulek, int pocet)
{
    // The caption is read back from the tab itself, so the old count has to go before a new one is
    // added. "Fotografie (3)" with a count of 2 is cut to "Fotografie" and becomes "Fotografie
    // (2)"; with 0 it stays "Fotografie".
    QString t = titulek;
    const int z = t.indexOf(QLatin1Char('('));
    if (z >= 0)
        t = t.left(z).trimmed();
    return pocet > 0 ? t + QStringLiteral(" (%1)").arg(pocet) : t;
}

} // namespace

// Builds the widgets first, then sets the input filters, then connects the signals and last
// registers the registry section. Connecting after building means that filling the combo boxes
// here runs no handler. No place is attached yet, so the handlers that do run later check misto_
// first.
TFMisto::TFMisto(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("FMisto"));
    RegistrujOknoJazyka(this);
    setWindowTitle(u8("Informace o místě"));
    setWindowFlags(windowFlags() | Qt::WindowMaximizeButtonHint);
    setMinimumSize(587, 490);
    // These three members are replaceable functions; the values set here are the defaults, and the
    // code that uses them calls whatever they hold at that moment.
    OtevriAdresu = [](const QUrl& u) { QDesktopServices::openUrl(u); };
    SluzbaVysek = NactiSluzbuVysek;
    // AdresarOtevreni is read when the function is called, not now, so the folder restored from
    // the registry or remembered from the last import is the one that opens. Cancelling returns an
    // empty string, which BImportujPrvniClick takes as no choice.
    VyberSoubor = [this] {
        return QFileDialog::getOpenFileName(
            this, QString(), QString::fromStdString(AdresarOtevreni),
            u8("OziExplorer (*.plt *.wpt *.txt);;GPS eXchange (*.gpx);;Gps utility (*.gps);;GoogleEarth (*.kml "
               "*.kmz);;Všechny soubory (*)"));
    };

    auto* svisle = new QVBoxLayout(this);
    auto* mrizka = new QGridLayout;
    LID = popisek(this, "LID", "ID");
    EID = pole(this, "EID");
    BMinID = tlacitko(this, "BMinID", "Min");
    BMaxID = tlacitko(this, "BMaxID", "Max");
    auto* radekID = new QHBoxLayout;
    radekID->addWidget(EID, 1);
    radekID->addWidget(BMinID);
    radekID->addWidget(BMaxID);
    mrizka->addWidget(LID, 0, 0);
    mrizka->addLayout(radekID, 0, 1);
    LNazev = popisek(this, "LNazev", "Název");
    ENazev = pole(this, "ENazev");
    mrizka->addWidget(LNazev, 1, 0);
    mrizka->addWidget(ENazev, 1, 1);
    LDruhMista = popisek(this, "LDruhMista", "Druh místa");
    CTyp = new QComboBox(this);
    CTyp->setObjectName(QStringLiteral("CTyp"));
    mrizka->addWidget(LDruhMista, 2, 0);
    mrizka->addWidget(CTyp, 2, 1);
    LVyska = popisek(this, "LVyska", "Nadmořská výška");
    LCislo = popisek(this, "LCislo", "Číslo");
    EVyska = pole(this, "EVyska");
    auto* vyskaPopisky = new QHBoxLayout;
    vyskaPopisky->addWidget(LVyska);
    vyskaPopisky->addWidget(LCislo);
    mrizka->addLayout(vyskaPopisky, 3, 0);
    mrizka->addWidget(EVyska, 3, 1);
    LZapis = popisek(this, "LZapis", "Zápis");
    CZapis = new QComboBox(this);
    CZapis->setObjectName(QStringLiteral("CZapis"));
    // The position in this list is the notation's number: ukazPanel and naplnPanel switch on 0 to
    // 3 and the registry stores the same number, so inserting or reordering items changes the
    // meaning of saved settings.
    CZapis->addItems({u8("Des."), u8("Min."), u8("Vt."), u8("Vše")});
    auto* radekZapisu = new QHBoxLayout;
    radekZapisu->addWidget(CZapis);
    radekZapisu->addStretch(1);
    mrizka->addWidget(LZapis, 4, 0);
    mrizka->addLayout(radekZapisu, 4, 1);
    // The four notation panels lie on one spot; only the chosen one is shown.
    PDesetiny = panel(this, "PDesetiny");
    auto* pd = static_cast<QGridLayout*>(PDesetiny->layout());
    LSirka = popisek(PDesetiny, "LSirka", "Zeměpisná šířka (Y)");
    ESirka = pole(PDesetiny, "ESirka");
    LDelka = popisek(PDesetiny, "LDelka", "Zeměpisná délka (X)");
    EDelka = pole(PDesetiny, "EDelka");
    pd->addWidget(LSirka, 0, 0);
    pd->addWidget(ESirka, 0, 1);
    pd->addWidget(LDelka, 1, 0);
    pd->addWidget(EDelka, 1, 1);
    pd->setColumnStretch(1, 1);
    PMinuty = panel(this, "PMinuty");
    // Latitude degrees get two characters and longitude degrees three, because latitude ends at 90
    // and longitude at 180.
    ESirka5 = pole(PMinuty, "ESirka5", 2);
    ESirka6 = pole(PMinuty, "ESirka6", 7);
    CSirka7 = volba(PMinuty, "CSirka7", "N", "S");
    EDelka5 = pole(PMinuty, "EDelka5", 3);
    EDelka6 = pole(PMinuty, "EDelka6", 7);
    CDelka7 = volba(PMinuty, "CDelka7", "E", "W");
    radekPanelu(PMinuty, 0, "LSirka5", "Zeměpisná šířka (Y)",
                {ESirka5, stupen(PMinuty), ESirka6, minuta(PMinuty), CSirka7});
    radekPanelu(PMinuty, 1, "LDelka5", "Zeměpisná délka (X)",
                {EDelka5, stupen(PMinuty), EDelka6, minuta(PMinuty), CDelka7});
    PVteriny = panel(this, "PVteriny");
    ESirka1 = pole(PVteriny, "ESirka1", 2);
    ESirka2 = pole(PVteriny, "ESirka2", 2);
    ESirka3 = pole(PVteriny, "ESirka3", 5);
    CSirka4 = volba(PVteriny, "CSirka4", "s.š.", "j.š.");
    EDelka1 = pole(PVteriny, "EDelka1", 3);
    EDelka2 = pole(PVteriny, "EDelka2", 2);
    EDelka3 = pole(PVteriny, "EDelka3", 5);
    CDelka4 = volba(PVteriny, "CDelka4", "v.d.", "z.d.");
    radekPanelu(PVteriny, 0, "LSirka1", "Zeměpisná šířka (Y)",
                {ESirka1, stupen(PVteriny), ESirka2, minuta(PVteriny), ESirka3, vterina(PVteriny), CSirka4});
    radekPanelu(PVteriny, 1, "LDelka1", "Zeměpisná délka (X)",
                {EDelka1, stupen(PVteriny), EDelka2, minuta(PVteriny), EDelka3, vterina(PVteriny), CDelka4});
    PVse = panel(this, "PVse");
    LVse = popisek(PVse, "LVse", "Zeměpisná poloha");
    EVse = pole(PVse, "EVse");
    static_cast<QGridLayout*>(PVse->layout())->addWidget(LVse, 0, 0);
    static_cast<QGridLayout*>(PVse->layout())->addWidget(EVse, 0, 1);
    static_cast<QGridLayout*>(PVse->layout())->setColumnStretch(1, 1);
    for (QWidget* p : {PDesetiny, PMinuty, PVteriny, PVse})
        mrizka->addWidget(p, 5, 0, 1, 2);
    // CZapis starts at its first item, so the decimal panel is the one left visible.
    PMinuty->hide();
    PVteriny->hide();
    PVse->hide();
    LPoznamka = popisek(this, "LPoznamka", "Krátká poznámka");
    MPoznamka = new QPlainTextEdit(this);
    MPoznamka->setObjectName(QStringLiteral("MPoznamka"));
    MPoznamka->setMaximumHeight(60);
    mrizka->addWidget(LPoznamka, 6, 0);
    mrizka->addWidget(MPoznamka, 6, 1);
    LCyklisteVitani = popisek(this, "LCyklisteVitani", "Cyklisté vítáni");
    ECyklisteVitani = pole(this, "ECyklisteVitani");
    mrizka->addWidget(LCyklisteVitani, 7, 0);
    mrizka->addWidget(ECyklisteVitani, 7, 1);
    // The panels' fields start where the form's other fields do: both label columns get the
    // width of the widest label.
    int sirkaPopisku = 0;
    // Row 3 holds a layout and row 5 the panels instead of a label in column 0, so both tests are
    // needed before the width is taken.
    for (int r = 0; r < mrizka->rowCount(); ++r)
        if (QLayoutItem* i = mrizka->itemAtPosition(r, 0); i && i->widget() && qobject_cast<QLabel*>(i->widget()))
            sirkaPopisku = std::max(sirkaPopisku, i->widget()->sizeHint().width());
    // A panel also contains the degree, minute and second marks as labels. They lie in nested row
    // layouts, so indexOf gives -1 for them and only the captions placed directly in the grid are
    // measured.
    for (QWidget* p : {PDesetiny, PMinuty, PVteriny, PVse})
        for (QLabel* l : p->findChildren<QLabel*>())
            if (static_cast<QGridLayout*>(p->layout())->indexOf(l) >= 0)
                sirkaPopisku = std::max(sirkaPopisku, l->sizeHint().width());
    mrizka->setColumnMinimumWidth(0, sirkaPopisku);
    for (QWidget* p : {PDesetiny, PMinuty, PVteriny, PVse}) {
        auto* l = static_cast<QGridLayout*>(p->layout());
        l->setColumnMinimumWidth(0, sirkaPopisku);
        // Equal column widths alone do not line the fields up; the gap after the label column has
        // to match the form's as well.
        l->setHorizontalSpacing(mrizka->horizontalSpacing());
    }
    svisle->addLayout(mrizka);

    PCData = new QTabWidget(this);
    PCData->setObjectName(QStringLiteral("PCData"));
    // Photos.
    TSFotka = new QWidget(PCData);
    TSFotka->setObjectName(QStringLiteral("TSFotka"));
    auto* fotky = new QVBoxLayout(TSFotka);
    PFotka = new QWidget(TSFotka);
    PFotka->setObjectName(QStringLiteral("PFotka"));
    auto* pf = new QVBoxLayout(PFotka);
    IFoto = new QLabel(PFotka);
    IFoto->setObjectName(QStringLiteral("IFoto"));
    IFoto->setMinimumSize(200, 150);
    IFoto->setAlignment(Qt::AlignCenter);
    pf->addWidget(IFoto, 1);
    LFotkaNebudeZobrazena = popisek(PFotka, "LFotkaNebudeZobrazena",
                                    "Instalace programu neobsahuje fotografie. Pro zobrazení fotografií je nutno "
                                    "stáhnout tuto oblast z internetu.");
    LFotkaNebudeZobrazena->setWordWrap(true);
    pf->addWidget(LFotkaNebudeZobrazena);
    fotky->addWidget(PFotka, 1);
    ENazevFotky = pole(TSFotka, "ENazevFotky");
    ENazevFotky->setReadOnly(true);
    LPoznFotky = popisek(TSFotka, "LPoznFotky", "");
    auto* fr = new QHBoxLayout;
    BFotkaPred = tlacitko(TSFotka, "BFotkaPred", "<");
    BFotkaZa = tlacitko(TSFotka, "BFotkaZa", ">");
    BPridejFotku = tlacitko(TSFotka, "BPridejFotku", "Přidej");
    BSmazFotku = tlacitko(TSFotka, "BSmazFotku", "Odeber");
    fr->addWidget(BFotkaPred);
    fr->addWidget(ENazevFotky, 1);
    fr->addWidget(BFotkaZa);
    fr->addWidget(BPridejFotku);
    fr->addWidget(BSmazFotku);
    fotky->addLayout(fr);
    fotky->addWidget(LPoznFotky);
    PCData->addTab(TSFotka, u8("Fotografie"));
    // Texts.
    TSText = new QWidget(PCData);
    TSText->setObjectName(QStringLiteral("TSText"));
    auto* texty = new QVBoxLayout(TSText);
    PText = new QWidget(TSText);
    PText->setObjectName(QStringLiteral("PText"));
    auto* pt = new QVBoxLayout(PText);
    MText = new QPlainTextEdit(PText);
    MText->setObjectName(QStringLiteral("MText"));
    MText->setReadOnly(true);
    RtfText = new QTextBrowser(PText);
    RtfText->setObjectName(QStringLiteral("RtfText"));
    // The browser must not follow links by itself; a click then only emits anchorClicked, and the
    // handler connected below decides whether to open the address.
    RtfText->setOpenLinks(false);
    pt->addWidget(MText, 1);
    pt->addWidget(RtfText, 1);
    LTextNebudeZobrazen = popisek(PText, "LTextNebudeZobrazen",
                                  "Instalace programu neobsahuje podrobné texty. Pro zobrazení textů je nutno "
                                  "stáhnout tuto oblast z internetu.");
    LTextNebudeZobrazen->setWordWrap(true);
    pt->addWidget(LTextNebudeZobrazen);
    texty->addWidget(PText, 1);
    ENazevTextu = pole(TSText, "ENazevTextu");
    ENazevTextu->setReadOnly(true);
    LPoznTextu = popisek(TSText, "LPoznTextu", "");
    auto* tr = new QHBoxLayout;
    BTextPred = tlacitko(TSText, "BTextPred", "<");
    BTextZa = tlacitko(TSText, "BTextZa", ">");
    BPridejText = tlacitko(TSText, "BPridejText", "Přidej");
    BSmazText = tlacitko(TSText, "BSmazText", "Odeber");
    tr->addWidget(BTextPred);
    tr->addWidget(ENazevTextu, 1);
    tr->addWidget(BTextZa);
    tr->addWidget(BPridejText);
    tr->addWidget(BSmazText);
    texty->addLayout(tr);
    texty->addWidget(LPoznTextu);
    PCData->addTab(TSText, u8("Texty"));
    // Map: importance, show-height, seams.
    TSMapa = new QWidget(PCData);
    TSMapa->setObjectName(QStringLiteral("TSMapa"));
    auto* mapa = new QGridLayout(TSMapa);
    LDulezitost = popisek(TSMapa, "LDulezitost", "Důležitost");
    SEDulezitost = new QSpinBox(TSMapa);
    SEDulezitost->setObjectName(QStringLiteral("SEDulezitost"));
    // This is the starting range. Priprav and CTypChange later set the maximum from
    // LimitDulezitosti for the place's kind.
    SEDulezitost->setRange(1, 5);
    LNejdulezitejsi = popisek(TSMapa, "LNejdulezitejsi", "1 = nejdůležitější");
    mapa->addWidget(LDulezitost, 0, 0);
    mapa->addWidget(SEDulezitost, 0, 1);
    mapa->addWidget(LNejdulezitejsi, 0, 2);
    CBZobrazovatVysku = new QCheckBox(u8("Zobrazovat v mapě výšku"), TSMapa);
    CBZobrazovatVysku->setObjectName(QStringLiteral("CBZobrazovatVysku"));
    mapa->addWidget(CBZobrazovatVysku, 1, 0, 1, 3);
    GBSvy = new QGroupBox(u8("Švy"), TSMapa);
    GBSvy->setObjectName(QStringLiteral("GBSvy"));
    auto* gs = new QVBoxLayout(GBSvy);
    LVSvy = new QTreeWidget(GBSvy);
    LVSvy->setObjectName(QStringLiteral("LVSvy"));
    LVSvy->setRootIsDecorated(false);
    LVSvy->setHeaderLabels({QString(), u8("Mapa"), u8("ID místa")});
    LVSvy->setColumnWidth(0, 20);
    gs->addWidget(LVSvy);
    auto* sr = new QHBoxLayout;
    BPridejSev = tlacitko(GBSvy, "BPridejSev", "Přidej");
    BUpravSev = tlacitko(GBSvy, "BUpravSev", "Uprav");
    BOdstranSev = tlacitko(GBSvy, "BOdstranSev", "Odstraň");
    sr->addWidget(BPridejSev);
    sr->addWidget(BUpravSev);
    sr->addWidget(BOdstranSev);
    sr->addStretch(1);
    gs->addLayout(sr);
    mapa->addWidget(GBSvy, 2, 0, 1, 3);
    auto* PTvar = new QWidget(TSMapa);
    PTvar->setObjectName(QStringLiteral("PTvar"));
    auto* pt2 = new QGridLayout(PTvar);
    pt2->setContentsMargins(0, 0, 0, 0);
    pt2->setSpacing(0);
    IMapa = new TObrazek(PTvar);
    IMapa->setObjectName(QStringLiteral("IMapa"));
    IMapa->setMinimumSize(240, 160);
    // Tracking makes move events arrive without a pressed button. mysNahledu needs them to know
    // that the mouse is over the preview, which wheelEvent uses to direct the wheel.
    IMapa->setMouseTracking(true);
    IMapa->installEventFilter(this);
    SBHoriz = new QScrollBar(Qt::Horizontal, PTvar);
    SBHoriz->setObjectName(QStringLiteral("SBHoriz"));
    SBHoriz->setPageStep(100);
    SBHoriz->setSingleStep(20);
    SBVert = new QScrollBar(Qt::Vertical, PTvar);
    SBVert->setObjectName(QStringLiteral("SBVert"));
    SBVert->setPageStep(50);
    SBVert->setSingleStep(10);
    // The enabled state is more than looks: mysNahledu lets a press start panning only when at
    // least one bar is enabled, and moves only the enabled ones.
    SBHoriz->setEnabled(false);
    SBVert->setEnabled(false);
    pt2->addWidget(IMapa, 0, 0);
    pt2->addWidget(SBVert, 0, 1);
    pt2->addWidget(SBHoriz, 1, 0);
    posuvnikX_ = std::make_unique<TPosuvnikOkna>(SBHoriz);
    posuvnikY_ = std::make_unique<TPosuvnikOkna>(SBVert);
    mapa->addWidget(PTvar, 0, 3, 3, 1);
    mapa->setColumnStretch(3, 1);
    mapa->setRowStretch(2, 1);
    TPreview = new QTimer(this);
    TPreview->setObjectName(QStringLiteral("TPreview"));
    // Each edit starts this timer again, so the map is redrawn once, a second after the last
    // change, and not at every typed character.
    TPreview->setInterval(1000);
    TPreview->setSingleShot(true);
    THledani = new QTimer(this);
    THledani->setObjectName(QStringLiteral("THledani"));
    // Two seconds without a key end the search text typed in the kind list, so the next letter
    // begins a new search.
    THledani->setInterval(2000);
    THledani->setSingleShot(true);
    connect(THledani, &QTimer::timeout, this, [this] { hledani_.clear(); });
    CTyp->installEventFilter(this);
    PCData->addTab(TSMapa, u8("Mapa"));
    svisle->addWidget(PCData, 1);

    auto* dole = new QHBoxLayout;
    BImportujPrvni = tlacitko(this, "BImportujPrvni", "Import &prvního místa");
    BImportujPosledni = tlacitko(this, "BImportujPosledni", "Import p&osledního místa");
    dole->addWidget(BImportujPrvni);
    dole->addWidget(BImportujPosledni);
    BImportSRTM = tlacitko(this, "BImportSRTM", "Import SRTM");
    dole->addWidget(BImportSRTM);
    dole->addStretch(1);
    BOK = tlacitko(this, "BOK", "OK");
    BOK->setDefault(true);
    BStorno = tlacitko(this, "BStorno", "Storno");
    dole->addWidget(BOK);
    dole->addWidget(BStorno);
    svisle->addLayout(dole);
    Progress = new QProgressBar(this);
    Progress->setObjectName(QStringLiteral("Progress"));
    Progress->setRange(0, 100);
    Progress->setValue(0);
    Progress->setTextVisible(false);
    Progress->setMaximumHeight(10);
    svisle->addWidget(Progress);
    // The progress object drives the bar at the bottom; VykresliNahled hands it to the map for
    // drawing.
    prubeh_ = std::make_unique<TPrubehOkna>(Progress);
    resize(640, 560);

    // This build carries the certification ID through unchanged.
    LCyklisteVitani->hide();
    ECyklisteVitani->hide();

    FiltrujCeleCislo(EID);
    FiltrujDesetinneCislo(EVyska);
    FiltrujDesetinneCislo(ESirka, true);
    FiltrujDesetinneCislo(EDelka, true);
    for (QLineEdit* e : {ESirka5, EDelka5, ESirka1, ESirka2, EDelka1, EDelka2})
        FiltrujCeleCislo(e);
    for (QLineEdit* e : {ESirka6, EDelka6, ESirka3, EDelka3})
        FiltrujDesetinneCislo(e);
    const std::string hint = TextZpravy("FMisto", ZpravaZakazaneZnaky);
    FiltrujText(ENazev, hint);
    FiltrujText(MPoznamka, hint, NejdelsiPoznamkaMista);

    connect(BOK, &QPushButton::clicked, this, [this] { BOKClick(); });
    connect(BStorno, &QPushButton::clicked, this, [this] { BStornoClick(); });
    connect(BImportujPrvni, &QPushButton::clicked, this, [this] { BImportujPrvniClick(true); });
    connect(BImportujPosledni, &QPushButton::clicked, this, [this] { BImportujPrvniClick(false); });
    connect(BMinID, &QPushButton::clicked, this, [this] { BMinIDClick(); });
    connect(BMaxID, &QPushButton::clicked, this, [this] { BMaxIDClick(); });
    // The activated signal comes from the user's choice and not from setCurrentIndex, so filling
    // the form in Priprav does not change the kind of the place. For the same reason the keyboard
    // search in eventFilter has to call CTypChange itself.
    connect(CTyp, &QComboBox::activated, this, [this](int i) { CTypChange(i); });
    connect(ENazev, &QLineEdit::textChanged, this, [this] {
        if (!plneni_ && misto_) {
            misto_->Nazev = platform::qStringToCp1250(ENazev->text());
            TPreview->start();
        }
    });
    // An emptied or unreadable height leaves the place's last stored height as it is. BOKClick
    // therefore hands the text itself to ChybaMista and does not rely on misto_->Vyska.
    connect(EVyska, &QLineEdit::textChanged, this, [this] {
        if (plneni_ || !misto_ || EVyska->text().isEmpty())
            return;
        if (const auto v = platform::parseDouble(EVyska->text().toStdString()))
            misto_->Vyska = *v;
        TPreview->start();
    });
    // A typed, converted or imported position enters the place here. The notation panels, EVse and
    // the file import set the text of these edits and let this handler store it. An unreadable
    // text leaves the stored coordinate alone.
    for (QLineEdit* e : {ESirka, EDelka})
        connect(e, &QLineEdit::textChanged, this, [this, e] {
            if (plneni_ || !misto_)
                return;
            if (const auto v = platform::parseDouble(e->text().toStdString())) {
                (e == ESirka ? misto_->ZemSirka : misto_->ZemDelka) = *v;
                ZaznamenejZmenuGrafu();
                // The preview follows the place to its new position.
                if (mapa_ && MaPolohu(*misto_))
                    mapa_->ZobrazMisto(misto_);
                TPreview->start();
            }
        });
    connect(CZapis, &QComboBox::currentIndexChanged, this, [this] { CZapisChange(); });
    // Each edit is paired with two flags: whether it belongs to the latitude, and whether it lies
    // in the panel with seconds. panelZmenen finds the remaining fields of the same coordinate
    // from them, so a wrong flag would combine fields of different coordinates.
    for (auto [e, sirka, vteriny] : {std::tuple{ESirka5, true, false}, {ESirka6, true, false}, {EDelka5, false, false},
                                     {EDelka6, false, false}, {ESirka1, true, true}, {ESirka2, true, true},
                                     {ESirka3, true, true}, {EDelka1, false, true}, {EDelka2, false, true},
                                     {EDelka3, false, true}})
        connect(e, &QLineEdit::textChanged, this, [this, s = sirka, v = vteriny] { panelZmenen(s, v); });
    // The same pair of flags for the hemisphere boxes: changing the side recalculates the whole
    // coordinate, because the decimal value carries it as a sign.
    for (auto [c, sirka, vteriny] :
         {std::tuple{CSirka7, true, false}, {CDelka7, false, false}, {CSirka4, true, true}, {CDelka4, false, true}})
        connect(c, &QComboBox::currentIndexChanged, this, [this, s = sirka, v = vteriny] { panelZmenen(s, v); });
    connect(EVse, &QLineEdit::textChanged, this, [this] { EVseChange(); });
    connect(BImportSRTM, &QPushButton::clicked, this, [this] { BImportSRTMClick(); });
    // Only the user's scrolling redraws (the view sets the bars' ranges and positions itself), once
    // the bar has its new position; a dragged slider at its release.
    const auto poPosunu = [this] {
        if (mapa_) {
            mapa_->NactiPosuvniky();
            kresliNahled();
        }
    };
    for (QScrollBar* b : {SBHoriz, SBVert}) {
        // The bar emits actionTriggered before it takes over its new value. The redraw is queued
        // so that NactiPosuvniky reads the new position; called directly, it would still see the
        // old one.
        connect(b, &QScrollBar::actionTriggered, this, [this, b, poPosunu](int akce) {
            if (akce != QAbstractSlider::SliderMove && !b->isSliderDown())
                QMetaObject::invokeMethod(this, poPosunu, Qt::QueuedConnection);
        });
        connect(b, &QScrollBar::sliderReleased, this, poPosunu);
    }
    SEDulezitost->installEventFilter(this);
    connect(SEDulezitost, &QSpinBox::valueChanged, this, [this](int v) {
        if (!plneni_ && misto_) {
            misto_->Dulezitost = v;
            TPreview->start();
        }
    });
    // A tick is a single finished change, so the map is redrawn at once and not through the timer
    // used for typed values.
    connect(CBZobrazovatVysku, &QCheckBox::toggled, this, [this](bool b) {
        if (!plneni_ && misto_) {
            misto_->ZobrazovatVysku = b;
            VykresliNahled();
        }
    });
    connect(ECyklisteVitani, &QLineEdit::textChanged, this, [this](const QString& t) {
        if (!plneni_ && misto_)
            misto_->IDCertifikace = platform::qStringToCp1250(t);
    });
    connect(BPridejSev, &QPushButton::clicked, this, [this] { BPridejSevClick(); });
    connect(BUpravSev, &QPushButton::clicked, this, [this] { BUpravSevClick(); });
    connect(BOdstranSev, &QPushButton::clicked, this, [this] { BOdstranSevClick(); });
    connect(LVSvy, &QTreeWidget::itemDoubleClicked, this, [this] { BUpravSevClick(); });
    // Editing and removing need a selected row, and browsing allows neither, so both buttons
    // follow the selection and the mode together.
    connect(LVSvy, &QTreeWidget::itemSelectionChanged, this, [this] {
        const bool vybrany = !LVSvy->selectedItems().isEmpty() && rezim_ != RezimProhlizeni;
        BUpravSev->setEnabled(vybrany);
        BOdstranSev->setEnabled(vybrany);
    });
    // VykresliNahled draws only while the map page is shown, so changes made on other pages appear
    // when the user turns to it.
    connect(PCData, &QTabWidget::currentChanged, this, [this] { VykresliNahled(); });
    connect(TPreview, &QTimer::timeout, this, [this] { VykresliNahled(); });
    connect(BFotkaPred, &QPushButton::clicked, this, [this] { BFotkaPredClick(); });
    connect(BFotkaZa, &QPushButton::clicked, this, [this] { BFotkaZaClick(); });
    connect(BPridejFotku, &QPushButton::clicked, this, [this] { BPridejFotkuClick(); });
    connect(BSmazFotku, &QPushButton::clicked, this, [this] { BSmazFotkuClick(); });
    connect(BTextPred, &QPushButton::clicked, this, [this] { BTextPredClick(); });
    connect(BTextZa, &QPushButton::clicked, this, [this] { BTextZaClick(); });
    connect(BPridejText, &QPushButton::clicked, this, [this] { BPridejTextClick(); });
    connect(BSmazText, &QPushButton::clicked, this, [this] { BSmazTextClick(); });
    // Links come from the text being shown. Those that JeWebovyOdkaz does not accept are ignored,
    // and an empty OtevriAdresu switches opening off.
    connect(RtfText, &QTextBrowser::anchorClicked, this, [this](const QUrl& u) {
        if (OtevriAdresu && JeWebovyOdkaz(u.toString().toStdString()))
            OtevriAdresu(u);
    });

    RegistrujSekciOkna(
        this, "FMisto",
        [this](const platform::TRegistr& reg) {
            // The current index is the default, so a missing value keeps the present notation. A
            // stored number outside the list, such as 7 with four items, becomes -1, for which
            // ukazPanel shows none of the panels.
            const int z = reg.ReadInteger("FMisto", "Zapis", CZapis->currentIndex());
            {
                // Blocking the signal keeps CZapisChange from running during loading; the panel's
                // visibility is then set by the explicit ukazPanel call.
                const QSignalBlocker b(CZapis);
                CZapis->setCurrentIndex(z >= 0 && z < CZapis->count() ? z : -1);
            }
            ukazPanel();
            AdresarOtevreni = reg.ReadCesta("FMisto", "AdresarOtevreni", "");
        },
        [this](platform::TRegistr& reg) {
            reg.WriteInteger("FMisto", "Zapis", CZapis->currentIndex());
            reg.WriteCesta("FMisto", "AdresarOtevreni", AdresarOtevreni);
        });
}

// Draws the map page into the image's bitmap and returns false when there is no session or another
// page is in front. The map object is kept between calls, so zoom and position survive a redraw;
// each call gives it the current size and a fresh painter.
bool TFMisto::VykresliNahled()
{
    if (!misto_ || !oblast_ || PCData->currentWidget() != TSMapa)
        return false;
    // A widget not laid out yet may have no size, and the bitmap and the map view need at least
    // one pixel each way.
    const int sirka = std::max(1, IMapa->width());
    const int vyska = std::max(1, IMapa->height());
    IMapa->NastavVelikostBitmapy(sirka, vyska);
    QPainter platno(&IMapa->Bitmapa);
    // Only a newly made map is fitted to the place. Doing it on each redraw would throw away the
    // user's zoom and scrolling. Priprav drops the map, so the next place is fitted afresh.
    const bool novy = !mapa_;
    if (novy)
        mapa_ = std::make_unique<TMapa>();
    mapa_->Inicializuj(oblast_, stat_, &platno, obrazky_, 0, 0, sirka, vyska, 10, MeritkoOkna(this).q / 96.0,
                       posuvnikX_.get(), posuvnikY_.get(), nullptr, nullptr, nullptr, prubeh_.get());
    if (novy) {
        // Fitted on the place whenever it has a position, in any hemisphere; else the whole area.
        if (MaPolohu(*misto_))
            mapa_->ZobrazMisto(misto_);
        else
            mapa_->ZobrazCelouMapu();
    }
    mapa_->NastavPosuvniky();
    // A place the map draws no symbol for is marked by the clicked-point marker.
    mapa_->ZobrazitKliknutyBod = misto_->Druh == 0 || misto_->Druh == 21 || misto_->JeSkrytyDruh();
    // TBod takes the longitude first and the latitude second, as x and y.
    mapa_->KliknutyBod = TBod{misto_->ZemDelka, misto_->ZemSirka};
    mapa_->Vykresli(nullptr, misto_, true, 0);
    // The map holds a pointer to the painter, which is local to this method, so it is taken back
    // before the painter goes away. The painter must also end before the bitmap is shown or
    // painted on again.
    mapa_->Platno = nullptr;
    platno.end();
    IMapa->update();
    return true;
}

// Drawing reports into the same progress bar, so it is set to zero before the redraw and emptied
// again afterwards.
void TFMisto::kresliNahled()
{
    Progress->setValue(0);
    VykresliNahled();
    Progress->setValue(0);
}

// Zooms around the given pixel, in for a positive delta and out for a negative one. Before the
// first drawing there is no map and the call does nothing.
bool TFMisto::zoomNahledu(QPoint bod, int delta)
{
    if (!mapa_ || delta == 0)
        return false;
    // One step for each started 120 units.
    const int kroku = (std::abs(delta) + 119) / 120;
    for (int i = 0; i < kroku; ++i)
        delta > 0 ? mapa_->Pribliz(bod.x(), bod.y()) : mapa_->Oddal(bod.x(), bod.y());
    // The bars have to take over the zoomed view before the redraw, which works with them again.
    mapa_->NastavPosuvniky();
    kresliNahled();
    return true;
}

// Draws the drag circle, five pixels in radius, on a fresh copy of the picture saved at the press.
// Restoring that picture first removes the previous circle without drawing the map again. The
// saved picture itself stays unmarked, because a shared QImage makes its own copy when it is
// painted on.
void TFMisto::krouzek(QPoint bod)
{
    IMapa->Bitmapa = podTazenim_;
    QPainter p(&IMapa->Bitmapa);
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(bod, 5, 5);
    p.end();
    IMapa->update();
}

// Handles the mouse on the preview as a small state machine. A left press starts dragging the
// marker (tazeni_), panning (posouvani_) or neither; moves continue what was started; the release
// finishes it and clears both flags. True means the event is used up, false passes it on to the
// dialog's normal handling.
bool TFMisto::mysNahledu(QEvent* udalost)
{
    switch (udalost->type()) {
    case QEvent::MouseButtonPress: {
        auto* m = static_cast<QMouseEvent*>(udalost);
        if (m->button() != Qt::LeftButton || !mapa_ || !misto_)
            return true;
        stisk_ = posledni_ = m->position().toPoint();
        // The marker stands at the position the decimal edits hold.
        double sirka = misto_->ZemSirka, delka = misto_->ZemDelka;
        // While an edit holds a text that is not a number, the coordinate stored in the place is
        // used instead.
        if (const auto v = platform::parseDouble(ESirka->text().toStdString()))
            sirka = *v;
        if (const auto v = platform::parseDouble(EDelka->text().toStdString()))
            delka = *v;
        mapa_->KliknutyBod = TBod{delka, sirka};
        // The marker has just been given a new position, so it is recalculated before JeNaZnacce
        // compares it with the pressed pixel.
        mapa_->PrepocitejKliknutyBod();
        // Browsing must not move the place, so there a press on the marker falls through to
        // panning.
        if (mapa_->JeNaZnacce(stisk_.x(), stisk_.y()) && rezim_ != RezimProhlizeni) {
            tazeni_ = true;
            // The picture has to be saved before the first circle is drawn, since krouzek and the
            // release restore it from here.
            podTazenim_ = IMapa->Bitmapa;
            krouzek(stisk_);
        } else if (SBHoriz->isEnabled() || SBVert->isEnabled()) {
            posouvani_ = true;
        }
        return true;
    }
    case QEvent::MouseMove: {
        const QPoint p = static_cast<QMouseEvent*>(udalost)->position().toPoint();
        nadNahledem_ = true;
        // A move event without a change of position would only cause a needless redraw.
        if (p == posledni_)
            return true;
        if (posouvani_ && mapa_) {
            IMapa->setCursor(Qt::SizeAllCursor);
            // The view follows the mouse: the bars move the other way.
            if (SBHoriz->isEnabled())
                posuvnikX_->NastavPozici(SBHoriz->value() - (p.x() - posledni_.x()));
            if (SBVert->isEnabled())
                posuvnikY_->NastavPozici(SBVert->value() - (p.y() - posledni_.y()));
            // The map must read the new bar positions before it is drawn, or the picture would lag
            // behind the mouse.
            mapa_->NactiPosuvniky();
            kresliNahled();
        } else if (tazeni_) {
            krouzek(p);
        }
        posledni_ = p;
        return true;
    }
    case QEvent::MouseButtonRelease: {
        auto* m = static_cast<QMouseEvent*>(udalost);
        if (m->button() != Qt::LeftButton)
            return true;
        const QPoint p = m->position().toPoint();
        if (posouvani_ && mapa_) {
            kresliNahled();
        } else if (tazeni_ && mapa_ && misto_) {
            // Takes the circle away, which is all that remains to do when the marker was pressed
            // but not moved.
            IMapa->Bitmapa = podTazenim_;
            IMapa->update();
            // A press on the marker released where it began leaves the position alone.
            if (p != stisk_) {
                const TBod b = mapa_->NastavKliknutyBod(p.x(), p.y());
                const double sirka = ZaokrouhliSouradnici(b.y), delka = ZaokrouhliSouradnici(b.x);
                // The handlers are muted while both texts change. Otherwise each would store its
                // coordinate and centre the preview on a half-changed position. The rounded values
                // are stored directly below, so the place and the texts agree.
                plneni_ = true;
                ESirka->setText(QString::fromStdString(platform::formatGeneral(sirka)));
                EDelka->setText(QString::fromStdString(platform::formatGeneral(delka)));
                plneni_ = false;
                misto_->ZemSirka = sirka;
                misto_->ZemDelka = delka;
                ZaznamenejZmenuGrafu();
                kresliNahled();
                // The muted handlers did not refresh the chosen notation panel, and they would not
                // have done so unmuted either, so it is refilled from the new decimal texts.
                naplnPanel();
            }
        }
        // A plain click moves the focus to OK. The test uses posouvani_, so it has to stand before
        // the flags are cleared.
        if (p == stisk_ && !posouvani_)
            BOK->setFocus();
        posouvani_ = tazeni_ = false;
        podTazenim_ = QImage();
        IMapa->unsetCursor();
        return true;
    }
    case QEvent::Leave:
        nadNahledem_ = false;
        return false;
    case QEvent::Wheel: {
        auto* w = static_cast<QWheelEvent*>(udalost);
        zoomNahledu(w->position().toPoint(), w->angleDelta().y());
        return true;
    }
    default:
        return false;
    }
}

// Moves the importance by one step whatever the size of the delta. At either end the value stays
// but the result is still true, so the wheel is used up and nothing else scrolls. Browsing, no
// place or a zero delta gives false.
bool TFMisto::dulezitostKoleckem(int delta)
{
    if (rezim_ == RezimProhlizeni || !misto_ || delta == 0)
        return false;
    // An empty value becomes 5; otherwise one step, within 1 and 5.
    if (SEDulezitost->cleanText().isEmpty()) {
        {
            // A box whose text was deleted can still hold 5 inside, and setting 5 again would emit
            // no change. Going silently to the minimum first makes the following setValue a real
            // change that reaches the place.
            const QSignalBlocker b(SEDulezitost);
            SEDulezitost->setValue(SEDulezitost->minimum());
        }
        SEDulezitost->setValue(5);
    } else if (delta > 0 && SEDulezitost->value() < 5) {
        SEDulezitost->setValue(SEDulezitost->value() + 1);
    } else if (delta < 0 && SEDulezitost->value() > 1) {
        SEDulezitost->setValue(SEDulezitost->value() - 1);
    }
    return true;
}

// Receives the wheel events that the child widgets did not use. The preview comes first while the
// mouse is over it, then the importance box if it has the focus, and the rest goes to the dialog.
void TFMisto::wheelEvent(QWheelEvent* e)
{
    const int delta = e->angleDelta().y();
    if (nadNahledem_ && mapa_) {
        // The event's own position is relative to the dialog, so the global one is converted into
        // the image's pixels for zooming.
        zoomNahledu(IMapa->mapFromGlobal(e->globalPosition().toPoint()), delta);
        e->accept();
        return;
    }
    if (SEDulezitost->hasFocus() && dulezitostKoleckem(delta)) {
        e->accept();
        return;
    }
    QDialog::wheelEvent(e);
}

// The global pointer is cleared only if it still points to this window, so destroying another
// instance leaves it alone.
TFMisto::~TFMisto()
{
    if (FMisto == this)
        FMisto = nullptr;
}

// Rebuilds the list from svy_ in the same order, so a row's index is also the seam's index.
// BUpravSevClick and BOdstranSevClick depend on this; sorting the list would make them act on the
// wrong seam.
void TFMisto::naplnSvy()
{
    LVSvy->clear();
    if (!svy_)
        return;
    for (int i = 0; i < svy_->VratPocet(); ++i) {
        const TSev* s = svy_->VratPolozku(i);
        auto* r = new QTreeWidgetItem(LVSvy);
        // The area's name from the catalogue, else its number.
        const THlavickaOblasti* h = stat_ ? NajdiHlavickuOblasti(stat_->Hlavicky, s->IDOblasti) : nullptr;
        r->setText(1, h ? platform::cp1250ToQString(h->Nazev) : QString::number(s->IDOblasti));
        r->setText(2, QString::number(s->IDUzlu));
    }
}

// Adds to svy_, the session's working copy. The place's own seams are left alone until Dokonci
// passes the copy to PotvrdMisto.
void TFMisto::BPridejSevClick()
{
    if (!svy_ || rezim_ == RezimProhlizeni)
        return;
    if (!FSev)
        FSev = new TFSev(this);
    // The new seam is owned here while its dialog is open. Cancelling deletes it on return, and OK
    // hands it over to the list with release().
    auto sev = std::make_unique<TSev>();
    if (!FSev->Zobraz(sev.get(), stat_))
        return;
    svy_->Pridej(sev.release());
    naplnSvy();
}

void TFMisto::BUpravSevClick()
{
    QTreeWidgetItem* r = LVSvy->currentItem();
    // A tree can have a current row that is not selected, so the selection is checked too; -1 then
    // means there is nothing to act on.
    const int i = r && r->isSelected() ? LVSvy->indexOfTopLevelItem(r) : -1;
    TSev* sev = svy_ && i >= 0 ? svy_->VratPolozku(i) : nullptr;
    if (!sev || rezim_ == RezimProhlizeni)
        return;
    if (!FSev)
        FSev = new TFSev(this);
    if (FSev->Zobraz(sev, stat_))
        naplnSvy();
}

void TFMisto::BOdstranSevClick()
{
    QTreeWidgetItem* r = LVSvy->currentItem();
    const int i = r && r->isSelected() ? LVSvy->indexOfTopLevelItem(r) : -1;
    if (!svy_ || i < 0 || rezim_ == RezimProhlizeni)
        return;
    svy_->Odstran(i);
    naplnSvy();
}

// Starts a session: resets the state of the previous one, sets the widgets up for the mode and
// fills them from the place. It does not check its pointers; Zobraz does that for oblast and
// misto, so other callers must pass both. In the new mode it also gives the place an ID.
void TFMisto::Priprav(int rezim, TOblast* oblast, TUzel* misto, TStat* stat, const TNazvyKonstant* nazvy,
                      const TSeznamObrazku* obrazky)
{
    // Stays set until the form is full. Without it the filling would run the change handlers,
    // which would write half-loaded values back into the place.
    plneni_ = true;
    vysledek_ = false;
    misto_ = misto;
    oblast_ = oblast;
    rezim_ = rezim;
    nazvy_ = nazvy ? nazvy : &TNazvyKonstant::Vestavene();
    // Seams are edited in a copy, so cancelling needs no undo for them.
    svy_.reset(misto->Svy->VytvorKopii(oblast->ID));
    kopie_.reset();
    mapa_.reset();
    obrazky_ = obrazky;
    posouvani_ = tazeni_ = nadNahledem_ = false;

    const bool prohlizeni = rezim == RezimProhlizeni;
    // The ID can be chosen only for a new place, and the two buttons that suggest one appear only
    // then.
    EID->setReadOnly(rezim != RezimNovy);
    BMinID->setVisible(rezim == RezimNovy);
    BMaxID->setVisible(rezim == RezimNovy);
    for (QLineEdit* e : {ENazev, EVyska, ESirka, EDelka, ECyklisteVitani, ESirka5, ESirka6, EDelka5, EDelka6, ESirka1,
                         ESirka2, ESirka3, EDelka1, EDelka2, EDelka3, EVse})
        e->setReadOnly(prohlizeni);
    for (QComboBox* c : {CSirka7, CDelka7, CSirka4, CDelka4})
        c->setEnabled(!prohlizeni);
    MPoznamka->setReadOnly(prohlizeni);
    SEDulezitost->setReadOnly(prohlizeni);
    CTyp->setEnabled(!prohlizeni);
    CBZobrazovatVysku->setEnabled(!prohlizeni);
    LVSvy->setEnabled(!prohlizeni);
    BStorno->setVisible(!prohlizeni);
    BImportujPrvni->setVisible(!prohlizeni);
    BImportujPosledni->setVisible(!prohlizeni);
    BImportSRTM->setVisible(!prohlizeni);
    // Photos and texts can be added or removed only when the area has its data loaded and the
    // dialog is not just browsing.
    const bool media = !prohlizeni && oblast->Data;
    for (QPushButton* b : {BPridejFotku, BSmazFotku, BPridejText, BSmazText})
        b->setVisible(media);

    // One item is added for each kind in numeric order, so an item's index is the kind's number.
    // CTypChange and the setCurrentIndex below rely on it.
    CTyp->clear();
    for (int i = 0; i < PocetTypuMista; ++i) {
        const QString n = platform::cp1250ToQString(nazvy_->NazevTypuMista[i]);
        if (obrazky)
            CTyp->addItem(obrazky->Ikona(i), n);
        else
            CTyp->addItem(n);
    }
    // The change mode copies the place before the user can touch it, because edits go straight
    // into the original and this copy is what Dokonci restores. A new place has no copy, so
    // cancelling leaves the object as edited.
    if (rezim == RezimZmena)
        kopie_.reset(misto->VytvorKopii(oblast->ID));
    else if (rezim == RezimNovy)
        misto->ID = NoveIDMista(*oblast, misto);

    EID->setText(QString::number(misto->ID));
    ENazev->setText(platform::cp1250ToQString(misto->Nazev));
    // A kind outside the list selects nothing, and CTypChange ignores a negative index, so it
    // stays as it is until the user picks another.
    CTyp->setCurrentIndex(misto->Druh >= 0 && misto->Druh < PocetTypuMista ? misto->Druh : -1);
    // For the kind DruhZnamky the height field holds a number, so the label changes while the same
    // edit and the same member are used.
    LCislo->setVisible(misto->Druh == DruhZnamky);
    LVyska->setVisible(misto->Druh != DruhZnamky);
    // The maximum has to come first. The box cuts a value to its range, so with a limit of 3 left
    // from the previous place an importance of 5 would be shown as 3.
    SEDulezitost->setMaximum(LimitDulezitosti(misto->Druh));
    SEDulezitost->setValue(misto->Dulezitost);
    EVyska->setText(QString::fromStdString(platform::formatGeneral(misto->Vyska)));
    ESirka->setText(QString::fromStdString(platform::formatGeneral(misto->ZemSirka)));
    EDelka->setText(QString::fromStdString(platform::formatGeneral(misto->ZemDelka)));
    CBZobrazovatVysku->setChecked(misto->ZobrazovatVysku);
    ECyklisteVitani->setText(platform::cp1250ToQString(misto->IDCertifikace));
    // naplnSvy looks up the names of areas in stat_, so it must be set before the list is filled.
    stat_ = stat;
    naplnSvy();
    // Reads the texts of ESirka and EDelka, so it has to follow their filling above.
    naplnPanel();
    BPridejSev->setEnabled(!prohlizeni);
    BUpravSev->setEnabled(false);
    BOdstranSev->setEnabled(false);
    MPoznamka->setPlainText(platform::cp1250ToQString(misto->VratPopis()));

    fotka_ = 0;
    text_ = 0;
    zobrazFotku();
    zobrazText();
    obnovZalozky();
    tlacitkaFotek();
    tlacitkaTextu();
    const int fotek = misto->Media->VratPocetFotek();
    const int textu = misto->Media->VratPocetTextu();
    PCData->setTabVisible(PCData->indexOf(TSFotka), !prohlizeni || fotek > 0);
    PCData->setTabVisible(PCData->indexOf(TSText), !prohlizeni || textu > 0);
    PCData->setCurrentWidget(fotek > 0 ? TSFotka : (textu > 0 || misto->Druh == DruhZnamky) ? TSText : TSMapa);
    // A tourist stamp without texts shows its own text, the sale points first.
    if (misto->Druh == DruhZnamky && textu == 0) {
        QString t = platform::cp1250ToQString(misto->Text);
        if (!misto->Text13.empty())
            t = u8("PRODEJNÍ MÍSTA:\n") + t;
        MText->setPlainText(t);
        MText->show();
        RtfText->hide();
        // With no text item zobrazText has hidden this panel, so it is shown again by hand for the
        // stamp's own text.
        PText->show();
    }
    (prohlizeni ? static_cast<QWidget*>(BOK) : ENazev)->setFocus();
    // From here on a change in a widget counts as the user's and is stored in the place.
    plneni_ = false;
    VykresliNahled();
}

// Watches three widgets: the preview image for the mouse, the importance box for the wheel and the
// kind list for typed letters. Events that are not used go on to QDialog.
bool TFMisto::eventFilter(QObject* objekt, QEvent* udalost)
{
    if (objekt == IMapa)
        return mysNahledu(udalost) || QDialog::eventFilter(objekt, udalost);
    if (objekt == SEDulezitost && udalost->type() == QEvent::Wheel) {
        // The importance follows the dialog's own steps, never the box's.
        dulezitostKoleckem(static_cast<QWheelEvent*>(udalost)->angleDelta().y());
        return true;
    }
    if (objekt == CTyp && udalost->type() == QEvent::FocusIn)
        hledani_.clear();
    if (objekt != CTyp || udalost->type() != QEvent::KeyPress || !CTyp->isEnabled())
        return QDialog::eventFilter(objekt, udalost);
    const auto* k = static_cast<QKeyEvent*>(udalost);
    const QString t = k->text();
    // Arrows, Enter and shortcuts with Ctrl or Alt are left to the box itself; only printable
    // characters take part in the search.
    if (t.isEmpty() || !t.at(0).isPrint() || (k->modifiers() & (Qt::ControlModifier | Qt::AltModifier)))
        return QDialog::eventFilter(objekt, udalost);
    THledani->stop();
    // Letters add up and are compared with the start of the names regardless of case: "h" followed
    // by "r" looks for a name starting with "hr". The first match wins, and without a match the
    // selection stays.
    hledani_ += t.toLower();
    for (int i = 0; i < CTyp->count(); ++i)
        if (CTyp->itemText(i).toLower().startsWith(hledani_)) {
            if (i != CTyp->currentIndex()) {
                // setCurrentIndex does not emit activated, so the new kind has to be passed on to
                // the place by a direct call.
                CTyp->setCurrentIndex(i);
                CTypChange(i);
            }
            break;
        }
    THledani->start();
    // The key is used up here, so the combo box does not run its own letter search on top of this
    // one.
    return true;
}

// The bitmap has the exact size of the image widget, so a new size needs a new drawing. Before the
// first drawing there is no map and nothing to renew.
void TFMisto::resizeEvent(QResizeEvent* e)
{
    QDialog::resizeEvent(e);
    if (!plneni_ && mapa_)
        VykresliNahled();
}

// Runs a whole session modally. The result is true only if the dialog was accepted, BOKClick let
// the values pass and Dokonci then confirmed them. A missing area or place gives false without
// opening anything.
bool TFMisto::Zobraz(int rezim, TOblast* oblast, TUzel* misto, TStat* stat, const TNazvyKonstant* nazvy,
                     const TSeznamObrazku* obrazky)
{
    if (!oblast || !misto)
        return false;
    Priprav(rezim, oblast, misto, stat, nazvy, obrazky);
    return Dokonci(exec() == QDialog::Accepted && vysledek_);
}

// Ends the session that Priprav began. OK confirms the place through PotvrdMisto, cancelling in
// the change mode copies the original back, and browsing changes nothing. The result can be false
// even after OK, when the confirmation fails. A second call finds no place and returns false.
bool TFMisto::Dokonci(bool ok)
{
    if (!misto_ || !oblast_)
        return false;
    bool vysledek = ok;
    if (!ok && rezim_ == RezimZmena && kopie_) {
        misto_->Kopiruj(kopie_.get(), true, oblast_->ID);
    } else if (ok && rezim_ != RezimProhlizeni) {
        // Just the ID and the note are handed over as texts, because the handlers have already
        // stored the other fields in the place.
        TPoleMista p;
        p.ID = EID->text().toStdString();
        p.Poznamka = platform::qStringToCp1250(MPoznamka->toPlainText());
        const TVysledekZurnalu z = PotvrdMisto(*oblast_, *misto_, rezim_, kopie_.get(), p, svy_.get());
        // After a failed confirmation the error is shown and the place goes back to its copy, so
        // it does not keep values that were not confirmed. A new place has no copy and keeps them.
        if (!z) {
            if (FZprava)
                FZprava->Zobraz(z.chyba, TFZprava::IkonaChyba, TFZprava::SadaOk);
            if (kopie_)
                misto_->Kopiruj(kopie_.get(), true, oblast_->ID);
            vysledek = false;
        }
    }
    // A redraw may still be waiting, so the timer is stopped before the map and the pointers go.
    // The null pointers then keep the handlers from touching a place that no longer belongs to the
    // dialog.
    TPreview->stop();
    kopie_.reset();
    svy_.reset();
    mapa_.reset();
    misto_ = nullptr;
    oblast_ = nullptr;
    return vysledek;
}

// Takes the identifier of a message, not its text. Without a message window the error is not
// shown, yet the caller still stops.
void TFMisto::chybaOk(std::string_view id)
{
    if (FZprava)
        FZprava->Zobraz(TextZpravy("FMisto", id), TFZprava::IkonaChyba, TFZprava::SadaOk);
}

// Checks the texts in the edits and not the stored values, because a text that could not be read
// was never stored: a deleted height would otherwise pass as the old one. The first error found is
// reported and the dialog stays open. Browsing closes without a check.
void TFMisto::BOKClick()
{
    if (!misto_)
        return;
    if (rezim_ != RezimProhlizeni) {
        TPoleMista p;
        p.ID = EID->text().toStdString();
        p.Nazev = platform::qStringToCp1250(ENazev->text());
        p.Vyska = EVyska->text().toStdString();
        p.Sirka = ESirka->text().toStdString();
        p.Delka = EDelka->text().toStdString();
        p.Poznamka = platform::qStringToCp1250(MPoznamka->toPlainText());
        if (const std::string_view chyba = ChybaMista(*oblast_, *misto_, p); !chyba.empty()) {
            chybaOk(chyba);
            return;
        }
    }
    // Zobraz requires this flag besides the accepted state, so it must be set before the dialog
    // closes.
    vysledek_ = true;
    accept();
}

void TFMisto::BStornoClick() { reject(); }

// Takes the position of the first or the last place in a chosen file, depending on prvni.
// Cancelling the file dialog, or a file that gives no position, leaves the place as it was.
void TFMisto::BImportujPrvniClick(bool prvni)
{
    if (!misto_ || rezim_ == RezimProhlizeni || !VyberSoubor)
        return;
    const QString soubor = VyberSoubor();
    if (soubor.isEmpty())
        return;
    // The folder is remembered before the file is read, so the next dialog opens there even if
    // this file gives no position.
    AdresarOtevreni = std::filesystem::path(soubor.toStdString()).parent_path().string();
    const auto poloha = PolohaZeSouboru(soubor.toStdString(), prvni);
    if (!poloha)
        return;
    // The edits' change handlers store the values into the place.
    if (poloha->Vyska)
        EVyska->setText(QString::fromStdString(platform::formatGeneral(*poloha->Vyska)));
    EDelka->setText(QString::fromStdString(platform::formatGeneral(poloha->Delka)));
    ESirka->setText(QString::fromStdString(platform::formatGeneral(poloha->Sirka)));
    // The handlers of the decimal edits store the values but do not refresh the other notations,
    // so the chosen panel is refilled here.
    naplnPanel();
}

void TFMisto::BImportSRTMClick()
{
    if (!misto_ || rezim_ == RezimProhlizeni)
        return;
    // An unset SluzbaVysek gives an empty service, which is passed on in the same way.
    const TSluzbaVysek sluzba = SluzbaVysek ? SluzbaVysek() : TSluzbaVysek{};
    // No answer is no height: the place keeps its own rather than 0 m.
    const std::optional<double> vyska = NactiVyskuSrtm(misto_->ZemDelka, misto_->ZemSirka, sluzba);
    if (!vyska) {
        chybaOk("VyskaSelhala");
        return;
    }
    // Setting the text is enough: the edit's handler stores the height in the place and schedules
    // the redraw.
    EVyska->setText(QString::fromStdString(platform::formatGeneral(*vyska)));
}

void TFMisto::ukazPanel()
{
    const int z = CZapis->currentIndex();
    PDesetiny->setVisible(z == 0);
    PMinuty->setVisible(z == 1);
    PVteriny->setVisible(z == 2);
    PVse->setVisible(z == 3);
}

// The panel is filled before it is shown, because the hidden ones are not kept up to date while
// another notation is in use.
void TFMisto::CZapisChange()
{
    naplnPanel();
    ukazPanel();
}

// Converts the two decimal texts into the chosen notation. The decimal notation needs nothing, as
// its edits are the source. It must be called after code changes the position, since the panels do
// not follow by themselves.
void TFMisto::naplnPanel()
{
    // The previous state is restored at the end, not simply cleared, because Priprav calls this
    // while it is still filling; clearing the flag would wake the handlers too early.
    const bool predtim = plneni_;
    plneni_ = true;
    const std::string sirka = ESirka->text().toStdString(), delka = EDelka->text().toStdString();
    switch (CZapis->currentIndex()) {
    case 1: {
        const TTextyMinut y = TextyMinut(sirka), x = TextyMinut(delka);
        ESirka5->setText(QString::fromStdString(y.Stupne));
        ESirka6->setText(QString::fromStdString(y.Minuty));
        // The fields hold the size of the coordinate without a sign, and a negative one selects
        // the second item, south or west.
        CSirka7->setCurrentIndex(y.Zaporne ? 1 : 0);
        EDelka5->setText(QString::fromStdString(x.Stupne));
        EDelka6->setText(QString::fromStdString(x.Minuty));
        CDelka7->setCurrentIndex(x.Zaporne ? 1 : 0);
        break;
    }
    case 2: {
        const TTextyVterin y = TextyVterin(sirka), x = TextyVterin(delka);
        ESirka1->setText(QString::fromStdString(y.Stupne));
        ESirka2->setText(QString::fromStdString(y.Minuty));
        ESirka3->setText(QString::fromStdString(y.Vteriny));
        CSirka4->setCurrentIndex(y.Zaporne ? 1 : 0);
        EDelka1->setText(QString::fromStdString(x.Stupne));
        EDelka2->setText(QString::fromStdString(x.Minuty));
        EDelka3->setText(QString::fromStdString(x.Vteriny));
        CDelka4->setCurrentIndex(x.Zaporne ? 1 : 0);
        break;
    }
    case 3: {
        const auto y = platform::parseDouble(sirka), x = platform::parseDouble(delka);
        // A coordinate that cannot be read is written as 0 here; the decimal edit keeps its text.
        EVse->setText(platform::cp1250ToQString(TextPolohy(y ? *y : 0.0, x ? *x : 0.0)));
        break;
    }
    default:
        break;
    }
    plneni_ = predtim;
}

// Shows the message as a tip just under the field. The first '#' in the message is replaced by the
// text in question, and the replacement is converted to code page 1250 because the message is kept
// in it.
void TFMisto::neniCislo(QWidget* pole, const QString& text)
{
    std::string zprava = TextZpravy("FMisto", "NeniCislo");
    if (const auto p = zprava.find('#'); p != std::string::npos)
        zprava.replace(p, 1, platform::qStringToCp1250(text));
    QToolTip::showText(pole->mapToGlobal(QPoint(0, pole->height())), platform::cp1250ToQString(zprava), pole);
}

// Builds one coordinate from all the fields of its notation and puts it into the decimal edit. The
// two flags pick the fields. The panel is not refilled from the result, so the user's text is not
// rewritten while typing.
void TFMisto::panelZmenen(bool sirka, bool vteriny)
{
    if (plneni_ || !misto_)
        return;
    QLineEdit* const stupne = vteriny ? (sirka ? ESirka1 : EDelka1) : (sirka ? ESirka5 : EDelka5);
    QLineEdit* const minuty = vteriny ? (sirka ? ESirka2 : EDelka2) : (sirka ? ESirka6 : EDelka6);
    QLineEdit* const sekundy = vteriny ? (sirka ? ESirka3 : EDelka3) : nullptr;
    const QComboBox* const strana = vteriny ? (sirka ? CSirka4 : CDelka4) : (sirka ? CSirka7 : CDelka7);
    // A text that does not convert (a lone '.') is reported and the decimal edit keeps its value.
    for (QLineEdit* e : {stupne, minuty, sekundy})
        if (e && !e->text().isEmpty() && !platform::parseDouble(e->text().toStdString())) {
            neniCislo(e, e->text());
            return;
        }
    const bool zaporne = strana->currentIndex() == 1;
    const std::string text =
        sekundy ? DesetinneZVterin(stupne->text().toStdString(), minuty->text().toStdString(),
                                   sekundy->text().toStdString(), zaporne)
                : DesetinneZMinut(stupne->text().toStdString(), minuty->text().toStdString(), zaporne);
    // The decimal edit's own handler stores the value into the place.
    (sirka ? ESirka : EDelka)->setText(QString::fromStdString(text));
}

// Reads a position written as one text. Latitude and longitude are taken over separately, so a
// text with just one readable part still updates that one, and an error is reported beside the
// field.
void TFMisto::EVseChange()
{
    if (plneni_ || !misto_)
        return;
    const TRozborPolohy r = RozeberPolohu(platform::qStringToCp1250(EVse->text()));
    if (r.Sirka)
        ESirka->setText(QString::fromStdString(*r.Sirka));
    if (r.Delka)
        EDelka->setText(QString::fromStdString(*r.Delka));
    if (!r.Chyba.empty())
        neniCislo(EVse, platform::cp1250ToQString(r.Chyba));
}

// Only the text changes here, as with BMaxIDClick; the ID goes to PotvrdMisto from this edit when
// the dialog closes with OK.
void TFMisto::BMinIDClick()
{
    if (oblast_)
        EID->setText(QString::number(NejmensiVolneIDMista(*oblast_)));
}

void TFMisto::BMaxIDClick()
{
    if (oblast_)
        EID->setText(QString::number(NoveIDMista(*oblast_, misto_)));
}

// ZvolDruhMista works on the place and may change more than the kind, so the show-height tick and
// the importance are read back into the widgets.
void TFMisto::CTypChange(int druh)
{
    if (plneni_ || !misto_ || druh < 0)
        return;
    ZvolDruhMista(*misto_, druh);
    // The widgets are brought in line with the place, so their handlers must not write back, above
    // all when the new maximum cuts the old value.
    plneni_ = true;
    CBZobrazovatVysku->setChecked(misto_->ZobrazovatVysku);
    // As in Priprav, the limit is set before the value so that the value is not cut to the
    // previous kind's range.
    SEDulezitost->setMaximum(LimitDulezitosti(druh));
    SEDulezitost->setValue(misto_->Dulezitost);
    plneni_ = false;
    LCislo->setVisible(druh == DruhZnamky);
    LVyska->setVisible(druh != DruhZnamky);
}

void TFMisto::obnovZalozky()
{
    if (!misto_)
        return;
    PCData->setTabText(PCData->indexOf(TSFotka),
                       titulekZalozky(PCData->tabText(PCData->indexOf(TSFotka)), misto_->Media->VratPocetFotek()));
    PCData->setTabText(PCData->indexOf(TSText),
                       titulekZalozky(PCData->tabText(PCData->indexOf(TSText)), misto_->Media->VratPocetTextu()));
}

// Draws the photo at index fotka_ into a picture as large as its label. When VratFotku gives
// nothing, the panel is hidden and both texts are emptied, so nothing of the previous photo
// remains.
void TFMisto::zobrazFotku()
{
    const TData* d = misto_ ? misto_->Media->VratFotku(fotka_) : nullptr;
    PFotka->setVisible(d != nullptr);
    if (!d) {
        ENazevFotky->clear();
        LPoznFotky->clear();
        return;
    }
    QImage obraz(std::max(1, IFoto->width()), std::max(1, IFoto->height()), QImage::Format_RGB32);
    obraz.fill(palette().color(QPalette::Button));
    {
        QPainter p(&obraz);
        d->VykresliFotku(p, obraz.width(), obraz.height(), oblast_->Data.get());
    }
    IFoto->setPixmap(QPixmap::fromImage(obraz));
    ENazevFotky->setText(platform::cp1250ToQString(d->Nazev));
    LPoznFotky->setText(platform::cp1250ToQString(d->Text));
    // The notice explains a missing picture and shows only while the area has no data.
    LFotkaNebudeZobrazena->setVisible(!oblast_->Data);
}

void TFMisto::zobrazText()
{
    const TData* d = misto_ ? misto_->Media->VratText(text_) : nullptr;
    PText->setVisible(d != nullptr);
    if (!d) {
        ENazevTextu->clear();
        LPoznTextu->clear();
        return;
    }
    // The two adapters let the item write into either widget, the plain one or the one for
    // formatted text, without knowing the window.
    TTextovePoleWidgetu<QPlainTextEdit> memo(MText);
    TTextovePoleWidgetu<QTextBrowser> rtf(RtfText);
    d->ZobrazText(memo, rtf, oblast_->Data.get());
    ENazevTextu->setText(platform::cp1250ToQString(d->Nazev));
    LPoznTextu->setText(platform::cp1250ToQString(d->Text));
    LTextNebudeZobrazen->setVisible(!oblast_->Data);
}

// The buttons follow the index and the count: with three photos "next" works at 0 and 1 but not at
// 2, and with none all three are off. It must be called after each change of either.
void TFMisto::tlacitkaFotek()
{
    const int n = misto_ ? misto_->Media->VratPocetFotek() : 0;
    BFotkaPred->setEnabled(fotka_ > 0);
    BFotkaZa->setEnabled(fotka_ + 1 < n);
    BSmazFotku->setEnabled(n > 0);
}

void TFMisto::tlacitkaTextu()
{
    const int n = misto_ ? misto_->Media->VratPocetTextu() : 0;
    BTextPred->setEnabled(text_ > 0);
    BTextZa->setEnabled(text_ + 1 < n);
    BSmazText->setEnabled(n > 0);
}

void TFMisto::BFotkaPredClick()
{
    if (fotka_ > 0)
        --fotka_;
    zobrazFotku();
    tlacitkaFotek();
}

void TFMisto::BFotkaZaClick()
{
    // The limit is checked here as well as by the button, so the index cannot run past the last
    // photo.
    if (misto_ && fotka_ + 1 < misto_->Media->VratPocetFotek())
        ++fotka_;
    zobrazFotku();
    tlacitkaFotek();
}

void TFMisto::BTextPredClick()
{
    if (text_ > 0)
        --text_;
    zobrazText();
    tlacitkaTextu();
}

void TFMisto::BTextZaClick()
{
    if (misto_ && text_ + 1 < misto_->Media->VratPocetTextu())
        ++text_;
    zobrazText();
    tlacitkaTextu();
}

void TFMisto::BPridejFotkuClick()
{
    if (!misto_ || !oblast_)
        return;
    // The media window is shared and made on first use. Its parent is this dialog's parent, so it
    // is not destroyed together with this dialog.
    if (!FMedia)
        FMedia = new TFMedia(parentWidget());
    if (!FMedia->Zobraz(oblast_, true, true))
        return;
    // The window can also return items chosen on its other page, so only those of the photo kind,
    // 4, are added.
    for (TData* d : FMedia->Vysledek())
        if (d->Druh == 4)
            misto_->Media->Pridej(d);
    // Shows the last photo in the list; if there is still none, the index stays at 0 and not at
    // -1.
    fotka_ = std::max(0, misto_->Media->VratPocetFotek() - 1);
    zobrazFotku();
    obnovZalozky();
    tlacitkaFotek();
}

void TFMisto::BPridejTextClick()
{
    if (!misto_ || !oblast_)
        return;
    if (!FMedia)
        FMedia = new TFMedia(parentWidget());
    if (!FMedia->Zobraz(oblast_, false, true))
        return;
    // Texts have two kinds, 2 and 3; anything else chosen is passed over.
    for (TData* d : FMedia->Vysledek())
        if (d->Druh == 2 || d->Druh == 3)
            misto_->Media->Pridej(d);
    text_ = std::max(0, misto_->Media->VratPocetTextu() - 1);
    zobrazText();
    obnovZalozky();
    tlacitkaTextu();
}

void TFMisto::BSmazFotkuClick()
{
    if (!misto_ || misto_->Media->VratPocetFotek() == 0)
        return;
    misto_->Media->OdstranFotku(fotka_);
    // Removing the last of three photos leaves index 2 with a count of 2, so it steps back to 1.
    // Removing one from the middle keeps the index, which now shows the following photo. After the
    // only photo it stays 0.
    if (fotka_ >= misto_->Media->VratPocetFotek())
        fotka_ = std::max(0, fotka_ - 1);
    zobrazFotku();
    obnovZalozky();
    tlacitkaFotek();
}

void TFMisto::BSmazTextClick()
{
    if (!misto_ || misto_->Media->VratPocetTextu() == 0)
        return;
    misto_->Media->OdstranText(text_);
    // The same correction as for photos: the index must lie within the shortened list, or at 0
    // when it is empty, before zobrazText uses it.
    if (text_ >= misto_->Media->VratPocetTextu())
        text_ = std::max(0, text_ - 1);
    zobrazText();
    obnovZalozky();
    tlacitkaTextu();
}

void TFMisto::LCyklisteVitaniClick()
{
    if (!misto_ || !OtevriAdresu)
        return;
    // The address is read at each click, so a changed setting applies without restarting;
    // VychoziAdresaSluzeb is used when there is none.
    platform::TRegistr reg;
    const std::string adresa =
        reg.ReadString("Sluzby", KlicAdresyCertifikace, VychoziAdresaSluzeb);
    // An empty result means there is no link to open, and the click then does nothing.
    const std::string odkaz = OdkazCertifikace(adresa, misto_->IDCertifikace);
    if (!odkaz.empty())
        OtevriAdresu(QUrl(QString::fromStdString(odkaz), QUrl::StrictMode));
}
