// The print option dialogs: TFTisk (title, page appearance, printer) for the map, the profile and
// the statistics, and TFTiskItinerare (title, columns, unnamed junctions) for the itinerary.
#pragma once
#include <QDialog>
#include <array>
#include <functional>
#include <string>

#include "publishing/Tisk.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QPrinter;
class QPushButton;
class TNazvyKonstant;
class TStat;

// The printer the print commands use, chosen and set up in the print dialog.
QPrinter& TiskarnaProgramu();
// A print job that failed is reported in the message box with the reason `Tiskni` gave.
void HlasTisk(bool ok, const std::string& chyba);

class TFTisk : public QDialog {
    Q_OBJECT
public:
    explicit TFTisk(QWidget* parent = nullptr);

    QLabel* LNadpis;
    QLineEdit* ENadpis;
    QPushButton* BVzhled;
    QPushButton* BTiskarna;
    QPushButton* BOK;
    QPushButton* BStorno;

    std::string Stranka; // the settings page "&Vzhled stránky..." opens; empty hides the button
    TStat* Stat = nullptr;
    const TNazvyKonstant* Nazvy = nullptr;
    bool OK = false;
    bool ZmenaVzhledu = false;
    // Opens the settings dialog on a page; true when it was confirmed. While no settings dialog
    // is given, the page appearance cannot be changed from here and the button stays hidden.
    std::function<bool(const std::string& stranka, TStat*, const TNazvyKonstant*)> OtevriNastaveni;

    // Title in windows-1250; true when "&Tisk" was pressed. The title chosen is left in ENadpis.
    bool Zobraz(const std::string& titulek, const std::string& stranka, TStat* stat, const TNazvyKonstant* nazvy);
    std::string Nadpis() const;
    void BVzhledClick();
    void BTiskarnaClick();
    void BOKClick();
    void BStornoClick();
};

class TFTiskItinerare : public QDialog {
    Q_OBJECT
public:
    explicit TFTiskItinerare(QWidget* parent = nullptr);

    QLabel* LNadpis;
    QLineEdit* ENadpis;
    QLabel* LTisknout;
    std::array<QCheckBox*, 10> CBSloupce{}; // CBNazev .. CBPoznamkaCesty
    QCheckBox* CBNepojmenovane;
    QCheckBox* CBAutoNazev;
    QPushButton* BTiskarna;
    QPushButton* BOK;
    QPushButton* BStorno;

    bool OK = false;
    TSloupceTisku Sloupce{true, true, true, true, true, true, true, true, true, true};
    bool Nepojmenovane = true;
    bool AutoNazev = true;
    TVolbyItinerare Volby() const { return {Sloupce, Nepojmenovane, AutoNazev}; }

    // The choices are kept also when the dialog is cancelled; true when "&Tisk" was pressed.
    bool Zobraz(const std::string& titulek);
    std::string Nadpis() const;
    void CBNepojmenovaneClick();
    void CBDelkaUsekuClick(QCheckBox* kliknuty);
    void BTiskarnaClick();
    void BOKClick();
    void BStornoClick();
    // The choices in the settings store (section FTiskItinerare), read at creation and with the
    // other windows' sections, written with them at close.
    void NactiNastaveni();
    void NactiNastaveni(const platform::TRegistr& reg);
    void UlozNastaveni() const;
};

extern TFTisk* FTisk;
extern TFTiskItinerare* FTiskItinerare;
