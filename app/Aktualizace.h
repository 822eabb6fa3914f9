// The map update dialog TFAktualizace: the update list from the service, the choice of areas and
// their installation by the worker thread TThreadAktualizace (through the package installer of
// model/Instalace.h); with the list reader they use.
#pragma once
#include <QDialog>
#include <QThread>
#include <atomic>
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "model/Instalace.h"
#include "model/SeznamAktualizaci.h"
#include "platform/DatumCas.h"

namespace platform {
struct THttpOdpoved;
class TRegistr;
}

class QCheckBox;
class QProgressBar;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;
class TStat;

// Base addresses of the services (section "Sluzby" of the settings): the update service with its
// list script and package folder, the map web site with its place search and area pages, and the
// site of the partner whose logo the main window shows.
struct TAdresySluzeb {
    std::string Aktualizace;
    std::string Web;
    std::string Partner;
};
inline constexpr const char* VychoziAdresaSluzeb = "https://www.sordana.cz";
inline constexpr const char* VychoziAdresaPartnera = "https://www.partner.example/";
TAdresySluzeb NactiAdresySluzeb();

class TFAktualizace;

// The worker: installs the ticked rows one by one. Every look at or change of the dialog's
// controls is handed to the main thread, which it waits for.
class TThreadAktualizace : public QThread {
    Q_OBJECT
public:
    explicit TThreadAktualizace(TFAktualizace* dialog) : dialog_(dialog) {}

protected:
    void run() override;

private:
    void provedUlohu();
    TFAktualizace* dialog_;
};

class TFAktualizace : public QDialog {
    Q_OBJECT
public:
    explicit TFAktualizace(QWidget* parent = nullptr);
    ~TFAktualizace() override;

    QTreeWidget* LVOblasti;
    QPushButton* BOK;
    QPushButton* BStorno;
    QPushButton* BOznacVse;
    QPushButton* BZrusOznaceni;
    QPushButton* BPrerusit; // stops the running transfer: the list's or the worker's
    QCheckBox* CBNacistUpravy;
    QCheckBox* CBUpozorneniNaAktualizace;
    QProgressBar* Progress;

    bool Bezi = false;          // the worker runs
    TStat* Stat = nullptr;      // the main window's country object; not owned
    int RaditSloupec = 0;       // 0..3
    bool RaditVzestupne = true;
    bool Vysledek = false;      // an opened area was replaced during this showing
    // How long the worker waits before it tries a failed area again.
    int CekaniPredOpakovanimMs = 1000;

    // Shows a message (windows-1250) and gives the pressed button; the message box by default.
    std::function<int(const std::string&, int, int)> Zprava;

    bool Zobraz(TStat* stat);
    // The check at start: with CBUpozorneniNaAktualizace ticked the list is fetched (a failure is
    // reported); when areas are offered the user is asked and, on yes, the dialog is shown with
    // the list as loaded. True when an open area was replaced.
    bool ZkontrolujPriStartu(TStat* stat);
    // Rebuilds the list and waits for it with the event loop running; true when it holds a row.
    bool NactiSeznam(bool hlaseni);
    // Starts rebuilding the list: the catalogue is re-read at once, the list is fetched on a
    // thread of its own, and the rows come when it arrives (then SeznamNacten). A failure or an
    // empty list is reported then.
    void NactiSeznamNaPozadi(bool hlaseni);
    bool NacitaSeznam() const { return nacita_; }
    // Fills the list from the service's reply; a failure that was not a Cancel is reported.
    bool NaplnSeznam(const platform::THttpOdpoved& odpoved, bool hlaseni);
    void BPrerusitClick();
    void LVOblastiChange();
    void BOznacVseClick();
    void BZrusOznaceniClick();
    void LVOblastiColumnClick(int sloupec);
    void BOKClick();
    void ThreadTerminated();
    void BStornoClick();

    // The section "FAktualizace" of the settings.
    void NactiNastaveni();
    void UlozNastaveni();
    // The two check boxes and the area list's sort order, from and to a settings file.
    void NactiVolby(const platform::TRegistr& reg);
    void UlozVolby(platform::TRegistr& reg) const;
    void NactiRazeniOblasti(const platform::TRegistr& reg);
    void UlozRazeniOblasti(platform::TRegistr& reg) const;

    // Compares two rows by the sort column and direction: -1, 0 or 1.
    int LVOblastiCompare(QTreeWidgetItem* a, QTreeWidgetItem* b) const;
    void Serad();

    // Runs f on the main thread and waits for it (from the worker); at once on the main thread.
    void NaHlavnimVlakne(const std::function<void()>& f);

    // Escape and the close button: refused while the worker runs.
    void reject() override;

signals:
    // The worker has ended and the list was rebuilt (or left as it was after a Cancel).
    void InstalaceSkoncila();
    // A rebuild of the list has ended, also by a Cancel or by closing the dialog.
    void SeznamNacten(bool neco);

protected:
    void closeEvent(QCloseEvent* e) override;

private:
    friend class TThreadAktualizace;
    std::filesystem::path slozkaMap() const;
    void seznamPrisel(unsigned generace, const platform::THttpOdpoved& odpoved);
    // Drops a running list fetch: its thread is told to stop and its reply will be ignored.
    void opustSeznam();
    void ukazPrubeh(int procent);
    void nastavBPrerusit();

    std::thread stahovani_;                 // the list fetch
    std::atomic<bool> zrusitSeznam_{false};
    std::atomic<bool> zrusitInstalaci_{false};
    unsigned generace_ = 0;                 // of the list fetch whose reply is awaited
    bool nacita_ = false;
    bool hlaseni_ = false;
    bool poInstalaci_ = false;              // InstalaceSkoncila waits for the rebuilt list
};

extern TFAktualizace* FAktualizace;

// The message shown when the service cannot be reached (windows-1250), followed by the reason.
std::string ZpravaOSpojeni(const std::string& duvodUtf8);
// The message shown when a downloaded package cannot be installed (windows-1250): the area and why.
std::string ZpravaOBalicku(const std::string& cislo, const std::string& duvodUtf8);

// A message text (windows-1250) with each '#' in turn replaced by the next value; '#' past the
// values stay.
std::string VyplnZnacky(const std::string& text, std::initializer_list<std::string> hodnoty);
// The report of the lines of the user's edit file that the replay after installing area `cislo`
// left out: how many and the first one's number (windows-1250).
std::string ZpravaOVynechanychUpravach(const std::string& cislo, int pocet, int prvni);
