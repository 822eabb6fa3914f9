// TFProfilTvar, the small dialog in which one point is typed: a shape point (latitude and
// longitude in decimal degrees, degrees and decimal minutes, or degrees, minutes and seconds) or
// a profile point (distance and height). The values go in and out as the texts of E1 and E2.
#pragma once
#include <QDialog>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

class TFProfilTvar : public QDialog {
    Q_OBJECT
public:
    explicit TFProfilTvar(QWidget* parent = nullptr);
    ~TFProfilTvar() override;

    enum { DruhProfil = 0, DruhTvar = 1 };

    QLabel* L1;
    QLabel* L2;
    QLabel* LZapis;
    QComboBox* CZapis;
    QWidget* PDesetiny;
    QLineEdit* E1;
    QLineEdit* E2;
    QWidget* PVteriny;
    QLineEdit* ESirka1;
    QLineEdit* ESirka2;
    QLineEdit* ESirka3;
    QComboBox* CSirka4;
    QLineEdit* EDelka1;
    QLineEdit* EDelka2;
    QLineEdit* EDelka3;
    QComboBox* CDelka4;
    QWidget* PMinuty;
    QLineEdit* ESirka5;
    QLineEdit* ESirka6;
    QComboBox* CSirka7;
    QLineEdit* EDelka5;
    QLineEdit* EDelka6;
    QComboBox* CDelka7;
    QPushButton* BOK;
    QPushButton* BStorno;

    bool Vysledek = false;
    bool Prevod = false; // the dialog fills a notation panel itself

    // kind DruhTvar or DruhProfil; `uprava` when the caller has written an existing point into
    // E1 and E2. True on OK, the values then being the texts of E1 and E2.
    bool Zobraz(int druh, bool uprava);
    // Zobraz's steps before the modal run (captions, panels, filling, focus).
    void Priprav(int druh, bool uprava);

    void BOKClick();
    void BStornoClick();
    void CZapisChange();
    void E1Change(QLineEdit* e);
    void ESirka1Change();
    void EDelka1Change();
    void ESirka5Change();
    void EDelka5Change();

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void naplnVteriny();
    void naplnMinuty();
    void ukazPanel();
    int druh_ = DruhProfil;
};

extern TFProfilTvar* FProfilTvar;

class QTreeWidgetItem;
// The point dialog of a kind for one row of a shape or profile list (values in columns 1 and 2):
// a new point when `radek` is null, else the row's values, which OK writes back. The row, a new
// one for a new point (the caller's to insert), or null when the dialog was cancelled.
QTreeWidgetItem* ZadejBodRadku(QWidget* rodic, int druh, QTreeWidgetItem* radek);
