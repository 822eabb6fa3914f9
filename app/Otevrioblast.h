// The area-choice dialog TFOblast: installed areas on country tabs, their header data, an overview
// picture with the area and its neighbours, and the on-line search for areas holding a place.
#pragma once
#include <QDialog>
#include <QRect>
#include <QUrl>
#include <QWidget>
#include <array>
#include <functional>
#include <string>
#include <vector>

class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QTimer;
class QTreeWidget;
class QTreeWidgetItem;
class QGroupBox;
class THlavicky;
class THlavickaOblasti;

// A picture of a country's outline over a fixed box of longitudes and latitudes.
class TPrehledMapy : public QWidget {
    Q_OBJECT
public:
    TPrehledMapy(int stat, QWidget* parent = nullptr);
    int Stat; // 1 Czechia, 2 Slovakia
signals:
    void Stisk(int x, int y);
    void Pohyb(int x, int y);

protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
};

// A hatched rectangle over the overview: the chosen area or one of its neighbours.
class TObdelnik : public QWidget {
    Q_OBJECT
public:
    TObdelnik(QColor barva, QWidget* parent = nullptr);
    QColor Barva;
    int Tag = 0;
signals:
    void Stisk();
    void Uvolneni();

protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
};

// The address of the place search for the typed text: diacritics removed, encoded as a query
// value; empty below three characters.
std::string AdresaHledaniMista(const std::string& zaklad, const QString& text);
// The area IDs of the catalogue that the search reply lists, each followed by ';'.
std::vector<THlavickaOblasti*> OblastiZOdpovedi(const THlavicky& katalog, const std::string& odpoved);
// The maintainer's mail address as a mailto URL, every character encoded as a URL needs.
QUrl AdresaEmailu(const QString& jmeno, const QString& email);

class TFOblast : public QDialog {
    Q_OBJECT
public:
    explicit TFOblast(QWidget* parent = nullptr);

    // Overview boxes: west, east, south, north.
    static constexpr double kBoxCR[4] = {12.2, 18.8, 48.56223118, 51.053763442};
    static constexpr double kBoxSR[4] = {16.834444, 22.572222, 47.731944, 49.615};

    QTabWidget* PCOblasti;
    std::array<QTreeWidget*, 4> LVOblasti{}; // LVOblasti1 .. LVOblasti4
    QLineEdit* EMisto;
    QGroupBox* GBOblast;
    QPushButton* BOtevrit;
    QPushButton* BStorno;
    QWidget* PPrehled;
    TPrehledMapy* IMapaCR;
    TPrehledMapy* IMapaSR;
    TObdelnik* SOblast;
    std::array<TObdelnik*, 10> SSoused{}; // SSoused1 .. SSoused10
    QLabel* LStat;
    QLabel* LStatHodnota;
    QLabel* LNazev;
    QLabel* LAktualizace;
    QLabel* LSpravce;
    QLabel* LEmailSpravce;
    QLabel* LEmailPopis;
    QLabel* LSpojit;
    QLabel* LCislo;
    QLabel* LMist;
    QLabel* LCest;
    QLabel* LObjektu;
    QLabel* LFotografii;
    QLabel* LTextu;
    QLabel* LWeb;
    QTimer* THledani;

    bool Potvrzeno = false;
    THlavicky* Katalog = nullptr;
    double MeritkoX = 0, MeritkoY = 0, ObrazekZapad = 0, ObrazekSever = 0;
    int PosunVlevo = 0, PosunNahore = 0;
    std::string VybranySoubor;
    std::vector<THlavickaOblasti*> VybraneOblasti;
    bool Zaskrtavani = true;
    // How long typing must pause before the search is sent.
    int ProdlevaHledaniMs = 2000;

    // Shows a message (windows-1250); the message box by default.
    std::function<int(const std::string&, int, int)> Zprava;
    // Opens a web page or mail address; the desktop's handler by default.
    std::function<void(const QUrl&)> OtevriAdresu;
    // Fetches a URL's body; false when it failed, with the reason (plain text). The HTTP client
    // by default.
    std::function<bool(const std::string& url, std::string& telo, std::string& chyba)> Stahni;

    bool Zobraz(bool zaskrtavani, THlavicky* katalog);
    void NaplnSeznamy();
    void ZobrazInfo();
    void NakresliPrehled(int stat);
    QTreeWidgetItem* NajdiOblastVPrehledu(int x, int y);
    void HledejOnLine();

    QTreeWidget* AktivniSeznam() const;
    // The rectangle of an area header on the overview, offsets included.
    QRect Obdelnik(const THlavickaOblasti& h) const;

    void LVOblasti1SelectItem(QTreeWidget* seznam);
    void LVOblasti1Change(QTreeWidget* seznam, QTreeWidgetItem* radek);
    void LVOblasti1DblClick();
    void PCOblastiChange();
    void EMistoChange();
    void IMapaCRMouseDown(int x, int y);
    void IMapaCRMouseMove(TPrehledMapy* obrazek, int x, int y);
    void SSoused1MouseUp(TObdelnik* s);
    void SOblastMouseUp();
    void LWebClick();
    void LEmailSpravceClick();

    static THlavickaOblasti* HlavickaRadku(const QTreeWidgetItem* r);

protected:
    void showEvent(QShowEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void nastavBOtevrit();
    int pocetZaskrtnutych(QTreeWidget* s) const;
    void vyberRadek(QTreeWidget* s, QTreeWidgetItem* r);
    std::string emailSpravce_;
    std::string jmenoSpravce_;
};

extern TFOblast* FOblast;
