// The daily money window: opened by the report centre on a range or on the
// scratch rows it wrote, the daily sheet of the focused day handed to the
// report layout with the header kept from the opening, a day without an
// entry of any amount, two windows at once, and the grid commands on the
// day rows.

#include "finance/QryMoneyDay/QryMoneyDay.h"

#include "core/ports/Bindings.h"
#include "core/ports/FormRequests.h"
#include "finance/QryMoneyDay/MoneyDaySql.h"
#include "finance/Register.h"
#include "platform/grid/DataGrid.h"
#include "platform/ui/Layout.h"
#include "shell/Menu/Openers.h"
#include "support/FakeMainWindow.h"

#include "MoneyDayFixture.h"

#include <QAction>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace qry_money_day_window_test {

class QryMoneyDayWindowTest : public money_day_fixture::MoneyDayFixture {
  protected:
    QryMoneyDayWindowTest() {
        registerFinance();
        bindings().moneyDayReport = [this](const TDBVar::MoneyDayReportRequest& request) {
            printed << request;
        };
    }
    ~QryMoneyDayWindowTest() override { resetBindings(); }

    // The newest daily window of the main window.
    TQryMoneyDay_F* opened() {
        const QList<QMdiSubWindow*> children = main.childArea.subWindowList(QMdiArea::CreationOrder);
        return children.isEmpty() ? nullptr : qobject_cast<TQryMoneyDay_F*>(children.last()->widget());
    }
    TQryMoneyDay_F* openMarch(const QDate& from = QDate(2024, 3, 1), const QDate& to = QDate(2024, 3, 31)) {
        TDBVar::OpenCashDailyReport(
            TDBVar::CashDailyReportRequest{"现金收支日报", from, to, "王会计", "2024-04-01"});
        return opened();
    }
    // The days the window lists, as the grid shows them.
    static QStringList days(TQryMoneyDay_F& form) {
        QStringList shown;
        const int column = form.dxDBGrid1->columnOfField("MoneyDay");
        for (int row = 0; row < form.dxDBGrid1->rowCount(); ++row)
            shown << form.dxDBGrid1->cellText(form.dxDBGrid1->recordAt(row), column);
        return shown;
    }
    static void focus(TQryMoneyDay_F& form, const QString& day, const char* field) {
        const QStringList shown = days(form);
        form.dxDBGrid1->setFocusedRow(int(shown.indexOf(day)));
        form.dxDBGrid1->setFocusedColumn(form.dxDBGrid1->columnOfField(field));
    }
    static void command(TQryMoneyDay_F& form, const char* item) {
        form.pmdxGrid->findChild<QAction*>(item)->trigger();
    }

    FakeMainWindow main;
    QList<TDBVar::MoneyDayReportRequest> printed;
};

TEST_F(QryMoneyDayWindowTest, OpensOnARangeAndHandsTheFocusedDaysSheetOn) {
    TQryMoneyDay_F* form = openMarch();
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->windowTitle(), "现金收支日报");
    EXPECT_EQ(days(*form), QStringList({"2024-03-04", "2024-03-05", "2024-03-06", "2024-03-07"}));
    EXPECT_EQ(form->dxDBGrid1->footerText(form->dxDBGrid1->columnOfField("Get_Amt")), "128.15");
    EXPECT_EQ(form->dxDBGrid1->footerText(form->dxDBGrid1->columnOfField("Remain_Amt")), "12.45");
    EXPECT_TRUE(form->btnRptDay->isEnabled());
    EXPECT_EQ(TMVars::FindChildForm("QryMoneyDay_F"), nullptr) << "never listed as open";

    // The sheet stays with the unit and the header of the opening.
    TDBVar::state().CurComUnit_ID = "02";
    focus(*form, "2024-03-04", "Pay_Amt");
    form->btnRptDay->click();
    // A double click on a day prints that day.
    main.childArea.resize(800, 600);
    main.childArea.show();
    const QStringList shown = days(*form);
    const QRect cell = form->dxDBGrid1->cellRect(int(shown.indexOf("2024-03-07")), 0);
    ASSERT_FALSE(cell.isEmpty());
    QTest::mouseDClick(form->dxDBGrid1->viewport(), Qt::LeftButton, {}, cell.center());
    ASSERT_EQ(printed.size(), 2);
    const QDate day(2024, 3, 4);
    EXPECT_EQ(printed[0].caption, "现金收支日报");
    EXPECT_EQ(printed[0].preparer, "王会计");
    EXPECT_EQ(printed[0].reportDate, "2024-04-01");
    EXPECT_EQ(printed[0].day, day);
    EXPECT_EQ(printed[0].sql, finance::BuildMoneyDaySheetSql("01", day));
    EXPECT_EQ(printed[1].day, QDate(2024, 3, 7));
    EXPECT_TRUE(messages.port.shown.isEmpty());

    // Until the report layouts are installed the user is told so.
    bindings().moneyDayReport = nullptr;
    messages.port.answer(ui::AnswerOk);
    form->btnRptDay->click();
    ASSERT_EQ(messages.port.shown.size(), 1);
    EXPECT_EQ(messages.port.shown[0].text, "此功能尚未安装");
}

// A day whose only entry was settled from an advance has nothing to print.
TEST_F(QryMoneyDayWindowTest, ADayWithoutAnAmountSaysSo) {
    TQryMoneyDay_F* form = openMarch();
    ASSERT_NE(form, nullptr);
    focus(*form, "2024-03-06", "Get_Amt");
    messages.port.answer(ui::AnswerOk);
    form->btnRptDay->click();
    EXPECT_TRUE(printed.isEmpty());
    ASSERT_EQ(messages.port.shown.size(), 1);
    EXPECT_EQ(messages.port.shown[0].text, "没有满足条件的记录！");

    // A range without money leaves nothing to print at all.
    TQryMoneyDay_F* empty = openMarch(QDate(2024, 4, 1), QDate(2024, 4, 30));
    ASSERT_NE(empty, nullptr);
    EXPECT_EQ(empty->QSearch.recordCount(), 0);
    EXPECT_FALSE(empty->btnRptDay->isEnabled());
}

// A caller that still fills the scratch table sees its rows; the sheet has
// the caption but no preparer or date, which that caller never gave.
TEST_F(QryMoneyDayWindowTest, TheCaptionOnlyOpenerShowsTheScratchRows) {
    database.exec("insert into r_ShouldGet (Get_ComName, sShouldGet_Amt, sGet_Amt, sSurplusGet_Amt) values "
                  "('2024-03-05', 0, 75.5, 2)");
    TDBVar::OpenCashDailyReport(QStringLiteral("现金日报"));
    TQryMoneyDay_F* form = opened();
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->QSearch.recordCount(), 1);
    EXPECT_EQ(form->QSearch.sql(), finance::MoneyDayScratchSql());
    focus(*form, days(*form).value(0), "Pay_Amt");
    form->btnRptDay->click();
    ASSERT_EQ(printed.size(), 1);
    EXPECT_EQ(printed[0].caption, "现金日报");
    EXPECT_EQ(printed[0].preparer, QString());
    EXPECT_EQ(printed[0].sql, finance::BuildMoneyDaySheetSql("01", QDate(2024, 3, 5)));
}

TEST_F(QryMoneyDayWindowTest, TwoWindowsAtOnceKeepTheirOwnDays) {
    TQryMoneyDay_F* first = openMarch(QDate(2024, 3, 1), QDate(2024, 3, 4));
    TQryMoneyDay_F* second = openMarch(QDate(2024, 3, 5), QDate(2024, 3, 31));
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, first);
    EXPECT_EQ(days(*first), QStringList({"2024-03-04"}));
    EXPECT_EQ(days(*second), QStringList({"2024-03-05", "2024-03-06", "2024-03-07"}));
    first->btnExit->click();
    EXPECT_FALSE(first->QSearch.isOpen());
    EXPECT_EQ(days(*second), QStringList({"2024-03-05", "2024-03-06", "2024-03-07"}));
    focus(*second, "2024-03-05", "Pay_Amt");
    second->btnRptDay->click();
    ASSERT_EQ(printed.size(), 1);
    EXPECT_EQ(printed[0].day, QDate(2024, 3, 5));
}

// The commands narrow the day rows as the rows shown; hiding a day compares
// the day alone, so a day goes whatever its amounts read back as.
TEST_F(QryMoneyDayWindowTest, TheGridCommandsWorkOnTheDayRows) {
    TQryMoneyDay_F* form = openMarch();
    ASSERT_NE(form, nullptr);
    struct Step {
        const char* item;
        const char* day;
        const char* field;
    };
    const struct {
        const char* what;
        QList<Step> steps;
        QStringList days;
    } cases[] = {
        {"按所选内容查找", {{"NSearchBySelected", "2024-03-05", "Get_Amt"}}, {"2024-03-05", "2024-03-06"}},
        {"按不等于所选内容查找", {{"NNotSelSearch", "2024-03-05", "Get_Amt"}}, {"2024-03-04", "2024-03-07"}},
        {"按所选内容查找 on a narrowed list",
         {{"NSearchBySelected", "2024-03-05", "Get_Amt"}, {"NSearchBySelected", "2024-03-06", "Pay_Amt"}},
         {"2024-03-06"}},
        {"隐含所选记录",
         {{"NHideAnRec", "2024-03-04", "Remain_Amt"}},
         {"2024-03-05", "2024-03-06", "2024-03-07"}},
        {"隐含所选记录 twice",
         {{"NHideAnRec", "2024-03-05", "Pay_Amt"}, {"NHideAnRec", "2024-03-06", "Pay_Amt"}},
         {"2024-03-04", "2024-03-07"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        command(*form, "NViewAllRec");
        ASSERT_EQ(days(*form).size(), 4);
        for (const Step& step : c.steps) {
            focus(*form, step.day, step.field);
            command(*form, step.item);
        }
        EXPECT_EQ(days(*form), c.days);
        EXPECT_TRUE(form->btnRptDay->isEnabled());
        if (QString(c.steps[0].item) == "NHideAnRec") {
            const QString sql = form->QSearch.sql();
            EXPECT_TRUE(sql.contains("not((MoneyDay = ", Qt::CaseInsensitive)) << sql.toStdString();
            EXPECT_FALSE(sql.contains("Pay_Amt = ", Qt::CaseInsensitive)) << sql.toStdString();
        }
    }
    EXPECT_TRUE(messages.port.shown.isEmpty());
}

// With ZQ_SHOT_DIR set, writes there "money-day.png".
TEST_F(QryMoneyDayWindowTest, Shots) {
    const QString folder = qEnvironmentVariable("ZQ_SHOT_DIR");
    if (folder.isEmpty())
        GTEST_SKIP() << "ZQ_SHOT_DIR not set";
    ui::substituteDesignFonts();
    TQryMoneyDay_F* form = openMarch();
    ASSERT_NE(form, nullptr);
    QWidget* frame = form->parentWidget();
    frame->resize(760, 360);
    main.childArea.resize(780, 380);
    main.childArea.show();
    EXPECT_TRUE(frame->grab().save(folder + "/money-day.png"));
}

} // namespace qry_money_day_window_test
