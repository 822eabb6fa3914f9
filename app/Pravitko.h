// TFPravitko, the ruler window: the points measured on the map with the distance along them.
#pragma once
#include <QDialog>

class QAction;
class QProgressBar;
class QPushButton;
class QToolButton;
class TMapa;
class TSeznamRadku;
class TTrasa;

class TFPravitko : public QDialog {
    Q_OBJECT
public:
    explicit TFPravitko(QWidget* parent = nullptr);
    ~TFPravitko() override;

    TSeznamRadku* LV;
    QWidget* Panel;
    QPushButton* BOdstranitVse;
    QPushButton* BKopirovat;

    // Mode 0 is the ruler; the others pick points for the editing commands.
    int Rezim = 0;
    // At least one point is fixed; the distance along the fixed points in km.
    bool Aktivni = false;
    double Vzdalenost = 0;
    // Map pixels of the last fixed point, -1 when none: where the rubber line starts.
    int PosledniX = -1, PosledniY = -1;

    void Zobraz(int rezim, QAction* menu, QToolButton* tlacitko, TMapa* mapa, TTrasa* trasa,
                QProgressBar* progress);
    // The mouse over the map at pixel (x, y): the live row follows it.
    void PohybMysi(int x, int y);
    // A click on the map: the first or a following point; a second click on the last point ends
    // the measurement.
    void Klik(int x, int y);
    void BOdstranitVseClick();
    void BKopirovatClick();
    // Fixes a point at map pixel (x, y) with its coordinates, as a click of the ruler does: the
    // distance along the points so far (rounded to metres at every point) is returned.
    double Fixuj(int x, int y, double delka, double sirka);
    // Text of the rows for the clipboard, the live row left out.
    QString TextSchranky() const;

protected:
    void closeEvent(QCloseEvent* e) override;
    void reject() override;

private:
    void zivyRadek(double km, double delka, double sirka);
    void pridejRadek();
    void prekresli();
    QAction* menu_ = nullptr;
    QToolButton* tlacitko_ = nullptr;
    TMapa* mapa_ = nullptr;
    QProgressBar* progress_ = nullptr;
};

extern TFPravitko* FPravitko;
