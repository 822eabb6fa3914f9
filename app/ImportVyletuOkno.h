// The dialog of adding several trips at once (TFImportVyletu): the files, and the description,
// weather, wind and bike that every new trip gets.
#pragma once
#include <QDialog>
#include <filesystem>
#include <string>
#include <vector>

#include "app/VolbyDeniku.h"
#include "model/NazvyKonstant.h"

class QComboBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QWidget;
class TSeznamRadku;

class TFImportVyletu : public QDialog {
    Q_OBJECT
public:
    explicit TFImportVyletu(QWidget* parent = nullptr);
    ~TFImportVyletu() override;

    // True when the user started the adding; the values are read from the controls after.
    bool Zobraz(const TNazvyKonstant& nazvy);
    // The chosen files in list order.
    std::vector<std::filesystem::path> Soubory() const;
    // Adds the files as rows, in order (a file listed already is added again).
    void PridejSoubory(const std::vector<std::filesystem::path>& soubory);

    void BProchazetClick();
    void LVSouborySelectItem();
    void BOdstranitClick();
    void BOdstranitVseClick();
    void CKoloChange();
    void BPridatKoloClick();
    void BOdstranitKoloClick();
    void BOKClick();

    bool Vysledek = false;
    std::string AdresarOtevreni; // UTF-8, read from the window settings

    TSeznamRadku* LVSoubory;
    QPushButton* BProchazet;
    QPushButton* BOdstranit;
    QPushButton* BOdstranitVse;
    QPlainTextEdit* MPoznamka;
    QComboBox* CPocasi;
    QComboBox* CVitr;
    QWidget* PKolo;
    QComboBox* CKolo;
    QPushButton* BPridatKolo;
    QPushButton* BOdstranitKolo;
    QPushButton* BOK;
    QPushButton* BStorno;

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void poZmeneRadku();
    TSeznamKol kola() const;
};

extern TFImportVyletu* FImportVyletu;
TFImportVyletu& ImportVyletu(QWidget* rodic);
