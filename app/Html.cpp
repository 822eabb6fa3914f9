// The web page appearance dialog.
#include "app/Html.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include "app/Nastaveni.h"
#include "app/Ovladace.h"
#include "platform/Kodovani.h"
#include "platform/Registr.h"
#include "settings/NastaveniOken.h"

// Builds the web page appearance dialog in code and moves its state between three forms: the
// controls, a TVzhledStranky value and the registry. No second copy of the look is kept: Vzhled
// reads the controls into a value, NastavVzhled sets them from one, and both registry methods go
// through that pair. The constructor makes the controls, lays them out, puts in the default look
// and registers the load and save callbacks. Zobraz runs the window modally and reports only how
// it was left, so a caller takes the look itself from Vzhled.
TFHtml* FHtml = nullptr;

namespace {

// Section for loading, saving and registering; under another name the values users have already
// stored would no longer be found.
constexpr const char* Sekce = "FHtml";

// Sets the range before the value, and the order matters: a new QSpinBox has the range 0 to 99 and
// clamps what it is given. Setting 770 first would keep 99, and the range 100 to 10000 would then
// lift that to 100.
QSpinBox* cislo(QWidget* rodic, const char* jmeno, int od, int po, int hodnota)
{
    auto* s = new QSpinBox(rodic);
    s->setObjectName(QString::fromLatin1(jmeno));
    s->setRange(od, po);
    s->setValue(hodnota);
    return s;
}

// The look's texts are cp1250 and the edits hold Unicode. T converts on the way into the controls,
// C on the way out; a text moved without them would garble its accented letters.
QString T(const std::string& cp1250) { return platform::cp1250ToQString(cp1250); }
std::string C(const QString& s) { return platform::qStringToCp1250(s); }

} // namespace

TFHtml::TFHtml(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("FHtml"));
    setWindowTitle(U("Vzhled webové stránky"));
    auto panel = [this](const char* jmeno, const char* text) {
        auto* p = new TBarevnyPanel(U(text), this);
        p->setObjectName(QString::fromLatin1(jmeno));
        return p;
    };
    // The checked state here, like the numbers and texts handed to the helpers below, lasts only
    // until NastavVzhled at the end of the constructor puts the defaults of TVzhledStranky in its
    // place.
    auto zaskrt = [this](const char* jmeno, const char* text) {
        auto* c = new QCheckBox(U(text), this);
        c->setObjectName(QString::fromLatin1(jmeno));
        c->setChecked(true);
        return c;
    };
    auto pole = [this](const char* jmeno, const char* text) {
        auto* e = new QLineEdit(U(text), this);
        e->setObjectName(QString::fromLatin1(jmeno));
        return e;
    };

    auto* gbVzhled = new QGroupBox(U("Vzhled stránek"), this);
    PBarvaPlochy = panel("PBarvaPlochy", "Barva plochy");
    PBarvaOhraniceni = panel("PBarvaOhraniceni", "Barva ohraničení");
    PBarvaPozadi = panel("PBarvaPozadi", "Barva pozadí");
    PBarvaTabulek = panel("PBarvaTabulek", "Barva tabulek");
    PBarvaHlavicek = panel("PBarvaHlavicek", "Barva hlaviček");
    CBPevnaSirka = zaskrt("CBPevnaSirka", "Pevná šířka plochy");
    SESirkaPlochy = cislo(this, "SESirkaPlochy", 100, 10000, 770);
    CBCentrovatPlochu = zaskrt("CBCentrovatPlochu", "Centrovat plochu");
    CBCentrovatObsah = zaskrt("CBCentrovatObsah", "Centrovat obsah");
    auto* gv = new QGridLayout(gbVzhled);
    gv->addWidget(PBarvaPlochy, 0, 0);
    gv->addWidget(PBarvaOhraniceni, 0, 1);
    gv->addWidget(PBarvaPozadi, 1, 0);
    gv->addWidget(PBarvaTabulek, 1, 1);
    gv->addWidget(PBarvaHlavicek, 2, 0);
    // A row layout of its own across both columns keeps the box, the number and the unit together,
    // whatever width the colour panels give the columns.
    auto* sirka = new QHBoxLayout;
    sirka->addWidget(CBPevnaSirka);
    sirka->addWidget(SESirkaPlochy);
    sirka->addWidget(new QLabel(U("pixelů"), this));
    sirka->addStretch();
    gv->addLayout(sirka, 3, 0, 1, 2);
    gv->addWidget(CBCentrovatPlochu, 4, 0);
    gv->addWidget(CBCentrovatObsah, 4, 1);

    auto* gbTexty = new QGroupBox(U("Texty"), this);
    auto* gt = new QGridLayout(gbTexty);
    CBNazevTrasy = zaskrt("CBNazevTrasy", "Nadpis");
    CBNazvyCasti = zaskrt("CBNazvyCasti", "Názvy oddílů");
    SEVelikost1 = cislo(this, "SEVelikost1", 1, 30, 16);
    SEVelikost2 = cislo(this, "SEVelikost2", 1, 30, 12);
    SEVelikost3 = cislo(this, "SEVelikost3", 1, 30, 8);
    SEVelikost4 = cislo(this, "SEVelikost4", 1, 30, 10);
    EFont1 = pole("EFont1", "verdana");
    EFont2 = pole("EFont2", "verdana");
    EFont3 = pole("EFont3", "arial");
    EFont4 = pole("EFont4", "verdana");
    PBarva1 = panel("PBarva1", "");
    PBarva2 = panel("PBarva2", "");
    PBarva3 = panel("PBarva3", "");
    PBarva4 = panel("PBarva4", "");
    // The trip names row lives in its own widget with its two labels, size, font and colour, so it
    // can be shown or hidden as a whole. Zero margins keep it in line with the grid rows around
    // it.
    PNazvyVyletu = new QWidget(this);
    PNazvyVyletu->setObjectName(QStringLiteral("PNazvyVyletu"));
    auto* pn = new QHBoxLayout(PNazvyVyletu);
    pn->setContentsMargins(0, 0, 0, 0);
    pn->addWidget(new QLabel(U("Názvy výletů"), PNazvyVyletu));
    pn->addWidget(SEVelikost4);
    pn->addWidget(new QLabel(U("pixelů, font"), PNazvyVyletu));
    pn->addWidget(EFont4);
    pn->addWidget(PBarva4);
    // Next free grid row. The loop puts the heading in row 0 and the section names in row 1; r is
    // then 2, so the trip names take row 2 and the basic text follows in row 3. The links below
    // land in row 4.
    int r = 0;
    // The first tuple spells out its types because the element type of the list is deduced from
    // it; the other two can then be plain braces.
    for (auto [co, velikost, font, barva] : {std::tuple<QWidget*, QSpinBox*, QLineEdit*, TBarevnyPanel*>{CBNazevTrasy, SEVelikost1, EFont1, PBarva1},
                                             {CBNazvyCasti, SEVelikost2, EFont2, PBarva2},
                                             {new QLabel(U("Základní text"), this), SEVelikost3, EFont3, PBarva3}}) {
        gt->addWidget(co, r, 0);
        gt->addWidget(velikost, r, 1);
        gt->addWidget(new QLabel(U("pixelů, font"), this), r, 2);
        gt->addWidget(font, r, 3);
        gt->addWidget(barva, r, 4);
        ++r;
        if (r == 2)
            gt->addWidget(PNazvyVyletu, r++, 0, 1, 5);
    }
    POdkazy = panel("POdkazy", "Odkazy");
    POdkazyVysvicene = panel("POdkazyVysvicene", "vysvícené");
    POdkazyNavstivene = panel("POdkazyNavstivene", "navštívené");
    auto* odkazy = new QHBoxLayout;
    odkazy->addWidget(POdkazy);
    odkazy->addWidget(POdkazyVysvicene);
    odkazy->addWidget(POdkazyNavstivene);
    gt->addLayout(odkazy, r, 0, 1, 5);

    GBObrazky = new QGroupBox(U("Obrázky"), this);
    GBObrazky->setObjectName(QStringLiteral("GBObrazky"));
    RBJpeg = new QRadioButton(U("JPEG (doporučeno pro web), kvalita"), GBObrazky);
    RBJpeg->setObjectName(QStringLiteral("RBJpeg"));
    RBBmp = new QRadioButton(U("BMP"), GBObrazky);
    RBBmp->setObjectName(QStringLiteral("RBBmp"));
    SEKomprese = cislo(GBObrazky, "SEKomprese", 1, 100, 80);
    RBStejnyNazev = new QRadioButton(U("Nazvaný stejně jako html"), GBObrazky);
    RBStejnyNazev->setObjectName(QStringLiteral("RBStejnyNazev"));
    RBDefinovanyNazev = new QRadioButton(U("Pro všechny exporty"), GBObrazky);
    RBDefinovanyNazev->setObjectName(QStringLiteral("RBDefinovanyNazev"));
    EAdresar = new QLineEdit(U("Obrazky"), GBObrazky);
    EAdresar->setObjectName(QStringLiteral("EAdresar"));
    RBJpeg->setChecked(true);
    RBDefinovanyNazev->setChecked(true);
    // Radio buttons exclude each other among the children of one parent. Adding them to the
    // layouts of two separate widgets moves each pair under its own parent, so choosing a format
    // does not clear the folder choice.
    auto* format = new QWidget(GBObrazky);
    auto* fl = new QHBoxLayout(format);
    fl->setContentsMargins(0, 0, 0, 0);
    fl->addWidget(RBJpeg);
    fl->addWidget(SEKomprese);
    fl->addWidget(new QLabel(U("%"), format));
    fl->addWidget(RBBmp);
    fl->addStretch();
    auto* slozka = new QWidget(GBObrazky);
    auto* sl = new QVBoxLayout(slozka);
    sl->setContentsMargins(0, 0, 0, 0);
    sl->addWidget(new QLabel(U("Název výstupního adresáře s obrázky"), slozka));
    sl->addWidget(RBStejnyNazev);
    sl->addWidget(RBDefinovanyNazev);
    sl->addWidget(EAdresar);
    auto* go = new QVBoxLayout(GBObrazky);
    go->addWidget(format);
    go->addWidget(slozka);

    BOK = Tlacitko(this, "BOK", "&OK", true);
    // Enter anywhere in the dialog presses OK, unless another button has taken the default role
    // through the focus.
    BOK->setDefault(true);
    BStorno = Tlacitko(this, "BStorno", "&Storno");
    auto* tlacitka = new QHBoxLayout;
    tlacitka->addStretch();
    tlacitka->addWidget(BOK);
    tlacitka->addWidget(BStorno);
    auto* l = new QVBoxLayout(this);
    l->addWidget(gbVzhled);
    l->addWidget(gbTexty);
    l->addWidget(GBObrazky);
    l->addLayout(tlacitka);

    // close() makes exec() return the rejected code even for OK, so the answer travels in
    // vysledek_, set before the window closes. Storno, Escape and the window's close button leave
    // it false.
    connect(BOK, &QPushButton::clicked, this, [this] {
        vysledek_ = true;
        close();
    });
    connect(BStorno, &QPushButton::clicked, this, &QDialog::close);
    // The digit filter covers all six spin boxes; one added later has to join this list to get it.
    for (QSpinBox* s : {SEKomprese, SEVelikost1, SEVelikost2, SEVelikost3, SEVelikost4, SESirkaPlochy})
        s->installEventFilter(this);

    // Has to follow the layouts: only once the two radio pairs have different parents can one
    // button of each be checked at the same time.
    NastavVzhled(TVzhledStranky{});
    // Registered once all controls exist, since both callbacks read them through Vzhled.
    RegistrujSekciOkna(
        this, Sekce, [this](const platform::TRegistr& reg) { NactiZRegistru(reg); },
        [this](platform::TRegistr& reg) { UlozDoRegistru(reg); });
    // The first dialog made becomes the shared one; a further instance leaves the pointer alone.
    if (!FHtml)
        FHtml = this;
}

// Swallows a key press in a spin box when it types a printable character that PropustCislici
// refuses. Everything else goes on to QDialog.
bool TFHtml::eventFilter(QObject* o, QEvent* e)
{
    if (e->type() == QEvent::KeyPress) {
        // Arrow keys have an empty text and Backspace yields a control character, so neither
        // counts as printable and editing and navigation keep working.
        const QString t = static_cast<QKeyEvent*>(e)->text();
        if (!t.isEmpty() && t.at(0).isPrint() && !PropustCislici(t.at(0)))
            return true;
    }
    return QDialog::eventFilter(o, e);
}

// Both visibilities are set on every call, so nothing carries over from the previous opening. A
// hidden picture group still keeps its values, and Vzhled still reports them.
bool TFHtml::Zobraz(bool storno, bool obrazky)
{
    BStorno->setVisible(storno);
    GBObrazky->setVisible(obrazky);
    // Cleared before exec(), or an OK from an earlier opening would be returned after a cancel.
    vysledek_ = false;
    exec();
    return vysledek_;
}

// Takes a snapshot of the controls; later changes in the dialog do not reach the returned value.
TVzhledStranky TFHtml::Vzhled() const
{
    TVzhledStranky v;
    v.BarvaPlochy = PBarvaPlochy->Barva();
    v.BarvaOhraniceni = PBarvaOhraniceni->Barva();
    v.BarvaPozadi = PBarvaPozadi->Barva();
    v.BarvaTabulek = PBarvaTabulek->Barva();
    v.BarvaHlavicek = PBarvaHlavicek->Barva();
    v.PevnaSirka = CBPevnaSirka->isChecked();
    v.SirkaPlochy = SESirkaPlochy->value();
    v.CentrovatPlochu = CBCentrovatPlochu->isChecked();
    v.CentrovatObsah = CBCentrovatObsah->isChecked();
    v.NazevTrasy = CBNazevTrasy->isChecked();
    v.NazvyCasti = CBNazvyCasti->isChecked();
    v.Velikost1 = SEVelikost1->value();
    v.Velikost2 = SEVelikost2->value();
    v.Velikost3 = SEVelikost3->value();
    v.Velikost4 = SEVelikost4->value();
    v.Font1 = C(EFont1->text());
    v.Font2 = C(EFont2->text());
    v.Font3 = C(EFont3->text());
    v.Font4 = C(EFont4->text());
    v.Barva1 = PBarva1->Barva();
    v.Barva2 = PBarva2->Barva();
    v.Barva3 = PBarva3->Barva();
    v.Barva4 = PBarva4->Barva();
    v.Odkazy = POdkazy->Barva();
    v.OdkazyVysvicene = POdkazyVysvicene->Barva();
    v.OdkazyNavstivene = POdkazyNavstivene->Barva();
    // Each radio pair is read through one button, as the other is its opposite. The quality and
    // the folder name are read even when BMP or the name of the html file is chosen, so they
    // survive a switch back.
    v.Bmp = RBBmp->isChecked();
    v.Komprese = SEKomprese->value();
    v.StejnyNazev = RBStejnyNazev->isChecked();
    v.Adresar = C(EAdresar->text());
    return v;
}

// The reverse of Vzhled. Spin boxes clamp to their ranges, so a text size of 50 ends as 30 and a
// page width of 50 as 100, and Vzhled then returns the clamped number. For a radio pair the wanted
// button is checked, which clears its sibling; unchecking the other would have no effect, as an
// exclusive group does not let go of its checked button.
void TFHtml::NastavVzhled(const TVzhledStranky& v)
{
    PBarvaPlochy->NastavBarvu(v.BarvaPlochy);
    PBarvaOhraniceni->NastavBarvu(v.BarvaOhraniceni);
    PBarvaPozadi->NastavBarvu(v.BarvaPozadi);
    PBarvaTabulek->NastavBarvu(v.BarvaTabulek);
    PBarvaHlavicek->NastavBarvu(v.BarvaHlavicek);
    CBPevnaSirka->setChecked(v.PevnaSirka);
    SESirkaPlochy->setValue(v.SirkaPlochy);
    CBCentrovatPlochu->setChecked(v.CentrovatPlochu);
    CBCentrovatObsah->setChecked(v.CentrovatObsah);
    CBNazevTrasy->setChecked(v.NazevTrasy);
    CBNazvyCasti->setChecked(v.NazvyCasti);
    SEVelikost1->setValue(v.Velikost1);
    SEVelikost2->setValue(v.Velikost2);
    SEVelikost3->setValue(v.Velikost3);
    SEVelikost4->setValue(v.Velikost4);
    EFont1->setText(T(v.Font1));
    EFont2->setText(T(v.Font2));
    EFont3->setText(T(v.Font3));
    EFont4->setText(T(v.Font4));
    PBarva1->NastavBarvu(v.Barva1);
    PBarva2->NastavBarvu(v.Barva2);
    PBarva3->NastavBarvu(v.Barva3);
    PBarva4->NastavBarvu(v.Barva4);
    POdkazy->NastavBarvu(v.Odkazy);
    POdkazyVysvicene->NastavBarvu(v.OdkazyVysvicene);
    POdkazyNavstivene->NastavBarvu(v.OdkazyNavstivene);
    (v.Bmp ? RBBmp : RBJpeg)->setChecked(true);
    SEKomprese->setValue(v.Komprese);
    (v.StejnyNazev ? RBStejnyNazev : RBDefinovanyNazev)->setChecked(true);
    EAdresar->setText(T(v.Adresar));
}

// Starts from what the controls show, so for most values a missing entry changes nothing. The page
// and link colours have defaults of their own instead: there a missing entry replaces the colour
// shown.
void TFHtml::NactiZRegistru(const platform::TRegistr& reg)
{
    TVzhledStranky v = Vzhled();
    // Pointers into v let one loop fill the four numbered text styles: i = 0 reads "Font1",
    // "Velikost1" and "Barva1", i = 3 the entries ending in 4.
    std::string* fonty[] = {&v.Font1, &v.Font2, &v.Font3, &v.Font4};
    int* velikosti[] = {&v.Velikost1, &v.Velikost2, &v.Velikost3, &v.Velikost4};
    TColor* barvy[] = {&v.Barva1, &v.Barva2, &v.Barva3, &v.Barva4};
    for (int i = 0; i < 4; ++i) {
        const std::string n = std::to_string(i + 1);
        *fonty[i] = reg.ReadString(Sekce, "Font" + n, *fonty[i]);
        *velikosti[i] = reg.ReadInteger(Sekce, "Velikost" + n, *velikosti[i]);
        *barvy[i] = TColor(reg.ReadInteger(Sekce, "Barva" + n, int(*barvy[i])));
    }
    v.Komprese = reg.ReadInteger(Sekce, "KompreseJpg", v.Komprese);
    v.NazevTrasy = reg.ReadBool(Sekce, "NazevTrasy", v.NazevTrasy);
    v.NazvyCasti = reg.ReadBool(Sekce, "NazvyCasti", v.NazvyCasti);
    // Stored the other way round, as "Jpeg", so both the default and the result are negated. With
    // Bmp true and no entry, the default is false and Bmp stays true.
    v.Bmp = !reg.ReadBool(Sekce, "Jpeg", !v.Bmp);
    v.StejnyNazev = reg.ReadBool(Sekce, "StejnyNazev", v.StejnyNazev);
    v.Adresar = reg.ReadString(Sekce, "Adresar", v.Adresar);
    v.BarvaPlochy = TColor(reg.ReadInteger(Sekce, "BarvaPlochy", 0xF8EBBC));
    v.BarvaOhraniceni = TColor(reg.ReadInteger(Sekce, "BarvaOhraniceni", 0));
    v.BarvaPozadi = TColor(reg.ReadInteger(Sekce, "BarvaPozadi", 0x826606));
    v.BarvaTabulek = TColor(reg.ReadInteger(Sekce, "BarvaTabulek", 0xFFFCF1));
    v.BarvaHlavicek = TColor(reg.ReadInteger(Sekce, "BarvaHlavicek", 0xE8CB4C));
    // The page background doubles as the default for plain and visited links, so it has to be read
    // first. With none of the three stored, all of them become 0x826606.
    v.Odkazy = TColor(reg.ReadInteger(Sekce, "Odkazy", int(v.BarvaPozadi)));
    v.OdkazyVysvicene = TColor(reg.ReadInteger(Sekce, "OdkazyVysvicene", 0));
    v.OdkazyNavstivene = TColor(reg.ReadInteger(Sekce, "OdkazyNavstivene", int(v.BarvaPozadi)));
    v.PevnaSirka = reg.ReadBool(Sekce, "PevnaSirka", v.PevnaSirka);
    v.CentrovatPlochu = reg.ReadBool(Sekce, "CentrovatPlochu", v.CentrovatPlochu);
    v.CentrovatObsah = reg.ReadBool(Sekce, "CentrovatObsah", v.CentrovatObsah);
    v.SirkaPlochy = reg.ReadInteger(Sekce, "SirkaPlochy", v.SirkaPlochy);
    // The controls change in one go at the end, and this is also where numbers out of range get
    // clamped.
    NastavVzhled(v);
}

// Entry names and the sense of each value must match NactiZRegistru exactly; a name changed on one
// side alone would quietly load its default from then on.
void TFHtml::UlozDoRegistru(platform::TRegistr& reg) const
{
    const TVzhledStranky v = Vzhled();
    const std::string fonty[] = {v.Font1, v.Font2, v.Font3, v.Font4};
    const int velikosti[] = {v.Velikost1, v.Velikost2, v.Velikost3, v.Velikost4};
    const TColor barvy[] = {v.Barva1, v.Barva2, v.Barva3, v.Barva4};
    for (int i = 0; i < 4; ++i) {
        const std::string n = std::to_string(i + 1);
        reg.WriteString(Sekce, "Font" + n, fonty[i]);
        reg.WriteInteger(Sekce, "Velikost" + n, velikosti[i]);
        reg.WriteInteger(Sekce, "Barva" + n, int(barvy[i]));
    }
    reg.WriteInteger(Sekce, "KompreseJpg", v.Komprese);
    reg.WriteBool(Sekce, "NazevTrasy", v.NazevTrasy);
    reg.WriteBool(Sekce, "NazvyCasti", v.NazvyCasti);
    // Negated to match the load: BMP is written as "Jpeg" false.
    reg.WriteBool(Sekce, "Jpeg", !v.Bmp);
    reg.WriteBool(Sekce, "StejnyNazev", v.StejnyNazev);
    reg.WriteString(Sekce, "Adresar", v.Adresar);
    reg.WriteInteger(Sekce, "BarvaPlochy", int(v.BarvaPlochy));
    reg.WriteInteger(Sekce, "BarvaOhraniceni", int(v.BarvaOhraniceni));
    reg.WriteInteger(Sekce, "BarvaPozadi", int(v.BarvaPozadi));
    reg.WriteInteger(Sekce, "BarvaTabulek", int(v.BarvaTabulek));
    reg.WriteInteger(Sekce, "BarvaHlavicek", int(v.BarvaHlavicek));
    reg.WriteInteger(Sekce, "Odkazy", int(v.Odkazy));
    reg.WriteInteger(Sekce, "OdkazyVysvicene", int(v.OdkazyVysvicene));
    reg.WriteInteger(Sekce, "OdkazyNavstivene", int(v.OdkazyNavstivene));
    reg.WriteBool(Sekce, "PevnaSirka", v.PevnaSirka);
    reg.WriteBool(Sekce, "CentrovatPlochu", v.CentrovatPlochu);
    reg.WriteBool(Sekce, "CentrovatObsah", v.CentrovatObsah);
    reg.WriteInteger(Sekce, "SirkaPlochy", v.SirkaPlochy);
}

// Clears the shared pointer only when it refers to this dialog, so destroying a second instance
// does not take away the first.
TFHtml::~TFHtml()
{
    if (FHtml == this)
        FHtml = nullptr;
}
