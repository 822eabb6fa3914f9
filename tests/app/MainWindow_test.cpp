// The program's main window as it starts.
#include <gtest/gtest.h>

#include "app/Unit1.h"

TEST(MainWindow, StartsWithCaptionAndMinimumSize)
{
    TForm1 w;
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Sordana 2.52"));
    EXPECT_EQ(w.minimumSize(), QSize(400, 450));
}
