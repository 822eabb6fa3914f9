// TFAbout: the start-up splash (borderless, on top, faded by the main window's start-up timer)
// and the modal about box with the credits of the program and of every installed map area.
#pragma once
#include <QDialog>
#include <QUrl>
#include <functional>
#include <string>
#include <vector>

class QLabel;
class QPlainTextEdit;
class QPushButton;
class TStat;
class THlavicky;

// The lines of the credits list for the catalogue, in windows-1250: the program's author, then
// each area but number 0 with its maintainer, "---" between the blocks.
std::vector<std::string> TitulkyOblasti(const THlavicky& katalog);

class TFAbout : public QDialog {
    Q_OBJECT
public:
    explicit TFAbout(QWidget* parent = nullptr);

    QLabel* LVerze;
    QLabel* LVer;
    QLabel* LVytvoreno;
    QLabel* LDatum;
    QLabel* LAdresaWebu;
    QLabel* LTym;
    QPlainTextEdit* MVyplatniListina;
    QPushButton* BZavrit;

    TStat* Stat = nullptr; // not owned
    // Opens a page in the browser; the program's default hands it to the desktop.
    std::function<void(const QUrl&)> OtevriAdresu;

    // The about box (modal, with credits, close button and link) or the splash (modeless, on top).
    void Zobraz(bool modal, TStat* stat);
    void VyplnTitulky(const THlavicky& katalog);
    void BZavritClick();
    void LAdresaWebuClick();
    // Replaces the texts of the translated labels from the language file's section "FAbout".
    void Prelozit(const std::string& jazyk);
    // The splash's opacity, 0 to 255.
    int Pruhlednost() const;
    void NastavPruhlednost(int alfa);

protected:
    bool eventFilter(QObject* o, QEvent* e) override;
};

extern TFAbout* FAbout;
