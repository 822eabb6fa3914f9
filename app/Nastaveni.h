// The settings window TFNast, whose fields hold every program setting for the whole run, and
// its six pages that edit them.
#pragma once
#include <QDialog>
#include <QPushButton>
#include <QStringList>
#include <array>
#include <filesystem>

#include "settings/Nastaveni.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QRadioButton;
class QSlider;
class QSpinBox;
class QTabWidget;
class TNazvyKonstant;
class TStat;

// A colour swatch that opens the colour dialog when pressed (by mouse or keyboard).
class TBarevnyPanel : public QPushButton {
    Q_OBJECT
public:
    TBarevnyPanel(const QString& text, QWidget* parent);
    TColor Barva() const { return barva_; }
    void NastavBarvu(TColor barva);
    // Asks for a colour starting from the panel's; a cancelled dialog changes nothing.
    void Vyber();

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    TColor barva_ = 0;
};

// A speed track bar's scale: its value at position p is vychozi + (p - 5) * krok (fatigue: p * krok).
struct TStupniceRychlosti {
    double vychozi; // value at position 5 (fatigue: at 0)
    double krok;    // value per position
    double zaokrouhleni; // the step the edit shows
};

class TFNast : public QDialog, public TNastaveni {
    Q_OBJECT
public:
    // Reads the store at once; the program's settings (NastaveniProgramu) until destroyed.
    explicit TFNast(QWidget* parent = nullptr);
    ~TFNast() override;

    bool ZmenaVyhledavani = false; // a route-search control was touched in this run of the dialog
    bool ZmenaJazyka = false;      // the last confirmed dialog chose another language
    bool Potvrzeno = false;        // the dialog was confirmed

    // Where the language files and the colour motifs lie; replaced by tests.
    std::filesystem::path SlozkaJazyku;
    std::filesystem::path SlozkaMotivu;

    // Runs the dialog on a page (one of the six TS... pages); on OK the controls go into the
    // settings, which are written. True when confirmed.
    bool Zobraz(QWidget* stranka, TStat* stat, const TNazvyKonstant* nazvy);
    // The settings into the controls and back.
    void NastavOvladace();
    void PrevezmiOvladace();
    void NaplnJazyky();
    // Refills the lists whose items come from the name tables and the itinerary's columns.
    void NaplnSeznamy(const TNazvyKonstant& nazvy, const QStringList& sloupceItinerare);

    // The reset button: asks the reset question first; true when the settings were reset.
    bool BitBtn1Click();
    void BOKClick();
    void BStornoClick();
    void CBPZemeClick();
    void CBPKrivkaClick();
    void CBPTypCestyClick();
    void CBINepojmenovaneClick();
    void ERPoRovineChange();
    void BCProchazetClick();
    void BPFontClick();
    void BMFontClick();
    // Colour motifs (app/Motivy.cpp).
    void PBUlozitClick();
    void PBOtevritClick();
    void NactiMotiv(const std::filesystem::path& soubor);
    // Writes the profile controls as a motif; false when the file could not be written.
    bool UlozMotiv(const std::filesystem::path& soubor) const;

    // Pages and controls.
    QTabWidget* PCNastaveni;
    QWidget* TSTrasa;
    QWidget* TSProfil;
    QWidget* TSMapa;
    QWidget* TSItinerar;
    QWidget* TSRychlost;
    QWidget* TSProstredi;

    QListWidget* CLBTrasaTyp;
    QPushButton* BVybratVsechnyPovrchy;
    QPushButton* BZrusitVsechnyPovrchy;
    QCheckBox* CBTZimniZnaceniCest;
    QListWidget* CLBTrasaZnaceniSport;
    QPushButton* BVybratVsechnaZnaceni;
    QPushButton* BZrusitVsechnaZnaceni;
    // Preferences 0..6 by value: shortest, least climbing, most climbing, roads, terrain,
    // marked cycle routes, tourist marking (3 to 6 not shown).
    std::array<QRadioButton*, 7> RBTPreference{};
    QRadioButton* RBTVzdalenost;
    QRadioButton* RBTMinNastoupani;
    QRadioButton* RBTMaxNastoupani;
    QWidget* PTSilaPreference;
    QSlider* TBTSilaPreference;
    QCheckBox* CBTrasaOkamzite;
    QCheckBox* CBTZakaz;

    QCheckBox* CBPPesiZnaceni;
    QCheckBox* CBPSportZnaceni;
    QCheckBox* CBPTypMista;
    QCheckBox* CBPNazev;
    QCheckBox* CBPMrizkaX;
    QCheckBox* CBPMrizkaY;
    QCheckBox* CBPPoznMist;
    QCheckBox* CBPPoznCest;
    QCheckBox* CBPBublina;
    QCheckBox* CBPMedia;
    QCheckBox* CBPTypCesty;
    QCheckBox* CBPCyklisteVitani;
    QGroupBox* GBPMeritkoX;
    QRadioButton* RBPAutoX;
    QRadioButton* RBPNeAutoX;
    QComboBox* CPPomerX;
    QRadioButton* RBPAutoY;
    QRadioButton* RBPNeAutoY;
    QComboBox* CPPomerY;
    QCheckBox* CBPMinY;
    QSpinBox* CSPHodnotaMinY;
    QCheckBox* CBPMaxY;
    QSpinBox* CSPHodnotaMaxY;
    TBarevnyPanel* PPBarvaPodkladu;
    TBarevnyPanel* PPBarvaMrizek;
    TBarevnyPanel* PPBarvaOs;
    QCheckBox* CBPNebe;
    QRadioButton* RBPJednaBarvaNebe;
    QRadioButton* RBPBarevnyPrechodNebe;
    TBarevnyPanel* PPBarvaNebe1;
    TBarevnyPanel* PPBarvaNebe2;
    QCheckBox* CBPZeme;
    QRadioButton* RBPJednaBarvaZeme;
    QRadioButton* RBPBarevnyPrechodZeme;
    TBarevnyPanel* PPBarvaZeme1;
    TBarevnyPanel* PPBarvaZeme2;
    QCheckBox* CBPKrivka;
    TBarevnyPanel* PPBarvaKrivky;
    QPushButton* BPFont;
    QLineEdit* EPUkazkovyText;
    QCheckBox* CBPPodkladNazvu;
    TBarevnyPanel* PPBarvaPodkladuNazvu;
    QPushButton* PBUlozit;
    QPushButton* PBOtevrit;

    QCheckBox* CBMPesiZnaceni;
    QCheckBox* CBMSportZnaceni;
    QCheckBox* CBMBublina;
    QCheckBox* CBMMeritko;
    QCheckBox* CBMCislaTras;
    QCheckBox* CBMTuristickeZnamky;
    QCheckBox* CBMStoupaniCest;
    QSpinBox* SEMStoupaniCest;
    QCheckBox* CBMMedia;
    QCheckBox* CBMPosuvneListy;
    QSlider* TBMDetail;
    QCheckBox* CBMAntialiasing;
    QCheckBox* CBMCyklisteVitani;
    TBarevnyPanel* PMBarvaTrasy;
    QSpinBox* SEMSirkaTrasy;
    QCheckBox* CBMStartTrasy;
    TBarevnyPanel* PMBarvaMista;
    QPushButton* BMFont;
    QLineEdit* EMUkazkovyText;
    QCheckBox* CBMPodkladNazvu;
    TBarevnyPanel* PMBarvaPodkladuNazvu;
    QCheckBox* CBMOznacovatNazvy;
    TBarevnyPanel* PMBarvaStopy;
    QSpinBox* SEMSirkaStopy;
    TBarevnyPanel* PMBarvaBodu;
    QSpinBox* SEMSirkaBodu;
    QCheckBox* CBMStartStopy;

    QListWidget* CLBItinerar;
    QCheckBox* CBINepojmenovane;
    QCheckBox* CBIAutoNazev;

    // Flat speed, slow-down, speed-up, minimum, maximum, fatigue.
    QSlider* TBRPoRovine;
    QSlider* TBRZpomaleni;
    QSlider* TBRZrychleni;
    QSlider* TBRMinRychlost;
    QSlider* TBRMaxRychlost;
    QSlider* TBRVlivUnavy;
    QLineEdit* ERPoRovine;
    QLineEdit* ERZpomaleni;
    QLineEdit* ERZrychleni;
    QLineEdit* ERMinRychlost;
    QLineEdit* ERMaxRychlost;
    QLineEdit* ERVlivUnavy;
    std::array<QLabel*, 5> LR{}; // LR1..LR5: speeds of the examples
    std::array<QLabel*, 5> LC{}; // LC1..LC5: their times

    QComboBox* CCJazyk;
    QComboBox* CCZapisPolohy;
    QCheckBox* CBCZalohovatOblast;
    QCheckBox* CBCZalohovatTrasy;
    QCheckBox* CBCUplneSeznamy;
    QCheckBox* CBCOtevreniOblasti;
    QCheckBox* CBCOtevreniDeniku;
    QCheckBox* CBCUkladatReport;
    QLabel* LCSlozkaMap;
    QLineEdit* ECSlozkaMap;
    QPushButton* BCProchazet;

    QPushButton* BOK;
    QPushButton* BStorno;
    QPushButton* BitBtn1;

    // The scale list items chosen in this run (-1: none chosen, the text shows the setting).
    int VybranyPomerX = -1;
    int VybranyPomerY = -1;

    // The six speed scales in the order of the track bars above.
    static const std::array<TStupniceRychlosti, 6> StupniceRychlosti;

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void vytvorTrasu();
    void vytvorProfil();
    void vytvorMapu();
    void vytvorItinerar();
    void vytvorRychlost();
    void vytvorProstredi();
    void zmenaHledani();
    void nastavPanelySky();
    void nastavSilu();
    void ukazPismo(QLineEdit* vzor, const TPismo& p);
    void prevezmiPismo(const QLineEdit* vzor, TPismo& p) const;
    void vyberPismo(QLineEdit* vzor);
    std::array<QSlider*, 6> posuvniky() const;
    std::array<QLineEdit*, 6> editaceRychlosti() const;
    bool plneni_ = false; // code is filling the controls: no change flag is set
};

extern TFNast* FNast;

// Whether a key typed into a number field passes: digits and backspace only.
bool PropustCislici(QChar znak);
