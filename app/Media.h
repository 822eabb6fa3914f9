// TFMedia, the media window: lists an area's photos and texts, previews them, attaches files,
// replaces and removes items, and in choosing mode hands the chosen items to the place dialog.
// TFDetailMedia renames one item and changes its note.
#pragma once
#include <QDialog>
#include <QStringList>
#include <functional>
#include <string>
#include <vector>

#include "settings/NastaveniOken.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;
class QTextBrowser;
class QTreeWidget;
class QWidget;
class TData;
class TOblast;

class TFMedia : public QDialog {
    Q_OBJECT
public:
    explicit TFMedia(QWidget* parent = nullptr);
    ~TFMedia() override;

    QTabWidget* PCData;
    QWidget* TSObrazky;
    QWidget* TSTexty;
    QTreeWidget* LVObrazky;
    QTreeWidget* LVTexty;
    QLabel* IFoto;
    QPlainTextEdit* MText;
    QTextBrowser* RtfText;
    QPushButton* BStorno;
    QPushButton* BOK;
    QPushButton* BPripojitSoubor;
    QPushButton* BUpravit;
    QPushButton* BOdstranit;
    QLabel* LMediaNedostupna;

    // Shows the area's media modally on the photos page or the texts page, in choosing mode with
    // its choosing button. True when items were chosen (Vysledek()).
    bool Zobraz(TOblast* oblast, bool fotky, bool vyber);
    // Sets the window up as Zobraz does without showing it.
    void Priprav(TOblast* oblast, bool fotky, bool vyber);
    const std::vector<TData*>& Vysledek() const { return vysledek_; }

    // The files to attach; the file dialog's choice unless a test puts its own in.
    std::function<QStringList()> VyberSoubory;

    // Sort state of the photo and text lists and the open dialog's folder (section FMedia).
    TRazeni RazeniObr, RazeniTexty;
    std::string AdresarOtevreni;

    void FormShow();
    void BOKClick();
    void BPripojitSouborClick();
    void BOdstranitClick();
    void BUpravitClick();
    void VyberZmenen();
    // A click on a column heading: the sort column again reverses the direction, another column
    // sorts ascending by it.
    void LVObrazkyColumnClick(QTreeWidget* seznam, int sloupec);

private:
    QTreeWidget* aktivniSeznam() const;
    TData* vybrane() const;
    void naplnSeznam(QTreeWidget* seznam, bool fotky);
    TRazeni& razeni(QTreeWidget* seznam);
    void serad(QTreeWidget* seznam);

    TOblast* oblast_ = nullptr;
    bool vyber_ = false;
    bool ok_ = false;
    std::vector<TData*> vysledek_;
};

class TFDetailMedia : public QDialog {
    Q_OBJECT
public:
    explicit TFDetailMedia(QWidget* parent = nullptr);
    ~TFDetailMedia() override;

    QLineEdit* EID;
    QLineEdit* ENazev;
    QLabel* LDruh;
    QComboBox* CDruh;
    QLineEdit* EPoznamka;
    QPushButton* BOK;
    QPushButton* BStorno;

    // Edits the item's name and note; OK writes one "UPRAVA" line. True on OK.
    bool Zobraz(TData* data, TOblast* oblast);
    void Priprav(TData* data);
    // OK: the edits into the item with their journal line; false (the dialog stays) when refused.
    bool BOKClick();

private:
    TData* data_ = nullptr;
    TOblast* oblast_ = nullptr;
};

extern TFMedia* FMedia;
extern TFDetailMedia* FDetailMedia;
