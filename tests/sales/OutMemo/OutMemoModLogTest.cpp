// The modification of a saved outbound bill: the log lines of what changed,
// written by the save's own statements, and the rows added twice to a
// distribution or transfer.

#include "sales/OutMemo/OutMemoModLog.h"
#include "sales/OutMemo/OutMemoGrid.h"
#include "support/FixedClock.h"
#include "support/ServicesFixture.h"

#include <gtest/gtest.h>

using namespace outmemo;

namespace {

// A saved line of 2 at 10.5 loaded unchanged.
CheckLine savedLine(const QString& code = "M1", const QString& batch = {}) {
    // The quantity and price equal their Pre values, so the line counts as unchanged. Order id 7
    // marks it as saved, and added rows clear it.
    CheckLine line;
    line.iID = code;
    line.iName = "阿莫西林";
    line.iPattern = "0.25g";
    line.iNum = line.iPreNum = "2";
    line.iOut_UnitPrice = line.iPreUnitPrice = "10.5";
    line.iBatch_No = batch;
    line.iOrder_ID = "7";
    return line;
}

TEST(OutMemoModLog, LinesOfWhatChanged) {
    // Values are compared as cleaned numbers: "1,000.00" against "1000" logs nothing, and empty or
    // blank cells read as 0. Each logged line starts with the goods name and pattern.
    const struct {
        const char* name;
        QString outDate;
        std::function<void(CheckLine&)> change;
        QStringList lines;
    } cases[] = {
        {"nothing", "2024-05-10", [](CheckLine&) {}, {}},
        {"a cleaned number is no change",
         "2024-05-10",
         [](CheckLine& l) { l.iPreNum = "1,000.00", l.iNum = "1000"; },
         {}},
        {"out date", "2024-05-11", [](CheckLine&) {}, {"出库日期2024-05-10->2024-05-11"}},
        {"quantity", "2024-05-10", [](CheckLine& l) { l.iNum = "3"; }, {"阿莫西林0.25g数量2->3"}},
        {"price", "2024-05-10", [](CheckLine& l) { l.iOut_UnitPrice = "9"; }, {"阿莫西林0.25g单价10.5->9"}},
        {"empty cells as 0",
         "2024-05-10",
         [](CheckLine& l) { l.iPreNum = "", l.iNum = "4", l.iPreUnitPrice = "8", l.iOut_UnitPrice = " "; },
         {"阿莫西林0.25g数量0->4", "阿莫西林0.25g单价8->0"}},
        {"a row without code is not logged",
         "2024-05-10",
         [](CheckLine& l) { l.iID = "", l.iNum = "3"; },
         {}},
    };
    for (const auto& c : cases) {
        CheckLine line = savedLine();
        c.change(line);
        // The unchanged M2 line comes first and adds nothing, so every expected line comes from
        // the changed M1 line.
        const QStringList lines = ModificationLogLines("2024-05-10", c.outDate, {savedLine("M2"), line});
        EXPECT_EQ(lines, c.lines) << c.name;
        if (lines.isEmpty()) {
            // When there is nothing to log, no statements are produced either.
            EXPECT_EQ(ModificationLogStatements("XS1", lines), QStringList()) << c.name;
        }
    }
}

class OutMemoModLogRows : public ServicesFixture {
  protected:
    // The clock is fixed, so Opr_Date in the written rows can be compared exactly.
    FixedClock clock{QDateTime(QDate(2006, 1, 21), QTime(9, 8, 7))};
};

// The save runs the statements in its transaction: each writes its row.
TEST_F(OutMemoModLogRows, TheStatementsWriteOneRowPerLine) {
    // Each statement is run on its own, in the order given. The apostrophe in XS'1 reaches
    // Opr_Text intact, with the operator and computer from the services fixture.
    for (const QString& sql : ModificationLogStatements("XS'1", {"数量2->3", "单价10->9"}))
        database.exec(sql);
    QSqlQuery query(database.copy.connection());
    ASSERT_TRUE(query.exec("select Opr_Date,Operator_Name,Opr_Text from sLog order by LogID"));
    QStringList rows;
    while (query.next())
        rows << query.value(0).toDateTime().toString("yyyy-MM-dd HH:mm:ss") + "|" +
                    query.value(1).toString() + "|" + query.value(2).toString();
    EXPECT_EQ(rows, QStringList({"2006-01-20 09:08:07|店长|出库单号:XS'1 数量2->3 电脑till-1",
                                 "2006-01-20 09:08:07|店长|出库单号:XS'1 单价10->9 电脑till-1"}));
}

TEST(OutMemoModLog, RowsAddedTwiceToADistributionOrTransfer) {
    // The same note ends every refusal, after the two row numbers and the goods shared by both
    // rows.
    const QString note = QStringLiteral("注：修改分店配货、库间调拨时不能添加重复的行，否则两边不一致");
    // An added line is a saved line with its order id cleared, which is how a row added during
    // this change is told apart.
    const auto added = [](const QString& code, const QString& batch = {}) {
        CheckLine line = savedLine(code, batch);
        line.iOrder_ID.clear();
        return line;
    };
    const struct {
        const char* name;
        QString billType;
        bool concise;
        QList<CheckLine> rows;
        std::optional<Refusal> refusal;
    } cases[] = {
        {"a transfer, the added row is the second of its batch",
         "2",
         false,
         {savedLine("M1", "B1"), savedLine("M1", "B2"), added("M1", "B2")},
         Refusal{"第3行和2行的货品重复，\r\n均为阿莫西林0.25g 批号B2，请手工合并为一行\r\n" + note,
                 ui::BoxKind::Info, 3, iID}},
        {"a distribution in the concise interface, no batch",
         "5",
         true,
         {added("M1"), savedLine("M1")},
         Refusal{"第1行和2行的货品重复，\r\n均为阿莫西林0.25g，请手工合并为一行\r\n" + note,
                 ui::BoxKind::Info, 1, iName}},
        {"two saved rows", "2", false, {savedLine("M1"), savedLine("M1")}, std::nullopt},
        {"another batch", "2", false, {savedLine("M1", "B1"), added("M1", "B2")}, std::nullopt},
        {"a sale", "1", false, {savedLine("M1"), added("M1")}, std::nullopt},
        {"a service", "2", false, {savedLine("fw01"), added("fw01")}, std::nullopt},
    };
    for (const auto& c : cases) {
        // A refusal comes only for bill types 2 and 5 and only when one of the two rows was added.
        // Two saved rows, another batch, a sale and the service fw01 all pass.
        const std::optional<Refusal> refusal = CheckAddedDuplicates(c.rows, c.billType, c.concise, "货品");
        ASSERT_EQ(refusal.has_value(), c.refusal.has_value()) << c.name;
        if (!refusal)
            continue;
        EXPECT_EQ(refusal->message, c.refusal->message) << c.name;
        EXPECT_EQ(refusal->box, c.refusal->box) << c.name;
        EXPECT_EQ(refusal->row, c.refusal->row) << c.name;
        EXPECT_EQ(refusal->column, c.refusal->column) << c.name;
    }
}

} // namespace
