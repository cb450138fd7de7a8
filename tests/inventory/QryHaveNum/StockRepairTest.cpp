// The stock ledger repairs on a real database, and their SQL Server texts.

#include "inventory/QryHaveNum/StockRepair.h"
#include "core/ports/Bindings.h"
#include "core/records/SysPara.h"
#include "core/records/TrSetup.h"
#include "core/sql/SqlLang.h"
#include "core/sql/SqlWrap.h"
#include "inventory/QryHaveNum/StockRepairSql.h"
#include "platform/db/SqlText.h"
#include "support/GoldenFiles.h"
#include "support/ServicesFixture.h"

#include <QSqlQuery>

#include <gtest/gtest.h>

namespace {

using namespace inventory;

// Unit "01" and unit "02" share a stock-in row's numbers (1, RK1), so every
// match on the row must also match the unit.
class StockRepairTest : public ServicesFixture {
  protected:
    StockRepairTest() {
        TSysPara = TSysParaRecord();
        // Refuses only the right code held in refused; while refused is empty, every non-empty
        // code passes.
        bindings().rightCheck = [this](const QString& code) { return code != refused; };
        //  unit  list inware kind in out
        lot("01", 1, "RK1", 1, 10, 7);
        lot("01", 2, "RK1", 1, 5, 3);
        lot("01", 3, "RK2", 8, 0, 5);
        lot("01", 4, "RK2", 1, 9, 9);
        // Unit 02 reuses list 1 and RK1 with its own in and out; a recount or correction that
        // ignored the unit would mix the two rows.
        lot("02", 1, "RK1", 1, 10, 1);
        draw("01", 1, 1, "RK1", 4, "V");
        draw("01", 2, 1, "RK1", 2, "V");
        draw("01", 3, 4, "RK2", 2, "V");
        // The only draw not passed: row 01/4 sums to 2+5=7 when every draw counts, and to 2 when
        // NeedAudit is Y.
        draw("01", 4, 4, "RK2", 5, "N");
        draw("02", 1, 1, "RK1", 3, "V");
    }
    ~StockRepairTest() override {
        TSysPara = TSysParaRecord();
        resetBindings();
    }

    // The in-ware number goes through db::quote so a value holding an apostrophe, such as RK'5,
    // stays one SQL string; draw() below quotes its in-ware number by hand, so it only takes plain
    // numbers.
    void lot(const char* unit, int listNo, const QString& inWareNo, int kind, double in, double out) {
        database.exec(QString("insert into aAuditor (ComUnit_ID, List_No, InWare_No, iBillType_ID, In_Num, "
                              "Out_Num, Material_ID, Batch_No) values ('%1', %2, %3, %4, %5, %6, 'G1', 'B1')")
                          .arg(unit)
                          .arg(listNo)
                          .arg(db::quote(inWareNo))
                          .arg(kind)
                          .arg(in)
                          .arg(out));
    }

    void draw(const char* unit, int orderId, int listNo, const char* inWareNo, double quantity,
              const char* auditState) {
        database.exec(QString("insert into aOutMemo (ComUnit_ID, Order_ID, OutBase_No, OutList_No, "
                              "OutInWare_No, PerOut_Num, Audit_State) values ('%1', %2, 'XS1', %3, '%4', %5, "
                              "'%6')")
                          .arg(unit)
                          .arg(orderId)
                          .arg(listNo)
                          .arg(inWareNo)
                          .arg(quantity)
                          .arg(auditState));
    }

    // "unit/list/inware=value" for every stock-in row, committed.
    QString column(const QString& name) {
        QSqlQuery query(TMVars::state().Connection);
        // Rows are ordered by unit, list and in-ware number so the joined string is stable; name
        // may be an expression, for example coalesce(Valid_Date, '').
        EXPECT_TRUE(query.exec("select ComUnit_ID, List_No, InWare_No, " + name +
                               " from aAuditor order by ComUnit_ID, List_No, InWare_No"));
        QStringList rows;
        while (query.next())
            rows << query.value(0).toString() + "/" + query.value(1).toString() + "/" +
                        query.value(2).toString() + "=" + query.value(3).toString();
        return rows.join(' ');
    }
    QString outNums() { return column("Out_Num"); }

    QString refused;
};

TEST_F(StockRepairTest, RecountTakesEachRowsDrawsInItsOwnUnit) {
    const struct {
        const char* name;
        const char* needAudit;
        QString expected;
    } cases[] = {
        // 7 issued but 4 + 2 drawn; 3 with no draw kept; the equalisation row
        // without draws back to 0; the other unit's row by its own draw.
        {"every draw", "N", "01/1/RK1=6 01/2/RK1=3 01/3/RK2=0 01/4/RK2=7 02/1/RK1=3"},
        {"passed draws only", "Y", "01/1/RK1=6 01/2/RK1=3 01/3/RK2=0 01/4/RK2=2 02/1/RK1=3"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TSysPara.NeedAudit = c.needAudit;
        // Queues the answers in order: Yes to the confirmation, then Ok to the success message.
        messages.port.answer(ui::AnswerYes).answer(ui::AnswerOk);
        EXPECT_TRUE(RecountOutNum());
        EXPECT_EQ(outNums(), c.expected);
        EXPECT_EQ(messages.port.shown.last().text, "校验成功！请重新查看库存数量是否正确？");
        // Puts row 01/4 back to 9 after each case, so the second case and the refusal below start
        // from the same value.
        database.exec("update aAuditor set Out_Num=9 where List_No=4 and ComUnit_ID='01'");
    }
    // Row 01/3 gets 5 again so the refusal can show that nothing is written: after No, the rows
    // keep the second case's results plus these two restored values.
    database.exec("update aAuditor set Out_Num=5 where List_No=3");
    messages.port.answer(ui::AnswerNo);
    EXPECT_FALSE(RecountOutNum());
    EXPECT_EQ(messages.port.shown.last().text,
              "确实要自动校验库存吗？\r\n注：此操作将使 入库表的累计出库总数＝出库表的实际出库总数");
    EXPECT_EQ(outNums(), "01/1/RK1=6 01/2/RK1=3 01/3/RK2=5 01/4/RK2=9 02/1/RK1=3");
}

// The batch's second statement fails: the first one's write goes too.
TEST_F(StockRepairTest, FailingRecountChangesNothing) {
    // The trigger fails any update that writes 6, the value the recount computes for 01/1/RK1 from
    // its draws 4+2. The whole batch is expected to roll back, so every row keeps its earlier
    // value.
    database.exec("create exception E_STOCK_TEST 'refused'");
    database.exec("create trigger T_STOCK_TEST for aAuditor before update as begin "
                  "if (new.Out_Num = 6) then exception E_STOCK_TEST; end");
    const QString before = outNums();
    // Three answers for three messages: Yes to the confirmation, Ok to the error carrying the
    // exception text, and Ok to the failure message.
    messages.port.answer(ui::AnswerYes).answer(ui::AnswerOk).answer(ui::AnswerOk);
    EXPECT_FALSE(RecountOutNum());
    EXPECT_EQ(outNums(), before);
    ASSERT_EQ(messages.port.shown.size(), 3);
    EXPECT_EQ(messages.port.shown[1].kind, "Error");
    EXPECT_TRUE(messages.port.shown[1].text.contains("refused"));
    EXPECT_EQ(messages.port.shown[2].text, "校验失败，请重试！");
}

TEST_F(StockRepairTest, CorrectionWritesOnlyAFiniteNumberToOneRowOfTheUnit) {
    // These rows must stay as they are after a correction to 01/1/RK1; 02/1/RK1 shares the list
    // and in-ware number but keeps 1.
    const QString untouched = "01/2/RK1=3 01/3/RK2=5 01/4/RK2=9 02/1/RK1=1";
    // Rejected entries are text, empty, infinite, NaN and magnitudes such as 1e20 or 1e400.
    // Accepted ones are written normalised: " 2.50 " becomes 2.5, 1e3 becomes 1000, -0 becomes 0,
    // and 9999999999999 passes as typed.
    const struct {
        const char* typed;
        const char* written; // nullptr: refused
    } cases[] = {
        {"abc", nullptr},   {"", nullptr},     {"inf", nullptr}, {"nan", nullptr},
        {"1e400", nullptr}, {"1e20", nullptr}, {"-2", "-2"},     {" 2.50 ", "2.5"},
        {"1e3", "1000"},    {"0.1", "0.1"},    {"-0", "0"},      {"9999999999999", "9999999999999"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        // Row 01/1 is set back to 7 on each pass, so every case starts from the value passed as
        // the current one.
        database.exec("update aAuditor set Out_Num=7 where ComUnit_ID='01' and List_No=1");
        // Answers the input prompt with button 1 and the typed text; a refused entry also needs an
        // Ok for the error message queued below.
        messages.port.answer(1, c.typed);
        if (!c.written)
            messages.port.answer(ui::AnswerOk);
        // The arguments are list number, in-ware number and current value; the result is true only
        // when a number was written.
        EXPECT_EQ(ChangeOutNum("1", "RK1", "7"), c.written != nullptr);
        EXPECT_EQ(outNums(), "01/1/RK1=" + QString(c.written ? c.written : "7") + " " + untouched);
        if (!c.written) {
            EXPECT_EQ(messages.port.shown.last().text, "请输入正确的数字");
        }
        // OutNumText yields the same text the correction writes, or nothing for a rejected entry.
        EXPECT_EQ(OutNumText(c.typed), c.written ? std::optional<QString>(c.written) : std::nullopt);
    }
    EXPECT_EQ(messages.port.shown.first().kind, "Input");
    EXPECT_EQ(messages.port.shown.first().text, "请输入校验后的累计出库数量");
}

TEST_F(StockRepairTest, CorrectionStopsWithoutRightOrAnswer) {
    const QString before = outNums();
    // With right XH refused, the correction returns before any prompt, so no message is shown at
    // all.
    refused = "XH";
    EXPECT_FALSE(ChangeOutNum("1", "RK1", "7"));
    EXPECT_TRUE(messages.port.shown.isEmpty());
    refused.clear();
    // Cancel with a valid number in the box still writes nothing.
    messages.port.answer(ui::AnswerCancel, "1");
    EXPECT_FALSE(ChangeOutNum("1", "RK1", "7"));
    EXPECT_EQ(outNums(), before);
}

TEST_F(StockRepairTest, CorrectionFindsARowWhoseNumberHoldsAQuote) {
    // Row 01/5 has an apostrophe in its in-ware number; finding it shows the correction's lookup
    // handles the quote.
    lot("01", 5, "RK'5", 1, 4, 0);
    messages.port.answer(1, "3");
    EXPECT_TRUE(ChangeOutNum("5", "RK'5", "0"));
    // 01/5 sorts after 01/4 and before unit 02, whose row keeps 1.
    EXPECT_TRUE(outNums().endsWith("01/5/RK'5=3 02/1/RK1=1"));
}

// Siblings are rows of the same unit, goods and batch: a row takes their
// value whether it was '' or null, and stays empty without one.
TEST_F(StockRepairTest, FillInsTakeASiblingsValueInEachUnit) {
    const struct {
        const char* column;
        bool (*fill)();
        const char* value01;
        const char* value02;
    } cases[] = {
        {"Valid_Date", FillValidDates, "20270131", "20280229"},
        {"Supplier_Com", FillSuppliers, "S1", "S2"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.column);
        const QString name = c.column;
        // Every row is emptied, 01/2 is set to null, and only 01/1 gets unit 01's value, so the
        // result shows both '' and null filled from one sibling.
        database.exec("update aAuditor set " + name + "=''");
        database.exec("update aAuditor set " + name + "=null where ComUnit_ID='01' and List_No=2");
        database.exec("update aAuditor set " + name + "='" + c.value01 +
                      "' where ComUnit_ID='01' and List_No=1");
        // Moving 01/4 to batch B2 leaves it without a sibling holding a value, so it stays empty.
        database.exec("update aAuditor set Batch_No='B2' where ComUnit_ID='01' and List_No=4");
        // A second unit 02 row holds that unit's value; 02/1 must take it rather than unit 01's,
        // even though goods and batch match.
        lot("02", 2, "RK3", 1, 1, 0);
        database.exec("update aAuditor set " + name + "='" + c.value02 +
                      "' where ComUnit_ID='02' and List_No=2");
        messages.port.answer(ui::AnswerOk);
        EXPECT_TRUE(c.fill());
        EXPECT_EQ(messages.port.shown.last().text, "更新完毕");
        EXPECT_EQ(column("coalesce(" + name + ", '')"),
                  QString("01/1/RK1=%1 01/2/RK1=%1 01/3/RK2=%1 01/4/RK2= 02/1/RK1=%2 02/2/RK3=%2")
                      .arg(c.value01, c.value02));
        // The extra row is removed so the next case can insert it again under the same list
        // number.
        database.exec("delete from aAuditor where ComUnit_ID='02' and List_No=2");
    }
}

TEST(StockRepairSql, SqlServerTexts) {
    // Saves the database kind, switches to MS and rebuilds the SQL language so the builders emit
    // SQL Server text; the kind is restored and the language rebuilt at the end.
    const QString kind = TrSetup.DBKind;
    TrSetup.DBKind = "MS";
    TDBVar::FillSqlLang();
    // Two of the correction's arguments carry apostrophes, so the golden text records how they are
    // quoted.
    ExpectGoldenFiles(
        "inventory/stockrepair",
        {
            {"recount", TMVars::ExecSQLText(BuildOutNumRecountSql(false))},
            {"recount-passed", TMVars::ExecSQLText(BuildOutNumRecountSql(true))},
            {"correction", TMVars::ExecSQLText(BuildOutNumCorrectionSql("-2", "0'1", "12", "RK'7"))},
            {"fill-valid-date", TMVars::ExecSQLText(BuildFillValidDateSql())},
            {"fill-supplier", TMVars::ExecSQLText(BuildFillSupplierSql())},
        });
    TrSetup.DBKind = kind;
    TDBVar::FillSqlLang();
}

} // namespace
