// TFSev, the seam dialog: the number of the connected area and the ID of its place that stands
// for the same spot as a place of this area.
#pragma once
#include <QDialog>

class QLineEdit;
class QPushButton;
class TStat;
struct TSev;

class TFSev : public QDialog {
    Q_OBJECT
public:
    explicit TFSev(QWidget* parent = nullptr);
    ~TFSev() override;

    QLineEdit* EIDOblasti;
    QLineEdit* EIDUzlu;
    QPushButton* BOK;
    QPushButton* BStorno;
    QPushButton* BOblasti;

    // Shows the seam's numbers (an edit stays empty for a number below 1); true on OK, the seam
    // then holding the numbers of the edits that are not empty. "Oblasti..." chooses the area
    // from the country object's catalogue of area headers.
    bool Zobraz(TSev* sev, TStat* stat = nullptr);
    void Priprav(const TSev& sev, TStat* stat = nullptr);
    // The area choice over the catalogue; the chosen area's number goes into EIDOblasti.
    void BOblastiClick();
    // The edits into the seam, as OK does.
    void Prevezmi(TSev& sev) const;

private:
    TStat* stat_ = nullptr;
};

extern TFSev* FSev;
