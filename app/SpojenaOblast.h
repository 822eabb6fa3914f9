// The connectable-map dialog TFSpojenaOblast: the neighbour's area number and its side.
#pragma once
#include <QDialog>

#include <functional>
#include <string>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
struct TSpojOblast;
class TNazvyKonstant;

class TFSpojenaOblast : public QDialog {
    Q_OBJECT
public:
    explicit TFSpojenaOblast(QWidget* parent = nullptr);
    ~TFSpojenaOblast() override;

    QLabel* LIDOblasti;
    QLineEdit* EIDOblasti;
    QPushButton* BOblasti;
    QLabel* LPoloha;
    QComboBox* CPoloha;
    QPushButton* BOK;
    QPushButton* BStorno;
    bool Vysledek = false;
    // The area chosen in the area dialog by "Mapy..." (its file base name), empty when cancelled.
    std::function<std::string()> VyberOblast;
    // The text of the ID box that was no integer, after a confirmed dialog (windows-1250); empty
    // when it read.
    std::string ChybneID;

    // Shows the entry; on OK stores the side and, when the box is not empty, its integer as the
    // area ID. True when OK was pressed and the ID read (the entry is unchanged otherwise).
    bool Zobraz(TSpojOblast& spoj, const TNazvyKonstant& nazvy);
    void BOblastiClick();
};

extern TFSpojenaOblast* FSpojenaOblast;
