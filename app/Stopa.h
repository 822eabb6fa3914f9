// TFStopa, the track window: one GPS track or route point by point, with its height or speed
// profile and statistics, saving in the GPS formats, printing, and turning it into places and
// paths of the working area.
#pragma once
#include <QDialog>
#include <QSize>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "gps/StopaNaTrasu.h"

class QAction;
class QComboBox;
class QMenu;
class QMenuBar;
class QProgressBar;
class QScrollArea;
class QSplitter;
class QTabBar;
class QTimer;
class TKolecko;
class TNazvyKonstant;
class TObrazek;
class TOblast;
class TProfil;
class TPrubeh;
class TSeznamRadku;
class TStat;
class TPlt;
class TTrack;
class TUzel;
class TWpt;
struct TVolbyGpx;
struct TSluzbaVysek;

// What the track window changed, read by its caller after it closed.
struct TVysledekStopy {
    bool StopaZmenena = false;      // points were removed
    bool OblastZmenena = false;     // places and paths were made from the track
    bool NastaveniZmenena = false;  // a print dialog changed the page appearance
    std::vector<TUzel*> NovaMista;  // the places made from the track, for the caller's lists
};

class TFStopa : public QDialog {
    Q_OBJECT
public:
    explicit TFStopa(QWidget* parent = nullptr);
    ~TFStopa() override;

    QMenuBar* Menu;
    QAction* MUlozitJako;
    QAction* MExportHtml;
    QAction* MExportObr;
    QAction* MTiskMapy;
    QAction* MTiskVyskovehoProfilu;
    QAction* MTiskRychlostnihoProfilu;
    QAction* MTiskStatistiky;
    QAction* MZavrit;
    QAction* MWptsPodleCasu;
    QAction* MWptsPodlePolohy;
    QAction* MOdstranitBod;
    QMenu* MAdministrace;
    QAction* Pevenamstaacesty1;
    TSeznamRadku* LVTrack;
    QSplitter* SOddelovac;
    QWidget* PDolni;
    QTabBar* TSTrasa;
    QComboBox* CTypProfilu;
    QScrollArea* SBProfil;
    TObrazek* IProfil;
    TKolecko* PuntikProfil;
    TSeznamRadku* LVStatistika;
    QProgressBar* Progress;
    QTimer* TPuntik;

    // The save dialog's starting folder (section FStopa).
    std::string AdresarUlozeni;
    // The elevation service of the GPX save, read from the settings at each save; tests put their
    // own here.
    std::function<TSluzbaVysek()> SluzbaVysek;

    // Fills the window for the track and shows it modally; what changed comes back.
    TVysledekStopy Zobraz(TTrack* stopa, TOblast* oblast, TStat* stat, const TNazvyKonstant* nazvy, bool rezimUprav);
    // The steps before the modal run: the window filled for the track.
    void Otevri(TTrack* stopa, TOblast* oblast, TStat* stat, const TNazvyKonstant* nazvy, bool rezimUprav);
    const TVysledekStopy& Vysledek() const { return vysledek_; }
    TTrasaStopy* TrasaVysky() const { return trasaVysky_.get(); }
    TTrasaStopy* TrasaRychlosti() const { return trasaRychlosti_.get(); }
    TProfil* Profil() const { return profil_.get(); }
    // The title of exports and printouts: the track's name, else its file name without extension.
    std::string VychoziTitulek() const;

    // Writes the height route in the format of the save dialog's filter (1 GPX with the options,
    // 2 KML, 3 KMZ, 4 PLT, 5 the places as WPT); a failure is reported. True when written.
    bool UlozJako(const std::filesystem::path& soubor, int filtr, const TVolbyGpx* volby);
    // The map page of the track on the program's printer.
    void TiskniMapu(const std::string& titulek);

    // Handlers.
    void MUlozitJakoClick();
    void MExportHtmlClick();
    void MExportObrClick();
    void MTiskMapyClick();
    void MTiskVyskovehoProfiluClick();
    void MTiskStatistikyClick();
    void MOdstranitBodClick();
    void MWptsPodleCasuClick();
    void MWptsPodlePolohyClick();
    void Pevenamstaacesty1Click();
    void LVTrackSelectItem();
    void TPuntikTimer();
    // One wheel turn of `delta` units over the profile; true when it zoomed.
    bool KoleckoNadProfilem(int delta);
    void VykresliProfil(bool statistika);

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void naplnBody();
    // Selects, for each waypoint on the map, the nearest point by `vzdalenost` (none where it
    // gives nothing) when it is at most `mez` away.
    void oznacNejblizsi(const std::function<std::optional<double>(const TWpt&, const TPlt&)>& vzdalenost, double mez);
    void prevedTrasy();
    double faktor() const;
    void poZmeneVelikosti();

    TTrack* stopa_ = nullptr;
    TOblast* oblast_ = nullptr;
    TStat* stat_ = nullptr;
    const TNazvyKonstant* nazvy_ = nullptr;
    bool rezimUprav_ = false;
    bool nadProfilem_ = false;
    bool prekreslitPoZmene_ = false;
    QSize velikostProfilu_; // the panel's size the profile was drawn at
    TVysledekStopy vysledek_;
    std::unique_ptr<TTrasaStopy> trasaVysky_;
    std::unique_ptr<TTrasaStopy> trasaRychlosti_;
    std::unique_ptr<TProfil> profil_;
    std::unique_ptr<TPrubeh> prubeh_;
};

extern TFStopa* FStopa;
