// The shared texts of a report run: every fragment from what the rules show
// and what the fields hold, exact as the branches append them, and the same
// texts run on the test database, where a quoted code finds nothing.

#include "reports/BeginRpt/BeginRptSql.h"
#include "support/ServicesFixture.h"

#include <QSqlQuery>

#include <functional>

#include <gtest/gtest.h>

namespace runtextstest {

using reports::ConditionValues;
using reports::ConditionView;
using reports::RunTexts;

// "销售明细表" as the rules show it, nothing typed, the boxes at their
// defaults, December 2026.
struct RunCase {
    QString name = QStringLiteral("销售明细表");
    ConditionView view;
    ConditionValues values;
    reports::BeginRptParams params;
    // Turns on the eleven shown flags listed. kuNone2 is left off, and only the monthly sales
    // summary cases turn it on.
    RunCase() {
        for (bool* shown :
             {&view.dates, &view.bigClass, &view.midClass, &view.tinyClass, &view.store, &view.client,
              &view.notFW, &view.agentSale, &view.printZero, &view.kuNone, &view.shift})
            *shown = true;
        // Unit 01 is the source of unitWhere. The default notFW and printZero boxes are what give
        // plainTexts its service and zero-stock fragments.
        values.unit = "01";
        values.start = QDate(2026, 12, 1);
        values.end = QDate(2026, 12, 31);
    }
};

const QString unitWhere = " and a.ComUnit_ID = '01' ";
// The same between-clause serves all three date fields, and they differ only in their column.
const QString december = " between '2026-12-01' and '2026-12-31' ";

// What the plain run gives; each case changes what differs.
RunTexts plainTexts() {
    RunTexts texts;
    texts.CommonWhere = unitWhere;
    texts.PeriodText = "统计日期：2026-12-01 至 2026-12-31";
    texts.NoServiceWhere = " and b.Material_BigType<>'FW' ";
    texts.DeliverDateWhere = " and Deliver_Date" + december;
    texts.OutDateWhere = " and PerOut_Date" + december;
    texts.InDateWhere = " and In_Date" + december;
    texts.ZeroHaving = " having sum(a.In_Num-a.Out_Num)<>0 ";
    return texts;
}

// Comparing field by field makes a failure name the fragment that differs, not just the whole
// struct.
void expectTexts(const RunTexts& got, const RunTexts& want) {
    EXPECT_EQ(got.CommonWhere, want.CommonWhere);
    EXPECT_EQ(got.PeriodText, want.PeriodText);
    EXPECT_EQ(got.InAuditWhere, want.InAuditWhere);
    EXPECT_EQ(got.OutAuditWhere, want.OutAuditWhere);
    EXPECT_EQ(got.NoServiceWhere, want.NoServiceWhere);
    EXPECT_EQ(got.InStoreWhere, want.InStoreWhere);
    EXPECT_EQ(got.OutStoreWhere, want.OutStoreWhere);
    EXPECT_EQ(got.DeliverDateWhere, want.DeliverDateWhere);
    EXPECT_EQ(got.OutDateWhere, want.OutDateWhere);
    EXPECT_EQ(got.InDateWhere, want.InDateWhere);
    EXPECT_EQ(got.ShiftText, want.ShiftText);
    EXPECT_EQ(got.ZeroHaving, want.ZeroHaving);
    EXPECT_EQ(got.NoTransferWhere, want.NoTransferWhere);
    EXPECT_EQ(got.notFWUnchecked, want.notFWUnchecked);
}

// Each case edits a default RunCase in given and the plain expectation in want. An empty want
// means the change must leave every fragment as in plainTexts.
TEST(RunTexts, EachFragmentFromWhatIsShownAndHeld) {
    const struct {
        const char* name;
        std::function<void(RunCase&)> given;
        std::function<void(RunTexts&)> want;
    } cases[] = {
        {"nothing typed", [](RunCase&) {}, [](RunTexts&) {}},
        {"every field filled",
         [](RunCase& run) {
             // Mid and small classes are codes of their own. The agent-sale box adds " and
             // b.IsAgentSale = '是' ". The store fills both the stock-in and the outbound store
             // fields. The hours 8 and 20 appear in CommonWhere as a between-clause and in
             // ShiftText.
             run.values.bigClass = "01";
             run.values.midClass = "0101";
             run.values.tinyClass = "0102";
             run.values.store = "3";
             run.values.client = "C01";
             run.values.agentSale = true;
             run.values.kuNone = true;
             run.values.shift = true;
             run.values.fromHour = 8;
             run.values.toHour = 20;
         },
         [](RunTexts& texts) {
             texts.CommonWhere = unitWhere + " and b.Material_BigType = '01'  and b.MidType_ID = '0101' "
                                             " and b.Material_TinyType = '0102'  and b.IsAgentSale = '是' "
                                             " and Client_ID2 = 'C01'  and Input_Time between 8 and 20 ";
             texts.InStoreWhere = " and a.StorePos_ID = '3' ";
             texts.OutStoreWhere = " and a.OStorePos_ID = '3' ";
             texts.ShiftText = "  班次：从 8 时 至 20 时";
             texts.NoTransferWhere = " and a.oBillType_ID<>2 ";
         }},
        {"hidden fields add nothing, whatever they hold",
         [](RunCase& run) {
             // With every flag off, only the unit and the period remain. The date, service and
             // zero-stock fragments disappear too, which is why want resets all of RunTexts.
             run.view = ConditionView{};
             run.values.bigClass = "01";
             run.values.store = "3";
             run.values.client = "C01";
             run.values.agentSale = true;
             run.values.kuNone = true;
         },
         [](RunTexts& texts) {
             texts = RunTexts{};
             texts.CommonWhere = unitWhere;
             texts.PeriodText = "统计日期：2026-12-01 至 2026-12-31";
         }},
        {"the small class without the mid class in use",
         [](RunCase& run) {
             // Hiding the mid class drops its value "0101" from CommonWhere, while the small class
             // "0102" still counts.
             run.view.midClass = false;
             run.values.bigClass = "01";
             run.values.midClass = "0101";
             run.values.tinyClass = "0102";
         },
         [](RunTexts& texts) {
             texts.CommonWhere =
                 unitWhere + " and b.Material_BigType = '01'  and b.Material_TinyType = '0102' ";
         }},
        {"equal dates", [](RunCase& run) { run.values.end = run.values.start; },
         [](RunTexts& texts) {
             // Equal dates shorten the period caption to one date, but the date clauses keep the
             // between form with both ends equal.
             texts.PeriodText = "统计日期：2026-12-01";
             texts.DeliverDateWhere = " and Deliver_Date between '2026-12-01' and '2026-12-01' ";
             texts.OutDateWhere = " and PerOut_Date between '2026-12-01' and '2026-12-01' ";
             texts.InDateWhere = " and In_Date between '2026-12-01' and '2026-12-01' ";
         }},
        {"stock-in audit", [](RunCase& run) { run.params.needInAudit = true; },
         [](RunTexts& texts) { texts.InAuditWhere = " and a.Audit_State='V' "; }},
        {"both audits: only the outbound filter",
         [](RunCase& run) {
             // With both audit flags set, only OutAuditWhere gets the audit condition, and
             // InAuditWhere stays empty.
             run.params.needInAudit = true;
             run.params.needAudit = true;
         },
         [](RunTexts& texts) { texts.OutAuditWhere = " and a.Audit_State='V' "; }},
        {"big class FW counts the services", [](RunCase& run) { run.values.bigClass = "FW"; },
         [](RunTexts& texts) {
             // Choosing the service class FW drops the condition that excludes services and sets
             // notFWUnchecked.
             texts.CommonWhere = unitWhere + " and b.Material_BigType = 'FW' ";
             texts.NoServiceWhere.clear();
             texts.notFWUnchecked = true;
         }},
        {"boxes unticked",
         [](RunCase& run) {
             run.values.notFW = false;
             run.values.printZero = false;
         },
         [](RunTexts& texts) {
             texts.NoServiceWhere.clear();
             texts.ZeroHaving.clear();
         }},
        {"the client purchase detail keeps a hidden but checked shift",
         [](RunCase& run) {
             // This report applies a checked shift even when the shift box is hidden. Since no
             // hours were set, the default hours 1 and 24 appear in both texts.
             run.name = "客户购物明细表";
             run.view.shift = false;
             run.values.shift = true;
         },
         [](RunTexts& texts) {
             texts.CommonWhere = unitWhere + " and Input_Time between 1 and 24 ";
             texts.ShiftText = "  班次：从 1 时 至 24 时";
         }},
        {"a report without hours ignores the checked shift",
         [](RunCase& run) {
             run.name = "销售情况汇总表";
             run.view.shift = false;
             run.values.shift = true;
         },
         [](RunTexts&) {}},
        {"the stock history reads every unit", [](RunCase& run) { run.name = "库存历史表"; },
         [](RunTexts& texts) { texts.CommonWhere.clear(); }},
        {"the client ranking adds its own service condition",
         [](RunCase& run) { run.name = "客户购物排行榜"; },
         [](RunTexts& texts) { texts.NoServiceWhere.clear(); }},
        {"the monthly sales summary reads the box of its own tab",
         [](RunCase& run) {
             // The monthly sales summary takes the transfer condition from kuNone2, so kuNone2
             // alone adds it and kuNone alone, in the next case, adds nothing.
             run.name = "销售情况月份汇总表";
             run.view.kuNone2 = true;
             run.values.kuNone = false;
             run.values.kuNone2 = true;
         },
         [](RunTexts& texts) { texts.NoTransferWhere = " and a.oBillType_ID<>2 "; }},
        {"and not the condition tab's",
         [](RunCase& run) {
             run.name = "销售情况月份汇总表";
             run.view.kuNone2 = true;
             run.values.kuNone = true;
             run.values.kuNone2 = false;
         },
         [](RunTexts&) {}},
        {"a client code holding a quote stays one literal",
         [](RunCase& run) { run.values.client = "C1' or '1'='1"; },
         [](RunTexts& texts) { texts.CommonWhere = unitWhere + " and Client_ID2 = 'C1'' or ''1''=''1' "; }},
    };
    // The structured binding unpacks the three members of each case in declaration order.
    for (const auto& [name, given, want] : cases) {
        SCOPED_TRACE(name);
        RunCase run;
        given(run);
        RunTexts expected = plainTexts();
        want(expected);
        expectTexts(reports::BuildRunTexts(run.name, run.view, run.values, run.params), expected);
    }
}

// The texts appended to statements over outbound lines and stock-in lots:
// they parse on Firebird, pick the fixture's rows, and a typed quote finds
// nothing instead of widening the statement.
class RunTextsOnFirebird : public ServicesFixture {
  protected:
    // One goods item M1 of class 01/0101 sold as an agent sale. One outbound line for client C1
    // from store 3 on 2026-12-05, audited, bill type 1, input time 9. One lot in store 3 with
    // In_Num 5 and Out_Num 0, so its sum of 5 passes ZeroHaving.
    RunTextsOnFirebird() {
        for (const char* sql : {
                 "insert into aMaterial(Material_ID,Material_Name,MidType_ID,Material_BigType,IsAgentSale,"
                 "Use_Flag) values('M1','甲','0101','01','是','Y')",
                 "insert into "
                 "aOutMemo(ComUnit_ID,Order_ID,OutBase_No,RowNo,Material_ID,Client_ID2,PerOut_Date,"
                 "Audit_State,oBillType_ID,OStorePos_ID,Input_Time) "
                 "values('01',1,'XS1',1,'M1','C1','2026-12-05','V',1,3,9)",
                 "insert into aAuditor(ComUnit_ID,List_No,InWare_No,Material_ID,In_Date,In_Num,Out_Num,"
                 "StorePos_ID,Audit_State,Input_Time) values('01',1,'RK1','M1','2026-12-05',5,0,3,'V',9)",
             })
            database.exec(sql);
    }

    // Outbound lines counted under the texts.
    int outCount(const RunTexts& texts) {
        // "where 1=1" lets every fragment, each of which starts with " and", be appended as it
        // comes, including when it is empty.
        return count("select count(*) from aOutMemo a join aMaterial b on b.Material_ID = a.Material_ID"
                     " where 1=1" +
                     texts.CommonWhere + texts.OutAuditWhere + texts.NoServiceWhere + texts.OutStoreWhere +
                     texts.OutDateWhere + texts.NoTransferWhere);
    }
    // Goods items with stock left in their lots under the texts.
    int lotCount(const RunTexts& texts) {
        // Counts goods items, not lots: the lots are grouped by Material_ID, and ZeroHaving keeps
        // only items whose remaining stock is not zero.
        return count("select count(*) from (select a.Material_ID from aAuditor a join aMaterial b"
                     " on b.Material_ID = a.Material_ID where 1=1" +
                     texts.CommonWhere + texts.InAuditWhere + texts.NoServiceWhere + texts.InStoreWhere +
                     texts.InDateWhere + " group by a.Material_ID" + texts.ZeroHaving + ") lots");
    }

  private:
    // A statement that fails to run fails the test and reports its SQL. The -1 for a missing row
    // can never equal an expected count.
    int count(const QString& sql) {
        QSqlQuery query(database.copy.connection());
        EXPECT_TRUE(query.exec(sql)) << sql.toStdString();
        return query.next() ? query.value(0).toInt() : -1;
    }
};

TEST_F(RunTextsOnFirebird, TheTextsParseAndAQuotedCodeFindsNothing) {
    const struct {
        const char* name;
        QString client;
        bool otherShift;
        std::pair<int, int> counted;
        // The first four cases use store 3, the store of both fixture rows.
        QString store = "3";
    } cases[] = {
        {"any client, the line's hours", "", false, {1, 1}},
        {"its client", "C1", false, {1, 1}},
        {"hours that miss the line", "", true, {0, 1}},
        {"a quote in the client code", "C1' or '1'='1", false, {0, 1}},
        {"a quote in the store code", "", false, {0, 0}, "3' or '1'='1"},
        {"a store code that is no number", "", false, {0, 0}, "A3"},
    };
    for (const auto& [name, client, otherShift, counted, store] : cases) {
        SCOPED_TRACE(name);
        RunCase run;
        run.name = "入库明细表";
        run.params.needAudit = true;
        run.values.bigClass = "01";
        run.values.midClass = "0101";
        run.values.store = store;
        run.values.agentSale = true;
        run.values.kuNone = true;
        run.values.client = client;
        run.values.shift = true;
        // The line was input at hour 9. Hours 8 to 10 include it, while 10 to 12 miss it, so that
        // case counts {0, 1}: no outbound line, and the lot is unaffected because the lot texts
        // drop the shift.
        run.values.fromHour = otherShift ? 10 : 8;
        run.values.toHour = otherShift ? 12 : 10;
        const RunTexts outTexts = reports::BuildRunTexts(run.name, run.view, run.values, run.params);
        // The stock-in lots carry no client and the statement leaves the
        // hours out, as the stock-in reports read them.
        ConditionValues lotValues = run.values;
        lotValues.client.clear();
        lotValues.shift = false;
        const RunTexts lotTexts = reports::BuildRunTexts(run.name, run.view, lotValues, run.params);
        // The expected pair is (outbound lines, goods items with stock). A quoted or non-numeric
        // store code must run and find nothing on both sides, giving {0, 0}.
        EXPECT_EQ(std::make_pair(outCount(outTexts), lotCount(lotTexts)), counted);
    }
}

} // namespace runtextstest
