// The main window of the planner.
#include "app/Unit1.h"

TForm1* Form1 = nullptr;

TForm1::TForm1(QWidget* parent) : QMainWindow(parent)
{
    setWindowTitle(QString::fromUtf8(NazevProgramu));
    setMinimumSize(400, 450);
    resize(792, 584);
}
