// The route-list window: picks one of a list of routes, or names the current route for storing
// among the routes of the open area, with a profile preview and a place filter.
#pragma once
#include <QDialog>
#include <QImage>
#include <filesystem>
#include <functional>
#include <string>

#include "app/Unit1Seznamy.h"
#include "model/NazvyKonstant.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QSpinBox;
class QTimer;
class QTreeView;
class TOblast;
class TSeznamObrazku;
class TTrasa;
class TUkazateleNaTrasy;
class TUzel;

// The rows of the list; route names are edited in place where the list allows it.
class TModelTras : public TModelRadku {
public:
    using TModelRadku::TModelRadku;
    bool Upravitelne = false;
    std::function<void(int radek, const QString& nazev)> PoPrejmenovani;

    Qt::ItemFlags flags(const QModelIndex& i) const override;
    bool setData(const QModelIndex& i, const QVariant& v, int role) override;
};

class TFTrasa : public QDialog {
public:
    explicit TFTrasa(QWidget* parent = nullptr);
    ~TFTrasa() override;

    // Lists the routes; true when the user confirmed a row, which is then VybranaTrasa.
    bool Zobraz(TOblast* oblast, TUkazateleNaTrasy* trasy, const TSeznamObrazku* obrazky,
                const TNazvyKonstant& nazvy, bool upravy, int rezim);
    // Names `ukladana` for storing among the area's routes: its ID becomes a new one, and after
    // the dialog its name is the typed name whatever the answer. VybranaTrasa is then the stored
    // route to replace, or null.
    bool UlozMeziTrasyMapy(const std::string& navrh, TOblast* oblast, TUkazateleNaTrasy* trasy,
                           TTrasa* ukladana, const TSeznamObrazku* obrazky, const TNazvyKonstant& nazvy);
    void NaplnSeznam(TUzel* misto);
    void VymazNahled();
    void Potvrd();
    void OdstranTrasu();
    void Prejmenuj(int radek, const QString& nazev);
    void LVTrasySelectItem();
    void LVTrasyColumnClick(int sloupec);
    void ENazevChange();
    // Backspace in ENazev: the completed tail goes first; false lets the key go on as usual.
    void ENazevBackspace();
    void CUzelSelect();
    // Typing into the crossing-place box: the letters typed so far pick the first place whose
    // name begins with them; THledaniTimer ends the word after a pause.
    void CUzelKeyPress(const QString& znak);
    void THledaniTimer();
    void BProhlizetClick();
    // The display settings of the list; the rows are refilled when they are confirmed.
    void BNastaveniClick();

    // The route of the selected row; null when none (read by the caller after the dialog).
    TTrasa* VybranaTrasa = nullptr;
    // Where the area's route file is written after a delete or a rename.
    std::filesystem::path SlozkaMap;
    // Sorting and the filter's tolerance; the main window keeps them in the settings.
    int RaditSloupec = 0;
    bool RaditVzestupne = true;

    QTreeView* LVTrasy;
    TModelTras* Model;
    QLineEdit* ENazev;
    QLabel* LUzel;
    QComboBox* CUzel;
    QLabel* LTolerance;
    QSpinBox* SETolerance;
    QLabel* LKm;
    QPushButton* BOK;
    QPushButton* BStorno;
    QPushButton* BOdstranit;
    QPushButton* BDetaily;
    QPushButton* BNastaveni;
    QLabel* IProfil;
    QProgressBar* Progress;
    QTimer* THledani;
    QImage Nahled; // the preview picture as last drawn

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void FormShow();
    void seradRadky();
    int vybranyRadek() const;
    void vyberRadek(int radek);
    void kresliNahled();

    TOblast* oblast_ = nullptr;
    TUkazateleNaTrasy* trasy_ = nullptr;
    const TSeznamObrazku* obrazky_ = nullptr;
    TNazvyKonstant nazvy_;
    bool upravy_ = false;
    int rezimUlozeni_ = 0;
    int vysledek_ = 0;
    TTrasa* ukladana_ = nullptr;
    int zacatekDoplneni_ = 0;
    QString napsano_;        // lower-case letters typed into CUzel since the last pause
    bool naplnit_ = false;   // the typing changed the place: the rows are refilled at the pause
    bool menim_ = false; // code is changing the rows or the name: their handlers do nothing
    bool enterVSeznamu_ = false; // Enter was pressed in the list itself, not in a name's editor
};

// Made on first use with the window that asks first; lives as long as that window.
extern TFTrasa* FTrasa;
TFTrasa& SeznamTras(QWidget* rodic);
