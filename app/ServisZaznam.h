// TFZaznam, the service record editor: date, bike, component, price, currency and description
// of one record, the three lists kept in the per-user list files of the diary folder.
#pragma once
#include <QDate>
#include <QDialog>
#include <cmath>
#include <filesystem>
#include <string>

#include "platform/DatumCas.h"

class QComboBox;
class QDateEdit;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class TZaznam;

// A date of the records (days since 30.12.1899) as a calendar day of the date pickers and back.
inline QDate NaQDate(platform::TDatumCas t) { return QDate(1899, 12, 30).addDays(static_cast<qint64>(std::floor(t))); }
inline platform::TDatumCas ZQDate(const QDate& d) { return static_cast<double>(QDate(1899, 12, 30).daysTo(d)); }

class TFZaznam : public QDialog {
    Q_OBJECT
public:
    explicit TFZaznam(QWidget* parent = nullptr);
    ~TFZaznam() override;

    // Shows the dialog for the record; true when confirmed, the record then holds the values.
    bool Zobraz(TZaznam& zaznam);
    // The steps before the modal run: the lists reloaded from their files, the record's values
    // in the controls.
    void Otevri(const TZaznam& zaznam);
    // The steps after a confirmed run: the controls' values into the record; a changed date or
    // bike clears its distance.
    void Prevezmi(TZaznam& zaznam) const;

    // The price as the field holds it: an empty field is 0; false for a text that is no number.
    bool Cena(double& cena) const;

    void BOKClick();
    // The list's text typed: an entry equal to it ignoring case is chosen; the buttons follow.
    void SeznamChange(QComboBox* seznam);
    void PridatClick(QComboBox* seznam);
    void OdstranitClick(QComboBox* seznam);

    QDateEdit* DTDatum;
    QComboBox* CKolo;
    QPushButton* BPridatKolo;
    QPushButton* BOdstranitKolo;
    QComboBox* CKomponenta;
    QPushButton* BPridatKomp;
    QPushButton* BOdstranitKomp;
    QLineEdit* ECena;
    QComboBox* CMena;
    QPushButton* BPridatMenu;
    QPushButton* BOdstranitMenu;
    QPlainTextEdit* MPoznamka;
    QPushButton* BOK;
    QPushButton* BStorno;

    bool Vysledek = false;

    // The file of a list: "kola.txt", "komponenty.txt" or "meny.txt" in the diary folder.
    static std::filesystem::path SouborSeznamu(const QComboBox* seznam);

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    QPushButton* pridat(const QComboBox* seznam) const;
    QPushButton* odstranit(const QComboBox* seznam) const;
    void ulozSeznam(QComboBox* seznam);
    bool plneni_ = false;
};

extern TFZaznam* FZaznam;
