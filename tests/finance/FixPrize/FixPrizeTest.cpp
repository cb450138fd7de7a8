// The repair commission ledger on settled repair lines: each worker's settled
// amount and commission, and the totals, to the cent where summing the
// doubles would lose a cent; lines at 0 %, without a worker, of another unit
// or outside the range left out; the range refused only when it ends before
// it starts; the detail asked for with the row's worker and the range.

#include "finance/FixPrize/FixPrize.h"
#include "finance/FixPrize/FixPrizeSql.h"

#include "core/controls/ComboSMEdit.h"
#include "core/ports/Bindings.h"
#include "core/records/DBVarState.h"
#include "core/records/MVarsState.h"
#include "core/sql/SqlExec.h"
#include "platform/db/SqlText.h"
#include "platform/grid/StringGrid.h"
#include "platform/office/Sheet.h"
#include "platform/ui/Layout.h"
#include "support/GoldenFiles.h"
#include "support/ScriptedFileDialogs.h"
#include "support/ServicesFixture.h"

#include <QAction>
#include <QDateEdit>
#include <QPushButton>

#include <gtest/gtest.h>

namespace fix_prize_test {

// Builds a repair-group database with the working date 2006-01-20 and twelve settled lines under
// settle number JS1. The lines cover rounding, a quoted name, zero commission, no worker, both
// edges of January and another unit.
class FixPrizeTest : public ServicesFixture {
  protected:
    FixPrizeTest() : ServicesFixture(testdb::Group::Repair) {
        // The working date fixes the window's default range: TheWindowListsTheRowsWithATotalsRow
        // expects 2005-12-01 to 2006-01-20.
        TMVars::SetLoginDate(QDate(2006, 1, 20));
        struct Line {
            const char* unit;
            // nullptr is written as SQL null and "" as an empty string, so both forms of a missing
            // worker are present in the data.
            const char* worker; // nullptr: no worker at all
            const char* quantity;
            const char* price;
            const char* percent;
            const char* date;
        };
        const Line lines[] = {
            {"01", "张三", "2", "10.5", "5", "2006-01-15"},   // 21.00, 1.05
            {"01", "张三", "3", "3.335", "10", "2006-01-01"}, // 10.005, 1.00
            {"01", "李四", "1", "0.1", "100", "2006-01-10"},  // 0.10, 0.10
            {"01", "李四", "1", "0.2", "100", "2006-01-15"},  // 0.20, 0.20
            {"01", "李四", "1", "0.005", "50", "2006-01-31"}, // 0.005, 0.00
            {"01", "O'Neil", "2", "25", "4", "2006-01-20"},   // 50.00, 2.00
            {"01", "王五", "1", "100", "0", "2006-01-15"},    // no commission
            {"01", "", "1", "50", "10", "2006-01-15"},        // no worker
            {"01", nullptr, "1", "60", "10", "2006-01-15"},   // no worker
            {"01", "张三", "1", "1000", "10", "2006-02-01"},  // after the range
            {"01", "张三", "1", "1000", "10", "2005-12-31"},  // before the range
            {"02", "张三", "1", "500", "10", "2006-01-15"},   // another unit
        };
        // RowNo counts 1, 2, 3… in array order, so each line under JS1 gets its own row number.
        int rowNo = 0;
        // The worker goes through db::quote, which doubles the quote in O'Neil; a missing worker
        // becomes the bare word null.
        for (const Line& l : lines)
            database.exec(QString("insert into bSettle (ComUnit_ID, Settle_No, RowNo, Fix_Man, Settle_Num, "
                                  "UnitPrice, Fix_Per, Settle_Date) values ('%1', 'JS1', %2, %3, %4, %5, "
                                  "%6, '%7')")
                              .arg(l.unit)
                              .arg(++rowNo)
                              .arg(l.worker ? db::quote(l.worker) : QStringLiteral("null"))
                              .arg(l.quantity, l.price, l.percent, l.date));
    }
    // Clears the bindings when the fixture goes, so the detail hook set in
    // TheDetailIsAskedForWithTheRowsWorkerAndTheRange is not left behind for the tests that
    // follow.
    ~FixPrizeTest() override { resetBindings(); }

    // "worker settled prize" per grid row from row 1, the totals row last.
    static QStringList shown(const TFixPrize_F& form) {
        // Row 0 is the header and is skipped. Sorting makes the result independent of grid order,
        // and the totals row sorts first because its label begins with spaces.
        QStringList rows;
        const grid::StringGrid& g = *form.StringGrid1;
        for (int row = 1; row < g.rowCount(); ++row)
            rows << g.cell(1, row) + "|" + g.cell(2, row) + "|" + g.cell(3, row);
        rows.sort();
        return rows;
    }
};

// Each line's amount is taken to four decimals before summing (10.005 is
// held as 10.00499... in the double column) and the sums come back to the
// cent: 21 + 10.005 is 31.01, 0.1 + 0.2 + 0.005 is 0.31, and the totals are
// the sums of the rows as shown (81.32, where the unrounded sums give 81.31).
TEST_F(FixPrizeTest, SumsPerWorkerAndTotalsToTheCent) {
    const struct {
        const char* name;
        const char* worker;
        QDate start, end;
        // The amounts are written as whole cents, e.g. 张三 3101 205 is 31.01 settled and 2.05
        // commission (1.05 + 1.00).
        QStringList rows; // "worker settled prize", in cents
        QString totals;
    } cases[] = {
        {"all workers",
         "",
         QDate(2006, 1, 1),
         QDate(2006, 1, 31),
         {"O'Neil 5000 200", "张三 3101 205", "李四 31 30"},
         "8132 435"},
        {"one worker, by a name with a quote",
         "O'Neil",
         QDate(2006, 1, 1),
         QDate(2006, 1, 31),
         {"O'Neil 5000 200"},
         "5000 200"},
        {"one day", "", QDate(2006, 1, 15), QDate(2006, 1, 15), {"张三 2100 105", "李四 20 20"}, "2120 125"},
        {"no settlements", "", QDate(2007, 1, 1), QDate(2007, 1, 31), {}, "0 0"},
    };
    const auto cents = [](TMVars::Money m) { return QString::number(m.units() / 100); };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The SQL is built for unit 01 with the case's worker filter and range. RepairPrizeSumsOf
        // then sums the returned rows in C++, so both the query and the summing are under test.
        const QList<QStringList> records =
            TMVars::OpenQueryRows(finance::RepairPrizeSumsSql("01", c.worker, c.start, c.end));
        const finance::RepairPrizeSums sums = finance::RepairPrizeSumsOf(records);
        QStringList rows;
        for (const finance::RepairPrizeRow& row : sums.rows) {
            EXPECT_EQ(row.settled.units() % 100, 0) << "to the cent";
            rows << row.worker + " " + cents(row.settled) + " " + cents(row.prize);
        }
        rows.sort();
        EXPECT_EQ(rows, c.rows);
        // The totals must be the sums of the shown rows: 5000 + 3101 + 31 = 8132 and 200 + 205 +
        // 30 = 435.
        EXPECT_EQ(cents(sums.settled) + " " + cents(sums.prize), c.totals);
    }
    // Fixes the generated SQL text for a worker whose name holds a quote.
    ExpectGoldenFiles("finance/repair-ledger",
                      {{"worker-sums",
                        finance::RepairPrizeSumsSql("01", "O'Neil", QDate(2006, 1, 1), QDate(2006, 1, 31))}});
}

TEST_F(FixPrizeTest, TheWindowListsTheRowsWithATotalsRow) {
    TFixPrize_F form;
    EXPECT_EQ(form.eStartDate->date(), QDate(2005, 12, 1)) << "the month of the working date less 30 days";
    EXPECT_EQ(form.eEndDate->date(), QDate(2006, 1, 20));
    EXPECT_EQ(form.eFix_Man->text(), "请选择...");
    EXPECT_EQ(form.StringGrid1->rowCount(), 6);
    // Save stays disabled until a query has listed rows.
    EXPECT_FALSE(form.btnSave->isEnabled());

    form.eStartDate->setDate(QDate(2006, 1, 1));
    form.eEndDate->setDate(QDate(2006, 1, 31));
    form.btnOKClick();
    EXPECT_EQ(shown(form), (QStringList{"    合  计|81.32|4.35", "O'Neil|50.00|2.00", "张三|31.01|2.05",
                                        "李四|0.31|0.30"}));
    // Column 0 numbers the data rows from 1.
    EXPECT_EQ(form.StringGrid1->cell(0, 1), "1");
    // The save button, the detail button and the detail menu item are all enabled once workers are
    // listed.
    for (QObject* command : std::initializer_list<QObject*>{form.btnSave, form.btnPrizeMemo, form.NPrizeMemo})
        EXPECT_TRUE(command->property("enabled").toBool()) << command->objectName().toStdString();

    // A range without settlements: the header and a totals row of zeros.
    form.eFix_Man->setText("  ");
    form.eStartDate->setDate(QDate(2007, 1, 1));
    form.eEndDate->setDate(QDate(2007, 1, 31));
    form.btnOKClick();
    // With no settlements, only the totals row of zeros follows the header, and every command that
    // needs a worker row is disabled again.
    EXPECT_EQ(shown(form), QStringList{"    合  计|0.00|0.00"});
    EXPECT_FALSE(form.btnSave->isEnabled());
    EXPECT_FALSE(form.btnPrizeMemo->isEnabled());
    EXPECT_FALSE(form.NPrizeMemo->isEnabled());
}

TEST_F(FixPrizeTest, ARangeEndingBeforeItStartsIsRefusedAndEqualDatesPass) {
    TFixPrize_F form;
    form.eFix_Man->setText("张三");
    form.eStartDate->setDate(QDate(2006, 1, 15));
    form.eEndDate->setDate(QDate(2006, 1, 15));
    form.btnOKClick();
    EXPECT_TRUE(messages.port.shown.isEmpty());
    // An equal start and end date is accepted: 2006-01-15 holds only 张三's line of 21.00 at 5 %,
    // which gives 1.05.
    EXPECT_EQ(shown(form), (QStringList{"    合  计|21.00|1.05", "张三|21.00|1.05"}));

    form.eEndDate->setDate(QDate(2006, 1, 14));
    // The answer is queued before the click because the refusal is shown as a message box.
    messages.port.answer(ui::AnswerOk);
    form.btnOKClick();
    ASSERT_EQ(messages.port.shown.size(), 1);
    EXPECT_EQ(messages.port.shown[0].kind, "Info");
    EXPECT_EQ(messages.port.shown[0].text, "起始日期不能大于截至日期！");
    // The refused range leaves the previous result in the grid, and OK stays usable for the next
    // try.
    EXPECT_EQ(shown(form), (QStringList{"    合  计|21.00|1.05", "张三|21.00|1.05"})) << "nothing queried";
    EXPECT_TRUE(form.btnOK->isEnabled());
}

TEST_F(FixPrizeTest, TheDetailIsAskedForWithTheRowsWorkerAndTheRange) {
    QStringList asked;
    // The hook records each request as "worker|where" instead of opening a detail window.
    bindings().repairCommissionDetail = [&asked](const QString& worker, const QString& where) {
        asked << worker + "|" + where;
    };
    TFixPrize_F form;
    form.setWindowTitle("维修提成台帐");
    form.eStartDate->setDate(QDate(2006, 1, 1));
    form.eEndDate->setDate(QDate(2006, 1, 31));
    form.btnOKClick();
    const int rows = form.StringGrid1->rowCount();
    // Five rows: the header, the three January workers and the totals row.
    ASSERT_EQ(rows, 5);
    form.StringGrid1->setRow(1);
    const QString worker = form.StringGrid1->cell(1, 1);
    form.btnPrizeMemo->click();
    // Choosing the totals row sends an empty worker, meaning all workers.
    form.StringGrid1->setRow(rows - 1);
    form.NPrizeMemo->trigger();
    const QString range = " and Settle_Date between '2006-01-01' and '2006-01-31' ";
    EXPECT_EQ(asked, (QStringList{worker + "|" + range, "|" + range})) << "the totals row means all workers";
    // The window's caption is passed on as the current function caption for the detail.
    EXPECT_EQ(TMVars::state().CurrentFunctionCaption, "维修提成台帐");
}

TEST_F(FixPrizeTest, TheExportNamesTheWorkerAndTheRange) {
    ScriptedFileDialogsScope dialogs;
    TFixPrize_F form;
    form.eStartDate->setDate(QDate(2006, 1, 1));
    form.eEndDate->setDate(QDate(2006, 1, 31));
    form.btnOKClick();
    const QString path = ws.home() + "/ledger.xlsx";
    // The scripted dialog returns this path, and the queued OK answers the message shown after the
    // export.
    dialogs.port.choose(path);
    messages.port.answer(ui::AnswerOk);
    form.btnSave->click();
    ASSERT_EQ(dialogs.port.asked.size(), 1);
    // The suggested file name says 所有人员 because no worker was chosen.
    EXPECT_EQ(dialogs.port.asked[0].fileName, "维修人收入提成-所有人员");
    QString error;
    const auto sheet = office::readFirstSheet(path, &error);
    ASSERT_TRUE(sheet) << error.toStdString();
    EXPECT_EQ(sheet->text(1, 2), "维修人收入提成台帐");
    EXPECT_EQ(sheet->text(2, 2), "维修人：所有人员 统计日期：2006-01-01至2006-01-31");
    EXPECT_EQ(sheet->text(4, 1), "维修人");
    // The sheet layout: title in row 1, the worker and range in row 2, the header in row 4, the
    // three workers in rows 5 to 7, and the totals in row 8.
    EXPECT_EQ(sheet->text(8, 1), "    合  计");
    EXPECT_EQ(sheet->text(8, 2), "81.32");
}

// With ZQ_SHOT_DIR set, writes there "repair-ledger.png".
TEST_F(FixPrizeTest, Shots) {
    const QString folder = qEnvironmentVariable("ZQ_SHOT_DIR");
    if (folder.isEmpty())
        GTEST_SKIP() << "ZQ_SHOT_DIR not set";
    ui::substituteDesignFonts();
    TFixPrize_F form;
    form.setWindowTitle("维修提成台帐");
    form.eStartDate->setDate(QDate(2006, 1, 1));
    form.eEndDate->setDate(QDate(2006, 1, 31));
    form.btnOKClick();
    form.resize(700, 300);
    form.show();
    EXPECT_TRUE(form.grab().save(folder + "/repair-ledger.png"));
}

} // namespace fix_prize_test
