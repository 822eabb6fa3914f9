// TFGps, the GPS records window: the tracks, routes and waypoints of loaded GPS files on three
// tabs, with copies of them on the map, and TThreadNacteni, the worker that reads the files.
#pragma once
#include <QDialog>
#include <QThread>
#include <atomic>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "gps/GpxCteni.h"
#include "gps/Vysky.h"
#include "settings/NastaveniOken.h"

class QAction;
class QProgressBar;
class QPushButton;
class QTabWidget;
class QToolButton;
class TMapa;
class TNazvyKonstant;
class TOblast;
class TSeznamRadku;
class TStat;
class TTrack;
class TTrasa;

// Reads one GPS file into a new TGpx, completing missing heights from the elevation service when
// one is given (null: none is set up). Any reader may throw; the worker catches it.
using TCteckaGps = std::function<TVysledekGpx(TGpx&, const std::filesystem::path&, const TSluzbaVysek*)>;

// The reader for a file by its extension (lower case, with the dot): ".gpx", ".kml", ".kmz",
// ".plt"; empty for any other.
TCteckaGps CteckaProPriponu(const std::string& pripona);

// One file handed by the worker to the main thread, which words what it reports.
struct TNactenySoubor {
    enum TStav { Nacten, Preskocen, NelzeOtevrit, Chyba, Vyjimka, NeznamaVyjimka };
    std::string Jmeno;         // the file's name without folder (UTF-8)
    TStav Stav = Nacten;
    std::shared_ptr<TGpx> Gpx; // null when the file was skipped or the reader threw
    std::string Text;          // the reader's error or what it threw (UTF-8 or the reader's own text)
    // Points left out for lacking a position; points kept at 0 m for lacking a height (and the
    // service did not give one); whether the service was asked and failed.
    int BezPolohy = 0;
    int BezVysky = 0;
    bool ChybaVysek = false;
};
Q_DECLARE_METATYPE(TNactenySoubor)

// What the window tells after a load, in the interface language: per file its error or why it
// was skipped, and once what it lacks (points without a position or a height, heights the
// service did not give); once for the load that the service is not set up, when heights lacked.
struct TZpravaNacteni {
    std::string Text; // windows-1250; empty: nothing to tell
    bool Chyba = false;
};
TZpravaNacteni ZpravaONacteni(const std::vector<TNactenySoubor>& soubory, bool sluzbaNastavena);

// The worker: reads the chosen files in order, each into a new TGpx, and hands each to the main
// thread through the queued signal Nacteno. It touches nothing but its own copy of the paths.
class TThreadNacteni : public QThread {
    Q_OBJECT
public:
    // `sluzba`: the elevation service the readers ask for missing heights; none when not set up.
    TThreadNacteni(std::vector<std::filesystem::path> soubory, std::function<TCteckaGps(const std::string&)> ctecky,
                   std::optional<TSluzbaVysek> sluzba, QObject* vlastnik);
    ~TThreadNacteni() override;

signals:
    void Nacteno(TNactenySoubor soubor);

protected:
    void run() override;

private:
    std::vector<std::filesystem::path> soubory_;
    std::function<TCteckaGps(const std::string&)> ctecky_;
    std::optional<TSluzbaVysek> sluzba_;
};

// What the main window lends the GPS window: its working area, map view and country object, the
// GPS and area-save commands and the progress bar, and how it redraws the map with its route.
struct TProstrediGps {
    // The area and the map view are asked for each time: the main window replaces them.
    std::function<TOblast*()> Oblast;
    std::function<TMapa*()> Mapa;
    TStat* Stat = nullptr;
    QAction* MGps = nullptr;
    QToolButton* BGps = nullptr;
    QAction* MUlozitOblast = nullptr;
    QToolButton* BUlozitOblast = nullptr;
    QProgressBar* Progress = nullptr;
    const TNazvyKonstant* Nazvy = nullptr;
    std::function<void()> KresliMapu;
    // After places and paths were added to the area: the map's bounds and scroll bars.
    std::function<void()> ObnovHraniceMapy;
    // The map's editing mode (false without a map).
    std::function<bool()> RezimUprav;
};

class TFGps : public QDialog {
    Q_OBJECT
public:
    explicit TFGps(QWidget* parent = nullptr);
    ~TFGps() override;

    QPushButton* BNovy;
    QPushButton* BNacist;
    QPushButton* BOdstranit;
    QPushButton* BDetail;
    QTabWidget* PCGpx;
    QWidget* TSTracks;
    QWidget* TSRoutes;
    QWidget* TSWpts;
    TSeznamRadku* LVTracks;
    TSeznamRadku* LVRoutes;
    TSeznamRadku* LVWpts;

    // Sort state of the three lists and the open dialog's folder (section FGps).
    TRazeni RazeniTracks, RazeniRoutes, RazeniWpts;
    std::string AdresarOtevreni;

    // Stores what the main window lends, ticks its GPS command and shows the window modelessly;
    // then loads the named file, or with none and all three lists empty asks for files. False
    // when the named file does not exist.
    bool Zobraz(const TProstrediGps& prostredi, const std::filesystem::path& soubor = {});
    // Starts loading the named file, or the files chosen in the open dialog when the name is
    // empty. False when the dialog is cancelled or the file does not exist; true otherwise, also
    // while a load runs (then nothing starts).
    bool NactiSoubory(const std::filesystem::path& soubor = {});
    // Starts the worker on the chosen files, in their order (the step after the dialog).
    bool SpustNacteni(std::vector<std::filesystem::path> soubory);
    bool Nacitani() const { return nacitani_; }
    // No track, route or waypoint is listed.
    bool Prazdny() const;
    // Stops a running load and waits for the worker (the main window's close).
    void ZastavNacitani();

    // Chooses the reader by extension; tests put their own here.
    std::function<TCteckaGps(const std::string&)> Ctecky = CteckaProPriponu;
    // The elevation service, read from the settings when a load starts; tests put their own here.
    std::function<TSluzbaVysek()> SluzbaVysek = NactiSluzbuVysek;
    // Opens the track window for a track; tests put their own here. Returns whether the track
    // and the area were changed.
    std::function<void(TTrack*, bool& stopaZmenena, bool& oblastZmenena)> OtevriDetail;

    // Handlers.
    void BNacistClick();
    void BNovyClick();
    void BOdstranitClick();
    void BDetailClick();
    void LVTracksSelectItem(TSeznamRadku* seznam);
    void PCGpxChange();
    void SeradPodleSloupce(TSeznamRadku* seznam, int sloupec);
    void AktualizujZalozky();
    void ThreadTerminated();

protected:
    void closeEvent(QCloseEvent* e) override;
    void reject() override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void prijmi(TNactenySoubor soubor);
    TMapa* mapa() const { return p_.Mapa ? p_.Mapa() : nullptr; }
    void prekresli();
    void seradSeznam(TSeznamRadku* seznam);
    TRazeni& razeni(TSeznamRadku* seznam);
    TSeznamRadku* aktivniSeznam() const;
    bool jeSeznamBodu() const;

    TProstrediGps p_;
    bool nacitani_ = false;
    bool rusen_ = false;
    int pocetSouboru_ = 0;
    bool sluzbaNastavena_ = false; // for the load that runs or ran last
    std::vector<TNactenySoubor> nactene_;
    std::unique_ptr<TThreadNacteni> vlakno_;
};

extern TFGps* FGps;
