// Writes a language file from the program's windows: the interface language of the settings is
// loaded as at start-up, every window is made as at start-up, and the generator writes what they
// show. An existing file is joined, not emptied.
#include <QApplication>
#include <cstdio>
#include <exception>
#include <filesystem>

#include "app/Unit1.h"
#include "settings/Jazyk.h"
#include "settings/Zpravy.h"

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: sordana-langgen OUT.ini\n");
        return 2;
    }
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("Ostriva Software"));
    QApplication::setApplicationName(QStringLiteral("Sordana"));
    int kod = 0;
    try {
        // The main window makes every other window, in the order of a start.
        Form1 = new TForm1;
        NactiJazykProgramu(Form1, &Form1->Nazvy, true);
        GenerujJazyk({std::filesystem::path(argv[1]), Form1, &Form1->Nazvy, &ZpravyOken});
    } catch (const std::exception& e) {
        std::fprintf(stderr, "sordana-langgen: %s\n", e.what());
        kod = 1;
    }
    delete Form1;
    Form1 = nullptr;
    return kod;
}
