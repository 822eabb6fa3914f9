// TFExport, the export dialog of one route: in XML mode the route's XML description with its
// profile and map pictures and the places' media beside it; in upload mode the login and trip
// fields of the on-line diary (whose package nothing sends in this version).
#pragma once
#include <QDialog>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "platform/Radek.h"
#include "publishing/ExportXml.h"

class QDateEdit;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class QSpinBox;
class QWidget;
class TNazvyKonstant;
class TOblast;
class TSeznamObrazku;
class TSeznamRadku;
class TStat;
class TTrasa;
class TVylet;
namespace platform {
class TRegistr;
}

// What a caller hands over; nothing is owned.
struct TParametryExportu {
    std::string Titulek; // windows-1250, the typed trip name in upload mode
    TTrasa* Trasa = nullptr;
    TOblast* Oblast = nullptr;
    TStat* Stat = nullptr;
    const TSeznamObrazku* ObrazkyItinerare = nullptr;
    // The statistics as the caller shows them: its list, or rows when it has no list.
    const TSeznamRadku* Statistika = nullptr;
    const std::vector<platform::TRadek>* RadkyStatistiky = nullptr;
    const TNazvyKonstant* Nazvy = nullptr;
    bool OnLine = false;
    const TVylet* Vylet = nullptr;
};

class TFExport : public QDialog {
    Q_OBJECT
public:
    explicit TFExport(QWidget* parent = nullptr);
    ~TFExport() override;

    // Opens the dialog modally in the parameters' mode; whether an export was finished.
    bool Zobraz(const TParametryExportu& p);

    // Writes the XML export for the held parameters to the chosen path; true when the
    // description was written. What was not drawn or not written is told in the message box.
    bool UlozXml(const std::filesystem::path& zvoleny);
    // The upload's checks of the login and the trip name; nothing is sent in this version.
    bool UlozOnLine();

    // The pictures' sizes and quality as the fields hold them (a field left empty is 0).
    TObrazkyXml Obrazky() const;

    // Section "FExport".
    void NactiZRegistru(platform::TRegistr& reg);
    void UlozDoRegistru(platform::TRegistr& reg) const;

    void BExportClick();
    void BStornoClick();
    void LAdresaWebuClick() {}

    bool eventFilter(QObject* o, QEvent* e) override;

    // The statistics rows of the held parameters.
    const std::vector<platform::TRadek>& RadkyStatistiky() const;

    TParametryExportu Parametry;
    bool Exportovano = false;
    std::string AdresarUlozeni; // UTF-8, the save dialog's folder

    QWidget *POnLineDenik, *PXml, *PVylet, *PTlacitka, *PDolni;
    QLabel *LOnLineDenik, *LAdresaWebu, *LJmeno, *LHeslo;
    QLineEdit *EUsername, *EPassword;
    QSpinBox *SESirkaProfilu, *SEVyskaProfilu, *SESirkaMapy, *SEVyskaMapy, *SEKomprese;
    QLabel* LKvalitaJPG;
    QLabel *LNazev, *LDatum, *LPoznamka;
    QLineEdit* ENazevVyletu;
    QDateEdit* DTDatumVyletu;
    QPlainTextEdit* MPopisVyletu;
    QPushButton *BExport, *BStorno;
    QProgressBar* Progress;

private:
    void ukaz(const std::string& text, int ikona);
    bool hesloNacteno_ = false;
};

extern TFExport* FExport;
