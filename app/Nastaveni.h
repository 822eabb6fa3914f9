// The settings window TFNast, whose fields hold every program setting for the whole run.
#pragma once
#include <QDialog>

#include "settings/Nastaveni.h"

class TFNast : public QDialog, public TNastaveni {
    Q_OBJECT
public:
    // Reads the store at once; the program's settings (NastaveniProgramu) until destroyed.
    explicit TFNast(QWidget* parent = nullptr);
    ~TFNast() override;

    bool ZmenaVyhledavani = false; // a route-search control was touched in this run of the dialog
    bool ZmenaJazyka = false;      // the last confirmed dialog chose another language
    bool Potvrzeno = false;        // the dialog was confirmed

    // The reset button: asks the reset question first; true when the settings were reset.
    bool BitBtn1Click();
};

extern TFNast* FNast;
