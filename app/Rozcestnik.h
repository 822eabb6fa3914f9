// The launcher TFRozcestnik and the presentation window TFFilm: made at start with the other
// windows and never shown by the program.
#pragma once
#include <QDialog>
#include <QImage>
#include <array>
#include <string>

class QLabel;
class QPushButton;
class QSlider;
class QTimer;
class QWidget;

// The presentation's media player. No video back end is built into the program, so it opens
// nothing and says why; the window's controls work against it all the same.
class TPrehravac {
public:
    bool Otevri(const std::string& soubor);
    void Prehraj() { hraje_ = otevreno_; }
    void Pozastav() { hraje_ = false; }
    void Zastav() { hraje_ = false; pozice_ = 0; }
    void Zavri() { otevreno_ = hraje_ = false; }
    int Pozice() const { return pozice_; }
    int Delka() const { return 0; }
    bool Hraje() const { return hraje_; }
    const std::string& Chyba() const { return chyba_; }

private:
    bool otevreno_ = false;
    bool hraje_ = false;
    int pozice_ = 0;
    std::string chyba_;
};

// One image button of the launcher: the plain picture, and the highlighted one over it.
struct TTlacitkoRozcestniku {
    QLabel* Obrazek = nullptr;
    QLabel* Zvyrazneny = nullptr;
};

class TFRozcestnik : public QDialog {
    Q_OBJECT
public:
    explicit TFRozcestnik(QWidget* parent = nullptr);

    std::array<TTlacitkoRozcestniku, 3> Tlacitka;
    QLabel* LZavrit;
    bool Vysledek = false;

    // Places the buttons around the middle of a screen W x H and the close label in its corner.
    void Rozmisti(int W, int H);
    void NadTlacitkem(int i);
    void NadPozadim();
    void NadZavrit();
    void ZvyraznenyClick(int i);
    void LZavritClick();

protected:
    bool eventFilter(QObject* o, QEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
};

class TFFilm : public QDialog {
    Q_OBJECT
public:
    explicit TFFilm(QWidget* parent = nullptr);

    QPushButton* BPrehrat;
    QPushButton* BPauza;
    QPushButton* BStop;
    QWidget* PFilm;
    QSlider* TrackBar;
    QTimer* Timer;
    TPrehravac MediaPlayer;
    std::string Soubor; // the video the window plays

    void FormActivate();
    void BPrehratClick();
    void BPauzaClick();
    void BStopClick();
    void TimerTimer();

protected:
    void closeEvent(QCloseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
};

extern TFRozcestnik* FRozcestnik;
extern TFFilm* FFilm;
