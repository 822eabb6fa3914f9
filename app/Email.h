// TFEmail, the dialog that sends the current route by e-mail (the web page or a short greeting as
// the body, the pictures and route files the web page settings choose as parts), and TFLogin,
// the mailbox login it asks for before each sending when the server needs one.
#pragma once
#include <QDialog>
#include <string>

#include "app/ExportHtml.h"

class QCheckBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;
class QWidget;
namespace platform {
class TRegistr;
}

class TFLogin : public QDialog {
    Q_OBJECT
public:
    explicit TFLogin(QWidget* parent = nullptr);
    ~TFLogin() override;
    // Runs modally with the last login; true when confirmed by OK.
    bool Zobraz();
    void NactiZRegistru(platform::TRegistr& reg);
    void UlozDoRegistru(platform::TRegistr& reg) const;

    QLineEdit *ELogin, *EHeslo;
    QPushButton *BOK, *BSorno;

private:
    bool vysledek_ = false;
    bool hesloNacteno_ = false;
};

// What the main window hands over: the web page export's parameters of the current route.
using TParametryEmailu = TParametryExportuHtml;

class TFEmail : public QDialog {
    Q_OBJECT
public:
    explicit TFEmail(QWidget* parent = nullptr);
    ~TFEmail() override;

    void Zobraz(const TParametryEmailu& p);
    void BOdeslatClick();
    void BVzhledClick();
    // Section "FEmail"; the encryption choice is applied before the port, so the stored port stands.
    void NactiZRegistru(const platform::TRegistr& reg);
    void UlozDoRegistru(platform::TRegistr& reg) const;

    bool eventFilter(QObject* o, QEvent* e) override;

    // Further trusted authorities for the server's certificate (tests and the maintainer command).
    std::string SouborCa;

    QTabWidget* PC;
    QWidget *TSOdeslani, *TSNastaveni;
    QPlainTextEdit* MKomuHrom;
    QLineEdit *EPredmet, *EServer, *EPort, *EJmeno, *EEmail;
    QCheckBox *CBAutorizace, *CBPotvrzeni;
    QRadioButton *RBBez, *RBTls, *RBSsl, *RBFormatovanyText, *RBProstyText;
    QPushButton *BOdeslat, *BStorno, *BVzhled;
};

extern TFEmail* FEmail;
extern TFLogin* FLogin;
