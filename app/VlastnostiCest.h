// TFCesty, the dialog that asks which property the paths of the current route get or lose: a
// path kind or marking kind, a word of the marking names, the name or the note, and whether the
// paths are turned into the route's direction.
#pragma once
#include <QDialog>

#include "editing/VlastnostiCest.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class TNazvyKonstant;
class TSeznamObrazku;

class TFCesty : public QDialog {
    Q_OBJECT
public:
    explicit TFCesty(QWidget* parent = nullptr, const TSeznamObrazku* obrazky = nullptr);
    ~TFCesty() override;

    QLabel* LAkce;
    QRadioButton* RBPridat;
    QRadioButton* RBOdebrat;
    QLabel* LDruhAZnaceni;
    QComboBox* CVlastnosti;
    QLabel* LCislaTras;
    QLineEdit* ECislaTras;
    QLabel* LNazevCesty;
    QLineEdit* ENazev;
    QLabel* LPoznamka;
    QLineEdit* EPoznamka;
    QCheckBox* CBSmer;
    QPushButton* BOK;
    QPushButton* BStorno;

    // Resets the inputs, shows the dialog modally and tells whether it was confirmed.
    bool Zobraz(const TNazvyKonstant& nazvy);
    // The reset and filling alone (Zobraz does this before showing).
    void Priprav(const TNazvyKonstant& nazvy);
    // The change as the controls hold it.
    TZmenaCest Zmena() const;

    void BOKClick();
    void BStornoClick();
    void CVlastnostiChange();

private:
    const TSeznamObrazku* obrazky_;
    bool potvrzeno_ = false;
    bool plneni_ = false;
};

extern TFCesty* FCesty;
