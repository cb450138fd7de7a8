// The statements of the client and monthly money reports: run on the seeded
// ledgers as the report centre's conditions build them, the monthly figures
// against the scratch-table statements the money reports used to run, and
// the SQL Server text compared whole.

#include "core/records/SysPara.h"
#include "core/records/TrSetup.h"
#include "reports/BeginRpt/BeginRptSql.h"
#include "reports/ClientMoneyReports/ClientMoneyReportsSql.h"

#include "ClientMoneyFixture.h"

#include <QCheckBox>
#include <QRadioButton>

#include <gtest/gtest.h>

namespace clientmoneystatementstest {

using reports::clientmoney::ClientRankingOptions;

class ClientMoneyStatements : public ClientMoneyFixture {
  protected:
    // The report chosen with its boxes set, and its shared texts as the run
    // builds them.
    reports::RunTexts textsFor(const QString& report, bool noTransfer = false, bool noService = true) {
        // Sets the transfer and service boxes after choosing the report, then builds the shared
        // where texts from the form's shown fields, its values and the current centre parameters;
        // services are left out unless noService is false.
        choose(report);
        form->cbKuNone->setChecked(noTransfer);
        form->cbNotFW->setChecked(noService);
        return reports::BuildRunTexts(report, form->Shown, form->Values(), reports::CurrentBeginRptParams());
    }

    // The monthly table as the report used to compute it, statement for
    // statement, in a scratch table every workstation shared.
    QStringList scratchMonths(int year, const QString& unit) {
        // Lists the distinct year-month texts of both ledgers, fills receipts and payments per
        // month, turns empty sums into 0 and reads the rows ordered by month. For 2026, month 07
        // has only a receipt marked Y, so it stays as a row of 0 0 0.
        const QString y = QString::number(year);
        // The year filter compares the date-part expression with the year text, per unit, for each
        // ledger.
        const QString getYear = " and a.ComUnit_ID = '" + unit + "' and " +
                                TDBVar::BuildDatePartExpr("yyyy", "a.sGet_Date") + "= '" + y + "' ";
        const QString payYear = " and a.ComUnit_ID = '" + unit + "' and " +
                                TDBVar::BuildDatePartExpr("yyyy", "a.sPay_Date") + "= '" + y + "' ";
        const auto month7 = [](const QString& x) { return TDBVar::BuildDateTextExpr(7, x); };
        // Get_ComName holds the month text here, so its first seven characters are the key each
        // update matches.
        const QString monthKey = "substring(r_ShouldGet.Get_ComName from 1 for 7) ";
        for (const QString& sql :
             {QString("delete from r_ShouldGet"),
              " insert into r_ShouldGet(Get_ComName) select distinct " + month7("a.sGet_Date") +
                  " from aShouldGet a where 1=1 " + getYear + " union  select distinct " +
                  month7("a.sPay_Date") + " from aSupplierPay a where 1=1 " + payYear,
              " update r_ShouldGet set sShouldGet_Amt=(select sum(a.sReal_Amt) from aShouldGet a where " +
                  month7("a.sGet_Date") + "=" + monthKey + getYear + " and a.RidMark<>'Y' )",
              " update r_ShouldGet set sGet_Amt=(select sum(a.pReal_Amt) from aSupplierPay a where " +
                  month7("a.sPay_Date") + "=" + monthKey + payYear + " )",
              QString(" update r_ShouldGet set sShouldGet_Amt=0 where sShouldGet_Amt is null"),
              QString(" update r_ShouldGet set sGet_Amt=0 where sGet_Amt is null ")})
            database.exec(sql);
        // Remain is receipts minus payments, so 2026-05 gives 0 - 30 = -30.
        return stocksalesfixture::rowsOf(
            database.copy.connection(),
            "select Get_ComName as MoneyMonth,sShouldGet_Amt as Get_Amt, sGet_Amt as "
            "Pay_Amt,sShouldGet_Amt-sGet_Amt as Remain_Amt from r_ShouldGet where 1=1 "
            "order by 1");
    }
};

// PerOut_Num, CurOut_Amt, Client_Name, In_Amt, TrafficFee
TEST_F(ClientMoneyStatements, TheRankingCountsEachClientNameOnce) {
    // The second option member false counts services, and the fourth true orders by amount. By
    // quantity the rows run 24, 9, 8; by amount 151, 116, 54. The row with an empty name gathers
    // blank and missing client names. Auditing drops 零售客户 from 24 and 151 to 22 and 121. Counting
    // services while leaving out transfers turns 城东诊所's 8 into 10 and the empty name's 9 into 4.
    const struct {
        const char* name;
        bool needAudit;
        bool noTransfer;
        ClientRankingOptions options;
        QStringList rows;
    } cases[] = {
        {"by quantity; no client name (blank or none) is one row, services out",
         false,
         false,
         {"", true, true, false},
         {"24 151 零售客户 84.2 3", "9 54  43.2 1", "8 116 城东诊所 81.6 5"}},
        {"by amount",
         false,
         false,
         {"", true, true, true},
         {"24 151 零售客户 84.2 3", "8 116 城东诊所 81.6 5", "9 54  43.2 1"}},
        {"audited lines only: the unaudited sale of 零售客户 is left out",
         true,
         false,
         {"", true, true, false},
         {"22 121 零售客户 63.8 3", "9 54  43.2 1", "8 116 城东诊所 81.6 5"}},
        {"one salesman", false, false, {"刘洋", true, true, false}, {"24 151 零售客户 84.2 3"}},
        {"services counted, transfers out",
         false,
         true,
         {"", false, true, false},
         {"24 151 零售客户 84.2 3", "10 126 城东诊所 81.6 5", "4 30  19.2 1"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // NeedAudit is global and set on each pass, so a case never inherits the previous case's
        // setting.
        TSysPara.NeedAudit = c.needAudit ? "Y" : "N";
        const reports::RunTexts texts = textsFor("客户购物排行榜", c.noTransfer);
        EXPECT_EQ(rowsOf(reports::clientmoney::ClientRankingSql(texts, c.options)), c.rows);
    }
}

TEST_F(ClientMoneyStatements, TheSummaryLeavesOutLinesOfQuantityZero) {
    // Only client C1's lines are summed; the default flags leave transfers in and services out.
    form->eClient_ID->setText("C1");
    const reports::RunTexts texts = textsFor("客户购物汇总表");
    // The sale of quantity 0 and the service of 城东诊所 are not listed.
    EXPECT_EQ(rowsOf(reports::clientmoney::ClientSummarySql(texts)),
              QStringList{"A001 阿莫西林胶囊 西药 盒 0.25g*24 8 116 城东诊所"});
}

TEST_F(ClientMoneyStatements, TheDetailListsOneClientByDateOrByInvoice) {
    // The invoice numbers are set so that invoice order, FP3, FP5, FP9, differs from date order.
    database.exec("update aOutMemo set Invoice_No='FP9' where Order_ID=2");
    database.exec("update aOutMemo set Invoice_No='FP3' where Order_ID=7");
    database.exec("update aOutMemo set Invoice_No='FP5' where Order_ID=8");
    form->eClient_ID->setText("C1");
    // Services are kept here, so the service line FW01 appears.
    const reports::RunTexts texts = textsFor("客户购物明细表", false, false);
    const QString sale = "2 二号库 A001 阿莫西林胶囊 FP9 - 盒 0.25g*24 2026-12-06 8 14.5 116";
    const QString service = "1 一号库 FW01 代煎服务 FP3 - 盒  2026-12-12 2 5 10";
    const QString gift = "1 一号库 A002 维C片 FP5 - 瓶 100片 2026-12-14 0 8 0";
    using reports::clientmoney::ClientDetailSql;
    // The second flag orders by invoice instead of date; the first also drops the gift line of
    // quantity 0.
    EXPECT_EQ(rowsOf(ClientDetailSql(texts, false, false)), (QStringList{sale, service, gift}));
    EXPECT_EQ(rowsOf(ClientDetailSql(texts, false, true)), (QStringList{service, gift, sale}));
    EXPECT_EQ(rowsOf(ClientDetailSql(texts, true, true)), (QStringList{service, sale}));
}

TEST_F(ClientMoneyStatements, TheMonthsAgreeWithTheScratchTableStatements) {
    // Totals include all earlier years: 2025 gives 100 + 200.1 = 300.1 received and 40 + 60.4 =
    // 100.4 paid, and 2023 has no month and totals of 0.
    const struct {
        int year;
        QStringList months;
        QString totals; // up to the year's end
    } cases[] = {
        {2026,
         {"2026-01 300.25 70.1 230.15", "2026-03 120.5 0 120.5", "2026-05 0 30 -30", "2026-07 0 0 0",
          "2026-12 99.99 0 99.99"},
         "820.84 200.5 620.34"},
        {2025, {"2025-11 200.1 0 200.1", "2025-12 0 60.4 -60.4"}, "300.1 100.4 199.7"},
        {2027, {"2027-01 500 0 500", "2027-02 0 11 -11"}, "1320.84 211.5 1109.34"},
        {2023, {}, "0 0 0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.year);
        const QStringList months = rowsOf(reports::clientmoney::MonthlyMoneySql("01", c.year));
        EXPECT_EQ(months, c.months);
        // Each year's month rows must equal what scratchMonths computes for the same year and
        // unit.
        EXPECT_EQ(months, scratchMonths(c.year, "01"));
        EXPECT_EQ(rowsOf(reports::clientmoney::MoneyTotalsSql("01", c.year)), QStringList{c.totals});
        const QString y = QString::number(c.year);
        // An independent check of the first two totals as plain sums up to the year's last day;
        // section(' ', 0, 1) keeps the received and paid figures of the totals text.
        EXPECT_EQ(rowsOf("select (select coalesce(sum(sReal_Amt),0) from aShouldGet where RidMark<>'Y' and "
                         "ComUnit_ID = '01' and sGet_Date<='" +
                         y +
                         "-12-31' ), (select coalesce(sum(pReal_Amt),0) from aSupplierPay where ComUnit_ID = "
                         "'01' and sPay_Date<='" +
                         y + "-12-31'  ) from rdb$database"),
                  QStringList{c.totals.section(' ', 0, 1)});
    }
}

// Entries stamped with a time still fall on their day, and a receipt
// without a mark is money received.
TEST_F(ClientMoneyStatements, ALateEntryOnTheLastDayAndAnUnmarkedReceiptCount) {
    // Month 12 becomes 99.99 + 10 = 109.99, and the totals become 820.84 + 10 = 830.84 and 620.34
    // + 10 = 630.34, so both the time of day and the null mark are accepted.
    database.exec("insert into aShouldGet(ComUnit_ID,GetOrder_ID,Get_ComName,sGet_Date,sReal_Amt,RidMark) "
                  "values('01',11,'C1','2026-12-31 18:30:00',10,null)");
    EXPECT_EQ(rowsOf(reports::clientmoney::MonthlyMoneySql("01", 2026)).last(), "2026-12 109.99 0 109.99");
    EXPECT_EQ(rowsOf(reports::clientmoney::MoneyTotalsSql("01", 2026)), QStringList{"830.84 200.5 630.34"});
}

class ClientMoneySqlServer : public testing::Test {
  protected:
    // Switches the global settings to SQL Server and sets DigitNumOfNum to 2, which shows as
    // numeric(18,2) in the ranking's having clause.
    ClientMoneySqlServer() {
        TrSetup.DBKind = "MS";
        TSysPara.DigitNumOfNum = "2";
    }
    // Restores both global records to their defaults so the settings do not carry into later
    // tests.
    ~ClientMoneySqlServer() override {
        TrSetup = TrSetupRecord{};
        TSysPara = TSysParaRecord{};
    }
};

TEST_F(ClientMoneySqlServer, TheRankingQuotesTheSalesman) {
    reports::RunTexts texts;
    texts.CommonWhere = " and a.ComUnit_ID = '01' ";
    texts.OutAuditWhere = " and a.Audit_State='V' ";
    texts.OutDateWhere = " and PerOut_Date between '2026-12-01' and '2026-12-31' ";
    texts.NoTransferWhere = " and a.oBillType_ID<>2 ";
    // The salesman O'Neil is written with its quote doubled. The conditions follow in the order
    // common, salesman, services, transfers, audit, date, and the true last flag orders by
    // CurOut_Amt descending.
    EXPECT_EQ(
        reports::clientmoney::ClientRankingSql(texts, {"O'Neil", true, true, true}),
        "select sum(a.PerOut_Num) as PerOut_Num ,sum(cast(a.PerOut_Num as "
        "numeric(18,4))*cast(a.Out_UnitPrice "
        "as numeric(18,4))) as CurOut_Amt,coalesce(a.Client_Name,'') as Client_Name,sum(cast(a.Unit_Price as "
        "numeric(18,4))*cast(a.PerOut_Num as numeric(18,4))) as In_Amt,sum(cast(a.TrafficFee as "
        "numeric(18,4))) as TrafficFee from aOutMemo a  where 1=1  and a.ComUnit_ID = '01'  and "
        "Co_Seller='O''Neil'  and substring(a.Material_ID,1,2)<>'FW'  and a.oBillType_ID<>2  and "
        "a.Audit_State='V'  and PerOut_Date between '2026-12-01' and '2026-12-31'  group by "
        "coalesce(a.Client_Name,'')   having(cast(sum(a.PerOut_Num) as numeric(18,2)))<>0  order by "
        "CurOut_Amt DESC ");
}

TEST_F(ClientMoneySqlServer, TheClientTablesReadTheSharedTexts) {
    reports::RunTexts texts;
    // The client id arrives already quoted in the common text; the statements copy the shared
    // texts as given.
    texts.CommonWhere = " and a.ComUnit_ID = '01'  and Client_ID2 = 'C''1' ";
    texts.OutAuditWhere = " and a.Audit_State='V' ";
    texts.OutStoreWhere = " and a.OStorePos_ID = '2' ";
    texts.OutDateWhere = " and PerOut_Date between '2026-12-01' and '2026-12-31' ";
    texts.NoServiceWhere = " and b.Material_BigType<>'FW' ";
    const QString where = " and a.ComUnit_ID = '01'  and Client_ID2 = 'C''1'  and a.Audit_State='V'  and "
                          "a.OStorePos_ID = '2' ";
    const QString period =
        " and PerOut_Date between '2026-12-01' and '2026-12-31'  and b.Material_BigType<>'FW' ";
    // The summary puts the non-zero quantity test ahead of the shared conditions. The detail puts
    // it after them and orders by invoice, then pattern.
    EXPECT_EQ(
        reports::clientmoney::ClientSummarySql(texts),
        "select a.Material_ID,b.Material_Name, c.MaterialBigType_Name,e.MaterialUnit_Name,b.Material_Pattern,"
        "sum(a.PerOut_Num) as PerOut_Num ,sum(cast(a.PerOut_Num as numeric(18,4))*cast(a.Out_UnitPrice as "
        "numeric(18,4))) as CurOut_Amt,a.Client_Name  from aOutMemo a   left join aMaterial b on "
        "a.Material_ID=b.Material_ID  left join cMaterialBigType c on b.Material_BigType = "
        "c.MaterialBigType_ID  left join cMaterialUnit e on e.MaterialUnit_ID = b.Material_Unit  where 1=1 "
        "and a.PerOut_Num<>0 " +
            where + period +
            " group by a.Client_Name,c.MaterialBigType_Name,a.Material_ID,b.Material_Name, "
            "e.MaterialUnit_Name,b.Material_Pattern ");
    EXPECT_EQ(
        reports::clientmoney::ClientDetailSql(texts, true, true),
        "select a.OStorePos_ID,f.StorePos_Name,a.Material_ID,b.Material_Name,a.Invoice_No,a.Pact_No, "
        "e.MaterialUnit_Name,b.Material_Pattern,a.PerOut_Date,sum(a.PerOut_Num) as PerOut_Num,"
        "a.Out_UnitPrice,sum(cast(a.PerOut_Num as numeric(18,4))*cast(a.Out_UnitPrice as numeric(18,4))) as "
        "Out_Amt  from aOutMemo a  left join aMaterial b on a.Material_ID=b.Material_ID  left join "
        "cMaterialUnit e on e.MaterialUnit_ID = b.Material_Unit  left join aStorePos f on f.StorePos_ID = "
        "a.OStorePos_ID and a.ComUnit_ID=f.ComUnit_ID  where 1=1 " +
            where + " and a.PerOut_Num<>0 " + period +
            " group by a.OStorePos_ID,f.StorePos_Name,a.Material_ID,b.Material_Name,a.Invoice_No,a.Pact_No,"
            " e.MaterialUnit_Name,b.Material_Pattern,a.PerOut_Date,a.Out_UnitPrice "
            " order by a.Invoice_No,b.Material_Pattern ");
}

// The unit 0'1 is quoted as '0''1'. Each ledger is grouped by month in its own part, the parts are
// joined by union all and summed per month, and the year is the half-open range from 2026-01-01 up
// to 2027-01-01, so an entry timed on 31 December still falls in it.
TEST_F(ClientMoneySqlServer, TheMonthsAreOneGroupedStatement) {
    EXPECT_EQ(
        reports::clientmoney::MonthlyMoneySql("0'1", 2026),
        "select m.MoneyMonth,sum(m.Get_Amt) as Get_Amt,sum(m.Pay_Amt) as "
        "Pay_Amt,sum(m.Get_Amt)-sum(m.Pay_Amt) "
        "as Remain_Amt from ( select  convert(varchar(7), convert(char(7),a.sGet_Date,21) )  as "
        "MoneyMonth,sum(case when "
        "coalesce(a.RidMark,'')<>'Y' then cast(coalesce(a.sReal_Amt,0) as numeric(18,4)) else 0 end) as "
        "Get_Amt,cast(0 as numeric(18,4)) as Pay_Amt from aShouldGet a where a.ComUnit_ID = '0''1'  and "
        "a.sGet_Date>='2026-01-01' and a.sGet_Date<'2027-01-01' group by  convert(varchar(7), "
        "convert(char(7),a.sGet_Date,21) )  "
        "union all select  convert(varchar(7), convert(char(7),a.sPay_Date,21) ) ,cast(0 as "
        "numeric(18,4)),sum(cast(coalesce("
        "a.pReal_Amt,0) as numeric(18,4))) from aSupplierPay a where a.ComUnit_ID = '0''1'  and "
        "a.sPay_Date>='2026-01-01' and a.sPay_Date<'2027-01-01' group by  convert(varchar(7), "
        "convert(char(7),a.sPay_Date,21) ) "
        ") m group by m.MoneyMonth order by m.MoneyMonth");
}

} // namespace clientmoneystatementstest
