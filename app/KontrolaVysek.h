// The review windows of the elevation service: TFSrtm for the heights of an area's places and
// TFSrtmHran for the lengths and profiles of its paths. Rows are checked by hand, all at once or by
// their difference, and the checked ones replaced; a row whose height the service did not give
// is marked and can be neither checked nor replaced.
#pragma once
#include <QDialog>
#include <functional>
#include <vector>

#include "editing/KontrolaVysek.h"

class QLabel;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;
class TNazvyKonstant;
class TOblast;
class TPrubeh;
class TStat;

// What the two reviews share: the checkable list, the buttons, the sort by a column and the
// change flag.
class TFRevizeVysek : public QDialog {
    Q_OBJECT
public:
    QTreeWidget* Seznam() const { return seznam_; }
    QPushButton* Button1; // check all
    QPushButton* Button2; // check none
    QPushButton* Button3; // replace the checked rows
    QPushButton* Button4; // close
    QPushButton* Button5; // check by difference
    QLabel* LNezjistene;  // how many rows the service did not answer

    // The elevation service asked by the reviews; tests put their own here.
    std::function<TSluzbaVysek()> SluzbaVysek;

    int RaditSloupec = 0;
    bool RaditVzestupne = true;
    bool Zmeneno() const { return zmeneno_; }

    void Button1Click();
    void Button2Click();
    void Button4Click();
    void ColumnClick(int sloupec);
    // The rows in the order shown, as indices of the review's rows.
    std::vector<int> PoradiRadku() const;
    // Whether row i of the review (not of the list) is checked.
    bool Oznaceno(int i) const;
    // The checked rows in the order shown.
    std::vector<int> OznaceneRadky() const;

protected:
    TFRevizeVysek(QWidget* parent, const char* jmeno, const QStringList& sloupce);
    // -1, 0 or 1 for two rows of the review by a column, ascending.
    virtual int Porovnej(int a, int b, int sloupec) const = 0;
    // Whether the row's heights are known (only those can be checked and replaced).
    virtual bool Zjisteno(int i) const = 0;
    virtual void DblClick(int i) = 0;
    // A list item for row i with the texts of every column.
    QTreeWidgetItem* PridejPolozku(int i, const QStringList& texty);
    // New texts of row i from column `od` on (the list item and the texts the sort compares).
    void ObnovTexty(int i, const QStringList& texty, int od);
    // The text of row i in a column, as the list shows it.
    const QString& TextRadku(int i, int sloupec) const;
    QTreeWidgetItem* Polozka(int i) const;
    void Serad();
    // Widens every column that is narrower than its caption or its texts; none is made narrower.
    void RozsirSloupce();
    void NastavOznaceni(const std::function<bool(int)>& oznacit);
    void UkazNezjistene(int pocet, const char* okno);
    // Asks the replacement question; true for Yes.
    bool Potvrd(const char* okno, const char* id);

    QTreeWidget* seznam_;
    std::vector<QStringList> texty_; // per row of the review
    TOblast* oblast_ = nullptr;
    TStat* stat_ = nullptr;
    TNazvyKonstant* nazvy_ = nullptr;
    bool zmeneno_ = false;

    friend class TPolozkaRevize;
};

class TFSrtm : public TFRevizeVysek {
    Q_OBJECT
public:
    explicit TFSrtm(QWidget* parent = nullptr);
    ~TFSrtm() override;

    QTreeWidget* LVUzly;

    // The place dialog opened by a double click (edit mode); true when it was confirmed. Given by
    // the window that owns the dialog; unset, a double click opens nothing.
    std::function<bool(TOblast*, TUzel*, TStat*, TNazvyKonstant*)> OtevriMisto;

    // Asks the service for the heights of the area's places, fills the list, sorts it and shows
    // the window; true when a height was replaced or a place edited. The caller refreshes its
    // place list then.
    bool Porovnej(TOblast* oblast, TStat* stat, TNazvyKonstant* nazvy, TPrubeh* prubeh);
    // The list filled from a review without showing the window.
    void Napln(TPorovnaniVysek porovnani);
    bool Zobraz(TStat* stat, TOblast* oblast, TNazvyKonstant* nazvy);
    void Priprav(TStat* stat, TOblast* oblast, TNazvyKonstant* nazvy);

    void Button3Click();
    void Button5Click();
    const std::vector<TRadekVyskyMista>& Radky() const { return radky_; }

protected:
    int Porovnej(int a, int b, int sloupec) const override;
    bool Zjisteno(int i) const override;
    void DblClick(int i) override;

private:
    QStringList texty(int i) const;
    std::vector<TRadekVyskyMista> radky_;
};

class TFSrtmHran : public TFRevizeVysek {
    Q_OBJECT
public:
    explicit TFSrtmHran(QWidget* parent = nullptr);
    ~TFSrtmHran() override;

    QTreeWidget* LVHrany;

    // The path dialog opened by a double click (edit mode); true when it was confirmed.
    std::function<bool(TOblast*, THrana*, TStat*, TNazvyKonstant*)> OtevriCestu;

    // Recomputes every path's length and profile with the length coefficient (percent), fills
    // the list, sorts it and shows the window; true when a path was replaced or edited.
    bool Porovnej(TOblast* oblast, TStat* stat, TNazvyKonstant* nazvy, int koeficientProcent, TPrubeh* prubeh);
    void Napln(TPorovnaniCest porovnani);
    bool Zobraz(TStat* stat, TOblast* oblast, TNazvyKonstant* nazvy);
    void Priprav(TStat* stat, TOblast* oblast, TNazvyKonstant* nazvy);

    void Button3Click();
    void Button5Click();
    const std::vector<TRadekCesty>& Radky() const { return radky_; }

protected:
    int Porovnej(int a, int b, int sloupec) const override;
    bool Zjisteno(int i) const override;
    void DblClick(int i) override;

private:
    QStringList texty(int i) const;
    std::vector<TRadekCesty> radky_;
};

extern TFSrtm* FSrtm;
extern TFSrtmHran* FSrtmHran;
