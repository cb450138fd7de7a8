/*
 * Checks the splash form TStartBmp_F. The product code picks the panel colour. A start.jpg in the
 * workstation folder replaces the colour, the labels and the logo. The database kind puts a brand
 * word before the title, and SplashCaptionLeft places the name label. The fixture sets a base
 * application title and clears it afterwards.
 */
#include "core/records/TrSetup.h"
#include "core/startup/StartBmp.h"
#include "platform/text/Gbk.h"
#include "platform/ui/Application.h"
#include "support/TempWorkstation.h"

#include <QFrame>
#include <QImage>
#include <QLabel>

#include "support/QtPrinters.h"

#include <gtest/gtest.h>

namespace {

// Reads the colour the background panel paints with, which is the Window role of its palette.
QColor panelColor(const TStartBmp_F& splash) {
    return splash.pBack->palette().color(QPalette::Window);
}

class Splash : public testing::Test {
  protected:
    Splash() { ui::setApplicationTitle("药店管理系统"); }
    ~Splash() override { ui::setApplicationTitle(QString()); }
    TempWorkstation ws;
};

} // namespace

// Each call passes a width of 379, the label width, the text's byte count and the designed left.
// The case comments give the centred value before the offset added for the byte count, and 18
// bytes keeps the designed position.
TEST(SplashCaption, CentresByWidthWithTheByteRule) {
    struct Case {
        int bytes;
        int labelWidth;
        int expected;
    } cases[] = {
        {17, 200, 90 - 6}, // (379 - 200) / 2 = 89.5 -> 90 (halves to even)
        {18, 200, TStartBmp_F::designNameLeft},
        {19, 200, 90 - 5},
        {19, 201, 89 - 5}, // 89 exactly
        {10, 198, 90 - 6}, // 90.5 -> 90
    };
    for (const Case& c : cases)
        EXPECT_EQ(SplashCaptionLeft(379, c.labelWidth, c.bytes, TStartBmp_F::designNameLeft), c.expected)
            << c.bytes << " bytes, width " << c.labelWidth;
}

// An unknown code falls back to the design colour. Every case keeps the name label visible and
// showing the application title.
TEST_F(Splash, ColourFollowsTheProductCode) {
    struct Case {
        const char* code;
        QColor color;
    } cases[] = {
        {"kestrix", QColor(0, 159, 0)},
        {"Zentavo", QColor(70, 140, 140)},
        {"rilvek", QColor(255, 60, 157)},
        {"unknown", TStartBmp_F::designColor()},
    };
    for (const Case& c : cases) {
        TStartBmp_F splash;
        splash.FormCreate(ws.folder(), c.code);
        EXPECT_EQ(panelColor(splash), c.color) << c.code;
        EXPECT_FALSE(splash.lSysName->isHidden());
        EXPECT_EQ(splash.lSysName->text(), ui::applicationTitle());
    }
    // Creating the form also fills in the computer name.
    EXPECT_FALSE(TrSetup.ComputerName.isEmpty());
}

TEST_F(Splash, StartPictureReplacesColourLabelsAndLogo) {
    // Any readable start.jpg is enough, here a plain white 20×10 picture.
    QImage picture(20, 10, QImage::Format_RGB32);
    picture.fill(Qt::white);
    ASSERT_TRUE(picture.save(ws.path("start.jpg"), "JPG"));
    TStartBmp_F splash;
    splash.FormCreate(ws.folder(), "kestrix");
    EXPECT_TRUE(splash.lSysName->isHidden());
    EXPECT_TRUE(splash.lWebSite->isHidden());
    EXPECT_TRUE(splash.lCompany->isHidden());
    EXPECT_FALSE(splash.Image1->pixmap().isNull());
    EXPECT_EQ(panelColor(splash), TStartBmp_F::designColor());
}

// Hd5=FB puts a brand word before the title. The label is then placed with its GBK byte length, so
// each Chinese character counts as two bytes.
TEST_F(Splash, DatabaseKindPutsABrandWordBeforeTheTitleAndTheNameIsCentred) {
    ws.write("APara.ini", "[Hold]\nHd5=FB\n");
    TStartBmp_F splash;
    splash.FormCreate(ws.folder(), "kestrix");
    EXPECT_EQ(ui::applicationTitle(), QStringLiteral("卓软药店管理系统"));
    const QLabel* name = splash.lSysName;
    EXPECT_EQ(name->x(), SplashCaptionLeft(379, name->width(), text::gbkLength(name->text()),
                                           TStartBmp_F::designNameLeft));
}
