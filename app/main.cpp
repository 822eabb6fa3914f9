// Program entry: creates the application and the main window (which makes the dialogs it needs)
// and runs the one event loop.
#include <QApplication>
#include <QMessageBox>
#include <exception>

#include "app/Unit1.h"

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("Ostriva Software"));
    QApplication::setApplicationName(QStringLiteral("Sordana"));
    try {
        Form1 = new TForm1;
        const QStringList argumenty = QApplication::arguments();
        // Only the first parameter is looked at.
        if (argumenty.size() > 1)
            Form1->ParametrPrikazoveRadky = argumenty.at(1).toStdString();
        Form1->SpustUvod();
        Form1->show();
        app.exec();
    } catch (const std::exception& e) {
        QMessageBox::critical(nullptr, QStringLiteral("Sordana"), QString::fromLocal8Bit(e.what()));
    } catch (...) {
        QMessageBox::critical(nullptr, QStringLiteral("Sordana"), QString());
    }
    delete Form1;
    Form1 = nullptr;
    // The program's exit code is 0 whatever happened above.
    return 0;
}
