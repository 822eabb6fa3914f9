// TFObjekt, the map-object dialog: shows one map object (a surface, a line or a label) and, in
// editing mode, creates or changes it (mode 0 new, 1 change, 2 view). While open it writes its
// controls into the object; OK writes one journal line, cancel puts a changed object back.
#pragma once
#include <QDialog>
#include <memory>
#include <string>

class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QTreeWidget;
class QWidget;
class TEntita;
class TNazvyKonstant;
class TOblast;
class TSeznamObrazku;
class TStat;

class TFObjekt : public QDialog {
    Q_OBJECT
public:
    explicit TFObjekt(QWidget* parent = nullptr);
    ~TFObjekt() override;

    QLineEdit* EID;
    QPushButton* BMinID;
    QPushButton* BMaxID;
    QLineEdit* ENazev;
    QLabel* LTyp;
    QComboBox* CTyp;
    QLabel* LDruh;
    QComboBox* CDruh;
    QLabel* LNazevVMape;
    QRadioButton* RBNazevNezobrazovat;
    QRadioButton* RBNazevVodorovne;
    QRadioButton* RBNazevRotovane;
    QTreeWidget* LVTvar;
    QWidget* PTvarOvladani;
    QPushButton* BTvarPred;
    QPushButton* BTvarZa;
    QPushButton* BTvarOdstran;
    QPushButton* BTvarOtoc;
    QPlainTextEdit* MPoznamka;
    QPushButton* BOK;
    QPushButton* BStorno;

    // Shows the object modally in mode 0 (new, already last in the area's objects), 1 or 2. True
    // when OK closed it; in modes 0 and 1 its journal line is then written.
    bool Zobraz(int rezim, TOblast* oblast, TStat* stat, TEntita* objekt, const TNazvyKonstant* nazvy,
                const TSeznamObrazku* obrazky = nullptr);
    // Fills the dialog as Zobraz and its show handler do, without showing it; Dokonci ends it as
    // closing does.
    void Priprav(int rezim, TOblast* oblast, TEntita* objekt, const TNazvyKonstant* nazvy);
    bool Dokonci(bool ok);

    void BOKClick();
    void BMinIDClick();
    void BMaxIDClick();
    void CTypSelect(int typ);
    void CDruhSelect(int druh);
    void BTvarPredClick();
    void BTvarZaClick();
    void BTvarOdstranClick();
    void BTvarOtocClick();

private:
    void naplnDruhy();
    void zaskrtniUroven();
    void naplnTvar();
    // The object's points from the shape list, row by row.
    void prevezmiTvar();
    void prohod(int a, int b);

    TOblast* oblast_ = nullptr;
    TEntita* objekt_ = nullptr;
    const TNazvyKonstant* nazvy_ = nullptr;
    int rezim_ = 0;
    std::unique_ptr<TEntita> kopie_;
    bool plneni_ = false;
    bool vysledek_ = false;
};

extern TFObjekt* FObjekt;
