// The main window's hidden language file command: the save dialog, then the generator over
// every window the program has made.
#include <QFileDialog>

#include "app/Unit1.h"
#include "app/Unit1Udalosti.h"
#include "model/Slozky.h"
#include "settings/Jazyk.h"
#include "settings/Zpravy.h"

void TForm1::pripojJazyk()
{
    // The item stays hidden; whoever reaches it finds it working.
    MJazyk->setEnabled(true);
    connect(MJazyk, &QAction::triggered, this, [this] { Bezpecne([&] { MJazykClick(); }); });
}

void TForm1::MJazykClick()
{
    const std::filesystem::path slozka = VratSlozkuJazyku();
    QFileDialog d(this);
    d.setObjectName(QStringLiteral("SDJazyk"));
    d.setOption(QFileDialog::DontUseNativeDialog);
    d.setAcceptMode(QFileDialog::AcceptSave); // asks before an existing file is replaced
    d.setNameFilter(QString::fromUtf8("Jazykové soubory (*.ini)"));
    d.setDirectory(QString::fromStdString(slozka.string()));
    d.selectFile(QString::fromStdString((slozka / "(Nový).ini").string()));
    if (d.exec() != QDialog::Accepted || d.selectedFiles().isEmpty())
        return;
    // The name as typed, with no extension added; an existing file is joined.
    GenerujJazyk({std::filesystem::path(d.selectedFiles().front().toStdString()), this, &Nazvy, &ZpravyOken});
}
