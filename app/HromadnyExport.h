// TFHromadnyExport, the batch image export dialog: route files listed, an output folder, a
// format and up to three layouts, each file turned into pictures by the image export dialog.
#pragma once
#include <QDialog>
#include <filesystem>
#include <memory>
#include <string>

#include "publishing/HromadnyExport.h"

class QCheckBox;
class QComboBox;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QTreeWidget;
class TPrubeh;
class TSeznamObrazku;

namespace platform {
class TRegistr;
}

class TFHromadnyExport : public QDialog {
    Q_OBJECT
public:
    explicit TFHromadnyExport(QWidget* parent = nullptr);
    ~TFHromadnyExport() override;

    QTreeWidget* LVSoubory;
    QPushButton* BProchazet;
    QPushButton* BOdstranit;
    QPushButton* BOdstranitVse;
    QLineEdit* EVystup;
    QPushButton* BitBtn1;
    QComboBox* CPripona;
    QPushButton* BNastaveni;
    QCheckBox* CBProfil;
    QCheckBox* CBMapa;
    QCheckBox* CBMapaAProfil;
    QPushButton* BOK;
    QPushButton* BStorno;
    QProgressBar* Progress;

    bool Hotovo = false;             // a run of Start went through the whole list
    std::string AdresarOtevreni;     // UTF-8, the open dialog's folder
    TVysledekHromadnehoExportu Vysledek; // the counts of the last run

    // The run's areas, routes and the catalogue of the map folder, read when first needed and
    // again when the settings name another folder.
    THromadnyExport& Export();

    // Hands the pictograms to the image export dialog and runs the dialog; true when a run went
    // through the whole list.
    bool Zobraz(const TSeznamObrazku* obrazky);
    // The files of the list in order (UTF-8 paths).
    std::vector<std::filesystem::path> Soubory() const;
    // Appends a file as a row, as the open dialog does.
    void PridejSoubor(const std::filesystem::path& soubor);
    // The message the main window shows after a completed run: the success text with the
    // counts, or, when no picture was written, the counts as a warning.
    std::string ZpravaPoBehu(bool& uspech) const;

    void NactiZRegistru(const platform::TRegistr& reg);
    void UlozDoRegistru(platform::TRegistr& reg) const;

    // Handlers.
    void BProchazetClick();
    void LVSouboryInsert();
    void LVSouborySelectItem();
    void BOdstranitClick();
    void BOdstranitVseClick();
    void BitBtn1Click();
    void CBStatistikaClick();
    void BNastaveniClick();
    void BOKClick();
    void BStornoClick();
    // Whether "&Start" may run: an output, a folder text and a file.
    void PravidloStartu();

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    std::unique_ptr<THromadnyExport> export_;
    std::filesystem::path slozkaExportu_;
    std::unique_ptr<TPrubeh> prubeh_;
};

extern TFHromadnyExport* FHromadnyExport;
