// The diary summary dialog TFSouhrnDeniku: totals of all trips or of a date range.
#pragma once
#include <QDialog>

class QDateEdit;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;
class TDenik;

class TFSouhrnDeniku : public QDialog {
    Q_OBJECT
public:
    explicit TFSouhrnDeniku(QWidget* parent = nullptr);
    ~TFSouhrnDeniku() override;

    void Zobraz(const TDenik* denik);
    // Fills every value label from the diary and the range choice.
    void Spocitej();

    const TDenik* Denik = nullptr;
    QRadioButton* RBCelkovy;
    QRadioButton* RBOdDo;
    QDateEdit* DTPOd;
    QDateEdit* DTPDo;
    QGroupBox* GBUdaje;
    QLabel *LPocet, *LVzdalenost;
    QGroupBox* GBTachometr;
    QLabel *LRychlost, *LCas, *LNastoupano, *LSjeto, *LEnergie, *LKadence, *LTep, *LNizky, *LStredni, *LVysoky;
    QPushButton* BZavrit;
};

extern TFSouhrnDeniku* FSouhrnDeniku;
TFSouhrnDeniku& SouhrnDeniku(QWidget* rodic);
