// TFGeocaching, the geocache window: a list of caches read from GPX and LOC files, shown on the
// main window's map, saved again as either format.
#pragma once
#include <QDialog>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

class QAction;
class QProgressBar;
class QPushButton;
class QToolButton;
class QUrl;
class TMapa;
class TOblast;
class TSeznamRadku;
class TStat;
class TTrasa;
class TWpt;

class TFGeocaching : public QDialog {
    Q_OBJECT
public:
    explicit TFGeocaching(QWidget* parent = nullptr);
    ~TFGeocaching() override;

    QWidget* PVylet;
    QPushButton* BNovy;
    QPushButton* BNacist;
    QPushButton* BUlozit;
    QPushButton* BOdstranit;
    QPushButton* BWeb;
    TSeznamRadku* LVKese;

    bool Zmeneno = false;    // the list differs from the file it was read from
    bool Ukoncovani = false; // set while the window goes away; selections then do nothing
    int RaditSloupec = 0;    // 0 name, 1 description
    bool RaditVzestupne = true;
    std::string AdresarOtevreni, AdresarUlozeni; // UTF-8
    // The desktop's opener of web pages; tests put their own in.
    std::function<void(const QUrl&)> OtevriAdresu;
    // Draws the map of the main window again (after a cache was shown, added or removed).
    std::function<void()> Prekresli;

    // Keeps the main window's objects, ticks the menu item, disables the tool button and shows
    // the window.
    void Zobraz(TOblast* oblast, TMapa* mapa, TStat* stat, TTrasa* trasa, QAction* menu, QToolButton* tlacitko,
                QProgressBar* progress);
    // Forgets the main window's view, area and route, which are going away.
    void ZrusMapu()
    {
        oblast_ = nullptr;
        mapa_ = nullptr;
        trasa_ = nullptr;
    }
    // Reads the named file (UTF-8), or the files chosen in the open dialog when the name is
    // empty; false when the file does not exist or the dialog was cancelled.
    bool NactiKese(const std::string& soubor);
    bool NactiKese(const std::vector<std::filesystem::path>& soubory);
    // Asks for a file and writes the list; false when cancelled or not written.
    bool UlozKese();
    // Writes the list as LOC (`loc`) or GPX, the extension added where missing; a failure is
    // shown. False when nothing was written.
    bool UlozKeseJako(const std::filesystem::path& soubor, bool loc);
    // True when the caller may go on: nothing to save, saved, or declined.
    bool UlozZmeny();

    // Makes the cache's row the only selected one and scrolls to it; a cache not in the list
    // leaves the selection as it is.
    void VyberKes(const TWpt* kes);
    // The cache of a row, null outside the list.
    TWpt* Kes(int radek) const;

    void BNovyClick();
    void BNacistClick();
    void BUlozitClick();
    void BOdstranitClick();
    void BWebClick();
    void LVKeseSelectItem();
    void LVKeseColumnClick(int sloupec);

protected:
    void closeEvent(QCloseEvent* e) override;
    void reject() override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void serad();
    void tlacitka();
    void prekresli();
    void odeberKes(TWpt* w);
    TOblast* oblast_ = nullptr;
    TMapa* mapa_ = nullptr;
    TStat* stat_ = nullptr;
    TTrasa* trasa_ = nullptr;
    QAction* menu_ = nullptr;
    QToolButton* tlacitko_ = nullptr;
    QProgressBar* progress_ = nullptr;
};

extern TFGeocaching* FGeocaching;
