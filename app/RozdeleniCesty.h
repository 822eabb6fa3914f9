// TFRozdeleni, the split dialog: where a path is split by a place (the distance from one of its
// end places) and the times of the first part, proposed from the place's position.
#pragma once
#include <QDialog>

#include "editing/Rozdeleni.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QWidget;
class THrana;
class TUzel;

class TFRozdeleni : public QDialog {
    Q_OBJECT
public:
    explicit TFRozdeleni(QWidget* parent = nullptr);

    QLabel* LDelkaCesty2;
    QLabel* LDelkaCesty;
    QLabel* LDelka;
    QLineEdit* EDelka;
    QWidget* PCas; // the times: hidden for good, their proposals still pass through
    QLabel* LAktCasTam;
    QLabel* LAktCasZpet;
    QLineEdit* ECasTam;
    QLineEdit* ECasZpet;
    QLabel* LOdMista;
    QRadioButton* RBMisto1;
    QRadioButton* RBMisto2;
    QPushButton* BOK;
    QPushButton* BStorno;

    // Confirmed, and the split counted from end place 1.
    bool Vysledek = false;
    TVysledekRozdeleni Rozdeleni;

    // Fills the dialog for the path and the place (a place without position proposes from
    // (0, 0): the user types the distance), shows it modally; true when confirmed.
    bool Zobraz(THrana* cesta, const TUzel* misto);
    void BOKClick();

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    THrana* cesta_ = nullptr;
};
