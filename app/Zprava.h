// TFZprava, the program's one message box: text, icon kind, button set, result.
#pragma once
#include <QDialog>
#include <string>

#include "settings/Zpravy.h"

class QLabel;
class QPushButton;

class TFZprava : public QDialog, public TTitulyZprav {
    Q_OBJECT
public:
    // Icon kinds and button sets of Zobraz.
    enum { IkonaDotaz = 0, IkonaVarovani = 1, IkonaChyba = 2, IkonaInfo = 3 };
    enum { SadaOk = 0, SadaAnoNeStorno = 1, SadaAnoNe = 2, SadaAnoNeVse = 3 };

    // Becomes the titles the language loader fills (TitulyZprav) until destroyed.
    explicit TFZprava(QWidget* parent = nullptr);
    ~TFZprava() override;

    QLabel* LText;
    QLabel* Panel;
    QPushButton* B1;
    QPushButton* B2;
    QPushButton* B3;

    int SadaTlacitek = 0; // 0 OK; 1 Yes, No, Cancel; 2 Yes, No; 3 Yes, No, All
    int Vysledek = 0;     // index of the pressed button, preset per set
    int Ikona = 0;        // 0 question, 1 warning, 2 error, 3 information
    // The window titles per icon kind, Dotaz, Varovani, Chyba and Info, come from TTitulyZprav.

    // Shows the box modally (text in windows-1250) and gives the index of the pressed button;
    // closing it otherwise gives 0 for OK, 2 for Yes/No/Cancel and 1 for Yes/No and Yes/No/All.
    int Zobraz(const std::string& text, int ikona, int sada);

    // Stores the call and lays the box out without showing it (Zobraz does this first).
    void Priprav(const std::string& text, int ikona, int sada);
    // Lays the box out for the stored call at the dots per inch of its screen.
    void FormShow();
    // The same at a given number of dots per inch.
    void Rozvrhni(int dpi);

    void B1Click();
    void B2Click();
    void B3Click();

private:
    QString text_;
};

extern TFZprava* FZprava;
