// Program entry: creates the application and the main window and runs the event loop.
#include <QApplication>

#include "app/Unit1.h"

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("Ostriva Software"));
    QApplication::setApplicationName(QStringLiteral("Sordana"));
    Form1 = new TForm1;
    Form1->show();
    const int rc = app.exec();
    delete Form1;
    Form1 = nullptr;
    return rc;
}
