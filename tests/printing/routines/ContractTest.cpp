// The purchase and sale contract as the contract forms print it, on the
// program's own layout: its statements, the right it needs, prices against
// the operator's price right (and the no-price flag left as it was), the
// totals without service lines, paging by twelve, the header, clauses and
// both parties, and the long texts that print smaller.

#include "printing/layouts/Contract/Contract.h"
#include "printing/layouts/Contract/ContractSql.h"
#include "printing/layouts/QRPact/PactLine.h"

#include "core/ports/Bindings.h"
#include "core/records/DBVarState.h"
#include "core/records/Operator.h"
#include "core/records/PrnInfor.h"
#include "core/records/SysPara.h"
#include "core/records/TrSetup.h"
#include "core/sql/SqlLang.h"
#include "core/text/ChineseCapitals.h"
#include "platform/db/SqlText.h"
#include "platform/rpt/Document.h"
#include "platform/rpt/Output.h"
#include "platform/ui/MessagePort.h"
#include "printing/layouts/Register.h"
#include "printing/support/RoutinePrints.h"
#include "printing/support/ShownPreviews.h"

#include "support/GoldenFiles.h"
#include "support/ServicesFixture.h"
#include "support/TempWorkstation.h"

#include <map>
#include <variant>
#include <vector>

#include <gtest/gtest.h>

namespace contracttest {

namespace pl = printing::layouts::pact;
using shownpreviews::detailRows;
using shownpreviews::filledTexts;
using shownpreviews::Shown;
using shownpreviews::takePreviews;

const QString baseSql = QStringLiteral(" select * from V_aPact where 1=1 ");

// ---- Statements ----

TEST(ContractSql, SqlServerTexts) {
    TempWorkstation ws; // puts the parameters back afterwards
    TrSetup.DBKind = "SQL";
    TDBVar::FillSqlLang();
    std::map<QString, QString> texts = {
        {"lines", printing::PactLinesSql(baseSql, "HT01", "01")},
        {"lines-quote", printing::PactLinesSql(baseSql, "HT'01", "0'1")},
        {"totals", printing::PactTotalsSql("HT01", "01")},
        {"totals-quote", printing::PactTotalsSql("HT'01", "0'1")},
        {"seller", printing::PactSellerSql("0'1")},
        {"buyer", printing::PactBuyerSql("0'1", "C'1")},
    };
    TrSetup.DBKind = "FB";
    TDBVar::FillSqlLang();
    ExpectGoldenFiles("printing/contract", texts);
    EXPECT_EQ(texts["lines"],
              " select * from V_aPact where 1=1  and Pact_No='HT01' and Pact_Num<>0 and ComUnit_ID='01' ");
    EXPECT_EQ(texts["totals"],
              "select sum(Pact_Num),sum(cast(UnitPrice*Pact_Num as numeric(18,4))) from aPact where "
              "Pact_No='HT01' and ComUnit_ID='01' and substring(Material_ID,1,2)<>'FW' and Pact_Num<>0 ");
}

// ---- The print over a database ----

struct PactLine {
    QString goods;
    double quantity;
    double price;
    const char* deliverDate; // a date-time literal
};

// Unit 01 "东方茶行" with its block; client C1 "王记茶庄" with its block;
// goods G01… "茶叶n" of unit "盒", the service item FW01 "送货上门".
class ContractPrint : public ServicesFixture, protected routineprints::PrintRegistries {
  protected:
    ContractPrint() {
        database.exec("update or insert into cComUnit(ComUnit_ID,ComUnit_Name,Post_Addr,PostNo,Tel,Fax,"
                      "linkMan_Name,Client_Bank,Bank_AccNo) values('01','东方茶行','龙井路1号','310000',"
                      "'0571-1','0571-2','李总','工行西湖支行','6222-01') matching(ComUnit_ID)");
        database.exec("insert into aClient(ComUnit_ID,Client_ID,Client_Name,Post_Addr,PostNo,Tel,Fax,"
                      "linkMan_Name,Client_Bank,Bank_AccNo) values('01','C1','王记茶庄','茶街2号','310001',"
                      "'0571-3','0571-4','王掌柜','农行茶街支行','6228-02')");
        database.exec("insert into cMaterialUnit(MaterialUnit_ID,MaterialUnit_Name) values('1','盒')");
        for (int i = 1; i <= 13; ++i)
            addGoods(QString("G%1").arg(i, 2, 10, QChar('0')), QString("茶叶%1").arg(i), "250g");
        addGoods("FW01", "送货上门", "");
        TSysPara.GoodsWord = "商品";
        TsOperator.P2 = true;
        TDBVar::state().CurComUnit_ID = "01";
        TDBVar::state().CurComUnit_Name = "东方茶行";
        noteRights();
        printing::layouts::registerPrintLayouts();
    }

    void addGoods(const QString& id, const QString& name, const QString& pattern) {
        database.exec(
            "insert into aMaterial(Material_ID,Material_Name,Material_Pattern,Material_Unit,MidType_ID,"
            "mtInput_Date,Use_Flag) values(" +
            db::quote(id) + "," + db::quote(name) + "," + db::quote(pattern) + ",'1','-','2006-01-20','Y')");
    }
    // The contract's lines in unit `unit`, rows numbered from 1.
    void addPact(const QString& number, const std::vector<PactLine>& lines, const QString& unit = "01") {
        int row = 0;
        for (const PactLine& line : lines) {
            ++listNo;
            ++row;
            database.exec(
                "insert into aPact(ComUnit_ID,List_No,Pact_No,Pact_Name,Pact_Date,Pact_Addr,Client_ID2,"
                "Deliver_Date,RowNo,Material_ID,Pact_Num,UnitPrice,Row_Remark,Quali_Term,Deliver_Addr,"
                "TrafficMode_ID,Traffic_Fee,Settle_Term,Other_Matter) values(" +
                db::quote(unit) + "," + QString::number(listNo) + "," + db::quote(number) +
                ",' 茶叶购销合同 ','2006-01-20','杭州 ','C1','" + line.deliverDate + "'," +
                QString::number(row) + "," + db::quote(line.goods) + "," + QString::number(line.quantity) +
                "," + QString::number(line.price) + ",' r" + QString::number(row) +
                " ','国标一级 ','王记茶庄门店',1,50,'月结 ','无')");
        }
    }
    // Lines i = 1..n of goods Gi, quantity i, price 2.5.
    void addPlainPact(const QString& number, int lines) {
        std::vector<PactLine> made;
        for (int i = 1; i <= lines; ++i)
            made.push_back({QString("G%1").arg(i, 2, 10, QChar('0')), double(i), 2.5, "2006-02-01"});
        addPact(number, made);
    }

    // The contract as its preview showed it; empty when none was shown.
    Shown print(const QString& number) {
        printing::PrintSalesContract(baseSql, number);
        std::vector<Shown> shown = takePreviews();
        EXPECT_LE(shown.size(), 1u);
        return shown.empty() ? Shown{} : shown.front();
    }

    int listNo = 0;
};

double printedPoints(const rpt::Document& pages, int page, const QString& itemName) {
    for (const rpt::TextRun& run : rpt::pageText(pages, page))
        if (run.tag.itemName == itemName && !run.lines.empty())
            return run.font.points;
    return 0;
}

// Operator with or without the price right, whatever the flag held before:
// prices, amounts and the amount total only with it; the service line
// prints but counts in no total; the flag is as it was afterwards.
TEST_F(ContractPrint, PricesFollowThePriceRightAndTheTotalsLeaveServicesOut) {
    addPact("HT3", {{"G01", 2, 12.5, "2006-02-01"},
                    {"FW01", 1, 80, "2006-02-01"},
                    {"G02", 3, 1000.1, "2006-02-01"},
                    {"G03", 0, 9, "2006-02-01"}});
    for (const bool p2 : {true, false})
        for (const bool flagBefore : {false, true}) {
            SCOPED_TRACE(testing::Message() << "P2 " << p2 << " flag before " << flagBefore);
            TsOperator.P2 = p2;
            TPrnInfor.NoPrice = flagBefore;
            const Shown shown = print("HT3");
            ASSERT_TRUE(shown.pages);
            const rpt::Document& pages = *shown.pages;
            EXPECT_EQ(filledTexts(pages, 1, pl::pactLabelName(1)), "茶叶1|送货上门|茶叶2");
            EXPECT_EQ(filledTexts(pages, 1, pl::pactLabelName(4)), "2|1|3");
            EXPECT_EQ(filledTexts(pages, 1, pl::pactLabelName(5)), p2 ? "12.50|80.00|1,000.10" : "");
            EXPECT_EQ(filledTexts(pages, 1, pl::pactLabelName(6)), p2 ? "25.00|80.00|3,000.30" : "");
            // 2 × 12.5 + 3 × 1000.1 = 3025.30, the service's 80 left out.
            EXPECT_EQ(filledTexts(pages, 1, "lTotalSumNumPact"), "5");
            EXPECT_EQ(filledTexts(pages, 1, "lTotalSumAmtPact"), p2 ? "3,025.30" : "");
            EXPECT_EQ(filledTexts(pages, 1, "lPactBigAmt"),
                      "合计人民币金额（大写）：" +
                          (p2 ? TMVars::AmountInChineseCapitals(3025.3) : QString()));
            EXPECT_EQ(TPrnInfor.NoPrice, flagBefore);
        }
}

// Twelve rows a page; the last page filled with blank rows ruled under the
// header's columns; an empty contract prints one page of blank rows.
TEST_F(ContractPrint, TwelveRowsAPageWithBlankRowsOnTheLast) {
    addPlainPact("HT12", 12);
    addPlainPact("HT13", 13);
    const struct {
        const char* pact;
        int pages;
        const char* lastPageNames;
    } cases[] = {{"HT12", 1, "茶叶1|茶叶2|茶叶3|茶叶4|茶叶5|茶叶6|茶叶7|茶叶8|茶叶9|茶叶10|茶叶11|茶叶12"},
                 {"HT13", 2, "茶叶13"},
                 {"HT0", 1, ""}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pact);
        const Shown shown = print(c.pact);
        ASSERT_TRUE(shown.pages);
        const rpt::Document& pages = *shown.pages;
        ASSERT_EQ(pages.pageCount(), c.pages);
        EXPECT_EQ(filledTexts(pages, c.pages, pl::pactLabelName(1)), c.lastPageNames);
        for (int page = 1; page <= c.pages; ++page) {
            EXPECT_EQ(detailRows(pages, page), 12) << page;
            // Every row, blank rows too, rules its nine columns under the head.
            std::vector<double> heads;
            std::vector<double> rules;
            for (const rpt::Entry& entry : pages.page(page).entries)
                if (const auto* line = std::get_if<rpt::LineEntry>(&entry)) {
                    const QString& name = line->tag.itemName;
                    if (name.startsWith("PactRule"))
                        rules.push_back(line->from.x());
                    else if (line->tag.bandKind == "pageHeader" && line->from.x() == line->to.x())
                        heads.push_back(line->from.x());
                }
            ASSERT_EQ(heads.size(), 9u);
            ASSERT_EQ(rules.size(), 12u * 9u);
            for (std::size_t i = 0; i < rules.size(); ++i)
                EXPECT_NEAR(rules[i], heads[i % 9], 0.5) << i;
        }
    }
    // The empty contract: the prefixes alone and zero totals.
    const Shown empty = print("HT0");
    ASSERT_TRUE(empty.pages);
    EXPECT_EQ(filledTexts(*empty.pages, 1, "lClientName"), "需方：");
    EXPECT_EQ(filledTexts(*empty.pages, 1, "lTotalSumNumPact"), "0");
    EXPECT_EQ(filledTexts(*empty.pages, 1, "lTotalSumAmtPact"), "0.00");
}

TEST_F(ContractPrint, HeaderClausesAndBothParties) {
    TSysPara.GoodsWord = "茶品";
    addPact("HT'1", {{"G01", 2, 12.5, "2006-02-01"}, {"G02", 1, 3, "2006-02-03 10:30:00"}});
    // Another unit's contract of the same number never shows.
    addPact("HT'1", {{"G03", 9, 9, "2006-02-01"}}, "02");
    const Shown shown = print("HT'1");
    ASSERT_TRUE(shown.pages);
    const rpt::Document& pages = *shown.pages;
    EXPECT_EQ(shown.title, "茶叶购销合同");
    const struct {
        const char* item;
        const char* text;
    } texts[] = {
        {"lPact_Name", "茶叶购销合同"},
        {"lClientName", "需方：王记茶庄"},
        {"lPact_Date", "签订日期：2006-01-20"},
        {"lPact_No", "合同编号：HT'1"},
        {"lPact_Addr", "签订地点：杭州"},
        {"lComUnit_Name2", "供方：东方茶行"},
        {"QRLabel25", "茶品名称"},
        {"QRLabel23", "一、茶品名称、规格型号、单位、单价、总金额"},
        {"lQuali_Term", "二、质量要求、技术标准、供方对质量负责的条件和期限：国标一级"},
        {"lDeliver_Addr", "三、交（提）货地点：王记茶庄门店"},
        {"lTrafficMode_ID", "运输方式：中铁快运"},
        {"lTraffic_Fee", "运费：50"},
        {"lTraffic_Desc", "四、运输方式及到达站港和费用负担："},
        {"lSettle_Term", "九、结算方式及期限：月结"},
        {"lOther_Matter", "十三、其他约定事项：无"},
        {"lComUnit_Name1", "东方茶行"},
        {"lPost_Addr1", "龙井路1号"},
        {"llinkMan_Name", "法定代表人：李总"},
        {"lTel1", "电话：0571-1"},
        {"lFax11", "传真：0571-2"},
        {"lPostNo1", "邮编： 310000"},
        {"lClient_Bank1", "工行西湖支行"},
        {"lBank_AccNo1", "银行帐号： 6222-01"},
        {"lClient_Name2", "王记茶庄"},
        {"lPost_Addr2", "茶街2号"},
        {"llinkMan_Name2", "法定代表人：王掌柜"},
        {"lTel2", "电话：0571-3"},
        {"lClientFax2", "传真：0571-4"},
        {"lPostNo2", "邮编： 310001"},
        {"lClient_Bank2", "农行茶街支行"},
        {"lBank_AccNo2", "银行帐号： 6228-02"},
        // The line: unit centred, remark trimmed, the delivery date as stored.
        {"PactLabel1", "茶叶1|茶叶2"},
        {"PactLabel2", "250g|250g"},
        {"PactLabel3", "盒|盒"},
        {"PactLabel7", "2006-02-01|2006-02-03 10:30:00"},
        {"PactLabel8", "r1|r2"},
    };
    for (const auto& t : texts)
        EXPECT_EQ(filledTexts(pages, 1, t.item), QString(t.text)) << t.item;
}

// Names of the seller of 19 Chinese characters (38 bytes) print at 9 pt; a
// long goods name or pattern turns its column to 10 pt from its line on.
TEST_F(ContractPrint, LongTextsPrintSmaller) {
    database.exec(
        "update cComUnit set ComUnit_Name='杭州市西湖区龙井路东方名茶贸易有限公司' where ComUnit_ID='01'");
    addGoods("L1", "特级西湖龙井明前茶叶", "250g×2罐装"); // name 20 bytes, pattern 11
    addGoods("L2", "龙井", "250g×2罐装礼盒");             // pattern 15 bytes
    addPact("HT4", {{"G01", 1, 1, "2006-02-01"},
                    {"L1", 1, 1, "2006-02-01"},
                    {"L2", 1, 1, "2006-02-01"},
                    {"G02", 1, 1, "2006-02-01"}});
    const Shown shown = print("HT4");
    ASSERT_TRUE(shown.pages);
    const rpt::Document& pages = *shown.pages;
    EXPECT_EQ(printedPoints(pages, 1, "lComUnit_Name1"), 9);
    std::vector<double> names;
    std::vector<double> patterns;
    for (const rpt::TextRun& run : rpt::pageText(pages, 1)) {
        if (run.lines.empty())
            continue;
        if (run.tag.itemName == pl::pactLabelName(1))
            names.push_back(run.font.points);
        if (run.tag.itemName == pl::pactLabelName(2))
            patterns.push_back(run.font.points);
    }
    EXPECT_EQ(names, (std::vector<double>{11, 10, 10, 10}));
    EXPECT_EQ(patterns, (std::vector<double>{11, 11, 10, 10}));
    // A new print starts from the design sizes.
    const Shown again = print("HT4");
    ASSERT_TRUE(again.pages);
    EXPECT_EQ(printedPoints(*again.pages, 1, pl::pactLabelName(1)), 11);
}

TEST_F(ContractPrint, WithoutItsRightNothingPrints) {
    addPlainPact("HT1", 1);
    refused << "VH";
    TsOperator.P2 = false;
    messages.port.answer(ui::AnswerOk);
    EXPECT_FALSE(print("HT1").pages);
    EXPECT_EQ(asked, QStringList{"VH"});
    EXPECT_FALSE(TPrnInfor.NoPrice);
}

} // namespace contracttest
