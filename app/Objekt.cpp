// The map-object dialog TFObjekt: fields, type and kind, name display, the shape list.
#include "app/Objekt.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "app/Vstupy.h"
#include "app/Zprava.h"
#include "editing/TextyUprav.h"
#include "editing/UpravaMista.h"
#include "editing/UpravaObjektu.h"
#include "model/Entita.h"
#include "model/NazvyKonstant.h"
#include "model/Oblast.h"
#include "platform/Cisla.h"
#include "platform/Kodovani.h"
#include "settings/Jazyk.h"

TFObjekt* FObjekt = nullptr;

namespace {

QString u8(const char* s) { return QString::fromUtf8(s); }

QPushButton* tlacitko(QWidget* rodic, const char* jmeno, const char* text)
{
    auto* b = new QPushButton(u8(text), rodic);
    b->setObjectName(QString::fromLatin1(jmeno));
    return b;
}

QString cislo(double v) { return QString::fromStdString(platform::formatGeneral(v)); }

} // namespace

TFObjekt::TFObjekt(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("FObjekt"));
    RegistrujOknoJazyka(this);
    setWindowTitle(u8("Informace o objektu"));
    auto* svisle = new QVBoxLayout(this);
    auto* m = new QGridLayout;
    auto* lid = new QLabel(u8("ID"), this);
    lid->setObjectName(QStringLiteral("LID"));
    EID = new QLineEdit(this);
    EID->setObjectName(QStringLiteral("EID"));
    BMinID = tlacitko(this, "BMinID", "&Min");
    BMaxID = tlacitko(this, "BMaxID", "M&ax");
    auto* rid = new QHBoxLayout;
    rid->addWidget(EID, 1);
    rid->addWidget(BMinID);
    rid->addWidget(BMaxID);
    m->addWidget(lid, 0, 0);
    m->addLayout(rid, 0, 1);
    auto* ln = new QLabel(u8("Název"), this);
    ln->setObjectName(QStringLiteral("LNazev"));
    ENazev = new QLineEdit(this);
    ENazev->setObjectName(QStringLiteral("ENazev"));
    m->addWidget(ln, 1, 0);
    m->addWidget(ENazev, 1, 1);
    LTyp = new QLabel(u8("Typ objektu"), this);
    LTyp->setObjectName(QStringLiteral("LTyp"));
    CTyp = new QComboBox(this);
    CTyp->setObjectName(QStringLiteral("CTyp"));
    m->addWidget(LTyp, 2, 0);
    m->addWidget(CTyp, 2, 1);
    LDruh = new QLabel(u8("Druh"), this);
    LDruh->setObjectName(QStringLiteral("LDruh"));
    CDruh = new QComboBox(this);
    CDruh->setObjectName(QStringLiteral("CDruh"));
    m->addWidget(LDruh, 3, 0);
    m->addWidget(CDruh, 3, 1);
    LNazevVMape = new QLabel(u8("Název v mapě"), this);
    LNazevVMape->setObjectName(QStringLiteral("LNazevVMape"));
    RBNazevNezobrazovat = new QRadioButton(u8("nezobrazovat"), this);
    RBNazevNezobrazovat->setObjectName(QStringLiteral("RBNazevNezobrazovat"));
    RBNazevVodorovne = new QRadioButton(u8("zobrazit vodorovně doprostřed"), this);
    RBNazevVodorovne->setObjectName(QStringLiteral("RBNazevVodorovne"));
    RBNazevRotovane = new QRadioButton(u8("zobrazit rotovaný podél"), this);
    RBNazevRotovane->setObjectName(QStringLiteral("RBNazevRotovane"));
    auto* skupina = new QButtonGroup(this);
    skupina->addButton(RBNazevNezobrazovat, 1);
    skupina->addButton(RBNazevVodorovne, 2);
    skupina->addButton(RBNazevRotovane, 3);
    auto* volby = new QVBoxLayout;
    volby->addWidget(RBNazevNezobrazovat);
    volby->addWidget(RBNazevVodorovne);
    volby->addWidget(RBNazevRotovane);
    m->addWidget(LNazevVMape, 4, 0, Qt::AlignTop);
    m->addLayout(volby, 4, 1);
    auto* lp = new QLabel(u8("Krátká poznámka"), this);
    lp->setObjectName(QStringLiteral("LPoznamka"));
    MPoznamka = new QPlainTextEdit(this);
    MPoznamka->setObjectName(QStringLiteral("MPoznamka"));
    MPoznamka->setMaximumHeight(60);
    m->addWidget(lp, 5, 0);
    m->addWidget(MPoznamka, 5, 1);
    svisle->addLayout(m);

    auto* lt = new QLabel(u8("Tvar"), this);
    lt->setObjectName(QStringLiteral("GBTvar"));
    svisle->addWidget(lt);
    LVTvar = new QTreeWidget(this);
    LVTvar->setObjectName(QStringLiteral("LVTvar"));
    LVTvar->setRootIsDecorated(false);
    LVTvar->setSelectionMode(QAbstractItemView::ExtendedSelection);
    LVTvar->setHeaderLabels({QString(), u8("Šířka (Y)"), u8("Délka (X)")});
    LVTvar->setColumnWidth(0, 20);
    LVTvar->setColumnWidth(1, 110);
    svisle->addWidget(LVTvar, 1);
    PTvarOvladani = new QWidget(this);
    PTvarOvladani->setObjectName(QStringLiteral("PTvarOvladani"));
    auto* ov = new QHBoxLayout(PTvarOvladani);
    ov->setContentsMargins(0, 0, 0, 0);
    BTvarPred = tlacitko(PTvarOvladani, "BTvarPred", "↑");
    BTvarZa = tlacitko(PTvarOvladani, "BTvarZa", "↓");
    BTvarOdstran = tlacitko(PTvarOvladani, "BTvarOdstran", "&Odstraň");
    BTvarOtoc = tlacitko(PTvarOvladani, "BTvarOtoc", "⇅");
    BTvarOtoc->setToolTip(u8("Otoč tvar"));
    for (QPushButton* b : {BTvarPred, BTvarZa, BTvarOdstran, BTvarOtoc})
        ov->addWidget(b);
    ov->addStretch(1);
    svisle->addWidget(PTvarOvladani);
    auto* dole = new QHBoxLayout;
    dole->addStretch(1);
    BOK = tlacitko(this, "BOK", "&OK");
    BOK->setDefault(true);
    BStorno = tlacitko(this, "BStorno", "&Storno");
    dole->addWidget(BOK);
    dole->addWidget(BStorno);
    svisle->addLayout(dole);
    resize(480, 560);

    FiltrujCeleCislo(EID);
    const std::string hint = TextZpravy("FObjekt", ZpravaZakazaneZnaky);
    FiltrujText(ENazev, hint);
    FiltrujText(MPoznamka, hint, NejdelsiTextObjektu);

    connect(BOK, &QPushButton::clicked, this, [this] { BOKClick(); });
    connect(BStorno, &QPushButton::clicked, this, [this] { reject(); });
    connect(BMinID, &QPushButton::clicked, this, [this] { BMinIDClick(); });
    connect(BMaxID, &QPushButton::clicked, this, [this] { BMaxIDClick(); });
    connect(CTyp, &QComboBox::activated, this, [this](int i) { CTypSelect(i); });
    connect(CDruh, &QComboBox::activated, this, [this](int i) { CDruhSelect(i); });
    connect(skupina, &QButtonGroup::idClicked, this, [this](int id) {
        if (!plneni_ && objekt_)
            objekt_->ZobrazeniNazvu = id;
    });
    connect(EID, &QLineEdit::textChanged, this, [this](const QString& t) {
        if (plneni_ || !objekt_ || t.isEmpty())
            return;
        if (const auto id = platform::parseInt(t.toStdString()))
            objekt_->ID = *id;
    });
    connect(ENazev, &QLineEdit::textChanged, this, [this](const QString& t) {
        if (!plneni_ && objekt_)
            objekt_->Nazev = platform::qStringToCp1250(t);
    });
    connect(MPoznamka, &QPlainTextEdit::textChanged, this, [this] {
        if (!plneni_ && objekt_)
            objekt_->Text = platform::qStringToCp1250(MPoznamka->toPlainText());
    });
    connect(BTvarPred, &QPushButton::clicked, this, [this] { BTvarPredClick(); });
    connect(BTvarZa, &QPushButton::clicked, this, [this] { BTvarZaClick(); });
    connect(BTvarOdstran, &QPushButton::clicked, this, [this] { BTvarOdstranClick(); });
    connect(BTvarOtoc, &QPushButton::clicked, this, [this] { BTvarOtocClick(); });
}

TFObjekt::~TFObjekt() = default;

void TFObjekt::naplnDruhy()
{
    const QSignalBlocker b(CDruh);
    CDruh->clear();
    if (!objekt_)
        return;
    const TTabulkaNazvu* t = objekt_->Typ == TypPlocha  ? &nazvy_->NazevPlosneEntity
                             : objekt_->Typ == TypLinie ? &nazvy_->NazevLinioveEntity
                                                        : nullptr;
    if (t)
        for (const std::string& n : *t)
            CDruh->addItem(platform::cp1250ToQString(n));
    CDruh->setCurrentIndex(t && objekt_->Druh >= 0 && objekt_->Druh < t->VratPocet() ? objekt_->Druh : -1);
}

void TFObjekt::zaskrtniUroven()
{
    const bool byl = plneni_;
    plneni_ = true;
    const int u = objekt_ ? objekt_->ZobrazeniNazvu : 1;
    (u == 2 ? RBNazevVodorovne : u == 3 ? RBNazevRotovane : RBNazevNezobrazovat)->setChecked(true);
    plneni_ = byl;
}

void TFObjekt::naplnTvar()
{
    LVTvar->clear();
    if (!objekt_)
        return;
    for (const TBod* b : objekt_->Body->Body()) {
        auto* r = new QTreeWidgetItem(LVTvar);
        r->setText(1, cislo(b->y));
        r->setText(2, cislo(b->x));
    }
}

void TFObjekt::prevezmiTvar()
{
    if (!objekt_)
        return;
    objekt_->Body->SmazVse();
    for (int i = 0; i < LVTvar->topLevelItemCount(); ++i) {
        const QTreeWidgetItem* r = LVTvar->topLevelItem(i);
        objekt_->Body->Pridej(platform::parseDouble(r->text(2).toStdString()).value_or(0),
                              platform::parseDouble(r->text(1).toStdString()).value_or(0));
    }
}

void TFObjekt::Priprav(int rezim, TOblast* oblast, TEntita* objekt, const TNazvyKonstant* nazvy)
{
    vysledek_ = false;
    plneni_ = true;
    objekt_ = objekt;
    oblast_ = oblast;
    rezim_ = rezim;
    nazvy_ = nazvy ? nazvy : &TNazvyKonstant::Vestavene();
    const bool prohlizeni = rezim == RezimProhlizeni;
    EID->setReadOnly(rezim != RezimNovy);
    BMinID->setVisible(rezim == RezimNovy);
    BMaxID->setVisible(rezim == RezimNovy);
    for (QWidget* w : std::initializer_list<QWidget*>{CTyp, CDruh, RBNazevNezobrazovat, RBNazevVodorovne,
                                                      RBNazevRotovane, LVTvar})
        w->setEnabled(!prohlizeni);
    MPoznamka->setReadOnly(prohlizeni);
    ENazev->setReadOnly(prohlizeni);
    PTvarOvladani->setVisible(!prohlizeni);
    BStorno->setVisible(!prohlizeni);
    kopie_.reset();
    if (rezim == RezimNovy)
        objekt->ID = NoveIDObjektu(*oblast);
    else if (rezim == RezimZmena)
        kopie_.reset(objekt->VytvorKopii());
    {
        const QSignalBlocker b(CTyp);
        CTyp->clear();
        for (const std::string& n : nazvy_->NazevTypuEntity)
            CTyp->addItem(platform::cp1250ToQString(n));
        CTyp->setCurrentIndex(objekt->Typ >= 0 && objekt->Typ < PocetTypuEntity ? objekt->Typ : -1);
    }
    naplnDruhy();
    // The show handler.
    EID->setText(QString::number(objekt->ID));
    ENazev->setText(platform::cp1250ToQString(objekt->Nazev));
    MPoznamka->setPlainText(platform::cp1250ToQString(objekt->Text));
    zaskrtniUroven();
    naplnTvar();
    ZobrazeniPodleVoleb(*objekt);
    (prohlizeni ? static_cast<QWidget*>(BOK) : ENazev)->setFocus();
    plneni_ = false;
}

bool TFObjekt::Zobraz(int rezim, TOblast* oblast, TStat*, TEntita* objekt, const TNazvyKonstant* nazvy,
                      const TSeznamObrazku*)
{
    if (!oblast || !objekt)
        return false;
    Priprav(rezim, oblast, objekt, nazvy);
    return Dokonci(exec() == QDialog::Accepted && vysledek_);
}

bool TFObjekt::Dokonci(bool ok)
{
    if (!objekt_ || !oblast_)
        return false;
    bool vysledek = ok;
    if (!ok && rezim_ == RezimZmena && kopie_) {
        objekt_->Kopiruj(kopie_.get(), true);
    } else if (ok) {
        const TVysledekZurnalu z = PotvrdObjekt(*oblast_, *objekt_, rezim_, kopie_.get());
        if (!z) {
            if (FZprava)
                FZprava->Zobraz(z.chyba, TFZprava::IkonaChyba, TFZprava::SadaOk);
            if (kopie_)
                objekt_->Kopiruj(kopie_.get(), true);
            vysledek = false;
        }
    }
    kopie_.reset();
    objekt_ = nullptr;
    oblast_ = nullptr;
    return vysledek;
}

void TFObjekt::BOKClick()
{
    if (!objekt_)
        return;
    if (rezim_ != RezimProhlizeni) {
        if (const std::string_view chyba = ChybaObjektu(*oblast_, *objekt_, EID->text().toStdString());
            !chyba.empty()) {
            if (FZprava)
                FZprava->Zobraz(TextZpravy("FObjekt", chyba), TFZprava::IkonaChyba, TFZprava::SadaOk);
            return;
        }
    }
    vysledek_ = true;
    accept();
}

void TFObjekt::BMinIDClick()
{
    if (oblast_)
        EID->setText(QString::number(NejmensiVolneIDObjektu(*oblast_)));
}

void TFObjekt::BMaxIDClick()
{
    if (oblast_)
        EID->setText(QString::number(NoveIDObjektu(*oblast_)));
}

void TFObjekt::CTypSelect(int typ)
{
    if (plneni_ || !objekt_ || typ < 0)
        return;
    ZvolTypObjektu(*objekt_, typ);
    naplnDruhy();
    zaskrtniUroven();
}

void TFObjekt::CDruhSelect(int druh)
{
    if (plneni_ || !objekt_ || druh < 0)
        return;
    ZvolDruhObjektu(*objekt_, druh);
    zaskrtniUroven();
}

void TFObjekt::prohod(int a, int b)
{
    QTreeWidgetItem* ra = LVTvar->topLevelItem(a);
    QTreeWidgetItem* rb = LVTvar->topLevelItem(b);
    if (!ra || !rb)
        return;
    for (int s = 1; s <= 2; ++s) {
        const QString t = ra->text(s);
        ra->setText(s, rb->text(s));
        rb->setText(s, t);
    }
    const bool va = ra->isSelected();
    ra->setSelected(rb->isSelected());
    rb->setSelected(va);
}

void TFObjekt::BTvarPredClick()
{
    QTreeWidgetItem* r = LVTvar->currentItem();
    const int i = r ? LVTvar->indexOfTopLevelItem(r) : -1;
    if (i <= 0)
        return;
    prohod(i, i - 1);
    LVTvar->setCurrentItem(LVTvar->topLevelItem(i - 1));
    prevezmiTvar();
}

void TFObjekt::BTvarZaClick()
{
    QTreeWidgetItem* r = LVTvar->currentItem();
    const int i = r ? LVTvar->indexOfTopLevelItem(r) : -1;
    if (i < 0 || i + 1 >= LVTvar->topLevelItemCount())
        return;
    prohod(i, i + 1);
    LVTvar->setCurrentItem(LVTvar->topLevelItem(i + 1));
    prevezmiTvar();
}

void TFObjekt::BTvarOdstranClick()
{
    const auto vybrane = LVTvar->selectedItems();
    if (vybrane.isEmpty())
        return;
    if (FZprava &&
        FZprava->Zobraz(TextZpravy("FObjekt", "OdstranitBod"), TFZprava::IkonaDotaz, TFZprava::SadaAnoNe) != 0)
        return;
    for (QTreeWidgetItem* r : vybrane)
        delete r;
    prevezmiTvar();
}

void TFObjekt::BTvarOtocClick()
{
    for (int a = 0, b = LVTvar->topLevelItemCount() - 1; a < b; ++a, --b)
        prohod(a, b);
    prevezmiTvar();
}
