// The connectable-map dialog.
#include "app/SpojenaOblast.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "app/Ovladace.h"
#include "editing/SpojeneOblasti.h"
#include "model/NazvyKonstant.h"
#include "model/Oblast.h"
#include "platform/Kodovani.h"

// Edits one link to a neighbouring map: its area number and the side it joins. Zobraz copies the
// entry into the controls, runs the dialog and writes back only after OK and a readable number.
// The OK button reports through Vysledek, and ChybneID lets the caller tell an unreadable number
// from a cancelled dialog, since both return false.
TFSpojenaOblast* FSpojenaOblast = nullptr;

TFSpojenaOblast::TFSpojenaOblast(QWidget* parent) : QDialog(parent)
{
    setObjectName("FSpojenaOblast");
    setWindowTitle(U("Připojitelná mapa"));
    auto* m = new QGridLayout(this);
    LIDOblasti = new QLabel(U("ID připojované mapy"), this);
    EIDOblasti = new QLineEdit(this);
    EIDOblasti->setObjectName("EIDOblasti");
    BOblasti = Tlacitko(this, "BOblasti", "Mapy...");
    LPoloha = new QLabel(U("Poloha připojované mapy"), this);
    CPoloha = new QComboBox(this);
    CPoloha->setObjectName("CPoloha");
    BOK = Tlacitko(this, "BOK", "&OK", true);
    BOK->setDefault(true);
    BStorno = Tlacitko(this, "BStorno", "&Storno");
    m->addWidget(LIDOblasti, 0, 0, 1, 2);
    m->addWidget(EIDOblasti, 1, 0);
    m->addWidget(BOblasti, 1, 1);
    m->addWidget(LPoloha, 2, 0, 1, 2);
    m->addWidget(CPoloha, 3, 0, 1, 2);
    m->addWidget(BOK, 4, 0);
    m->addWidget(BStorno, 4, 1);
    resize(243, 157);
    connect(BOblasti, &QPushButton::clicked, this, &TFSpojenaOblast::BOblastiClick);
    connect(BOK, &QPushButton::clicked, this, [this] {
        // The flag has to be set before Zobraz goes on after exec; every other way of closing
        // leaves it false.
        Vysledek = true;
        accept();
    });
    connect(BStorno, &QPushButton::clicked, this, &QDialog::reject);
}

TFSpojenaOblast::~TFSpojenaOblast()
{
    if (FSpojenaOblast == this)
        FSpojenaOblast = nullptr;
}

bool TFSpojenaOblast::Zobraz(TSpojOblast& spoj, const TNazvyKonstant& nazvy)
{
    CPoloha->clear();
    for (int i = 0; i < 4; ++i)
        CPoloha->addItem(platform::cp1250ToQString(nazvy.NazevPolohySvu[i]));
    // A side outside 0 to 3 selects the first item, so an entry with side 7 is stored with side 0
    // after OK.
    CPoloha->setCurrentIndex(spoj.Poloha >= 0 && spoj.Poloha < 4 ? spoj.Poloha : 0);
    // A negative number means that no area is set yet and is shown as an empty box.
    EIDOblasti->setText(spoj.IDOblasti < 0 ? QString() : QString::number(spoj.IDOblasti));
    Vysledek = false;
    ChybneID.clear();
    EIDOblasti->setFocus();
    exec();
    if (!Vysledek)
        return false;
    const std::string text = platform::qStringToCp1250(EIDOblasti->text());
    // The number is read into a copy that starts as the old value, so an empty box keeps it and a
    // failed read leaves the entry untouched. For an entry with 5, typing 12 stores 12, while
    // typing abc puts abc into ChybneID and keeps 5.
    int id = spoj.IDOblasti;
    if (!NactiIDSpoje(text, id)) {
        ChybneID = text;
        return false;
    }
    spoj.Poloha = CPoloha->currentIndex();
    spoj.IDOblasti = id;
    return true;
}

// The chosen name only replaces the text in the box; whether it is a number is decided in Zobraz
// after OK. A cancelled choice leaves the typed text alone.
void TFSpojenaOblast::BOblastiClick()
{
    if (!VyberOblast)
        return;
    const std::string zaklad = VyberOblast();
    if (!zaklad.empty())
        EIDOblasti->setText(QString::fromStdString(zaklad));
}
