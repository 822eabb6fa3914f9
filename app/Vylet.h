// The trip editor TFVylet: a diary trip's fields, its route (none, the stored one, a stored route
// of a map, or a route or GPS file) and the bike list.
#pragma once
#include <QDialog>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "app/VolbyDeniku.h"
#include "model/NazvyKonstant.h"

class QCheckBox;
class QComboBox;
class QDateTimeEdit;
class QGroupBox;
class QLineEdit;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QWidget;
class TDenik;
class THlavickyTras;
class TStat;
class TVylet;

class TFVylet : public QDialog {
    Q_OBJECT
public:
    explicit TFVylet(QWidget* parent = nullptr);
    ~TFVylet() override;

    // Fills the dialog from the trip (mode 0 new, 1 change), loads `soubor` at once when it is
    // given, and runs the dialog; true when OK wrote the trip back.
    bool Zobraz(TDenik* denik, int rezim, TStat* stat, TVylet* vylet, const std::filesystem::path& soubor,
                const TNazvyKonstant& nazvy);
    // The stored routes of the map chosen in COblast.
    void NaplnTrasy();
    // Loads a route or GPS file and fills the dialog from it; false (with a message) when no
    // route could be read from it.
    bool NactiTrasuZeSouboru(const std::filesystem::path& soubor);

    void RBTrasaNeClick();
    void RBTrasaRegClick();
    void RBTrasaSouborClick();
    void CTrasaChange();
    void BProchazetClick();
    void EDelkaExit();
    void EAVSExit();
    void ECasExit();
    void CKoloChange();
    void BPridatClick();
    void BOdstranitClick();
    void BOKClick();
    void BStornoClick();

    bool Vysledek = false;
    // OK replaced or removed the trip's stored route file.
    bool ZmenaTrasy = false;
    int Rezim = 0;
    TDenik* Denik = nullptr;
    TStat* Stat = nullptr;
    TVylet* Vylet = nullptr;
    std::unique_ptr<THlavickyTras> HlavickyTras;
    // The initial folder of the file dialog (UTF-8), read from the window settings.
    std::string AdresarOtevreni;

    QRadioButton* RBTrasaNe;
    QRadioButton* RBTrasaZip;
    QRadioButton* RBTrasaReg;
    QWidget* PTrasa;
    QComboBox* COblast;
    QComboBox* CTrasa;
    QRadioButton* RBTrasaSoubor;
    QLineEdit* ESoubor;
    QPushButton* BProchazet;
    QLineEdit* ENazev;
    QDateTimeEdit* DTDatum;
    QLineEdit* EOd;
    QLineEdit* EDo;
    QLineEdit* EDelka;
    QComboBox* CPocasi;
    QComboBox* CVitr;
    QPlainTextEdit* MPoznamka;
    QGroupBox* GBTachometr;
    QLineEdit* EAVS;
    QLineEdit* EMAX;
    QLineEdit* ECas;
    QLineEdit* ECasNizkehoTepu;
    QLineEdit* ECasStrednihoTepu;
    QLineEdit* ECasVysokehoTepu;
    QLineEdit* EPrumTep;
    QLineEdit* EMaxTep;
    QLineEdit* ENastVyska;
    QLineEdit* ESjetaVyska;
    QLineEdit* EKadence;
    QLineEdit* EEnergie;
    QComboBox* CKolo;
    QPushButton* BPridat;
    QPushButton* BOdstranit;
    QPushButton* BOK;
    QPushButton* BStorno;
    QProgressBar* Progress;

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    std::filesystem::path slozkaMap() const;
    TSeznamKol kola() const;
    // Number edits: ',' becomes '.', only digits, one '.' and control characters pass.
    bool cisloKlavesa(QLineEdit* e, QKeyEvent* k);

    TNazvyKonstant nazvy_;
    // The texts of the time edits as filled, so that a duration longer than they can show is
    // kept when the field was not touched.
    std::string casJizdyText_, casNizkyText_, casStredniText_, casVysokyText_;
};

extern TFVylet* FVylet;
// Made on first use; lives as long as its parent.
TFVylet& EditorVyletu(QWidget* rodic);

// The trip editor's text of a duration in days: "hh:nn:ss", hours up to 99 (a longer one shows
// 99:59:59).
std::string TextDobyVyletu(double dnu);
// A time edit's text "h:nn:ss" as days; nothing when it does not read (minutes and seconds up
// to 59, hours up to 99).
std::optional<double> CtiDobuVyletu(const std::string& text);
