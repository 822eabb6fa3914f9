// The three batch-import dialogs of the editing panel: TFImportCest (paths from tracks),
// TFImportMist (places from waypoints) and TFImportObj (map objects from tracks). They share the
// file list and its buttons; Start runs the import of editing/HromadnyImport.h.
#pragma once
#include <QDialog>
#include <QStringList>

#include <functional>
#include <string>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QSpinBox;
class QTimer;
class QVBoxLayout;
class TOblast;
class TModelSeznamu;
class TNazvyKonstant;

class TFImportZaklad : public QDialog {
    Q_OBJECT
public:
    TFImportZaklad(QWidget* parent, const char* jmeno, const char* titulek, const char* filtr);

    QListWidget* LVSoubory;
    QPushButton* BProchazet;
    QPushButton* BOdstranit;
    QPushButton* BOdstranitVse;
    QPushButton* BOK;
    QPushButton* BStorno;
    bool Vysledek = false;
    TOblast* Oblast = nullptr;
    TModelSeznamu* Seznam = nullptr;
    const TNazvyKonstant* Nazvy = nullptr;
    // The files the open dialog chose (a test stands in for the user here).
    std::function<QStringList(const QString& filtr)> VyberSoubory;
    std::string AdresarOtevreni;

    void BProchazetClick();
    void BOdstranitClick();
    void BOdstranitVseClick();
    void PridejSoubory(const QStringList& soubory);

protected:
    // Opens the dialog for the area and the panel's list; false when Start was not pressed or
    // made nothing.
    bool otevri(TOblast* oblast, TModelSeznamu* seznam, const TNazvyKonstant* nazvy);
    std::vector<std::string> soubory() const;
    bool eventFilter(QObject* o, QEvent* e) override;
    QVBoxLayout* Polozky; // where each dialog puts its item controls
    void nastavTlacitka();

private:
    QString filtr_;
};

class TFImportCest : public TFImportZaklad {
    Q_OBJECT
public:
    explicit TFImportCest(QWidget* parent = nullptr);
    ~TFImportCest() override;
    QComboBox* CTyp;
    QSpinBox* SEKoeficientDelky;
    QCheckBox* CBImportProfilu;
    QListWidget* LVZnaceniPesi;
    QListWidget* LVZnaceniSport;
    QPlainTextEdit* MPoznamka;
    QLineEdit* ECislaTras;
    QLineEdit* ENazev;
    QComboBox* CSpecialniCesta;
    bool Zobraz(TOblast* oblast, TModelSeznamu* seznam, const TNazvyKonstant* nazvy);
    void BOKClick();
};

class TFImportMist : public TFImportZaklad {
    Q_OBJECT
public:
    explicit TFImportMist(QWidget* parent = nullptr);
    ~TFImportMist() override;
    QComboBox* CTyp;
    QLineEdit* ENazev;
    QLineEdit* EVyska;
    QPlainTextEdit* MPoznamka;
    // The kind-name prefix typed so far, cleared 2000 ms after the last key or when CTyp is entered.
    QTimer* THledani;
    std::string Hledani;
    bool Zobraz(TOblast* oblast, TModelSeznamu* seznam, const TNazvyKonstant* nazvy);
    void BOKClick();
    // A key typed into CTyp: the first kind whose lower-cased name begins with the prefix.
    void CTypKeyPress(const QString& znak);
    void THledaniTimer();

protected:
    bool eventFilter(QObject* o, QEvent* e) override;
};

class TFImportObj : public TFImportZaklad {
    Q_OBJECT
public:
    explicit TFImportObj(QWidget* parent = nullptr);
    ~TFImportObj() override;
    QComboBox* CTyp;
    QComboBox* CDruh;
    QLineEdit* ENazev;
    QLineEdit* EPoznamka;
    QCheckBox* CBNazev;
    QCheckBox* CBPoznamka;
    bool Zobraz(TOblast* oblast, TModelSeznamu* seznam, const TNazvyKonstant* nazvy);
    void NaplnDruhy();
    void BOKClick();
};

extern TFImportCest* FImportCest;
extern TFImportMist* FImportMist;
extern TFImportObj* FImportObj;
