// TFViceCest, the dialog in which the user picks one of several paths that join two passing
// places directly, with a map preview of the chosen path.
#pragma once
#include <QDialog>
#include <QImage>
#include <memory>
#include <vector>

class QComboBox;
class QLabel;
class QProgressBar;
class QPushButton;
class TMapa;
class TOblast;
class TStat;
class THrana;
class TSeznamObrazku;
class TUkazateleNaHrany;

class TFViceCest : public QDialog {
    Q_OBJECT
public:
    explicit TFViceCest(QWidget* parent = nullptr);
    ~TFViceCest() override;

    QLabel* Label1;
    QLabel* IMapa; // the preview picture
    QComboBox* CCesta;
    QPushButton* BOK;
    QProgressBar* Progress;

    // Shows the candidates modally and gives the path of the item selected when the dialog
    // closes, whichever way it was closed; null only for an empty list.
    THrana* Zobraz(TOblast* oblast, TStat* stat, TUkazateleNaHrany& kandidati, const TSeznamObrazku* obrazky);
    // Fills the combo box and draws the preview without showing the dialog (Zobraz does this).
    void Priprav(TOblast* oblast, TStat* stat, TUkazateleNaHrany& kandidati, const TSeznamObrazku* obrazky);
    // Redraws the preview of the chosen path.
    void ZobrazNahled();
    void CCestaChange(int index);
    void BOKClick();

    // The path of the selected item; null when there is none.
    THrana* VybranaCesta() const;
    // The last preview as drawn.
    const QImage& Nahled() const { return nahled_; }

protected:
    void reject() override;

private:
    TOblast* oblast_ = nullptr;
    TStat* stat_ = nullptr;
    const TSeznamObrazku* obrazky_ = nullptr;
    std::vector<THrana*> kandidati_;
    std::unique_ptr<TMapa> mapa_;
    QImage nahled_;
};

extern TFViceCest* FViceCest;
