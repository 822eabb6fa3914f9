// The settings window TFNast over the program's settings values.
#include "app/Nastaveni.h"

#include "app/Zprava.h"
#include "settings/Jazyk.h"

TFNast* FNast = nullptr;

TFNast::TFNast(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("FNast"));
    RegistrujOknoJazyka(this);
    NastaveniProgramu = this;
}

TFNast::~TFNast()
{
    // Another window may have taken the place since; only our own pointer is cleared.
    if (NastaveniProgramu == this)
        NastaveniProgramu = nullptr;
}

bool TFNast::BitBtn1Click()
{
    if (!FZprava || FZprava->Zobraz(Prednastavene, 0, 2) != 0)
        return false;
    Prednastav();
    return true;
}
