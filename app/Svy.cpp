// The seam dialog TFSev.
#include "app/Svy.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "app/Otevrioblast.h"
#include "app/Vstupy.h"
#include "model/Stat.h"
#include "model/Uzel.h"
#include "platform/Cisla.h"
#include "settings/Jazyk.h"

// Lets the user type or pick the two numbers of a seam, the connected area's and its place's.
// Zobraz copies the seam into the edits through Priprav, runs the dialog modally and writes back
// through Prevezmi only after OK, so a cancelled dialog leaves the caller's TSev as it was. The
// catalogue pointer handed to Priprav is kept for the area button and is not owned here.
TFSev* FSev = nullptr;

TFSev::TFSev(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("FSev"));
    RegistrujOknoJazyka(this);
    setWindowTitle(QString::fromUtf8("Šev"));
    auto* m = new QGridLayout(this);
    auto* lo = new QLabel(QString::fromUtf8("ID připojované oblasti"), this);
    lo->setObjectName(QStringLiteral("LIDOblasti"));
    EIDOblasti = new QLineEdit(this);
    EIDOblasti->setObjectName(QStringLiteral("EIDOblasti"));
    auto* lm = new QLabel(QString::fromUtf8("ID připojovaného místa"), this);
    lm->setObjectName(QStringLiteral("LIDMista"));
    EIDUzlu = new QLineEdit(this);
    EIDUzlu->setObjectName(QStringLiteral("EIDUzlu"));
    BOK = new QPushButton(QStringLiteral("&OK"), this);
    BOK->setObjectName(QStringLiteral("BOK"));
    BOK->setDefault(true);
    BStorno = new QPushButton(QStringLiteral("&Storno"), this);
    BStorno->setObjectName(QStringLiteral("BStorno"));
    BOblasti = new QPushButton(QString::fromUtf8("Oblasti..."), this);
    BOblasti->setObjectName(QStringLiteral("BOblasti"));
    m->addWidget(lo, 0, 0, 1, 2);
    m->addWidget(EIDOblasti, 1, 0, 1, 2);
    m->addWidget(BOblasti, 1, 2);
    m->addWidget(lm, 2, 0, 1, 2);
    m->addWidget(EIDUzlu, 3, 0, 1, 2);
    m->addWidget(BOK, 4, 0);
    m->addWidget(BStorno, 4, 1);
    FiltrujCeleCislo(EIDOblasti);
    FiltrujCeleCislo(EIDUzlu);
    connect(BOK, &QPushButton::clicked, this, [this] { accept(); });
    connect(BStorno, &QPushButton::clicked, this, [this] { reject(); });
    connect(BOblasti, &QPushButton::clicked, this, [this] { BOblastiClick(); });
}

TFSev::~TFSev()
{
    // The global is cleared only when it points at this very dialog; destroying another instance
    // leaves it alone.
    if (FSev == this)
        FSev = nullptr;
}

void TFSev::Priprav(const TSev& sev, TStat* stat)
{
    stat_ = stat;
    // BOblastiClick tests the pointer again, because it is public and can be called without the
    // button.
    BOblasti->setEnabled(stat != nullptr);
    EIDOblasti->setText(sev.IDOblasti >= 1 ? QString::number(sev.IDOblasti) : QString());
    EIDUzlu->setText(sev.IDUzlu >= 1 ? QString::number(sev.IDUzlu) : QString());
    EIDOblasti->setFocus();
}

void TFSev::Prevezmi(TSev& sev) const
{
    // A text that gives no number leaves the seam's old one in place: with 340 stored, clearing
    // the place edit and pressing OK still leaves 340, not 0.
    if (const auto o = platform::parseInt(EIDOblasti->text().toStdString()))
        sev.IDOblasti = *o;
    if (const auto u = platform::parseInt(EIDUzlu->text().toStdString()))
        sev.IDUzlu = *u;
}

void TFSev::BOblastiClick()
{
    if (!stat_)
        return;
    // Made as a child of this dialog's parent, so the area dialog is not destroyed together with
    // the seam dialog.
    if (!FOblast)
        FOblast = new TFOblast(parentWidget());
    // The chosen area's number is its file's base name.
    if (FOblast->Zobraz(false, &stat_->Hlavicky))
        EIDOblasti->setText(QString::fromStdString(FOblast->VybranySoubor));
}

bool TFSev::Zobraz(TSev* sev, TStat* stat)
{
    if (!sev)
        return false;
    Priprav(*sev, stat);
    if (exec() != QDialog::Accepted)
        return false;
    Prevezmi(*sev);
    return true;
}
