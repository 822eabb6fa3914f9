// TFKontrolor, the map checker window: the five limits, a run of the checker's rules over the
// area being edited, one row per finding, sorting by a column, and a double click that opens the
// faulty object's dialog.
#pragma once
#include <QDialog>
#include <functional>
#include <memory>
#include <vector>

#include "editing/Kontrolor.h"

class QGroupBox;
class QLabel;
class QProgressBar;
class QPushButton;
class QSpinBox;
class TData;
class THrana;
class TNazvyKonstant;
class TOblast;
class TPrubehOkna;
class TSeznamObrazku;
class TSeznamRadku;
class TStat;
class TUzel;

class TFKontrolor : public QDialog {
    Q_OBJECT
public:
    explicit TFKontrolor(QWidget* parent = nullptr, const TSeznamObrazku* obrazky = nullptr);
    ~TFKontrolor() override;

    QWidget* Panel1;
    QPushButton* BKontrola;
    QPushButton* BZavrit;
    QGroupBox* GroupBox1;
    QLabel* LMaxSklon;
    QLabel* LMinSklon;
    QLabel* LMaxVyska;
    QLabel* LMaxDelka;
    QLabel* LMinVzdalenost;
    QSpinBox* SEMaxSklon;
    QSpinBox* SEMinVyska;
    QSpinBox* SEMaxVyska;
    QSpinBox* SEMaxDelka;
    QSpinBox* SEMinVzdalenost;
    TSeznamRadku* LVChyby;
    QProgressBar* Progress;

    // The dialogs a double click opens, given by the window that owns the dialogs (the panel or
    // the main window): the place and the path dialog in the mode for an existing item, and the
    // area's media window on its pictures page. Unset, the row opens nothing.
    std::function<void(TOblast*, TUzel*, TStat*, TNazvyKonstant*)> OtevriMisto;
    std::function<void(TOblast*, THrana*, TStat*, TNazvyKonstant*)> OtevriCestu;
    std::function<void(TOblast*)> OtevriMedia;

    // Clears the changed flag and the findings, shows the window modally and tells whether the
    // map was changed through a dialog opened from it.
    bool Zobraz(TOblast* oblast, TStat* stat, TNazvyKonstant* nazvy);
    // The same without showing the window (Zobraz does this first).
    void Priprav(TOblast* oblast, TStat* stat, TNazvyKonstant* nazvy);

    void BKontrolaClick();
    void BZavritClick();
    void LVChybyDblClick();
    void LVChybyColumnClick(int sloupec);

    TLimityKontroly Limity() const;
    // The findings in the order the list shows them.
    const std::vector<TNalez>& Nalezy() const { return nalezy_; }
    bool Zmeneno() const { return zmeneno_; }

    int RaditSloupec = 0;
    bool RaditVzestupne = true;

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void naplnSeznam();

    TOblast* oblast_ = nullptr;
    TStat* stat_ = nullptr;
    TNazvyKonstant* nazvy_ = nullptr;
    bool zmeneno_ = false;
    std::vector<TNalez> nalezy_;
    std::unique_ptr<TPrubehOkna> prubeh_;
};

extern TFKontrolor* FKontrolor;
