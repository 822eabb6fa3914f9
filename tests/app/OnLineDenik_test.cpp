// The on-line diary upload is not offered: no item of the main window or the diary window that
// leads to it can be seen.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>

#include "app/Denik.h"
#include "tests/app/Unit1Okno.h"

TEST(OnLineDenik, NoVisibleItemOfTheMainWindowOrTheDiaryWindowLeadsToTheUpload)
{
    okno::TOkno o;
    ASSERT_NE(FDenik, nullptr);
    const QString denik = QString::fromUtf8("on-line den\xC3\xADk");
    int nalezeno = 0;
    for (QWidget* okno : {static_cast<QWidget*>(o.w.get()), static_cast<QWidget*>(FDenik)})
        for (QAction* a : okno->findChildren<QAction*>()) {
            const QString text = a->text().remove(QLatin1Char('&'));
            if (!text.contains(denik, Qt::CaseInsensitive) && !a->toolTip().contains(denik, Qt::CaseInsensitive))
                continue;
            ++nalezeno;
            EXPECT_FALSE(a->isVisible()) << a->objectName().toStdString() << ": " << text.toStdString();
        }
    // The diary window's three items are there, hidden.
    EXPECT_GE(nalezeno, 3);
    for (QAction* a : {FDenik->MExportOnLine, FDenik->BExportOnLine, FDenik->MOnLineDenik})
        EXPECT_FALSE(a->isVisible()) << a->objectName().toStdString();
}
