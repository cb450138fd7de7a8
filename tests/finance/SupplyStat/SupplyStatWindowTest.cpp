// The client arrears statement's window: a run of either page fills its grid
// with captions telling the periods and money shown as money, the zero filter,
// a period day its month lacks stops the run and keeps the rows shown, the
// remembered period rule, and the salesperson columns.

#include "finance/SupplyStat/SupplyStat.h"

#include "core/controls/ComboSMEdit.h"
#include "core/records/SysPara.h"
#include "core/workstation/TextFiles.h"
#include "platform/grid/DataGrid.h"
#include "platform/ui/Layout.h"
#include "support/ServicesFixture.h"

#include <QAction>
#include <QCheckBox>
#include <QDateEdit>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>

#include <gtest/gtest.h>

namespace supply_stat_window_test {

// Unit 01 has three clients. C1 has one January bill of 80.5 with 0.5 received, and C2 one March
// bill of 50, fully paid. C3 has only other income: 20 due and 5 received.
class SupplyStatWindowTest : public ServicesFixture {
  protected:
    SupplyStatWindowTest() {
        database.exec("insert into cComUnit (ComUnit_ID, ComUnit_Name) values ('01', '总店')");
        for (const char* client : {"'C1', '甲'", "'C2', '乙'", "'C3', '丙'"})
            database.exec(QString("insert into aClient (ComUnit_ID, Client_ID, Client_Name) values ('01', ") +
                          client + ")");
        bill(1, "C1", "2006-01-10", "80.5", "0.5");
        bill(2, "C2", "2006-03-01", "50", "50");
        database.exec("insert into aShouldGet (ComUnit_ID, GetOrder_ID, Get_ComName, sGet_Amt, sReal_Amt, "
                      "OutListNo, Rid_Amt) values ('01', 1, 'C3', 20, 5, '-1', 0)");
    }
    // Each bill is a single first row whose number is "XS" followed by the order.
    void bill(int order, const char* client, const char* date, const char* due, const char* received) {
        database.exec(QString("insert into aOutMemo (ComUnit_ID, Order_ID, OutBase_No, RowNo, PerOut_Date, "
                              "Client_ID2, OShould_Amt, OReal_Amt) values ('01', %1, 'XS%1', 1, '%2', '%3', "
                              "%4, %5)")
                          .arg(order)
                          .arg(date, client, due, received));
    }
    // "code: text text ..." of each row, the cells as the grid shows them.
    static QStringList shown(const grid::DataGrid& grid, const db::Dataset& query,
                             const QStringList& fields) {
        QStringList rows;
        for (int record = 0; record < query.recordCount(); ++record) {
            QStringList cells;
            for (const QString& field : fields)
                cells << grid.cellText(record, grid.columnOfField(field));
            // The client code comes from the dataset at the same record index, so grid rows must
            // follow the dataset's records.
            rows << query.textAt(record, query.fieldIndex("Client_ID2")).trimmed() + ": " + cells.join(' ');
        }
        // Sorting makes the comparison independent of the grid's row order.
        rows.sort();
        return rows;
    }
    static QString caption(const grid::DataGrid& grid, const char* field) {
        return grid.column(grid.columnOfField(field)).caption;
    }
};

TEST_F(SupplyStatWindowTest, TheDetailPageShowsFourPeriodsAndKeepsItsRowsWhenADayDoesNotExist) {
    // The default rule is month-to-month from day 26 to day 25, so the end date 2006-03-31 gives
    // the captions below. Save stays disabled until a run has filled the grid.
    TSupplyStat_F form;
    EXPECT_EQ(caption(*form.dxDBGrid1, "GetAmt"), "本期收入");
    EXPECT_FALSE(form.btnSave->isEnabled());
    form.eEnd_Date->setDate(QDate(2006, 3, 31));
    const QStringList amounts{"GetAmtF", "GetAmtP", "GetAmt", "GetAmtY",
                              "OwnAmtF", "OwnAmtP", "OwnAmt", "OwnAmtY"};
    form.btnOKClick();
    EXPECT_EQ(caption(*form.dxDBGrid1, "GetAmtF"), "05.12.26至06.1.25销售");
    EXPECT_EQ(caption(*form.dxDBGrid1, "OwnAmt"), "06.2.26至06.3.31欠款");
    EXPECT_EQ(caption(*form.dxDBGrid1, "OwnAmtY"), "06.1.1至06.3.31欠款");
    // Sales in quantities' format, arrears as money; a period without bills
    // is blank; the client who owes nothing is left out.
    EXPECT_EQ(shown(*form.dxDBGrid1, form.QSupplyStat, amounts),
              QStringList{"C1: 80.5   80.5 80.00   80.00"});
    // Only C1 shows: its January bill falls in the 26 December–25 January period and in year to
    // date. C2 paid in full and the zero filter drops it.
    EXPECT_TRUE(form.btnSave->isEnabled());
    // Reading again on the shared connection would find the scratch rows gone.
    for (const char* rereads : {"NSearchBySelected", "NNotSelSearch", "NHideAnRec", "NViewAllRec"})
        EXPECT_FALSE(form.pmdxGrid->findChild<QAction*>(rereads)->isVisible()) << rereads;

    // With calendar months, C1's bill lands in January and C2's in March. The zero filter is off,
    // so C2 shows with arrears of 0.00.
    form.cbNoneOweZero->setChecked(false);
    form.rbOneMonth->setChecked(true);
    form.btnOKClick();
    EXPECT_EQ(caption(*form.dxDBGrid1, "GetAmtF"), "06.1.1至06.1.31销售");
    EXPECT_EQ(caption(*form.dxDBGrid1, "GetAmtP"), "06.2.1至06.2.28销售");
    EXPECT_EQ(shown(*form.dxDBGrid1, form.QSupplyStat, amounts),
              (QStringList{"C1: 80.5   80.5 80.00   80.00", "C2:   50 50   0.00 0.00"}));

    // 30 February does not exist: the run stops before any statement.
    form.rbJumpMonth->setChecked(true);
    // Day 30 makes a February period impossible. The one message is answered OK, the two rows of
    // the last run stay, and both buttons remain usable.
    form.ePeriod1->setValue(30);
    messages.port.answer(ui::AnswerOk);
    form.btnOKClick();
    ASSERT_EQ(messages.port.shown.size(), 1);
    EXPECT_EQ(form.QSupplyStat.recordCount(), 2);
    EXPECT_TRUE(form.btnOK->isEnabled());
    EXPECT_TRUE(form.btnSave->isEnabled());
}

TEST_F(SupplyStatWindowTest, TheSummaryPageCountsOtherIncomeOnlyWhenAsked) {
    TSupplyStat_F form;
    // The second page is the summary. At first it counts other income, so C3 owes 15, and C2, who
    // owes nothing, is filtered out.
    form.PageControl1->setCurrentIndex(1);
    form.eStartDate2->setDate(QDate(2006, 1, 1));
    form.eEndDate2->setDate(QDate(2006, 3, 31));
    const QStringList amounts{"GetAmt", "RealAmt", "OwnAmt"};
    form.btnOKClick();
    EXPECT_EQ(shown(*form.dxDBGrid2, form.QSum, amounts),
              (QStringList{"C1: 80.50 0.50 80.00", "C3: 20.00 5.00 15.00"}));
    // With other income off, C3 disappears. With the zero filter off, C2 appears at 0.00.
    form.cbUseIniAmt->setChecked(false);
    form.cbNoneOweZero->setChecked(false);
    form.btnOKClick();
    EXPECT_EQ(shown(*form.dxDBGrid2, form.QSum, amounts),
              (QStringList{"C1: 80.50 0.50 80.00", "C2: 50.00 50.00 0.00"}));
    // One client only.
    form.eClient_ID->setText("C2");
    // Typing a client code fills in the client's name.
    EXPECT_EQ(form.eClient_Name->text(), "乙");
    form.btnOKClick();
    EXPECT_EQ(shown(*form.dxDBGrid2, form.QSum, amounts), QStringList{"C2: 50.00 50.00 0.00"});
}

TEST_F(SupplyStatWindowTest, ThePeriodRuleIsRememberedAcrossWindows) {
    // The setting is kept in a text file; each window reads it on opening and SavePeriodSetting
    // writes it.
    const QString file = TMVars::EmdPath("dSupplyStat");
    {
        TSupplyStat_F form;
        EXPECT_TRUE(form.rbJumpMonth->isChecked());
        EXPECT_EQ(form.ePeriod1->value(), 26);
        form.ePeriod1->setValue(21);
        form.ePeriod2->setValue(20);
        form.SavePeriodSetting();
    }
    QString text;
    ASSERT_TRUE(TMVars::ReadTextFile(file, text));
    // The text is the month-to-month flag 1, then the start and end days.
    EXPECT_EQ(text, "1\n21\n20\n");
    {
        TSupplyStat_F form;
        EXPECT_EQ(form.ePeriod1->value(), 21);
        EXPECT_EQ(form.ePeriod2->value(), 20);
        form.rbOneMonth->setChecked(true);
        form.SavePeriodSetting();
    }
    // A third window reads back the calendar-month choice saved by the second.
    TSupplyStat_F form;
    EXPECT_TRUE(form.rbOneMonth->isChecked());
}

TEST_F(SupplyStatWindowTest, TheSalespersonColumnsFollowTheSetting) {
    for (const char* seller : {"Y", "N"}) {
        SCOPED_TRACE(seller);
        // "Y" shows the salesperson column in both grids; "N" hides it in both.
        TSysPara.ViewSeller = seller;
        TSupplyStat_F form;
        form.SetColumnVisibility();
        for (const grid::DataGrid* grid : {form.dxDBGrid1, form.dxDBGrid2})
            EXPECT_EQ(grid->column(grid->columnOfField("C_Seller")).visible, QString(seller) == "Y");
    }
}

// With ZQ_SHOT_DIR set, writes there "arrears-detail.png" and
// "arrears-summary.png" (zero balances shown; the summary of one client).
TEST_F(SupplyStatWindowTest, Shots) {
    const QString folder = qEnvironmentVariable("ZQ_SHOT_DIR");
    // The screenshots are written only when the variable names a folder, and are skipped
    // otherwise.
    if (folder.isEmpty())
        GTEST_SKIP() << "ZQ_SHOT_DIR not set";
    ui::substituteDesignFonts();
    TSupplyStat_F form;
    form.cbNoneOweZero->setChecked(false);
    form.eEnd_Date->setDate(QDate(2006, 3, 31));
    form.btnOKClick();
    // The form gets a fixed size and design fonts, so the pictures do not depend on the screen.
    form.resize(1100, 500);
    form.show();
    EXPECT_TRUE(form.grab().save(folder + "/arrears-detail.png"));
    form.PageControl1->setCurrentIndex(1);
    form.eStartDate2->setDate(QDate(2006, 1, 1));
    form.eEndDate2->setDate(QDate(2006, 3, 31));
    form.eClient_ID->setText("C1");
    form.btnOKClick();
    EXPECT_TRUE(form.grab().save(folder + "/arrears-summary.png"));
}

} // namespace supply_stat_window_test
