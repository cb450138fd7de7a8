/*
 * Tests the table-driven form helpers. place creates each row's widget as a named child of the
 * form, stores it in the given member and sets its geometry, caption and optional font.
 * placeInGrid puts rows into one grid layout that every call on the form shares. The font helpers
 * turn point sizes into pixel sizes.
 */
#include "platform/ui/Layout.h"
#include "platform/ui/Panel.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "support/QtPrinters.h"

#include <gtest/gtest.h>

namespace {

// Like the program's own buttons: the caption comes first in the constructor,
// and the button gives itself a width.
class CaptionFirstButton : public QPushButton {
  public:
    // The resize in the constructor mimics buttons that pick their own size, which a row without
    // width and height must keep.
    explicit CaptionFirstButton(const QString& caption = {}, QWidget* parent = nullptr)
        : QPushButton(caption, parent) {
        resize(80, 21);
    }
};

// A small form whose members are declared as in real forms, one as a base
// class of what is created.
struct Sample : QWidget {
    QLabel* lName;
    QLineEdit* eName;
    // Declared as QAbstractButton while a CaptionFirstButton is created, so make must fill a
    // member whose type is a base class.
    QAbstractButton* btnOK;
    QPushButton* btnMore;
    ui::Panel* pTotal;

    Sample() {
        ui::place(this,
                  {
                      {"lName", ui::make<QLabel>(lName), "名称", {8, 10, 40, 20}, ui::pixelFont("宋体", 15)},
                      {"eName", ui::make<QLineEdit>(eName), {}, {50, 8, 120, 23}},
                      {"btnOK", ui::make<CaptionFirstButton>(btnOK), "确定(&O)", {30, 40, 75, 25}},
                      {"btnMore", ui::make<CaptionFirstButton>(btnMore), "更多", {110, 40}},
                      {"pTotal", ui::make<ui::Panel>(pTotal), "合计", {8, 70, 100, 23}},
                  });
    }
};

} // namespace

TEST(Layout, EveryRowBecomesANamedPlacedCaptionedWidget) {
    Sample form;
    struct Case {
        const char* name;
        QWidget* member;
        QRect geometry;
        QString caption;
    } cases[] = {
        {"lName", form.lName, {8, 10, 40, 20}, "名称"},
        {"eName", form.eName, {50, 8, 120, 23}, ""},
        {"btnOK", form.btnOK, {30, 40, 75, 25}, "确定(&O)"},
        {"btnMore", form.btnMore, {110, 40, 80, 21}, "更多"}, // a place without size keeps the widget's own
        {"pTotal", form.pTotal, {8, 70, 100, 23}, "合计"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The lookup is by object name, so each row's name string must become the widget's
        // objectName.
        auto* widget = form.findChild<QWidget*>(c.name);
        ASSERT_NE(widget, nullptr);
        EXPECT_EQ(widget, c.member);
        EXPECT_EQ(widget->parentWidget(), &form);
        EXPECT_EQ(widget->geometry(), c.geometry);
        // The caption is read through the "text" property, which the label, edit, buttons and
        // panel all answer.
        EXPECT_EQ(widget->property("text").toString(), c.caption);
    }
    EXPECT_NE(dynamic_cast<CaptionFirstButton*>(form.btnOK), nullptr);
    EXPECT_EQ(form.pTotal->caption(), QStringLiteral("合计")) << "a panel's caption is its text";
    EXPECT_EQ(form.lName->font().family(), QStringLiteral("宋体"));
    EXPECT_EQ(form.lName->font().pixelSize(), 15);
    EXPECT_EQ(form.eName->font(), form.font()) << "no font in the row: the form's";
}

TEST(Layout, GridCellsTouchAndFixTheirGivenSizes) {
    QWidget form;
    QWidget* Panel1;
    QLabel* lList;
    QLabel* lNote;
    // Grid rows read {row, column, width, height}, and a missing or zero size leaves that
    // direction free: Panel1 sits in row 0, column 0, with its width fixed at 113.
    ui::placeInGrid(&form, {{"Panel1", ui::make<QWidget>(Panel1), {}, {0, 0, 113}}});
    ui::placeInGrid(&form, {
                               {"lList", ui::make<QLabel>(lList), {}, {0, 1}},
                               {"lNote", ui::make<QLabel>(lNote), "备注", {1, 1, 0, 20}},
                           });
    EXPECT_EQ(ui::gridOf(&form), form.layout()) << "one grid for every table of the form";
    form.resize(335, 493);
    form.layout()->activate();
    // The fixed width 113 leaves 335 − 113 = 222 for column 1, and lNote's fixed height 20 leaves
    // 493 − 20 = 473 for row 0, with no spacing or margins between cells.
    EXPECT_EQ(Panel1->geometry(), QRect(0, 0, 113, 473));
    EXPECT_EQ(lList->geometry(), QRect(113, 0, 222, 473));
    EXPECT_EQ(lNote->geometry(), QRect(113, 473, 222, 20));
    EXPECT_EQ(lNote->text(), QStringLiteral("备注"));
}

// Pixels are points × 96 / 72, rounded to nearest: 10 points is 13.33, so 13, and 5 points is
// 6.67, so 7.
TEST(Layout, PointSizesBecomePixelsAtNinetySixDotsPerInch) {
    struct Case {
        int points;
        int pixels;
    } cases[] = {{9, 12}, {10, 13}, {12, 16}, {5, 7}};
    for (const Case& c : cases)
        EXPECT_EQ(ui::pointFont("宋体", c.points).pixelSize(), c.pixels) << c.points << " points";
    EXPECT_TRUE(ui::pointFont("宋体", 12, true).bold());
}
