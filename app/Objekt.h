// TFObjekt, the map-object dialog: shows one map object (a surface, a line or a label) and, in
// editing mode, creates or changes it (mode 0 new, 1 change, 2 view). While open it writes its
// controls into the object; OK writes one journal line, cancel puts a changed object back.
#pragma once
#include <QDialog>
#include <QPoint>
#include <functional>
#include <memory>
#include <string>

class QComboBox;
class QPainter;
class QScrollBar;
class QTimer;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QTreeWidget;
class QWidget;
class TEntita;
class TMapa;
class TKolecko;
class TObrazek;
class TPosuvnikOkna;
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
    QPushButton* BTvarPridej;
    QPushButton* BTvarUprav;
    QPushButton* BTvarOdstran;
    QPushButton* BTvarOtoc;
    QPushButton* BTvarImport;
    QPlainTextEdit* MPoznamka;
    // The preview map of the object with its scroll bars; drawn again 1 s after the name was typed.
    TObrazek* IMapa;
    QScrollBar* SBHoriz;
    QScrollBar* SBVert;
    QTimer* TPreview;
    // Clears the prefix typed into the type or kind list 1 s after the last key.
    QTimer* THledani;
    // The circle that follows the mouse while the marker is dragged.
    TKolecko* KruhTazeni;
    QPushButton* BOK;
    QPushButton* BStorno;

    // Shows the object modally in mode 0 (new, already last in the area's objects), 1 or 2. True
    // when OK closed it; in modes 0 and 1 its journal line is then written.
    bool Zobraz(int rezim, TOblast* oblast, TStat* stat, TEntita* objekt, const TNazvyKonstant* nazvy,
                const TSeznamObrazku* obrazky = nullptr);
    // Fills the dialog as Zobraz and its show handler do, without showing it; Dokonci ends it as
    // closing does.
    void Priprav(int rezim, TOblast* oblast, TEntita* objekt, const TNazvyKonstant* nazvy, TStat* stat = nullptr,
                 const TSeznamObrazku* obrazky = nullptr);
    bool Dokonci(bool ok);

    void BOKClick();
    void BMinIDClick();
    void BMaxIDClick();
    void CTypSelect(int typ);
    void CDruhSelect(int druh);
    // A character typed into the type or the kind list: the first item beginning with the
    // prefix typed so far is selected (a type at once as chosen).
    void CDruhKeyPress(QComboBox* seznam, QChar znak);
    // The prefix cleared, the selected kind applied as chosen.
    void THledaniTimer();
    void BTvarPredClick();
    void BTvarZaClick();
    void BTvarOdstranClick();
    void BTvarOtocClick();
    // A point typed in the point dialog, appended to the outline; the selected row's point
    // changed in it (only with one row selected).
    void BTvarPridejClick();
    void BTvarUpravClick();
    // The outline from a GPS file (its first path).
    void BTvarImportClick();
    // The file of the import; the open dialog's choice unless a test puts its own in.
    std::function<QString()> VyberSoubor;
    // The import dialog's folder (section FObjekt): the folder of the last file chosen.
    std::string AdresarOtevreni;

    // The preview: the marker follows a single selected row; a double click inserts a point
    // on the nearest segment; a dragged marker moves its point (picture pixels).
    void LVTvarSelectItem();
    void VlozBod(int x, int y);
    void PresunBod(int x, int y);
    // The selected row moved to the place of row `cil` (after it when moving down).
    void PresunRadek(int cil);
    const TMapa* Nahled() const { return mapa_.get(); }

protected:
    bool eventFilter(QObject* o, QEvent* e) override;
    void showEvent(QShowEvent* e) override;

private:
    void naplnDruhy();
    void zaskrtniUroven();
    void naplnTvar();
    // The object's points from the shape list, row by row; then, as asked, the preview fitted
    // on the outline again and drawn.
    void prevezmiTvar(bool prizpusobit = true, bool vykreslit = true);
    void vytvorNahled();
    void vazNahled();
    void kresliNahled();
    void vyberRadek(int i);
    void prohod(int a, int b);

    TOblast* oblast_ = nullptr;
    TStat* stat_ = nullptr;
    const TSeznamObrazku* obrazky_ = nullptr;
    std::unique_ptr<TMapa> mapa_;
    std::unique_ptr<QPainter> platno_;
    std::unique_ptr<TPosuvnikOkna> posuvnikX_, posuvnikY_;
    // Mouse over the preview: press point, last point, panning, dragging the marker, a double
    // click seen by the release after it.
    QPoint stisk_, posledni_;
    bool posouvani_ = false;
    bool tazeni_ = false;
    bool dvojKlik_ = false;
    TEntita* objekt_ = nullptr;
    const TNazvyKonstant* nazvy_ = nullptr;
    int rezim_ = 0;
    std::unique_ptr<TEntita> kopie_;
    bool plneni_ = false;
    QString hledany_;
    bool vysledek_ = false;
};

extern TFObjekt* FObjekt;
