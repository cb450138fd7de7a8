// The opening-balance window offscreen on a real database: a tab filled,
// typed, saved and filled again; a category without partners; the checks
// before a save; the kept column widths; the close question per tab.

#include "../../codes/RecordingPopups.h"
#include "../../documents/DocumentsFixture.h"
#include "core/ports/Bindings.h"
#include "core/records/MVarsState.h"
#include "core/records/Operator.h"
#include "core/records/SysPara.h"
#include "core/sql/SqlExec.h"
#include "documents/BillEntry/BillEntryForm.h"
#include "finance/IniAmt/IniAmt.h"
#include "platform/grid/StringGrid.h"
#include "platform/ui/Layout.h"
#include "platform/ui/MessagePort.h"
#include "support/QtPrinters.h"

#include <QLabel>
#include <QPushButton>
#include <QTabWidget>

#include <gtest/gtest.h>

#include <memory>

namespace ini_amt_window_test {

using finance::oaCode;
using finance::oaDue;
using finance::oaName;
using finance::oaOwed;
using finance::oaPaid;
using finance::oaRemark;

// Unit U1 with clients C1 张三 and C2 李四 (C2 owing 50 from before, 20
// settled) and supplier S1 供方; operator 店长, work date 2008-03-20.
class IniAmtWindow : public testing::Test {
  public:
    // The operator name becomes HandleMan on every saved row, and the login date, 2008-03-20
    // rather than the server's 2008-03-21, becomes the new rows' sGet_Date. The seeded aShouldGet
    // row 5 (EarnType_ID 0, 50 due, 20 paid) is what C2 shows as 30 owed.
    IniAmtWindow() {
        TsOperator.Operator_Name = "店长";
        TMVars::state().ServerDateText = "2008-03-21";
        TMVars::SetLoginDate(QDate(2008, 3, 20));
        TDBVar::BillSaved = false;
        database.exec("insert into cComUnit (ComUnit_ID, ComUnit_Name) values ('U1', '总店')");
        database.exec("insert into aClient (ComUnit_ID, Client_ID, Client_Name) values ('U1', 'C1', '张三')");
        database.exec("insert into aClient (ComUnit_ID, Client_ID, Client_Name) values ('U1', 'C2', '李四')");
        database.exec(
            "insert into cSupplierCom (ComUnit_ID, SupplierCom_ID, SupplierCom_Name, SupplyType_ID) "
            "values ('U1', 'S1', '供方', '01')");
        database.exec("insert into aShouldGet (ComUnit_ID, GetOrder_ID, Get_ComName, sGet_Amt, sReal_Amt, "
                      "EarnType_ID, GetRemark, OutListNo) values ('U1', 5, 'C2', 50, 20, 0, '旧账', '-1')");
        // The form is built only after the rows exist, so its first fill sees them.
        form = std::make_unique<TIniAmt_F>();
        // Without this, close() could delete the widget the unique_ptr still owns.
        form->setAttribute(Qt::WA_DeleteOnClose, false);
    }
    ~IniAmtWindow() override {
        // The form goes first, while the globals it may read still hold the test's values; then
        // the globals the tests change, such as UseSupplyType, are reset.
        form.reset();
        TsOperator = {};
        TSysPara = TSysParaRecord{};
        TDBVar::BillSaved = false;
        resetBindings();
    }

    // Answers queued here are used up in order by the message boxes, and shown records every box's
    // text.
    ScriptedMessages& messages() { return database.messages.port; }
    // Row 0 is skipped and each cell is trimmed, so two clients read as "C1/C2" and blank rows as
    // empty pieces.
    QString column(int col) const {
        QStringList cells;
        for (int row = 1; row < form->receivables.grid->rowCount(); ++row)
            cells << form->receivables.grid->cell(col, row).trimmed();
        return cells.join('/');
    }
    QString totals(const TIniAmt_F::Page& page) const {
        return page.eDue->text() + " " + page.ePaid->text() + " " + page.eOwed->text();
    }

    DocumentsDatabase database;
    RecordingPopups popups;
    std::unique_ptr<TIniAmt_F> form;
};

TEST_F(IniAmtWindow, ATabFilledTypedAndSavedShowsItsNumbersWhenFilledAgain) {
    TIniAmt_F::Page& p = form->receivables;
    // The grid stays disabled until a fill.
    EXPECT_FALSE(p.grid->isEnabled());
    p.btnAddBat->click();
    EXPECT_EQ(form->Mode, QChar('Y'));
    EXPECT_EQ(form->pOprHint->text(), "所有客户");
    EXPECT_FALSE(p.btnAddBat->isEnabled());
    EXPECT_EQ(p.lCount->text(), "共计：2 行");
    EXPECT_EQ(column(oaCode), "C1/C2");
    // C1 has no ledger row and shows 0.00; C2 shows its seeded 50.
    EXPECT_EQ(column(oaDue), "0.00/50.00");
    EXPECT_EQ(column(oaOwed), "0.00/30.00");
    EXPECT_EQ(column(oaRemark), "/旧账");
    EXPECT_EQ(totals(p), "50.00 20.00 30.00");

    p.grid->setCell(oaDue, 1, "100.1");
    p.grid->setCell(oaPaid, 1, "0.2");
    p.grid->setCell(oaRemark, 2, "改");
    // The sums are 100.1 + 50 = 150.10 due, 0.2 + 20 = 20.20 paid, and 150.10 − 20.20 = 129.90
    // owed.
    EXPECT_TRUE(form->CacuOpeningSum(p));
    EXPECT_EQ(totals(p), "150.10 20.20 129.90");
    p.btnOK->setEnabled(true); // the grid was entered
    p.btnOK->click();
    EXPECT_TRUE(messages().shown.isEmpty()) << messages().shown.value(0).text.toStdString();
    EXPECT_TRUE(TDBVar::BillSaved);
    EXPECT_EQ(form->Mode, QChar('0'));
    EXPECT_TRUE(p.btnAddBat->isEnabled());
    EXPECT_FALSE(p.btnOK->isEnabled());
    // A save clears the grid to fifteen blank rows, which join to fourteen slashes.
    EXPECT_EQ(column(oaCode), QStringList(15, QString()).join('/'));
    // C2's old row now has HandleMan 店长 but still no date; the new C1 row carries the login date,
    // and both keep OutListNo -1.
    EXPECT_EQ(TMVars::QueryScalarText(
                  "select list(trim(Get_ComName) || ' ' || cast(sGet_Amt as numeric(18,2)) || ' ' || "
                  "cast(sReal_Amt as numeric(18,2)) || ' ' || trim(HandleMan) || ' ' || "
                  "coalesce(cast(cast(sGet_Date as date) as varchar(10)), '') || ' ' || trim(OutListNo), '; "
                  "') from (select * from aShouldGet where EarnType_ID=0 order by "
                  "GetOrder_ID)"),
              "C2 50.00 20.00 店长  -1; C1 100.10 0.20 店长 2008-03-20 -1");

    // A second fill reads back what was saved, including C2's new remark.
    p.btnAddBat->click();
    EXPECT_EQ(column(oaDue), "100.10/50.00");
    EXPECT_EQ(column(oaRemark), "/改");
    EXPECT_EQ(totals(p), "150.10 20.20 129.90");
}

// The payables tab's 按类别 shows only with supplier categories in use; a
// category without suppliers leaves the tab idle with its message.
TEST_F(IniAmtWindow, ACategoryWithoutSuppliersLeavesTheTabIdle) {
    EXPECT_TRUE(form->payables.btnAddBig->isHidden());
    // A new form is built after the flag is set; the one built earlier keeps the button hidden.
    TSysPara.UseSupplyType = "Y";
    form = std::make_unique<TIniAmt_F>();
    TIniAmt_F::Page& p = form->payables;
    EXPECT_FALSE(p.btnAddBig->isHidden());
    // Category 09 has no supplier, since S1 belongs to 01, so the fill stops with a warning that
    // the queued Ok answers.
    popups.planRow({"09", "进口"});
    messages().answer(ui::AnswerOk);
    p.btnAddBig->click();
    EXPECT_EQ(messages().shown.value(0).text, "请先录入该类别的供应商信息！");
    EXPECT_TRUE(p.btnAddBat->isEnabled());
    EXPECT_FALSE(p.grid->isEnabled());
    EXPECT_TRUE(p.lType->isHidden());

    // Category 01 holds S1 alone, so the grid gets one row and lType shows the category's name.
    popups.planRow({"01", "国产"});
    p.btnAddBig->click();
    EXPECT_EQ(p.lType->text(), "国产");
    EXPECT_EQ(p.grid->cell(oaName, 1), "供方");
    EXPECT_EQ(p.lCount->text(), "共计：1 行");
}

// A check that stops the save focuses the cell and writes nothing.
TEST_F(IniAmtWindow, TheChecksBeforeASave) {
    const struct {
        int col;
        QString text;
        const char* warning; // empty: saved
        // The number of message boxes the case expects, each answered Ok.
        int boxes;
    } cases[] = {
        {oaRemark, QString(200, QChar(u'备')), "", 0},
        {oaRemark, QString(201, 'x'), "备注超长，最长200位！", 1},
        // The limit's own error first.
        {oaDue, "99999999999999", "应收金额录入错误！", 2},
        {oaPaid, "1.2.3", "实收金额录入错误！", 1},
    };
    for (const auto& c : cases) {
        // A fresh form per case keeps one refused save from leaving its state in the next.
        form = std::make_unique<TIniAmt_F>();
        form->setAttribute(Qt::WA_DeleteOnClose, false);
        TIniAmt_F::Page& p = form->receivables;
        p.btnAddBat->click();
        // Row 2 is C2, whose ledger row is 5, so a remark that passes lands in GetRemark of
        // GetOrder_ID 5.
        p.grid->setCell(c.col, 2, c.text);
        p.btnOK->setEnabled(true);
        messages().shown.clear();
        for (int i = 0; i < c.boxes; ++i)
            messages().answer(ui::AnswerOk);
        // The ledger is listed before the save, so a refused save can be shown to have written
        // nothing.
        const QString ledger =
            TMVars::QueryScalarText("select list(GetOrder_ID || GetRemark) from aShouldGet");
        p.btnOK->click();
        const QString remark =
            TMVars::QueryScalarText("select GetRemark from aShouldGet where GetOrder_ID=5");
        if (QString(c.warning).isEmpty()) {
            EXPECT_EQ(remark, c.text);
            continue;
        }
        // The last box shown is the refusal, and the current cell has moved to the faulty one.
        EXPECT_EQ(messages().shown.last().text, c.warning) << c.warning;
        EXPECT_EQ(p.grid->col(), c.col) << c.warning;
        EXPECT_EQ(p.grid->row(), 2) << c.warning;
        EXPECT_EQ(TMVars::QueryScalarText("select list(GetOrder_ID || GetRemark) from aShouldGet"), ledger)
            << c.warning;
    }
}

// 定位行 moves to the picked partner's row; 取消 of the receivables asks
// before it gives the typing up, that of the payables does not.
TEST_F(IniAmtWindow, LocateAndCancel) {
    TIniAmt_F::Page& r = form->receivables;
    r.btnAddBat->click();
    // The picked partner C2 sits on grid row 2.
    popups.planRow({"C2", "李四"});
    r.btnLoc->setEnabled(true);
    r.btnLoc->click();
    EXPECT_EQ(r.grid->row(), 2);

    r.grid->setCell(oaDue, 1, "5");
    r.btnOK->setEnabled(true);
    // No keeps the typed 5; the later Yes clears the tab and returns Mode to '0'.
    messages().answer(ui::AnswerNo);
    r.btnCancel->click();
    EXPECT_EQ(r.grid->cell(oaDue, 1), "5");
    messages().answer(ui::AnswerYes);
    r.btnCancel->click();
    EXPECT_EQ(messages().shown.size(), 2);
    EXPECT_EQ(r.grid->cell(oaCode, 1), "");
    EXPECT_TRUE(r.btnAddBat->isEnabled());
    EXPECT_EQ(form->Mode, QChar('0'));

    TIniAmt_F::Page& p = form->payables;
    p.btnAddBat->click();
    p.btnOK->setEnabled(true);
    // The payables cancel asks nothing, so the count of boxes stays at 2.
    p.btnCancel->click();
    EXPECT_EQ(messages().shown.size(), 2);
    EXPECT_EQ(p.grid->cell(oaCode, 1), "");
    // Only the seeded ledger row is left, so no cancel wrote anything.
    EXPECT_EQ(TMVars::QueryScalarText("select count(*) from aShouldGet"), "1");
}

// Both grids' widths are kept under [InAmt]; the hidden number column stays
// hidden.
TEST_F(IniAmtWindow, TheColumnWidthsOfBothGridsRoundTrip) {
    form->receivables.grid->setColWidth(oaName, 177);
    form->payables.grid->setColWidth(oaRemark, 66);
    // Yes confirms the save of the widths, and Ok closes the done message.
    messages().answer(ui::AnswerYes).answer(ui::AnswerOk);
    form->NSetColWidthClick();
    EXPECT_EQ(messages().shown.last().text, "列宽保存完毕！");
    const auto again = std::make_unique<TIniAmt_F>();
    EXPECT_EQ(again->receivables.grid->colWidth(oaName), 177);
    EXPECT_EQ(again->payables.grid->colWidth(oaRemark), 66);
    // A column that was not resized keeps its width of 200.
    EXPECT_EQ(again->payables.grid->colWidth(oaName), 200);
    // A width of -1 means the saved-number column is still hidden.
    EXPECT_EQ(again->receivables.grid->colWidth(finance::oaSavedNo), -1);
}

// Closing asks once for each tab being filled, receivables first; Cancel
// keeps the window.
TEST_F(IniAmtWindow, ClosingAsksForEachTabBeingFilled) {
    // The form is shown so that close() goes through the close question.
    form->show();
    form->receivables.btnAddBat->click();
    form->payables.btnAddBat->click();
    form->receivables.btnOK->setEnabled(true);
    form->payables.btnOK->setEnabled(true);
    // No answers the receivables question and Cancel the payables one, and Cancel keeps the window
    // open.
    messages().answer(ui::AnswerNo).answer(ui::AnswerCancel);
    EXPECT_FALSE(form->close());
    EXPECT_EQ(messages().shown.size(), 2);
    messages().answer(ui::AnswerNo).answer(ui::AnswerNo);
    EXPECT_TRUE(form->close());
    // Answering No to both lets the window close without writing a row.
    EXPECT_EQ(TMVars::QueryScalarText("select count(*) from aShouldGet"), "1");
}

// With ZQ_SHOT_DIR set, writes there "opening-balances.png": the
// receivables tab filled, one amount typed.
TEST_F(IniAmtWindow, Shots) {
    const QString folder = qEnvironmentVariable("ZQ_SHOT_DIR");
    // Without the folder the test is skipped and no image is written.
    if (folder.isEmpty())
        GTEST_SKIP() << "ZQ_SHOT_DIR not set";
    ui::substituteDesignFonts();
    TIniAmt_F::Page& p = form->receivables;
    p.btnAddBat->click();
    p.grid->setCell(oaDue, 1, "100.10");
    // The sums are computed so the image shows the totals after the typed amount.
    form->CacuOpeningSum(p);
    form->resize(900, 560);
    form->show();
    EXPECT_TRUE(form->grab().save(folder + "/opening-balances.png"));
}

} // namespace ini_amt_window_test
