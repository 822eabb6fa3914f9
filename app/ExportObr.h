// TFExportObr, the image export dialog: a route or a GPS track as one picture in one of five
// layouts, previewed, saved as JPEG or BMP; also the batch export's picture options.
#pragma once
#include <QDialog>
#include <QImage>
#include <filesystem>
#include <memory>
#include <string>

#include "publishing/ExportObrazku.h"
#include "publishing/HromadnyExport.h"

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QScrollArea;
class QSpinBox;
class QTabWidget;
class QTimer;
class TNazvyKonstant;
class TOblast;
class TPrubeh;
class TSeznamObrazku;
class TSeznamRadku;
class TStat;
class TTrack;
class TTrasa;
class TTrasaStopy;

namespace platform {
class TRegistr;
}

class TFExportObr : public QDialog {
    Q_OBJECT
public:
    explicit TFExportObr(QWidget* parent = nullptr);
    ~TFExportObr() override;

    QWidget* PHorni;
    QTabWidget* PC;
    QWidget* TSProfil;
    QWidget* TSMapa;
    QWidget* TSMapaProfil;
    QWidget* TSStatistika;
    QWidget* TSRychlost;
    QSpinBox* SESirkaProfilu;
    QSpinBox* SEVyskaProfilu;
    QSpinBox* SESirkaMapy;
    QSpinBox* SEVyskaMapy;
    QSpinBox* SESirkaMapyProfilu;
    QSpinBox* SEVyskaMapyProfilu;
    QSpinBox* SETloustkaMapyProfilu;
    QRadioButton* RBNahore;
    QRadioButton* RBDole;
    QRadioButton* RBVlevo;
    QRadioButton* RBVpravo;
    QSpinBox* SESirkaStatistiky;
    QSpinBox* SEVyskaRadkuStatistiky;
    QPushButton* PBarvaStatistiky;
    QLineEdit* ETextStatistiky;
    QPushButton* BFontStatistiky;
    QSpinBox* SESirkaRychlostnihoProfilu;
    QSpinBox* SEVyskaRychlostnihoProfilu;
    QGroupBox* GBMapa;
    QComboBox* CBMeritkoMapy;
    QSpinBox* SEOkrajMapy;
    QSpinBox* SERozsireniMapy;
    QPushButton* BNastMapu;
    QGroupBox* GBProfil;
    QComboBox* CBMeritkoProfiluX;
    QComboBox* CBMeritkoProfiluY;
    QSpinBox* SERozsireniProfilu;
    QPushButton* BNastProfil;
    QSpinBox* SEKomprese;
    QPushButton* BExport;
    QPushButton* BStorno;
    QProgressBar* Progress;
    QScrollArea* SB;
    QLabel* Image;
    QTimer* Timer;

    // The preview's picture, the one that is saved.
    QImage Obrazek;

    // What is drawn; the dialog owns only the speed route.
    std::string NazevTrasy; // windows-1250
    TTrasa* Trasa = nullptr;
    TOblast* Oblast = nullptr;
    TStat* Stat = nullptr;
    const TSeznamObrazku* Obrazky = nullptr;
    TTrack* Stopa = nullptr;
    std::unique_ptr<TTrasaStopy> TrasaRychlosti;
    TSeznamRadku* Statistika = nullptr;
    const TNazvyKonstant* Nazvy = nullptr;

    bool Potlacit = true;        // while set the preview is not redrawn
    bool Ulozeno = false;        // a file was saved through the export button
    bool ZmenaNastaveni = false; // the program settings were changed through "Vzhled..."
    int FormatIndex = 1;         // the save dialog's filter: 1 JPEG, 2 BMP
    std::string AdresarUlozeni;  // UTF-8, the save dialog's folder
    // Why the last drawing drew nothing; Nakresleno when the preview is the current picture.
    TDuvodObrazku PosledniDuvod = TDuvodObrazku::BezTrasy;

    // Opens the dialog for a route or, with `stopa`, for a GPS track (the route is the one made
    // from it); shows the success message afterwards when a file was saved.
    void Zobraz(const std::string& nazev, TTrasa* trasa, TOblast* oblast, TStat* stat,
                const TSeznamObrazku* obrazky, TTrack* stopa, TSeznamRadku* statistika,
                const TNazvyKonstant* nazvy);
    // The options only, without the preview and the export button (the batch's "Vzhled...").
    void NastavVzhled();
    // Renders the page of the code (0 profile, 1 map, 2 map with profile, 3 statistics; any other
    // keeps the active page) and saves it by the saving rule, without showing the dialog.
    TVysledekStranky ExportujStranku(const std::filesystem::path& soubor, int kod);

    // The options and sources as the renderers take them.
    TVolbyObrazku Volby() const;
    TPodkladyObrazku Podklady() const;
    // The page code of the active page.
    int AktivniStranka() const;
    // A size field's number; 0 when it is empty.
    static int Hodnota(const QSpinBox* pole);

    // Section "FExportObr".
    void NactiZRegistru(const platform::TRegistr& reg);
    void UlozDoRegistru(platform::TRegistr& reg) const;

    // Handlers.
    void RBProfilClick();
    void SEOkrajMapyChange();
    void TimerTimer();
    void BExportClick();
    void BStornoClick();
    void PBarvaStatistikyClick();
    void BFontStatistikyClick();
    void BNastMapuClick(int tag);
    // Saving through the save dialog.
    void Exportuj();

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void vykresliAktivni();
    void zobrazNahled();
    void nastavPismoStatistiky(const QFont& font, TColor barva);
    std::unique_ptr<TPrubeh> prubeh_;
    TColor barvaStatistiky_ = 0xFFFFFF;
    TColor barvaPismaStatistiky_ = 0x000000;
};

extern TFExportObr* FExportObr;
