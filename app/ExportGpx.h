// TFExportGPX, the GPX export options dialog: what a GPX file of the route holds, kept for the
// whole run and remembered in the settings.
#pragma once
#include <QDialog>
#include <string>

#include "gps/GpxZapis.h"

class QCheckBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTimeEdit;
class QWidget;

namespace platform {
class TRegistr;
}

// The options live in the TVolbyGpx base: CoExportovat, ExportNazvu, Diakritika, AutoNazev,
// Start and Rychlost, passed to the writer as they stand.
class TFExportGPX : public QDialog, public TVolbyGpx {
    Q_OBJECT
public:
    explicit TFExportGPX(QWidget* parent = nullptr);
    ~TFExportGPX() override;

    bool OK = false;

    QLabel* LExportovat;
    QCheckBox* CBBody;
    QWidget* Panel1;
    QRadioButton* RBBodyKrizovatky;
    QRadioButton* RBBodyPojmenovanaMista;
    QCheckBox* CBStopa;
    QLabel* LRychlost;
    QLineEdit* ERychlost;
    QLabel* LKmh;
    QWidget* PStart;
    QLabel* LStart;
    QDateEdit* DatePicker;
    QTimeEdit* TimePicker;
    QCheckBox* CBTrasa;
    QWidget* Panel2;
    QRadioButton* RBTrasaVse;
    QRadioButton* RBTrasaKrizovatky;
    QRadioButton* RBTrasaPojmenovanaMista;
    QCheckBox* CBExportNazvu;
    QCheckBox* CBDiakritika;
    QCheckBox* CBAutoNazev;
    QPushButton* BOK;
    QPushButton* BStorno;

    // Shows the options, runs the dialog modally and takes the controls over only when it was
    // confirmed; true then.
    bool Zobraz();
    // The steps before and after the modal run, for callers that show the dialog themselves.
    void Priprav();
    void Prevezmi();

    // Section "FExportGPX" of the settings: the options except the start.
    void NactiZRegistru(const platform::TRegistr& reg);
    void UlozDoRegistru(platform::TRegistr& reg) const;

    // The speed text as a number; nothing when it is not one (an empty or pasted text).
    static std::optional<double> CtiRychlost(const QString& text);

    void BOKClick();
    void BStornoClick();
    void CBBodyClick();
    void CBTrasaClick();
    void CBStopaClick();
    void ERychlostChange();

protected:
    bool eventFilter(QObject* objekt, QEvent* udalost) override;

private:
    // The key filter of the speed field; true when the key is swallowed.
    bool ERychlostKeyPress(QKeyEvent* klavesa);
};

extern TFExportGPX* FExportGPX;
