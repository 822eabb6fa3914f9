// TFVysvetlivky, the legend window: place symbols, path kinds with trail markings, and map
// objects on three tabs, named from the name tables of the current language.
#pragma once
#include <QDialog>

#include "model/NazvyKonstant.h"

class QLabel;
class QPushButton;
class QTabWidget;
class QWidget;
class TSeznamObrazku;

class TFVysvetlivky : public QDialog {
    Q_OBJECT
public:
    explicit TFVysvetlivky(QWidget* parent = nullptr);

    QTabWidget* PageControl1;
    QWidget* TSMista;
    QWidget* TSCesty;
    QWidget* TSObjekty;
    QLabel* IMista;
    QLabel* ICesty;
    QLabel* IObjekty;
    QPushButton* BStorno;

    // Keeps the image list, copies the name tables and shows the window modally.
    void Zobraz(const TSeznamObrazku* obrazky, const TNazvyKonstant& nazvy);
    // Draws the three pictures for the screen that shows the window.
    void Vykresli();
    void BStornoClick();
    // The pixels per inch the pictures are drawn for.
    int Hustota() const;

protected:
    void showEvent(QShowEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;

private:
    const TSeznamObrazku* obrazky_ = nullptr;
    TNazvyKonstant nazvy_;
};

extern TFVysvetlivky* FVysvetlivky;
