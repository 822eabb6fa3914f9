// The map-editing panel TFAdmin: the working area's places, paths, map objects and connectable
// maps in filtered, sorted lists, and the edits of single items, the imports and the maintainer
// tools started from there.
#pragma once
#include <QDialog>

#include <filesystem>
#include <functional>
#include <string>

#include "editing/SeznamyPanelu.h"

class QLineEdit;
class QProgressBar;
class QPushButton;
class QTabWidget;
class QTableView;
class QWidget;
class TOblast;
class TStat;
class TTrasa;
class TUzel;
class THrana;
class TEntita;
class TPrubeh;
class TNazvyKonstant;

class TFAdmin : public QDialog {
    Q_OBJECT
public:
    explicit TFAdmin(QWidget* parent = nullptr);
    ~TFAdmin() override;

    // The working state the main window hands in before filling the lists.
    TOblast* Oblast = nullptr;
    TStat* Stat = nullptr;
    TTrasa* Trasa = nullptr;
    const TNazvyKonstant* Nazvy = nullptr;
    std::filesystem::path SlozkaMap;
    bool Zmena = false;

    // The item dialogs, the checker, the media window, the reviews and the area choice of other
    // windows: the main window sets them; a command whose window is not set stays disabled.
    // A dialog gets the item and its mode (0 new, 1 change) and returns whether OK was pressed.
    std::function<bool(TUzel*, int)> DialogMista;
    std::function<bool(THrana*, int)> DialogCesty;
    std::function<bool(TEntita*, int)> DialogObjektu;
    std::function<bool()> Kontrolor;
    // Splits the path by a new place (the split dialog, then the place dialog, one journal step);
    // the new second path, null when cancelled.
    std::function<THrana*(THrana*)> RozdelCestu;
    std::function<void()> MediaOblasti;
    // The reviews of the places' heights and of the paths' lengths and profiles; true when they
    // changed the area.
    std::function<bool()> RevizeVysek, RevizeCest;
    // The area chosen in the single-choice area dialog (its file base name), empty when cancelled.
    std::function<std::string()> VyberOblast;
    // The file the open dialog chose, empty when cancelled (a test stands in for the user here).
    std::function<QString(const QString& filtr)> VyberSoubor;

    QTabWidget* PC;
    QWidget* TSMista;
    QWidget* TSCesty;
    QWidget* TabSheet1;
    QWidget* TabSheet2;
    QTableView* LVUzly;
    QTableView* LVHrany;
    QTableView* LVEntity;
    QTableView* LVOblasti;
    TModelSeznamu* MUzly;
    TModelSeznamu* MHrany;
    TModelSeznamu* MEntity;
    TModelSeznamu* MOblasti;
    QLineEdit* EUzel;
    QLineEdit* EUzel1;
    QLineEdit* EUzel2;
    QLineEdit* EObjekt;
    QLineEdit* ESchranka;
    QLineEdit* EMaska;
    QPushButton *BNovyUzel, *BUpravUzel, *BSmazUzel, *BKopirujUzel, *BVlozUzel, *BImportUzlu, *BAdminMedii,
        *Button11, *BImportSvu, *BCVTZ;
    QPushButton *BNovaHrana, *BUpravHranu, *BSmazHranu, *BKopirujHranu, *BVlozHranu, *BRozdelit, *BImportHran,
        *Button12;
    QPushButton *BNovaEntita, *BUpravEntitu, *BSmazEntitu, *BKopirujEntitu, *BVlozEntitu, *BImportEntit;
    QPushButton *BNovaOblast, *BUpravOblast, *BSmazOblast;
    QPushButton *BZavrit, *BitBtn2, *Button1, *Button2, *Button3, *Button4, *Button6, *Button7, *Button8, *Button9;
    QProgressBar* Progress;

    // Shows the panel modally and returns the change flag.
    bool Zobraz();
    // Fills the four lists with empty filters, as the main window does before Zobraz.
    void NaplnSeznamy(int podilMist = 30, int podilCest = 50, int podilObjektu = 20);
    void NaplnPripojitelneMapy();
    // The catalogue's text of a message of section "FAdmin" (windows-1250).
    static std::string Zprava(const char* id);

    void EUzelChange();
    void EUzel1Change();
    void EObjektChange();
    void BNovyUzelClick();
    void BUpravUzelClick();
    void BSmazUzelClick();
    void BNovaHranaClick();
    void BRozdelitClick();
    void BUpravHranuClick();
    void BSmazHranuClick();
    void BNovaEntitaClick();
    void BUpravEntituClick();
    void BSmazEntituClick();
    void BKopirujUzelClick();
    void BKopirujHranuClick();
    void BKopirujEntituClick();
    void BVlozUzelClick();
    void BVlozHranuClick();
    void BVlozEntituClick();
    void BImportUzluClick();
    void BImportHranClick();
    void BImportEntitClick();
    void BCVTZClick();
    void BImportSvuClick();
    void BNovaOblastClick();
    void BUpravOblastClick();
    void BSmazOblastClick();
    void BitBtn2Click();
    void Button11Click();
    void Button12Click();
    void DoOziExploreru1Click();
    void Button1Click();
    void Button2Click();
    void Button3Click();
    void Button4Click();
    void Button6Click();
    void Button7Click();
    void Button8Click();
    void Button9Click();
    // Enables the item buttons of every list by its selection.
    void NastavTlacitka();

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    int dotaz(const std::string& text, int ikona, int sada);
    bool smiNastroj();
    std::vector<void*> vybrane(QTableView* v, TModelSeznamu* m) const;
    void kopiruj(const std::string& radek);
    std::string schranka();
    void importuj(int druh);
    std::unique_ptr<TPrubeh> prubeh_;
    QString titulek_;
    std::string adresar_;
};

extern TFAdmin* FAdmin;
