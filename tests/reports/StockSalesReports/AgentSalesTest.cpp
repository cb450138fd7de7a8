// The consignment sales summary and detail: per goods item sold under
// consignment, its cost, quantity and sales amount with the goods item's
// stock over every lot of the unit, summed per big class or per goods name
// and origin.

#include "core/records/DBVarState.h"
#include "core/records/TrSetup.h"
#include "platform/db/SqlText.h"
#include "platform/rpt/Document.h"
#include "printing/support/ShownPreviews.h"
#include "reports/BeginRpt/BeginRptSql.h"
#include "reports/StockSalesReports/StockSalesReportsSql.h"
#include "reports/support/StockSalesFixture.h"

#include <QSqlQuery>

#include <gtest/gtest.h>

namespace agentsalestest {

using reports::stocksales::AgentSalesDetailSql;
using reports::stocksales::AgentSalesSummarySql;
using shownpreviews::filledTexts;

// A second consignment item whose code holds a letter and a leading zero,
// with lots of both units (one unaudited) and outbound lines in and out of
// the period: unaudited, a transfer, one of unit 02.
const char* const secondItemRows[] = {
    "insert into aMaterial(Material_ID,Material_Name,Material_BigType,Material_TinyType,Material_Unit,"
    "Material_Pattern,Cost_Price,Retail_Price,Job_Price,IsAgentSale,Create_Addr,Use_Flag) "
    "values('0A12','银翘片','01','0101','01','12片*2',12,20,15,'是','同仁堂','Y')",
    "insert into aAuditor(ComUnit_ID,List_No,InWare_No,In_Date,Material_ID,In_Num,Unit_Price,Out_Num,"
    "StorePos_ID,Supplier_Com,iBillType_ID,Audit_State) values('01',21,'RK21','2025-03-01','0A12',10,12,4,1,"
    "'S1',1,'V')",
    "insert into aAuditor(ComUnit_ID,List_No,InWare_No,In_Date,Material_ID,In_Num,Unit_Price,Out_Num,"
    "StorePos_ID,Supplier_Com,iBillType_ID,Audit_State) values('01',22,'RK22','2026-12-02','0A12',5,12.5,0,2,"
    "'S1',1,null)",
    "insert into aAuditor(ComUnit_ID,List_No,InWare_No,In_Date,Material_ID,In_Num,Unit_Price,Out_Num,"
    "StorePos_ID,Supplier_Com,iBillType_ID,Audit_State) values('02',23,'RK23','2026-12-02','0A12',100,12,0,1,"
    "'S1',1,'V')",
    "insert into aOutMemo(ComUnit_ID,Order_ID,OutBase_No,Material_ID,PerOut_Date,PerOut_Num,Out_UnitPrice,"
    "Unit_Price,OStorePos_ID,oBillType_ID,Client_ID2,Audit_State) "
    "values('01',21,'XS21','0A12','2026-12-03',3,"
    "20,12,1,1,'C1','V')",
    "insert into aOutMemo(ComUnit_ID,Order_ID,OutBase_No,Material_ID,PerOut_Date,PerOut_Num,Out_UnitPrice,"
    "Unit_Price,OStorePos_ID,oBillType_ID,Client_ID2,Audit_State) "
    "values('01',22,'XS22','0A12','2026-12-04',1,"
    "19.5,12.5,2,1,'C2',null)",
    "insert into aOutMemo(ComUnit_ID,Order_ID,OutBase_No,Material_ID,PerOut_Date,PerOut_Num,Out_UnitPrice,"
    "Unit_Price,OStorePos_ID,oBillType_ID,Client_ID2,Audit_State) "
    "values('01',23,'DB23','0A12','2026-12-05',2,"
    "12,12,1,2,'','V')",
    "insert into aOutMemo(ComUnit_ID,Order_ID,OutBase_No,Material_ID,PerOut_Date,PerOut_Num,Out_UnitPrice,"
    "Unit_Price,OStorePos_ID,oBillType_ID,Client_ID2,Audit_State) "
    "values('02',24,'XS24','0A12','2026-12-06',7,"
    "20,12,1,1,'C1','V')",
    "insert into aOutMemo(ComUnit_ID,Order_ID,OutBase_No,Material_ID,PerOut_Date,PerOut_Num,Out_UnitPrice,"
    "Unit_Price,OStorePos_ID,oBillType_ID,Client_ID2,Audit_State) "
    "values('01',25,'XS25','0A12','2025-12-20',4,"
    "20,12,1,1,'C1','V')",
};

// Seeds secondItemRows into the fixture's copy database when each test is constructed, so every
// case here sees item 0A12 beside the fixture's own consignment item B001. Worked stock: in unit
// 01, lot 21 holds 10 - 4 = 6 and the unaudited lot 22 holds 5, giving 11; lot 23 gives unit 02
// its 100.
class AgentSales : public StockSalesFixture {
  protected:
    AgentSales() {
        // One query object runs each insert in turn. EXPECT rather than ASSERT lets every insert
        // be tried, and each failure reports the statement that failed.
        QSqlQuery query(database.copy.connection());
        for (const char* sql : secondItemRows)
            EXPECT_TRUE(query.exec(QString::fromUtf8(sql))) << sql;
    }
};

// The shared texts of a run as the report centre words them.
struct Conditions {
    // The unit always lands in CommonWhere. The quoted-unit case replaces it with a hostile code,
    // which finds no rows.
    QString unit = "01";
    // The period defaults to December 2026 and goes into both date clauses as quoted text.
    QString start = "2026-12-01", end = "2026-12-31";
    QString store = {};  // the code typed
    QString client = {}; // the code typed
    // When set, this adds the audit clause to the outbound side only. The stock subquery still
    // counts unaudited lots.
    bool audited = false;
    // When set, this leaves out outbound lines of bill type 2. In these rows that is DB23, the
    // transfer.
    bool noTransfer = false;
};

// Builds the shared run texts the way the report centre would. Each optional condition adds its
// clause only when it is set or non-empty. Every code passes through db::quote, so a code
// containing a quote stays inside its literal, and the quote cases below expect no rows instead of
// every row.
reports::RunTexts textsOf(const Conditions& c) {
    reports::RunTexts texts;
    // Each fragment starts and ends with a space so that concatenated fragments stay apart. This
    // is why the expected SQL shows double spaces such as "'01'  and".
    texts.CommonWhere = " and a.ComUnit_ID = " + db::quote(c.unit) + " ";
    // The client filter joins CommonWhere unqualified, so every statement that reads CommonWhere
    // filters on Client_ID2.
    if (!c.client.isEmpty())
        texts.CommonWhere += " and Client_ID2 = " + db::quote(c.client) + " ";
    if (c.audited)
        texts.OutAuditWhere = " and a.Audit_State='V' ";
    // A store sets both the outbound and inbound store clauses. Of these, the agent statements
    // read only OutStoreWhere, and only in the detail.
    if (!c.store.isEmpty()) {
        texts.OutStoreWhere = " and a.OStorePos_ID = " + db::quote(c.store) + " ";
        texts.InStoreWhere = " and a.StorePos_ID = " + db::quote(c.store) + " ";
    }
    // Both date clauses are always set. The expected agent SQL carries only PerOut_Date, so stock
    // is never limited to the period.
    texts.OutDateWhere = " and PerOut_Date between " + db::quote(c.start) + " and " + db::quote(c.end) + " ";
    texts.InDateWhere = " and In_Date between " + db::quote(c.start) + " and " + db::quote(c.end) + " ";
    // Services (big class FW) are always left out here, whatever the conditions.
    texts.NoServiceWhere = " and b.Material_BigType<>'FW' ";
    if (c.noTransfer)
        texts.NoTransferWhere = " and a.oBillType_ID<>2 ";
    return texts;
}

// Sets every condition so that each optional fragment must appear, in its place, in the exact SQL
// Server text of both statements.
TEST_F(AgentSales, SqlServerTexts) {
    Conditions conditions;
    conditions.store = "2";
    conditions.client = "C1";
    conditions.audited = true;
    conditions.noTransfer = true;
    const reports::RunTexts texts = textsOf(conditions);
    // The goods sold (the store read by the detail only) with their stock,
    // summed per the report's columns.
    const auto statement = [](const QString& columns, const QString& goodsJoin, const QString& store) {
        // Rebuilds the expected text. Subquery s sums cost, quantity and sales per unit, item and
        // class, with casts to numeric(18,4). Subquery r sums In_Num - Out_Num over every lot,
        // with no date, store or audit filter. The summary passes no store and no second goods
        // join; the detail joins aMaterial again for name and origin and keeps the store clause.
        return "select s.ComUnit_ID," + columns +
               ", sum(s.CurIn_Amt) as CurIn_Amt,sum(s.PerOut_Num) as PerOut_Num, "
               "sum(r.Remain_Num) as Remain_Num,sum(s.CurOut_Amt) as CurOut_Amt  from ("
               "select a.ComUnit_ID,a.Material_ID,b.Material_BigType,"
               "sum(cast(a.PerOut_Num as numeric(18,4))*cast(a.Unit_Price as numeric(18,4))) as CurIn_Amt, "
               "sum(a.PerOut_Num) as PerOut_Num, "
               "sum(cast(a.PerOut_Num as numeric(18,4))*cast(a.Out_UnitPrice as numeric(18,4))) as "
               "CurOut_Amt  "
               "from aOutMemo a  left join aMaterial b on a.Material_ID=b.Material_ID  where 1=1 and "
               "b.IsAgentSale='是'  and a.ComUnit_ID = '01'  and Client_ID2 = 'C1'  and a.Audit_State='V' " +
               store +
               " and PerOut_Date between '2026-12-01' and '2026-12-31'  and b.Material_BigType<>'FW' "
               " and a.oBillType_ID<>2  group by a.ComUnit_ID,a.Material_ID,b.Material_BigType) s  "
               "left join (select a.ComUnit_ID,a.Material_ID,sum(a.In_Num-a.Out_Num) as Remain_Num  "
               "from aAuditor a  group by a.ComUnit_ID,a.Material_ID) r "
               "on r.ComUnit_ID=s.ComUnit_ID and r.Material_ID=s.Material_ID  "
               "left join cMaterialBigType c on s.Material_BigType = c.MaterialBigType_ID " +
               goodsJoin + " group by s.ComUnit_ID," + columns;
    };
    // Pairs each builder with its expected text, so one loop checks both statements.
    const struct {
        const char* name;
        QString (*statement)(const reports::RunTexts&);
        QString expected;
    } cases[] = {
        {"summary: per big class, every store", AgentSalesSummarySql,
         statement("c.MaterialBigType_Name", "", "")},
        {"detail: per goods name and origin, the store's lines", AgentSalesDetailSql,
         statement("c.MaterialBigType_Name,b.Material_Name,b.Create_Addr",
                   " left join aMaterial b on s.Material_ID=b.Material_ID ", " and a.OStorePos_ID = '2' ")},
    };
    // Switches the SQL dialect before building. The restore further down always runs because the
    // checks in the loop are non-fatal.
    TrSetup.DBKind = "SQL";
    TDBVar::FillSqlLang();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.statement(texts).toStdString(), c.expected.toStdString());
    }
    // Puts back the Firebird dialect, which the other tests in this file run under.
    TrSetup.DBKind = "FB";
    TDBVar::FillSqlLang();
}

// Unit, class, [name, origin,] cost, quantity, stock, sales amount. Unit 01
// holds 18 of B001 (class 02) and 11 of 0A12 (class 01, an unaudited lot
// among them); unit 02 holds 100 of 0A12.
TEST_F(AgentSales, RowsOnTheLedgers) {
    // Worked December figures for 0A12 in unit 01. XS21 is 3 × 20 with cost 12, giving 36 / 60.
    // XS22 is 1 × 19.5 with cost 12.5. DB23 is 2 × 12 with cost 12, giving 24 / 24. Together that
    // is quantity 6, cost 72.5, sales 103.5. Dropping the unaudited XS22 leaves 5 / 60 / 84.
    // Dropping the transfer DB23 leaves 4 / 48.5 / 79.5. Stock stays 11 in every period.
    const struct {
        const char* name;
        bool detail;
        Conditions conditions;
        QStringList rows;
    } cases[] = {
        {"summary of December: every line, transfers and unaudited lines too",
         false,
         {},
         {"01 中成药 63.8 22 18 121", "01 西药 72.5 6 11 103.5"}},
        {"summary ignores the store",
         false,
         {.store = "2"},
         {"01 中成药 63.8 22 18 121", "01 西药 72.5 6 11 103.5"}},
        {"detail of every store",
         true,
         {},
         {"01 中成药 板蓝根颗粒 广州白云山 63.8 22 18 121", "01 西药 银翘片 同仁堂 72.5 6 11 103.5"}},
        {"detail of store 2 keeps the goods item's whole stock",
         true,
         {.store = "2"},
         {"01 西药 银翘片 同仁堂 12.5 1 11 19.5"}},
        {"detail of store 3", true, {.store = "3"}, {"01 中成药 板蓝根颗粒 广州白云山 63.8 22 18 121"}},
        {"audited lines only", false, {.audited = true}, {"01 中成药 63.8 22 18 121", "01 西药 60 5 11 84"}},
        {"no transfers", false, {.noTransfer = true}, {"01 中成药 63.8 22 18 121", "01 西药 48.5 4 11 79.5"}},
        {"a past period shows today's stock",
         false,
         {.start = "2025-12-01", .end = "2025-12-31"},
         {"01 西药 48 4 11 80"}},
        {"a period without consignment sales", false, {.start = "2026-01-01", .end = "2026-01-31"}, {}},
        {"unit 02 sees its own lines and lots", true, {.unit = "02"}, {"02 西药 银翘片 同仁堂 84 7 100 140"}},
        {"a client code with a quote finds nothing", false, {.client = "C1' or ''='"}, {}},
        {"a unit code with a quote finds nothing", true, {.unit = "01' or ''='"}, {}},
    };
    // The statements carry no order by, so rows are sorted before comparing. Each expected list is
    // written already sorted.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const reports::RunTexts texts = textsOf(c.conditions);
        // The detail flag picks the builder; both builders receive the same texts.
        QStringList rows = rowsOf(c.detail ? AgentSalesDetailSql(texts) : AgentSalesSummarySql(texts));
        rows.sort();
        EXPECT_EQ(rows, c.rows);
    }
}

// Chosen in the report centre and run: the right asked, the rows printed
// under the centre's labels; a refused right shows nothing.
TEST_F(AgentSales, RunFromTheReportCentre) {
    // A refused case leaves the printed fields empty because its loop pass ends before any of them
    // is read.
    const struct {
        const char* name;
        bool refuse;
        const char* right;
        const char* title;
        const char* nameItem;
        QString printedNames;
        const char* stockItem;
        QString printedStock;
    } cases[] = {
        {"代销药品销售汇总表", false, "DN", "代销药品销售汇总表", "QRDBText1", "中成药|西药", "QRDBText3",
         "18|11"},
        {"代销药品销售明细表", false, "T1", "代销药品销售明细表", "QRDBText22", "板蓝根颗粒|银翘片",
         "QRDBText25", "18|11"},
        {"代销药品销售汇总表", true, "DN", "", "", "", "", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.name) + (c.refuse ? " refused" : ""));
        // The asked and refused lists persist across loop passes, so both are reset before each
        // run.
        asked.clear();
        refused.clear();
        if (c.refuse) {
            // The refused right is listed, and the message port is given an Ok answer before the
            // run.
            refused << c.right;
            messages.port.answer(ui::AnswerOk);
        }
        choose(c.name);
        run();
        // The right must be asked even when it is then refused.
        EXPECT_TRUE(asked.contains(c.right)) << asked.join(',').toStdString();
        const std::vector<shownpreviews::Shown> shown = shownpreviews::takePreviews();
        if (c.refuse) {
            EXPECT_TRUE(shown.empty());
            continue;
        }
        // Exactly one preview is expected per granted run; the fields below are read from its
        // first page.
        ASSERT_EQ(shown.size(), 1u);
        EXPECT_EQ(shown[0].pages->title(), c.title);
        const rpt::Document& pages = *shown[0].pages;
        // Cell texts from page 1 are joined with "|" in row order. The stock column shows 18 and
        // 11, the whole-unit figures from the ledgers test.
        EXPECT_EQ(filledTexts(pages, 1, c.nameItem), c.printedNames);
        EXPECT_EQ(filledTexts(pages, 1, c.stockItem), c.printedStock);
        // The header labels carry the fixture's unit name, report maker and report date, plus the
        // default December period.
        EXPECT_EQ(filledTexts(pages, 1, "lComName1"), "单位名称：仁心药房");
        EXPECT_EQ(filledTexts(pages, 1, "lRptMan1"), "制表人：王制表");
        EXPECT_EQ(filledTexts(pages, 1, "lRptDate1"), "制表日期：2026-12-16");
        EXPECT_EQ(filledTexts(pages, 1, "lDate1"), "统计日期：2026-12-01 至 2026-12-31");
    }
}

} // namespace agentsalestest
