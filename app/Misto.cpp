// The place dialog TFMisto: fields, kinds, checks of OK, cancel, the photo and text tabs.
#include "app/Misto.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDesktopServices>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTextBrowser>
#include <QToolTip>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "app/Aktualizace.h"
#include "app/Media.h"
#include "app/Zprava.h"
#include "app/Vstupy.h"
#include "editing/TextyUprav.h"
#include "editing/UpravaMista.h"
#include "mapview/Piktogramy.h"
#include "model/Data.h"
#include "model/NazvyKonstant.h"
#include "model/Oblast.h"
#include "model/Uzel.h"
#include "platform/Cisla.h"
#include "platform/Kodovani.h"
#include "platform/Registr.h"
#include "gps/Geocaching.h"
#include "settings/Jazyk.h"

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

QLineEdit* pole(QWidget* rodic, const char* jmeno)
{
    auto* e = new QLineEdit(rodic);
    e->setObjectName(QString::fromLatin1(jmeno));
    return e;
}

// A tab's caption without its count, then " (n)" when there are any.
QString titulekZalozky(const QString& titulek, int pocet)
{
    QString t = titulek;
    const int z = t.indexOf(QLatin1Char('('));
    if (z >= 0)
        t = t.left(z).trimmed();
    return pocet > 0 ? t + QStringLiteral(" (%1)").arg(pocet) : t;
}

} // namespace

TFMisto::TFMisto(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("FMisto"));
    RegistrujOknoJazyka(this);
    setWindowTitle(u8("Informace o místě"));
    setWindowFlags(windowFlags() | Qt::WindowMaximizeButtonHint);
    setMinimumSize(587, 490);
    OtevriAdresu = [](const QUrl& u) { QDesktopServices::openUrl(u); };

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
    LSirka = popisek(this, "LSirka", "Zeměpisná šířka");
    ESirka = pole(this, "ESirka");
    mrizka->addWidget(LSirka, 4, 0);
    mrizka->addWidget(ESirka, 4, 1);
    LDelka = popisek(this, "LDelka", "Zeměpisná délka");
    EDelka = pole(this, "EDelka");
    mrizka->addWidget(LDelka, 5, 0);
    mrizka->addWidget(EDelka, 5, 1);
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
    LVSvy->setHeaderLabels({u8("Oblast"), u8("Místo")});
    gs->addWidget(LVSvy);
    mapa->addWidget(GBSvy, 2, 0, 1, 3);
    mapa->setRowStretch(2, 1);
    PCData->addTab(TSMapa, u8("Mapa"));
    svisle->addWidget(PCData, 1);

    auto* dole = new QHBoxLayout;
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
    resize(640, 560);

    // This build carries the certification ID through unchanged.
    LCyklisteVitani->hide();
    ECyklisteVitani->hide();

    FiltrujCeleCislo(EID);
    FiltrujDesetinneCislo(EVyska);
    FiltrujDesetinneCislo(ESirka, true);
    FiltrujDesetinneCislo(EDelka, true);
    const std::string hint = TextZpravy("FMisto", ZpravaZakazaneZnaky);
    FiltrujText(ENazev, hint);
    FiltrujText(MPoznamka, hint, NejdelsiPoznamkaMista);

    connect(BOK, &QPushButton::clicked, this, [this] { BOKClick(); });
    connect(BStorno, &QPushButton::clicked, this, [this] { BStornoClick(); });
    connect(BMinID, &QPushButton::clicked, this, [this] { BMinIDClick(); });
    connect(BMaxID, &QPushButton::clicked, this, [this] { BMaxIDClick(); });
    connect(CTyp, &QComboBox::activated, this, [this](int i) { CTypChange(i); });
    connect(ENazev, &QLineEdit::textChanged, this, [this](const QString& t) {
        if (!plneni_ && misto_)
            misto_->Nazev = platform::qStringToCp1250(t);
    });
    connect(EVyska, &QLineEdit::textChanged, this, [this](const QString& t) {
        if (plneni_ || !misto_ || t.isEmpty())
            return;
        if (const auto v = platform::parseDouble(t.toStdString()))
            misto_->Vyska = *v;
    });
    for (QLineEdit* e : {ESirka, EDelka})
        connect(e, &QLineEdit::textChanged, this, [this, e](const QString& t) {
            if (plneni_ || !misto_)
                return;
            if (const auto v = platform::parseDouble(t.toStdString())) {
                (e == ESirka ? misto_->ZemSirka : misto_->ZemDelka) = *v;
                ZaznamenejZmenuGrafu();
            }
        });
    connect(SEDulezitost, &QSpinBox::valueChanged, this, [this](int v) {
        if (!plneni_ && misto_)
            misto_->Dulezitost = v;
    });
    connect(CBZobrazovatVysku, &QCheckBox::toggled, this, [this](bool b) {
        if (!plneni_ && misto_)
            misto_->ZobrazovatVysku = b;
    });
    connect(ECyklisteVitani, &QLineEdit::textChanged, this, [this](const QString& t) {
        if (!plneni_ && misto_)
            misto_->IDCertifikace = platform::qStringToCp1250(t);
    });
    connect(BFotkaPred, &QPushButton::clicked, this, [this] { BFotkaPredClick(); });
    connect(BFotkaZa, &QPushButton::clicked, this, [this] { BFotkaZaClick(); });
    connect(BPridejFotku, &QPushButton::clicked, this, [this] { BPridejFotkuClick(); });
    connect(BSmazFotku, &QPushButton::clicked, this, [this] { BSmazFotkuClick(); });
    connect(BTextPred, &QPushButton::clicked, this, [this] { BTextPredClick(); });
    connect(BTextZa, &QPushButton::clicked, this, [this] { BTextZaClick(); });
    connect(BPridejText, &QPushButton::clicked, this, [this] { BPridejTextClick(); });
    connect(BSmazText, &QPushButton::clicked, this, [this] { BSmazTextClick(); });
    connect(RtfText, &QTextBrowser::anchorClicked, this, [this](const QUrl& u) {
        if (OtevriAdresu && JeWebovyOdkaz(u.toString().toStdString()))
            OtevriAdresu(u);
    });
}

TFMisto::~TFMisto() = default;

void TFMisto::Priprav(int rezim, TOblast* oblast, TUzel* misto, TStat*, const TNazvyKonstant* nazvy,
                      const TSeznamObrazku* obrazky)
{
    plneni_ = true;
    vysledek_ = false;
    misto_ = misto;
    oblast_ = oblast;
    rezim_ = rezim;
    nazvy_ = nazvy ? nazvy : &TNazvyKonstant::Vestavene();
    svy_.reset(misto->Svy->VytvorKopii(oblast->ID));
    kopie_.reset();

    const bool prohlizeni = rezim == RezimProhlizeni;
    EID->setReadOnly(rezim != RezimNovy);
    BMinID->setVisible(rezim == RezimNovy);
    BMaxID->setVisible(rezim == RezimNovy);
    for (QLineEdit* e : {ENazev, EVyska, ESirka, EDelka, ECyklisteVitani})
        e->setReadOnly(prohlizeni);
    MPoznamka->setReadOnly(prohlizeni);
    SEDulezitost->setReadOnly(prohlizeni);
    CTyp->setEnabled(!prohlizeni);
    CBZobrazovatVysku->setEnabled(!prohlizeni);
    LVSvy->setEnabled(!prohlizeni);
    BStorno->setVisible(!prohlizeni);
    const bool media = !prohlizeni && oblast->Data;
    for (QPushButton* b : {BPridejFotku, BSmazFotku, BPridejText, BSmazText})
        b->setVisible(media);

    CTyp->clear();
    for (int i = 0; i < PocetTypuMista; ++i) {
        const QString n = platform::cp1250ToQString(nazvy_->NazevTypuMista[i]);
        if (obrazky)
            CTyp->addItem(obrazky->Ikona(i), n);
        else
            CTyp->addItem(n);
    }
    if (rezim == RezimZmena)
        kopie_.reset(misto->VytvorKopii(oblast->ID));
    else if (rezim == RezimNovy)
        misto->ID = NoveIDMista(*oblast);

    EID->setText(QString::number(misto->ID));
    ENazev->setText(platform::cp1250ToQString(misto->Nazev));
    CTyp->setCurrentIndex(misto->Druh >= 0 && misto->Druh < PocetTypuMista ? misto->Druh : -1);
    LCislo->setVisible(misto->Druh == DruhZnamky);
    LVyska->setVisible(misto->Druh != DruhZnamky);
    SEDulezitost->setMaximum(LimitDulezitosti(misto->Druh));
    SEDulezitost->setValue(misto->Dulezitost);
    EVyska->setText(QString::fromStdString(platform::formatGeneral(misto->Vyska)));
    ESirka->setText(QString::fromStdString(platform::formatGeneral(misto->ZemSirka)));
    EDelka->setText(QString::fromStdString(platform::formatGeneral(misto->ZemDelka)));
    CBZobrazovatVysku->setChecked(misto->ZobrazovatVysku);
    ECyklisteVitani->setText(platform::cp1250ToQString(misto->IDCertifikace));
    LVSvy->clear();
    for (int i = 0; i < svy_->VratPocet(); ++i) {
        const TSev* s = svy_->VratPolozku(i);
        auto* r = new QTreeWidgetItem(LVSvy);
        r->setText(0, QString::number(s->IDOblasti));
        r->setText(1, QString::number(s->IDUzlu));
    }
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
        PText->show();
    }
    (prohlizeni ? static_cast<QWidget*>(BOK) : ENazev)->setFocus();
    plneni_ = false;
}

bool TFMisto::Zobraz(int rezim, TOblast* oblast, TUzel* misto, TStat* stat, const TNazvyKonstant* nazvy,
                     const TSeznamObrazku* obrazky)
{
    if (!oblast || !misto)
        return false;
    Priprav(rezim, oblast, misto, stat, nazvy, obrazky);
    return Dokonci(exec() == QDialog::Accepted && vysledek_);
}

bool TFMisto::Dokonci(bool ok)
{
    if (!misto_ || !oblast_)
        return false;
    bool vysledek = ok;
    if (!ok && rezim_ == RezimZmena && kopie_) {
        misto_->Kopiruj(kopie_.get(), true, oblast_->ID);
    } else if (ok && rezim_ != RezimProhlizeni) {
        TPoleMista p;
        p.ID = EID->text().toStdString();
        p.Poznamka = platform::qStringToCp1250(MPoznamka->toPlainText());
        const TVysledekZurnalu z = PotvrdMisto(*oblast_, *misto_, rezim_, kopie_.get(), p, svy_.get());
        if (!z) {
            if (FZprava)
                FZprava->Zobraz(z.chyba, TFZprava::IkonaChyba, TFZprava::SadaOk);
            if (kopie_)
                misto_->Kopiruj(kopie_.get(), true, oblast_->ID);
            vysledek = false;
        }
    }
    kopie_.reset();
    svy_.reset();
    misto_ = nullptr;
    oblast_ = nullptr;
    return vysledek;
}

void TFMisto::chybaOk(std::string_view id)
{
    if (FZprava)
        FZprava->Zobraz(TextZpravy("FMisto", id), TFZprava::IkonaChyba, TFZprava::SadaOk);
}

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
    vysledek_ = true;
    accept();
}

void TFMisto::BStornoClick() { reject(); }

void TFMisto::BMinIDClick()
{
    if (oblast_)
        EID->setText(QString::number(NejmensiVolneIDMista(*oblast_)));
}

void TFMisto::BMaxIDClick()
{
    if (oblast_)
        EID->setText(QString::number(NoveIDMista(*oblast_)));
}

void TFMisto::CTypChange(int druh)
{
    if (plneni_ || !misto_ || druh < 0)
        return;
    ZvolDruhMista(*misto_, druh);
    plneni_ = true;
    CBZobrazovatVysku->setChecked(misto_->ZobrazovatVysku);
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
    TTextovePoleWidgetu<QPlainTextEdit> memo(MText);
    TTextovePoleWidgetu<QTextBrowser> rtf(RtfText);
    d->ZobrazText(memo, rtf, oblast_->Data.get());
    ENazevTextu->setText(platform::cp1250ToQString(d->Nazev));
    LPoznTextu->setText(platform::cp1250ToQString(d->Text));
    LTextNebudeZobrazen->setVisible(!oblast_->Data);
}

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
    if (!FMedia)
        FMedia = new TFMedia(parentWidget());
    if (!FMedia->Zobraz(oblast_, true, true))
        return;
    for (TData* d : FMedia->Vysledek())
        if (d->Druh == 4)
            misto_->Media->Pridej(d);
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
    platform::TRegistr reg;
    const std::string adresa =
        reg.ReadString("Sluzby", KlicAdresyCertifikace, VychoziAdresaSluzeb);
    const std::string odkaz = OdkazCertifikace(adresa, misto_->IDCertifikace);
    if (!odkaz.empty())
        OtevriAdresu(QUrl(QString::fromStdString(odkaz), QUrl::StrictMode));
}
