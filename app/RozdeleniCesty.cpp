// The split dialog.
#include "app/RozdeleniCesty.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "app/Ovladace.h"
#include "app/Unit1Udalosti.h"
#include "app/Zprava.h"
#include "model/Hrana.h"
#include "model/Pomocne.h"
#include "model/Uzel.h"
#include "platform/Cisla.h"
#include "platform/Kodovani.h"
#include "settings/Jazyk.h"

// Asks where a path is to be divided and keeps the confirmed answer. Zobraz fills the fields with
// the division proposed by NavrhniRozdeleni and runs the dialog modally; BOKClick hands the typed
// texts to PotvrdRozdeleni and either reports the error and stays open or stores the result in
// Rozdeleni and closes. The distance field is watched by eventFilter, which checks each typed
// character. Zobraz returns Vysledek, and Rozdeleni holds a division only when that is true.
TFRozdeleni::TFRozdeleni(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("FRozdeleni"));
    setWindowTitle(U("Rozdělit cestu místem"));
    setModal(true);
    resize(353, 227);
    auto* l = new QVBoxLayout(this);
    auto* g = new QGridLayout;
    auto popisek = [this](const char* jmeno, const char* text) {
        auto* p = new QLabel(U(text), this);
        p->setObjectName(QString::fromLatin1(jmeno));
        return p;
    };
    LDelkaCesty2 = popisek("LDelkaCesty2", "Aktuální delka cesty [km]");
    LDelkaCesty = popisek("LDelkaCesty", "");
    QFont tucne = LDelkaCesty->font();
    tucne.setBold(true);
    LDelkaCesty->setFont(tucne);
    LDelka = popisek("LDelka", "Vzdálenost dělícího místa [km]");
    EDelka = new QLineEdit(this);
    EDelka->setObjectName(QStringLiteral("EDelka"));
    EDelka->installEventFilter(this);
    g->addWidget(LDelkaCesty2, 0, 0);
    g->addWidget(LDelkaCesty, 0, 1);
    g->addWidget(LDelka, 1, 0);
    g->addWidget(EDelka, 1, 1);
    l->addLayout(g);

    PCas = new QWidget(this);
    PCas->setObjectName(QStringLiteral("PCas"));
    auto* gc = new QGridLayout(PCas);
    gc->setContentsMargins(0, 0, 0, 0);
    // popisek makes every label a child of the dialog, but adding it to the grid of PCas moves it
    // under PCas. The time labels are therefore hidden together with the panel.
    LAktCasTam = popisek("LAktCasTam", "");
    LAktCasZpet = popisek("LAktCasZpet", "");
    ECasTam = new QLineEdit(PCas);
    ECasTam->setObjectName(QStringLiteral("ECasTam"));
    ECasZpet = new QLineEdit(PCas);
    ECasZpet->setObjectName(QStringLiteral("ECasZpet"));
    gc->addWidget(popisek("LAktCasTam2", "Aktuální čas tam [h:m]"), 0, 0);
    gc->addWidget(LAktCasTam, 0, 1);
    gc->addWidget(popisek("LCasTam", "Čas k dělícímu místu tam [h:m]"), 1, 0);
    gc->addWidget(ECasTam, 1, 1);
    gc->addWidget(popisek("LAktCasZpet2", "Aktuální čas zpět [h:m]"), 2, 0);
    gc->addWidget(LAktCasZpet, 2, 1);
    gc->addWidget(popisek("LCasZpet", "Čas od dělícího místa zpět [h:m]"), 3, 0);
    gc->addWidget(ECasZpet, 3, 1);
    l->addWidget(PCas);
    // Hiding the panel does not put the time fields out of use: Zobraz still fills them and
    // BOKClick still reads them, so the proposed times go into the confirmed division.
    PCas->hide();

    LOdMista = popisek("LOdMista", "Od místa");
    // Radio buttons with the same parent exclude each other, so BOKClick needs to ask only
    // RBMisto2 which end the distance is measured from.
    RBMisto1 = new QRadioButton(this);
    RBMisto1->setObjectName(QStringLiteral("RBMisto1"));
    RBMisto2 = new QRadioButton(this);
    RBMisto2->setObjectName(QStringLiteral("RBMisto2"));
    l->addWidget(LOdMista);
    l->addWidget(RBMisto1);
    l->addWidget(RBMisto2);
    l->addStretch(1);

    auto* t = new QHBoxLayout;
    t->addStretch(1);
    BOK = new QPushButton(U("OK"), this);
    BOK->setObjectName(QStringLiteral("BOK"));
    BOK->setDefault(true);
    BStorno = new QPushButton(U("Storno"), this);
    BStorno->setObjectName(QStringLiteral("BStorno"));
    t->addWidget(BOK);
    t->addWidget(BStorno);
    l->addLayout(t);
    connect(BOK, &QPushButton::clicked, this, [this] { Bezpecne([&] { BOKClick(); }); });
    connect(BStorno, &QPushButton::clicked, this, &QDialog::reject);
    RegistrujOknoJazyka(this);
}

// The path is kept by pointer, not copied, so it must stay alive while the dialog runs. The old
// result is cleared before the null test, so a call without a path returns false with no division
// left over from an earlier run.
bool TFRozdeleni::Zobraz(THrana* cesta, const TUzel* misto)
{
    cesta_ = cesta;
    Vysledek = false;
    Rozdeleni = {};
    if (!cesta)
        return false;
    // Without a place both coordinates are passed as 0. The longitude goes before the latitude.
    const TNavrhRozdeleni n = NavrhniRozdeleni(*cesta, misto ? misto->ZemDelka : 0, misto ? misto->ZemSirka : 0);
    // An end of the path may be null; its radio button then has an empty caption.
    auto nazev = [](const TUzel* u) { return u ? platform::cp1250ToQString(u->VratNazev()) : QString(); };
    RBMisto1->setText(nazev(cesta->Uzel1));
    RBMisto2->setText(nazev(cesta->Uzel2));
    // The choice is set back to the first end on every call, because the buttons would otherwise
    // keep what was chosen in an earlier run.
    RBMisto1->setChecked(true);
    EDelka->setText(QString::fromStdString(platform::formatGeneral(n.Vzdalenost)));
    LDelkaCesty->setText(QString::fromStdString(platform::formatGeneral(cesta->Delka)));
    LAktCasTam->setText(QString::fromStdString(PrevedMinutyNaCas(cesta->MinutyTam)));
    LAktCasZpet->setText(QString::fromStdString(PrevedMinutyNaCas(cesta->MinutyZpet)));
    // The times stay in whole minutes: the hidden fields hold no mask that ten hours would break.
    ECasTam->setText(QString::fromStdString(PrevedMinutyNaCas(n.MinutyTam)));
    ECasZpet->setText(QString::fromStdString(PrevedMinutyNaCas(n.MinutyZpet)));
    EDelka->setFocus();
    // With the proposal selected, the first typed character replaces it as a whole.
    EDelka->selectAll();
    exec();
    return Vysledek;
}

// A refused input leaves the dialog open with everything typed still in place. Vysledek stays
// false until an input passes, so cancelling after an error still counts as cancelled.
void TFRozdeleni::BOKClick()
{
    if (!cesta_)
        return;
    const TVysledekRozdeleni v =
        PotvrdRozdeleni(*cesta_, EDelka->text().toStdString(), PrevedCasNaMinuty(ECasTam->text().toStdString()),
                        PrevedCasNaMinuty(ECasZpet->text().toStdString()), RBMisto2->isChecked());
    if (!v.Ok()) {
        FZprava->Zobraz(TextZpravy("FRozdeleni", KlicChybyRozdeleni(v.Chyba)), TFZprava::IkonaChyba, TFZprava::SadaOk);
        // The focus goes to the field the error belongs to; an error that concerns neither time
        // goes to the distance.
        QLineEdit* pole = v.Chyba == TChybaRozdeleni::CasTam    ? ECasTam
                          : v.Chyba == TChybaRozdeleni::CasZpet ? ECasZpet
                                                                : EDelka;
        pole->setFocus();
        return;
    }
    // The result is stored before accept, which ends the modal run and lets Zobraz return to its
    // caller.
    Rozdeleni = v;
    Vysledek = true;
    accept();
}

bool TFRozdeleni::eventFilter(QObject* o, QEvent* e)
{
    if (o == EDelka && e->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(e);
        const QString t = k->text();
        // Ctrl combinations such as copy and paste, keys without text and characters outside ASCII
        // skip the check and go straight to the field.
        if (t.size() == 1 && t[0].unicode() < 128 && !(k->modifiers() & Qt::ControlModifier)) {
            char z = static_cast<char>(t[0].unicode());
            // The check needs the text as it will be without the selection: with "2." selected in
            // "12.5" it gets "15", so a new decimal sign is not judged against the one being
            // replaced.
            std::string text = EDelka->text().toStdString();
            // A selected text is replaced by what is typed.
            if (EDelka->hasSelectedText())
                text.erase(std::size_t(EDelka->selectionStart()), std::size_t(EDelka->selectedText().size()));
            // False swallows the key. Control characters come here as well, so PropustZnakDelky
            // also decides about Backspace (code 8) and Enter (code 13).
            if (!PropustZnakDelky(text, z))
                return true;
            // PropustZnakDelky may exchange the character in z. The exchanged one is then inserted
            // over the selection, and the event stops here so that the typed one is not added too.
            if (z != static_cast<char>(t[0].unicode())) {
                EDelka->insert(QString(QChar(z)));
                return true;
            }
        }
    }
    return QDialog::eventFilter(o, e);
}
