// What the program's set-up gives every window: Qt's own dialogs and menus in
// Chinese whatever the desktop speaks, and the program's icon on every frame.

#include "platform/ui/Application.h"

#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>

#include <gtest/gtest.h>

namespace {

struct DesktopCase {
    const char* name;
    const char* locale;
    const char* saveAs; // QFileDialog's "Save As"
};

// Every desktop except Taiwan's gets simplified Chinese, and zh_TW gets its own traditional
// wording.
const DesktopCase desktops[] = {
    {"ChineseDesktop", "zh_CN", "另存为"},     {"PosixDesktop", "C", "另存为"},
    {"EnglishDesktop", "en_US", "另存为"},     {"GermanDesktop", "de_DE", "另存为"},
    {"TaiwaneseDesktop", "zh_TW", "另存新檔"},
};

class QtTranslations : public testing::TestWithParam<DesktopCase> {
  protected:
    // Each case installs another locale's translations, so the fixture puts the system locale's
    // back after every case.
    ~QtTranslations() override { ui::installQtTranslations(QLocale::system()); }
};

TEST_P(QtTranslations, DialogsAndContextMenusSpeakChinese) {
    ASSERT_TRUE(ui::installQtTranslations(QLocale(QString::fromLatin1(GetParam().locale))));
    EXPECT_EQ(QCoreApplication::translate("QFileDialog", "Save As"), QString::fromUtf8(GetParam().saveAs));
    // Each pair is a Qt context and a source text; the test asks only that the result differs from
    // the English, not for a particular translation.
    for (const auto& [context, text] :
         {std::pair{"QFileDialog", "Look in:"}, std::pair{"QFileDialog", "File &name:"},
          std::pair{"QPlatformTheme", "Cancel"}, std::pair{"QPlatformTheme", "Open"},
          std::pair{"QColorDialog", "Select Color"}, std::pair{"QFontDialog", "Select Font"},
          std::pair{"QLineEdit", "&Copy"}, std::pair{"QLineEdit", "Select All"},
          std::pair{"QAbstractFileIconProvider", "Folder"}})
        EXPECT_NE(QCoreApplication::translate(context, text), QString::fromLatin1(text))
            << context << " " << text;
}

// The last argument names each instance after its desktop.
INSTANTIATE_TEST_SUITE_P(Desktops, QtTranslations, testing::ValuesIn(desktops),
                         [](const testing::TestParamInfo<DesktopCase>& info) { return info.param.name; });

// The desktop's locale variables before the program starts, and the time
// locale Qt's dialogs then read (empty: none set).
TEST(DesktopLocale, DatesAreChineseUnlessTheDesktopNamesALocale) {
    // From the cases: if LC_ALL is set, or LANG names a real locale, LC_TIME stays as it was. An
    // LC_TIME other than C is kept. With only C, POSIX or nothing set, LC_TIME becomes
    // zh_CN.UTF-8.
    const struct {
        const char* lcAll;
        const char* lcTime;
        const char* lang;
        const char* time;
    } cases[] = {
        {"", "", "", "zh_CN.UTF-8"},
        {"", "", "C.UTF-8", "zh_CN.UTF-8"},
        {"", "C", "POSIX", "zh_CN.UTF-8"},
        {"", "", "de_DE.UTF-8", ""},
        {"", "en_GB.UTF-8", "C", "en_GB.UTF-8"},
        {"C.UTF-8", "", "", ""},
        {"zh_TW.UTF-8", "", "", ""},
    };
    const char* variables[] = {"LC_ALL", "LC_TIME", "LANG"};
    // The three variables are saved so each case can overwrite them and the run can end with them
    // put back.
    QByteArray saved[3];
    for (int i = 0; i < 3; ++i)
        saved[i] = qgetenv(variables[i]);
    for (const auto& c : cases) {
        const char* values[] = {c.lcAll, c.lcTime, c.lang};
        for (int i = 0; i < 3; ++i)
            qputenv(variables[i], values[i]);
        ui::preferChineseDates();
        EXPECT_EQ(qgetenv("LC_TIME"), QByteArray(c.time)) << c.lcAll << "|" << c.lcTime << "|" << c.lang;
    }
    for (int i = 0; i < 3; ++i)
        qputenv(variables[i], saved[i]);
}

TEST(ProgramIcon, EveryFrameCarriesTheProgramsIconNotTheStylesLogo) {
    QMdiArea area;
    // Nothing here sets an icon on the sub-window, so any icon it shows comes from the program's
    // set-up.
    QMdiSubWindow* frame = area.addSubWindow(new QWidget);
    EXPECT_FALSE(frame->windowIcon().isNull());
    // Equal cache keys mean the frame shows the application's own icon, not merely some non-null
    // one.
    EXPECT_EQ(frame->windowIcon().cacheKey(), QApplication::windowIcon().cacheKey());
}

} // namespace
