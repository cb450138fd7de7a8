// The grid of further payment modes driven by keys and its menu: a mode is
// picked into a row, Enter walks the row and adds one at the end, a row is
// deleted when confirmed.

#include "../../codes/RecordingPopups.h"
#include "OutMemoFixture.h"

#include "platform/grid/StringGrid.h"
#include "platform/ui/MessagePort.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QTest>

namespace amt_modes_test {

class OutMemoAmtModes : public OutMemoForm {
  protected:
    std::unique_ptr<TOutMemo_F> open() {
        auto form = std::make_unique<TOutMemo_F>("TOutMemo_F");
        form->FAction = 'A';
        form->show();
        QApplication::setActiveWindow(form.get());
        form->cbOtherAmtMode->click();
        form->StringGridAmtMode->setFocus();
        return form;
    }
    static QWidget* typing(TOutMemo_F& form) {
        grid::StringGrid* g = form.StringGridAmtMode;
        return g->editorMode() ? static_cast<QWidget*>(g->editor()) : g;
    }
    static void type(TOutMemo_F& form, const QString& text) {
        for (const QChar c : text)
            QTest::keyClick(typing(form), char(c.unicode()));
    }
    static void enter(TOutMemo_F& form) { QTest::keyClick(typing(form), Qt::Key_Return); }
    static QString row(const TOutMemo_F& form, int r) {
        const grid::StringGrid* g = form.StringGridAmtMode;
        return QStringList{g->cell(1, r), g->cell(2, r), g->cell(3, r), g->cell(4, r)}.join('|');
    }
    static QPoint at(const TOutMemo_F& form) {
        return {form.StringGridAmtMode->col(), form.StringGridAmtMode->row()};
    }

    RecordingPopups popups;
};

// Enter in the name column picks a mode, the amount takes a signed number
// only, and Enter in the remark of the last row adds a row and goes on.
TEST_F(OutMemoAmtModes, AModeIsPickedIntoARowAndEnterAtTheEndAddsARow) {
    auto form = open();
    grid::StringGrid* g = form->StringGridAmtMode;
    EXPECT_FALSE(g->isHidden()) << "the tick shows the grid";
    g->moveCurrent(1, 2);
    type(*form, "x");
    EXPECT_EQ(row(*form, 2), "|||") << "the name is only picked";
    popups.planRow({"3", "支票"});
    enter(*form);
    ASSERT_EQ(popups.calls.size(), 1);
    EXPECT_EQ(row(*form, 2), "支票|3||");
    EXPECT_EQ(at(*form), QPoint(3, 2));
    type(*form, "-2a0");
    enter(*form);
    EXPECT_EQ(at(*form), QPoint(4, 2));
    type(*form, "ok");
    enter(*form);
    EXPECT_EQ(row(*form, 2), "支票|3|-20|ok");
    EXPECT_EQ(g->rowCount(), 4);
    EXPECT_EQ(at(*form), QPoint(1, 3));
    EXPECT_EQ(g->cell(0, 3), "3");

    form->StringGridAmtModeDblClick();
    EXPECT_EQ(popups.calls.size(), 2) << "a double click picks too";
    EXPECT_EQ(row(*form, 3), "|||") << "a cancelled pick leaves the row";

    form->cbOtherAmtMode->click();
    EXPECT_TRUE(g->isHidden());
}

TEST_F(OutMemoAmtModes, ARowIsDeletedWhenConfirmed) {
    auto form = open();
    grid::StringGrid* g = form->StringGridAmtMode;
    g->setCell(1, 1, "现金");
    g->setCell(1, 2, "支票");
    g->moveCurrent(3, 1);
    messages.port.answer(ui::AnswerNo);
    form->findChild<QAction*>("NDel2")->trigger();
    EXPECT_EQ(g->cell(1, 1), "现金") << "No keeps the row";
    messages.port.answer(ui::AnswerYes);
    QTest::keyClick(typing(*form), Qt::Key_Delete, Qt::AltModifier);
    EXPECT_EQ(messages.port.shown.last().text, "确实要删除此行吗");
    EXPECT_EQ(g->cell(1, 1), "支票");
}

} // namespace amt_modes_test
