// The route-properties window: a route's name, difficulty, bike type and note, edited or only
// shown.
#pragma once
#include <QDialog>

class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class TTrasa;
class TNazvyKonstant;

class TFDetailTrasy : public QDialog {
public:
    explicit TFDetailTrasy(QWidget* parent = nullptr);

    // Mode 2 only shows the route; any other mode edits it. True when closed with OK; only then,
    // and only when editing, the route takes the values shown.
    bool Zobraz(TTrasa& trasa, int rezim, const TNazvyKonstant& nazvy);

    // The first item whose caption in lower case begins with the typed character; the key
    // handler of both combo boxes.
    void CNarocnostKeyPress(QComboBox* box, const QString& znak);
    void BOKClick();
    void BStornoClick();

    QLabel* LNazev;
    QLineEdit* ENazev;
    QLabel* LNarocnost;
    QComboBox* CNarocnost;
    QLabel* LTypKola;
    QComboBox* CTyp;
    QLabel* LPoznamka;
    QPlainTextEdit* MPoznamka;
    QPushButton* BOK;
    QPushButton* BStorno;

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void FormCreate();
    bool ok_ = false;
};

// Made on first use with the window that asks first; lives as long as that window.
extern TFDetailTrasy* FDetailTrasy;
TFDetailTrasy& DetailTrasy(QWidget* rodic);
