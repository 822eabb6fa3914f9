// The two small option dialogs: how the route list shows stored routes (TFNastTras) and which
// columns of the diary's trip list are shown (TFNastDeniku).
#pragma once
#include <QDialog>
#include <vector>

class QCheckBox;
class QListWidget;
class QPushButton;
class QSpinBox;

class TFNastTras : public QDialog {
    Q_OBJECT
public:
    explicit TFNastTras(QWidget* parent = nullptr);

    // The settings themselves, read by the route list; kept under the section "FNastTras".
    bool Potvrzeno = false;
    bool Detaily = true;       // the route list as a table rather than a plain list
    bool AutoNarocnost = true; // a route without a difficulty gets one from the thresholds
    bool AutoTyp = true;       // kept for the settings file: no control of this build sets it
    int LehkaVzdalenost = 15;  // km
    int StredniVzdalenost = 25;
    int LehkeStoupani = 300; // m
    int StredniStoupani = 700;

    // Copies the fields into the controls, runs the dialog and, when confirmed, back.
    bool Zobraz();
    void BOkClick();
    void Button1Click();
    // The difficulty the thresholds give a route: 1 easy, 2 medium, 3 hard (limits inclusive).
    int Narocnost(double km, double stoupani) const;

    QCheckBox* CBDetaily;
    QCheckBox* CBAutoNarocnost;
    QSpinBox* SELehkaVzdalenost;
    QSpinBox* SELehkeStoupani;
    QSpinBox* SEStredniVzdalenost;
    QSpinBox* SEStredniStoupani;
    QPushButton* BOk;
    QPushButton* Button1;

protected:
    bool eventFilter(QObject* o, QEvent* e) override;
};

class TFNastDeniku : public QDialog {
    Q_OBJECT
public:
    explicit TFNastDeniku(QWidget* parent = nullptr);

    bool Potvrzeno = false;
    // The caller fills CLBSloupce before and reads its ticks after.
    bool Zobraz();
    void BOKClick();
    void BStornoClick();
    // The column chooser over a list's widths: ticks the shown columns, runs the dialog and, when
    // confirmed, hides the unticked ones (width 0) and gives a newly ticked one 50 pixels.
    bool VyberSloupce(const std::vector<QString>& nazvy, std::vector<int>& sirky);

    QListWidget* CLBSloupce;
    QPushButton* BOK;
    QPushButton* BStorno;
};

extern TFNastTras* FNastTras;
extern TFNastDeniku* FNastDeniku;
