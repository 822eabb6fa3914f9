// TFHtml, the web page appearance dialog: the colours, fonts and sizes of the pages' texts, the
// page area's width and centring, and the picture format and folder. Its controls are the
// settings: every change holds however the dialog is left.
#pragma once
#include <QDialog>

#include "publishing/Html.h"

class QCheckBox;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QWidget;
class TBarevnyPanel;
namespace platform {
class TRegistr;
}

class TFHtml : public QDialog {
    Q_OBJECT
public:
    explicit TFHtml(QWidget* parent = nullptr);
    ~TFHtml() override;

    // Shows the Cancel button and the picture group as asked, runs modally; true when left by OK.
    bool Zobraz(bool storno, bool obrazky);
    // The look as the controls hold it now, and the controls set from a look.
    TVzhledStranky Vzhled() const;
    void NastavVzhled(const TVzhledStranky& v);

    // Section "FHtml".
    void NactiZRegistru(const platform::TRegistr& reg);
    void UlozDoRegistru(platform::TRegistr& reg) const;

    bool eventFilter(QObject* o, QEvent* e) override;

    TBarevnyPanel *PBarvaPlochy, *PBarvaOhraniceni, *PBarvaPozadi, *PBarvaTabulek, *PBarvaHlavicek;
    TBarevnyPanel *PBarva1, *PBarva2, *PBarva3, *PBarva4, *POdkazy, *POdkazyVysvicene, *POdkazyNavstivene;
    QCheckBox *CBPevnaSirka, *CBCentrovatPlochu, *CBCentrovatObsah, *CBNazevTrasy, *CBNazvyCasti;
    QSpinBox *SESirkaPlochy, *SEVelikost1, *SEVelikost2, *SEVelikost3, *SEVelikost4, *SEKomprese;
    QLineEdit *EFont1, *EFont2, *EFont3, *EFont4, *EAdresar;
    QRadioButton *RBJpeg, *RBBmp, *RBStejnyNazev, *RBDefinovanyNazev;
    QWidget* PNazvyVyletu;
    QGroupBox* GBObrazky;
    QPushButton *BOK, *BStorno;

private:
    bool vysledek_ = false;
};

extern TFHtml* FHtml;
