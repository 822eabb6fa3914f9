// TFExportHtml, the web page export dialog: which sections a page holds and in which order, the
// picture sizes, the itinerary columns, the diary's yearly columns and the title; its export
// button writes a route page or, from the diary, the diary's web site.
#pragma once
#include <QDialog>
#include <QListWidget>
#include <functional>
#include <string>

#include "publishing/StrankyDeniku.h"

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QSpinBox;
class TDenik;
class TSeznamRadku;
class TStat;
namespace platform {
class TRegistr;
}

// What a caller hands over; nothing is owned.
struct TParametryExportuHtml {
    std::string Titulek;                       // windows-1250
    TTrasa* Trasa = nullptr;
    const TTrasa* RychlostniTrasa = nullptr;   // the track window's speed route
    TOblast* Oblast = nullptr;
    TStat* Stat = nullptr;
    TSeznamRadku* Itinerar = nullptr;          // none from the track window
    const TSeznamObrazku* ObrazkyItinerare = nullptr;
    TSeznamRadku* Statistika = nullptr;
    const std::vector<platform::TRadek>* RadkyStatistiky = nullptr; // instead of a list view
    const TSeznamObrazku* ObrazkyStatistiky = nullptr;
    const TNazvyKonstant* Nazvy = nullptr;
    // Diary mode: the diary and how the diary window loads a trip's route with its lists.
    const TDenik* Denik = nullptr;
    std::function<bool(const TVylet&, bool, TTrasaVyletu&)> NactiTrasuVyletu;
};

// A list view as a table of a page: its captions, its shown columns (wider than 0) and its rows.
TTabulkaStranky TabulkaSeznamu(const char* jmeno, const TSeznamRadku* seznam, const TSeznamObrazku* obrazky);

// The section order list: dropping an entry on another moves it after it (dragging down) or
// before it (dragging up).
class TSeznamOddilu : public QListWidget {
    Q_OBJECT
public:
    explicit TSeznamOddilu(QWidget* parent);
    // The move a drop of the selected entry on entry `cil` makes; nothing for -1 or no selection.
    void Presun(int cil);
    std::string Poradi() const;
    void NastavPoradi(const std::string& poradi, const TNazvyKonstant& nazvy);

protected:
    void dropEvent(QDropEvent* e) override;
};

class TFExportHtml : public QDialog {
    Q_OBJECT
public:
    explicit TFExportHtml(QWidget* parent = nullptr);
    ~TFExportHtml() override;

    void Zobraz(const TParametryExportuHtml& p);

    // The choices as the controls hold them, and the page's contents from the parameters.
    TVolbyStranky Volby() const;
    TObsahStranky Obsah() const;
    // Writes the page (the route writer) with the dialog's choices and the appearance dialog's look.
    TVysledekWebu UlozStranku(const std::filesystem::path& soubor, const std::string& titulek,
                                 const std::string& zpet, const std::filesystem::path& zdroj,
                                 platform::TDatumCas start, double rychlost);
    TVysledekWebuDeniku UlozDenik(const std::filesystem::path& soubor);

    // Section "FExportHtml".
    void NactiZRegistru(const platform::TRegistr& reg);
    void UlozDoRegistru(platform::TRegistr& reg) const;
    // The chooser refilled with one entry per itinerary column, with these captions (the main
    // window's itinerary headers after a language load); the entries keep their ticks.
    void NastavSloupce(const QStringList& popisky);

    bool eventFilter(QObject* o, QEvent* e) override;

    void BExportClick();
    void BGpxClick();
    void BVzhledClick();

    // The renderers of the pictures; the program's own unless a caller sets others.
    std::function<QImage(const TTrasa&, int, int)> KresliProfil;
    std::function<QImage(const TTrasa&, TOblast&, int, int, int)> KresliMapu;

    TParametryExportuHtml Parametry;
    bool Exportovano = false;
    bool EmailovyRezim = false;
    // Whether the itinerary lists unnamed junctions (the chooser's path columns depend on it).
    std::function<bool()> Nepojmenovane = [] { return true; };
    std::filesystem::path AdresarUlozeni;

    QCheckBox *CBTrasa, *CBItinerar, *CBGpx, *CBKml, *CBT, *CBPlt, *CBStatistika, *CBProfil, *CBRychlostniProfil, *CBMapa;
    QCheckBox *CBRocniVzdalenost, *CBRocniNahoru, *CBRocniDolu, *CBRocniCas;
    QSpinBox *SESirkaProfilu, *SEVyskaProfilu, *SESirkaMapy, *SEVyskaMapy, *SEOkrajMapy;
    QListWidget* CLBItinerar;
    TSeznamOddilu* LVPoradi;
    QLineEdit* ETitulek;
    QGroupBox* GBDenik;
    QPushButton *BExport, *BStorno, *BVzhled, *BGpx;
    QProgressBar* Progress;
    QLabel* LPocitadlo;

protected:
    void showEvent(QShowEvent* e) override;
    // Gives back what showing took from the appearance dialog and the two route switches, however
    // the dialog is left.
    void done(int r) override;

private:
    bool stejnyNazev_ = false, itinerar_ = true, trasa_ = true;
    bool zobrazen_ = false;
};

extern TFExportHtml* FExportHtml;
