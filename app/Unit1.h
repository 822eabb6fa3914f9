// The main window of the planner.
#pragma once
#include <QMainWindow>

class TForm1 : public QMainWindow {
    Q_OBJECT
public:
    explicit TForm1(QWidget* parent = nullptr);
};

extern TForm1* Form1;

// Program name and version as the caption shows them.
inline constexpr const char* NazevProgramu = "Sordana 2.52";
