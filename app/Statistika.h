// TFStatistika, the diary statistics window: the trips of a diary as bar pairs per year, per
// month of a year or per day of a month, and the chart exported as a picture.
#pragma once
#include <QDialog>
#include <string>

#include "diary/GrafStatistiky.h"
#include "diary/Statistika.h"

class QCheckBox;
class QComboBox;
class QDateEdit;
class QFrame;
class QLabel;
class QPushButton;
class QRadioButton;
class QScrollArea;
class QSpinBox;
class TDenik;
class TNazvyKonstant;

class TFStatistika : public QDialog {
    Q_OBJECT
public:
    explicit TFStatistika(QWidget* parent = nullptr);
    ~TFStatistika() override;

    // Opens the program's statistics window (made on first use, parented to `parent`) modally on
    // the diary, with the main window's name tables.
    static void Zobraz(QWidget* parent, const TDenik& denik);

    // Shows the window modally on the diary and the name tables (month and chart names).
    void Zobraz(const TDenik& denik, const TNazvyKonstant* nazvy);
    // The steps before the modal run: the lists filled and entry 1 chosen.
    void Otevri(const TDenik& denik, const TNazvyKonstant* nazvy);
    // Sums the trips as the controls say and draws the chart.
    void Prepocitej();
    // What the controls ask of the statistics.
    TNastaveniStatistiky Nastaveni() const;

    void CGrafChange();
    void BExportDoObrazkuClick();

    QRadioButton* RBCelkova;
    QCheckBox* CBKDatu;
    QDateEdit* DTDatum;
    QRadioButton* RBRocni;
    QSpinBox* CSRok1;
    QRadioButton* RBMesicni;
    QComboBox* CMesic;
    QLabel* LVRoce;
    QSpinBox* CSRok2;
    QLabel* LCervenyGraf;
    QComboBox* CGraf;
    QLabel* LPouzeProKolo;
    QComboBox* CKolo;
    QLabel* LBarva1;
    QFrame* PBarva1;
    QLabel* LBarva2;
    QFrame* PBarva2;
    QPushButton* BZavrit;
    QPushButton* BExportDoObrazku;
    QLabel* LKvalita;
    QSpinBox* SEKomprese;
    QLabel* LProcent;
    QWidget* Panel6;
    QLabel* IOsa;
    QScrollArea* SB;
    QLabel* IGraf;

    const TDenik* Denik = nullptr;
    const TNazvyKonstant* Nazvy = nullptr;
    // The last drawing: both pictures, the maxima and the column count.
    TGrafStatistiky Graf;
    // The chart entry kept in the settings (section FStatistika, key "Graf").
    int UlozenyGraf = 0;
    // The pixels per inch the chart is drawn at; 0 takes the window's screen.
    int Ppi = 0;

protected:
    void resizeEvent(QResizeEvent* e) override;
    void showEvent(QShowEvent* e) override;

private:
    int ppi() const;
};

extern TFStatistika* FStatistika;
