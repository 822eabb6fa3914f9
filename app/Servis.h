// TFServis, the window of the bike-service record book: service files opened and saved, records
// added, edited and removed through the record editor, the list filtered by dates, bike and
// component with its price totals, the kilometres of each bike read from a diary, and the CSV and
// web page exports. Nothing in the program opens it in this version.
#pragma once
#include <QDialog>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/Radek.h"

class QAction;
class QComboBox;
class QDateEdit;
class QLabel;
class QMenu;
class QMenuBar;
class QToolBar;
class QWidget;
class TDenik;
class TSeznamRadku;
class TServis;
class TZaznam;
struct TFiltrServisu;

class TFServis : public QDialog {
    Q_OBJECT
public:
    explicit TFServis(QWidget* parent = nullptr);
    ~TFServis() override;

    // Opens the program's service window (made on first use, parented to `parent`) modally.
    static void Zobraz(QWidget* parent);

    // Shows the window modally: the steps of Otevri, the run, then those of Zavri.
    void Zobraz();
    // The steps before the modal run: filters reset, the distance column hidden, the file read
    // when the list is empty, the filter lists filled.
    void Otevri();
    // The steps after it: the diary for distances freed, the distance column back.
    void Zavri();

    // Reads the service file of NazevServisu into a fresh list and lists it.
    void OtevriServis();
    // Refilters the list (nothing while the window fills its filters).
    void DTDoChange();
    void NaplnFiltry();
    // Writes the list to NazevServisu; a failure is reported and the book stays modified.
    bool UlozDo(const std::filesystem::path& soubor);
    // The save question before the book is left; false to stay.
    bool UlozitZmeny();
    // Reads the diary file and gives every record the kilometres of its bike up to its date;
    // false when the file is of another kind or cannot be read.
    bool NactiKm(const std::filesystem::path& denik);
    // The exports of the listed rows; false when the file could not be written.
    bool ExportujCsv(const std::filesystem::path& soubor);
    bool ExportujHtml(const std::filesystem::path& soubor);

    // Handlers.
    void BNovyDenikClick();
    void BOtevritClick();
    void BUlozitClick();
    bool UlozitJako();
    void BNovyClick();
    void LVZaznamyDblClick();
    void BOdstranitClick();
    void MNacistKmClick();
    void Exportdotabulky1Click();
    void Webovstrnka1Click();
    // The export save dialog in the last export folder, proposing the book name; nothing when
    // cancelled.
    std::optional<std::filesystem::path> ZeptejSeNaExport(const char* titulek, const char* filtr);
    void LVZaznamySelectItem();
    void LVZaznamyColumnClick(int sloupec);
    // -1, 0 or 1 by the sort column, negated when descending.
    int LVZaznamyCompare(const TZaznam& a, const TZaznam& b) const;

    QMenuBar* Menu;
    QAction* MNovy;
    QAction* MOtevrit;
    QAction* MUlozit;
    QAction* MUlozitJako;
    QAction* Exportdotabulky1;
    QAction* Webovstrnka1;
    QAction* MNacistKm;
    QAction* MZavrit;
    QAction* MPridat;
    QAction* MUpravit;
    QAction* MOdstranit;
    QToolBar* ToolBar;
    QAction* BNovy;
    QAction* BOtevrit;
    QAction* BUlozit;
    QAction* BPridat;
    QAction* BUpravit;
    QAction* BOdstranit;
    QMenu* PopUpZaznam;
    QAction* PUpravit;
    QAction* POdstranit;
    TSeznamRadku* LVZaznamy;
    QDateEdit* DTOd;
    QDateEdit* DTDo;
    QComboBox* CKolo;
    QComboBox* CKomponenta;
    QWidget* PAgregace;
    QLabel* LCena1;
    QLabel* LCena2;
    QLabel* LPocet1;
    QLabel* LPocet2;

    std::unique_ptr<TServis> Zaznamy;
    std::unique_ptr<TDenik> DenikKm; // the diary the distances came from
    bool Aktualizace = false;
    int SirkaVzdalenosti = 75;
    int RaditSloupec = 0;
    bool RaditVzestupne = true;
    std::string NazevServisu; // UTF-8 path; empty for a new, unsaved book
    std::string VychoziKolo;  // windows-1250
    std::string VychoziMena;
    std::string AdresarOtevreni;
    std::string AdresarUlozeni;

    // The record of the selected row, null when none.
    TZaznam* Vybrany() const;
    // The caption text of the language file (key FServis), windows-1250.
    std::string Titulek() const;

protected:
    void closeEvent(QCloseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    TFiltrServisu filtr() const;
    void serad();
    void druhaHodnota();
    void ukazAgregaci();
    void zmeneno();
    void nastavTitulek();
    void pridejRadek(TZaznam* z);
    // The working archive of the diary read for distances, never the diary window's.
    std::filesystem::path archivKm() const;
    std::vector<platform::TRadek> radky_;
};

extern TFServis* FServis;
