// The documents printed straight from their forms: the stocktaking sheet on
// the program's own layout, the vehicle order, the quotation price list and
// the purchase order on small test layouts; their statements, paging,
// column arrangements, rights and the no-price flag they leave behind.

#include "printing/routines/DirectPrints/DirectPrints.h"

#include "core/ports/Bindings.h"
#include "core/records/DBVarState.h"
#include "core/records/MVarsState.h"
#include "core/records/Operator.h"
#include "core/records/PrnInfor.h"
#include "core/records/SysPara.h"
#include "core/text/ChineseCapitals.h"
#include "core/text/DisplayFormats.h"
#include "platform/db/SqlText.h"
#include "platform/rpt/Document.h"
#include "platform/rpt/Items.h"
#include "platform/rpt/Output.h"
#include "platform/rpt/Prepare.h"
#include "platform/rpt/Report.h"
#include "printing/engine/Preview/Preview.h"
#include "printing/engine/PrintOptions.h"
#include "printing/engine/Routines.h"
#include "printing/layouts/LayoutFiles.h"
#include "printing/layouts/Register.h"
#include "printing/routines/DirectPrints/DirectPrintsSql.h"
#include "printing/routines/FillerSteps.h"
#include "printing/routines/LayoutForms.h"
#include "printing/support/RoutinePrints.h"

#include "TestLayoutForm.h"
#include "printing/support/ShownPreviews.h"
#include "support/GoldenFiles.h"
#include "support/ServicesFixture.h"

#include <QApplication>

#include <map>
#include <memory>
#include <optional>

#include <gtest/gtest.h>

namespace directprintstest {

using shownpreviews::detailRows;
using shownpreviews::filledTexts;
using shownpreviews::Shown;
using shownpreviews::takePreviews;

// ---- Statements ----

TEST(DirectPrintsSql, SqlServerTexts) {
    const QString unit = "01";
    // The map keys name the golden files. The "-quote" cases put an apostrophe in the number, and
    // for the stock check in the unit too, so the reviewed files show how each statement quotes
    // its values.
    std::map<QString, QString> texts = {
        {"stock-check", printing::StockCheckListSql("PD01", unit, false)},
        {"stock-check-hide-zero", printing::StockCheckListSql("PD01", unit, true)},
        {"stock-check-quote", printing::StockCheckListSql("PD'01", "0'1", true)},
        {"car-pre", printing::CarPreOrderSql(" select * from V_bCarPre where 1=1 ", "CP01", unit)},
        {"car-pre-quote", printing::CarPreOrderSql(" select * from V_bCarPre where 1=1 ", "CP'01", unit)},
        {"price-list",
         printing::QuotationPriceListSql(" select * from V_aOutPrice where 1=1 ", "BJ01", unit)},
        {"price-list-quote",
         printing::QuotationPriceListSql(" select * from V_aOutPrice where 1=1 ", "BJ'01", unit)},
        {"price-list-company", printing::QuotationCompanySql(unit)},
        {"price-list-client", printing::QuotationClientSql(unit, "C01")},
        {"price-list-client-quote", printing::QuotationClientSql(unit, "C'01")},
        {"purchase-order", printing::PurchaseOrderSql(" select * from V_aIndent where 1=1 ", "DD01", unit)},
        {"purchase-order-quote",
         printing::PurchaseOrderSql(" select * from V_aInDent where 1=1 ", "DD'01", unit)},
        {"purchase-order-unit", printing::PurchaseOrderUnitSql(unit)},
    };
    // Each text is compared with its reviewed file under printing/direct-prints before the two
    // texts below are pinned word for word.
    ExpectGoldenFiles("printing/direct-prints", texts);
    // Quote-free numbers give the statements word for word.
    EXPECT_EQ(texts["stock-check-hide-zero"],
              "select * from V_aCheck where Chk_No='PD01' and ComUnit_ID='01'  and Chk_Num<>0 ");
    // The base statement is kept exactly, spaces included, and the number and unit conditions are
    // appended: " select * from V_aIndent where 1=1 " + " and InDent_No='DD01' and ComUnit_ID='01'
    // ".
    EXPECT_EQ(texts["purchase-order"],
              " select * from V_aIndent where 1=1  and InDent_No='DD01' and ComUnit_ID='01' ");
}

// ---- Rows a page ----

// ---- The routines over a database ----

// Where the box of the item's first text on page 1 starts (or ends), from
// the left of the row number's cell; nothing when it printed nothing.
std::optional<double> edgeOf(const rpt::Document& pages, const QString& item, bool rightEdge = false) {
    // Both positions are taken from the first matching run in page 1's text order; later runs of
    // the same item are ignored.
    std::optional<double> origin;
    std::optional<double> found;
    for (const rpt::TextRun& run : rpt::pageText(pages, 1)) {
        if (!origin && run.tag.itemName == QLatin1String("lxhCheck"))
            origin = run.rect.left();
        if (!found && run.tag.itemName == item)
            found = rightEdge ? run.rect.right() : run.rect.left();
    }
    // A missing row number or a missing item gives nullopt; this is how a dropped column shows up
    // in the checks.
    if (!origin || !found)
        return std::nullopt;
    return *found - *origin;
}

// Fixture over the repair database. It seeds one unit with twenty goods and the four kinds of
// bill. It records every rights code asked and refuses those listed in refused. It registers the
// program's layouts, then the two named forms as recorded test forms whose reports and query row
// counts land in log, then the direct-print routines.
class DirectPrints : public ServicesFixture, protected routineprints::PrintRegistries {
  protected:
    // The repair product's database: it has the vehicle orders.
    DirectPrints() : ServicesFixture(testdb::Group::Repair) {
        // The data must be in place before any routine runs; the registrations below do not read
        // it.
        seed();
        TSysPara.ChkCostPrice = "Y";
        TSysPara.ChkRetailPrice = "Y";
        TsOperator.P1 = true;
        TsOperator.P2 = true;
        TDBVar::state().CurComUnit_ID = "01";
        TDBVar::state().CurComUnit_Name = "东方茶行";
        // Every code asked is appended in call order, so a test can check both which rights were
        // asked and in what order; a code is granted unless it is in refused.
        bindings().rightCheck = [this](const QString& code) {
            asked << code;
            return !refused.contains(code);
        };
        printing::layouts::registerPrintLayouts();
        testlayouts::registerRecordedForms({"TQRCarFix_F", "TQROut3_F"}, log);
        printing::directprints::RegisterDirectPrints();
    }
    // Taking the previews here closes any preview windows a test left open.
    ~DirectPrints() override { takePreviews(); }

    void seed() {
        // The update-or-insert form matches on ComUnit_ID, so an existing unit '01' is overwritten
        // instead of causing a key clash.
        database.exec(
            "update or insert into cComUnit(ComUnit_ID,ComUnit_Name,Post_Addr,PostNo,Tel,Fax,E_Mail,"
            "Web_Addr) values('01','东方茶行','龙井路1号','310000','0571-1','0571-2','a@b.cn',"
            "'www.tea.cn') matching(ComUnit_ID)");
        // The arg call pads i to two digits, so i = 7 gives material G07, name 茶叶07, codes Z07 and
        // F07; each costs 2.5 and retails at 4.
        for (int i = 1; i <= 20; ++i)
            database.exec(
                QStringLiteral("insert into aMaterial(Material_ID,Material_Name,MidType_ID,mtInput_Date,"
                               "Use_Flag,Cost_Price,Retail_Price,SelfDef_No,Factory_Code) "
                               "values('G%1','茶叶%1','-','2006-01-20','Y',2.5,4,'Z%1','F%1')")
                    .arg(i, 2, 10, QLatin1Char('0')));
        // PD17: 17 lines. PD20: 20 lines, the last two counted as 0. The
        // first line of each carries a batch, a validity and a remark.
        const auto sheet = [this](const QString& number, int lines, int listFrom) {
            for (int i = 1; i <= lines; ++i)
                database.exec(
                    QStringLiteral(
                        "insert into aCheck(ComUnit_ID,List_No,Chk_No,Chk_Date,StorePos_ID,Chk_Man,Input_Man,"
                        "Input_Date,Remark,Row_No,Material_ID,Remain_Num,Chk_Num,Batch_No,Valid_Date,"
                        "Row_Remark) values('01',%1,%2,'2006-01-20',1,'老王','店长','2006-01-20','月末',%3,"
                        "'G%4',%3,%5,%6,%7,%8)")
                        .arg(listFrom + i)
                        .arg(db::quote(number))
                        .arg(i)
                        .arg(i, 2, 10, QLatin1Char('0'))
                        .arg(lines == 20 && i > 18 ? 0 : i + 1)
                        .arg(i == 1 ? "'B1'" : "null", i == 1 ? "'2027-01-31'" : "null",
                             i == 1 ? "'破损'" : "null"));
        };
        sheet("PD17", 17, 0);
        sheet("PD20", 20, 100);
        database.exec("insert into aClient(ComUnit_ID,Client_ID,Client_Name,Fax,linkMan_Name) "
                      "values('01','C1','王记茶庄','0571-9','王掌柜')");
        // Two quotation lines, 1 and 2, for client C1 under number BJ'01; the doubled quote in the
        // SQL literal stores a single apostrophe.
        for (int i = 1; i <= 2; ++i)
            database.exec(
                QStringLiteral("insert into aOutPrice(ComUnit_ID,List_No,Price_No,Price_Date,Client_ID2,"
                               "RowNo,Material_ID,Price_Num,UnitPrice) "
                               "values('01',%1,'BJ''01','2006-01-20','C1',%1,'G0%1',%1,12.5)")
                    .arg(i));
        database.exec("insert into cSupplierCom(ComUnit_ID,SupplierCom_ID,SupplierCom_Name) "
                      "values('01','S1','黄山茶社')");
        // A single purchase line: G01, 3 at 2.5, under DD'01, from supplier S1 seeded just above.
        database.exec(
            "insert into aIndent(ComUnit_ID,List_No,InDent_No,Deliver_Date,SupplierCom_ID,RowNo,"
            "Material_ID,In_Num,Unit_Price) values('01',1,'DD''01','2006-02-01','S1',1,'G01',3,2.5)");
        // One vehicle order, CP'01, whose total 12345.6 is the amount the capitals test checks.
        database.exec("insert into bCarPre(ComUnit_ID,CarPre_No,CarPre_Date,Buy_Name,PrePay_Amt,Pre_Num,"
                      "UnitPrice,Car_Type,Car_Status,Plate_Name,Plate_Fee,All_Amt,Tel,IDNo,Pick_Date,Addr,"
                      "Content,Statement,BuySign_Name,BuySign_Date,ComSign_Date) values('01','CP''01',"
                      "'2006-01-20','李四',2000,1,12000,'轿车','红色','浙A',345.6,12345.6,'139','3301',"
                      "'2006-02-20','杭州','送脚垫','订金不退','李四','2006-01-20','2006-01-21')");
    }

    // Every routine gets the fixture's shared options; an empty base statement suits the
    // stocktaking sheet, which builds its own.
    bool run(const char* routine, const QString& number, const QString& baseSql = {}) {
        printing::PrintCall call{options, baseSql, number, {}};
        return printing::routines().run(QLatin1String(routine), call);
    }

    // The stocktaking sheet as the routine showed it; null when it showed none.
    Shown stockCheck(const QString& number) {
        // The routine must report success even when it shows nothing; at most one preview may
        // appear, and an empty Shown leaves pages null for the caller to test.
        EXPECT_TRUE(run("TDBVar.PrintStockCheckList", number));
        std::vector<Shown> shown = takePreviews();
        EXPECT_LE(shown.size(), 1u);
        return shown.empty() ? Shown{} : shown.front();
    }

    // Records each recorded form the routines create, with its reports, query row counts and
    // previews.
    testlayouts::Log log;
};

// With 17 rows a page: 17 lines make 1 page; hiding the two zero counts leaves 18 lines, so page 2
// holds only row 18; PF4 keeps all 20, so page 2 holds 18 to 20.
TEST_F(DirectPrints, StocktakingSheetSeventeenLinesAPageWithTheSummaryOnTheLastPage) {
    const struct {
        const char* what;
        const char* sheet;
        const char* hideZero;
        const char* pf4;
        int pages;
        QString lastPageLines; // the row numbers of the last page
    } cases[] = {
        {"17 lines fill one page", "PD17", "N", "N", 1, "1|2|3|4|5|6|7|8|9|10|11|12|13|14|15|16|17"},
        {"zero counts left out: 18 lines", "PD20", "Y", "N", 2, "18"},
        {"all 20 lines, prepared by PF4", "PD20", "N", "Y", 2, "18|19|20"},
    };
    for (const auto& c : cases) {
        // Both flags are set in every case, so nothing carries over from the previous case.
        TSysPara.ChkListHideCN0 = c.hideZero;
        TSysPara.PF4 = c.pf4;
        const Shown shown = stockCheck(c.sheet);
        ASSERT_TRUE(shown.pages) << c.what;
        const rpt::Document& pages = *shown.pages;
        EXPECT_EQ(shown.title, "盘点清单") << c.what;
        ASSERT_EQ(pages.pageCount(), c.pages) << c.what;
        for (int page = 1; page <= pages.pageCount(); ++page)
            EXPECT_EQ(detailRows(pages, page), 17) << c.what << " page " << page;
        EXPECT_EQ(filledTexts(pages, c.pages, "lxhCheck"), c.lastPageLines) << c.what;
        EXPECT_FALSE(filledTexts(pages, c.pages, "lSumChk_Num").isEmpty()) << c.what;
        EXPECT_EQ(filledTexts(pages, 1, "lChk_No"), QString("盘点单号：") + c.sheet) << c.what;
        // The handler's line is filled on page 1 only when page 1 is also the last page, where the
        // summary prints.
        EXPECT_EQ(filledTexts(pages, 1, "lChk_Man"), c.pages == 1 ? "经手人：老王" : "") << c.what;
    }
    // The lines counted as 0 are not on the sheet nor in its sums (2 + … + 19).
    TSysPara.ChkListHideCN0 = "Y";
    // PF4 is still "Y" from the last case. The eighteen counts 2 to 19 average 10.5, so they sum
    // to 189.
    const Shown hidden = stockCheck("PD20");
    ASSERT_TRUE(hidden.pages);
    EXPECT_FALSE(filledTexts(*hidden.pages, 2, "lMaterial_Name").contains("茶叶19"));
    EXPECT_EQ(filledTexts(*hidden.pages, 2, "lSumChk_Num"), TMVars::FormatQuantity(189));
}

TEST_F(DirectPrints, StocktakingSheetWithoutLinesPrintsNothingAndSaysNothing) {
    const Shown shown = stockCheck("PD99");
    EXPECT_FALSE(shown.pages);
    EXPECT_TRUE(messages.port.shown.isEmpty());
}

TEST_F(DirectPrints, StocktakingSheetColumnsByBatchAndValidity) {
    // Design: batch at 832, validity at 912, remark at 988 to 1084 (heads
    // and cells). A column in a dropped column's place takes its room: the
    // heads stay over their cells and the table keeps its right edge.
    const struct {
        const char* byBatch;
        const char* withValidity;
        std::optional<double> batch, batchHead, validity, validityHead, remark, remarkHead;
    } cases[] = {
        {"Y", "Y", 832, 832, 912, 912, 988, 988},
        {"Y", "N", 832, 832, std::nullopt, std::nullopt, 912, 912},
        {"N", "Y", std::nullopt, std::nullopt, 832, 832, 988, 988},
        {"N", "N", std::nullopt, std::nullopt, std::nullopt, std::nullopt, 832, 832},
    };
    // Both flags are set in every case. The label "YN" and so on names the case in failure
    // messages.
    for (const auto& c : cases) {
        TSysPara.ListByBatNo = c.byBatch;
        TSysPara.ChkValidDate = c.withValidity;
        const Shown shown = stockCheck("PD17");
        ASSERT_TRUE(shown.pages);
        const std::string what = std::string(c.byBatch) + c.withValidity;
        EXPECT_EQ(edgeOf(*shown.pages, "lBatch_No"), c.batch) << what;
        EXPECT_EQ(edgeOf(*shown.pages, "lBatch_NoTitle"), c.batchHead) << what;
        EXPECT_EQ(edgeOf(*shown.pages, "lValid_Date"), c.validity) << what;
        EXPECT_EQ(edgeOf(*shown.pages, "lValid_DateTitle"), c.validityHead) << what;
        EXPECT_EQ(edgeOf(*shown.pages, "lRow_Remark"), c.remark) << what;
        EXPECT_EQ(edgeOf(*shown.pages, "lRow_RemarkTitle"), c.remarkHead) << what;
        // Whichever columns drop out, the remark column and its head end at 1084, so the table's
        // right edge never moves.
        EXPECT_EQ(edgeOf(*shown.pages, "lRow_Remark", true), 1084) << what;
        EXPECT_EQ(edgeOf(*shown.pages, "lRow_RemarkTitle", true), 1084) << what;
        // When validity prints, it ends at 988 both from 912 and from 832, so with batch dropped
        // it widens into batch's room.
        if (c.validity) {
            EXPECT_EQ(edgeOf(*shown.pages, "lValid_Date", true), 988) << what;
        }
    }
}

// In these four cases, the quotation's no-price flag is set when P2 is off, and the purchase
// order's when P1 is off.
TEST_F(DirectPrints, QuotationAndPurchaseOrderLeaveTheNoPriceFlagTheSheetGoesByTheRights) {
    const struct {
        const char* routine;
        const char* number;
        const char* baseSql;
        bool p1, p2;
        bool noPrice;
    } cases[] = {
        {"TDBVar.PrintQuotationPriceList", "BJ'01", " select * from V_aOutPrice where 1=1 ", true, false,
         true},
        {"TDBVar.PrintQuotationPriceList", "BJ'01", " select * from V_aOutPrice where 1=1 ", false, true,
         false},
        {"TDBVar.PrintPurchaseOrder", "DD'01", " select * from V_aIndent where 1=1 ", false, true, true},
        {"TDBVar.PrintPurchaseOrder", "DD'01", " select * from V_aIndent where 1=1 ", true, false, false},
    };
    for (const auto& c : cases) {
        TsOperator.P1 = c.p1;
        TsOperator.P2 = c.p2;
        // The flag is preset to the opposite of the expected value, so the check below proves the
        // routine wrote it.
        TPrnInfor.NoPrice = !c.noPrice;
        EXPECT_TRUE(run(c.routine, c.number, c.baseSql));
        EXPECT_EQ(TPrnInfor.NoPrice, c.noPrice) << c.routine << " P1 " << c.p1 << " P2 " << c.p2;
        // Each run shows exactly one preview; taking it also closes it before the next case.
        EXPECT_EQ(takePreviews().size(), 1u) << c.routine;
    }
    // The flag the purchase order left does not reach the stocktaking sheet:
    // its prices go by the operator's own rights.
    TsOperator.P1 = true;
    TsOperator.P2 = false;
    // The flag is left set from outside. The cost price still shows G01's 2.5 because P1 is on,
    // and the retail price is masked as "*" because P2 is off.
    TPrnInfor.NoPrice = true;
    const Shown sheet = stockCheck("PD17");
    ASSERT_TRUE(sheet.pages);
    EXPECT_EQ(filledTexts(*sheet.pages, 1, "lCost_Price").split('|').first(), TMVars::FormatAmount(2.5));
    EXPECT_EQ(filledTexts(*sheet.pages, 1, "lRetail_Price").split('|').first(), "*");
}

TEST_F(DirectPrints, RefusedRightsCreateNothing) {
    // Both codes are refused. The routines still return true, but they create no form, leave
    // NoPrice untouched and show nothing.
    refused = QStringList{"BV", "BS"};
    TPrnInfor.NoPrice = false;
    TsOperator.P1 = false;
    TsOperator.P2 = false;
    EXPECT_TRUE(run("TDBVar.PrintQuotationPriceList", "BJ'01", " select * from V_aOutPrice where 1=1 "));
    EXPECT_TRUE(run("TDBVar.PrintPurchaseOrder", "DD'01", " select * from V_aIndent where 1=1 "));
    // The quotation asks BV and the purchase order asks BS, one code each, in the order they ran.
    EXPECT_EQ(asked, QStringList({"BV", "BS"}));
    EXPECT_TRUE(log.forms.empty());
    EXPECT_FALSE(TPrnInfor.NoPrice);
    EXPECT_TRUE(takePreviews().empty());
}

TEST_F(DirectPrints, QuotationPriceListHeadCompanyAndClient) {
    ASSERT_TRUE(run("TDBVar.PrintQuotationPriceList", "BJ'01", " select * from V_aOutPrice where 1=1 "));
    ASSERT_EQ(log.forms.size(), 1u);
    const testlayouts::FormRecord& form = log.last();
    EXPECT_EQ(form.className, "TQROut3_F");
    // The two seeded quotation lines.
    EXPECT_EQ(form.queryRows.at("ADOQOut1"), 2);
    // The header labels are checked on the report as recorded in the log; their captions join a
    // fixed prefix to the unit's and client's seeded values.
    rpt::Report report = form.reports.at("QuickRepOutPrice");
    const std::map<QString, QString> expected = {
        {"lClientName", "客户名称：王记茶庄"},
        {"lPrice_Date", "报价日期：2006-01-20"},
        {"lPrice_No", "报价单号：BJ'01"},
        {"lTitleOut21", "东方茶行价目表"},
        {"lPost_Addr1", "地址：龙井路1号"},
        {"lPostNo1", "邮编：310000"},
        {"lTel1", "电话：0571-1"},
        {"lFax11", "传真：0571-2"},
        {"lWeb_Addr1", "网址： www.tea.cn"},
        {"lE_Mail1", "E_Mail： a@b.cn"},
        {"lClientFax2", "To： 0571-9"},
        {"llinkMan_Name2", "  王掌柜  收"},
    };
    for (const auto& [label, caption] : expected)
        EXPECT_EQ(report.find<rpt::Label>(label).caption, caption) << label.toStdString();
    const std::vector<Shown> shown = takePreviews();
    ASSERT_EQ(shown.size(), 1u);
    // The preview's title is the unit name followed by 价目表, the same text as the report's heading
    // label.
    EXPECT_EQ(shown[0].title, "东方茶行价目表");
}

// IndentPrnNo picks the code column's head and data field: "2" gives the self-defined code, "3"
// the factory code, and "1" the material ID.
TEST_F(DirectPrints, PurchaseOrderCodeColumnByIndentPrnNo) {
    const struct {
        const char* indentPrnNo;
        const char* head;
        const char* field;
    } cases[] = {
        {"2", "自设编号", "SelfDef_No"},
        {"3", "原厂编号", "Factory_Code"},
        {"1", "商品编号", "Material_ID"},
    };
    for (const auto& c : cases) {
        TSysPara.IndentPrnNo = c.indentPrnNo;
        ASSERT_TRUE(run("TDBVar.PrintPurchaseOrder", "DD'01", " select * from V_aIndent where 1=1 "));
        rpt::Report report = log.last().reports.at("QuickRepaIndent");
        EXPECT_EQ(report.find<rpt::Label>("QRLabel40").caption, c.head) << c.indentPrnNo;
        EXPECT_EQ(report.find<rpt::DataText>("QRDBText18").dataField, c.field) << c.indentPrnNo;
        // The case's preview is closed so the next case starts with none.
        EXPECT_EQ(takePreviews().size(), 1u);
    }
    // This is the report from the last case, "1"; the header captions do not depend on the code
    // column.
    rpt::Report report = log.last().reports.at("QuickRepaIndent");
    const std::map<QString, QString> expected = {
        {"lSupplierCom", "供货单位：黄山茶社"}, {"lDeliver_Date", "交货日期：2006-02-01"},
        {"lInDent_No", "订单号：DD'01"},        {"lComUnit_Name2", "订货单位：东方茶行"},
        {"lPost_Addr2", "地址：龙井路1号"},     {"lE_Mail2", "E_Mail： a@b.cn"},
        {"lWeb_Addr2", "网址： www.tea.cn"},
    };
    for (const auto& [label, caption] : expected)
        EXPECT_EQ(report.find<rpt::Label>(label).caption, caption) << label.toStdString();
    // The one seeded purchase line.
    EXPECT_EQ(log.last().queryRows.at("QaIndent"), 1);
}

TEST_F(DirectPrints, VehicleOrderSentenceAndTotalInCapitals) {
    ASSERT_TRUE(run("TDBVar.PrintCarPreOrder", "CP'01", " select * from V_bCarPre where 1=1 "));
    ASSERT_EQ(log.forms.size(), 1u);
    // Only the vehicle order report is previewed from its form.
    EXPECT_EQ(log.last().previews, QStringList({"QuickRepCarPre"}));
    rpt::Report report = log.last().reports.at("QuickRepCarPre");
    const QString capitals = TMVars::AmountInChineseCapitals(12345.6);
    // Only the leading part of the capitals is fixed here; the caption below must repeat the
    // routine's full text, then two spaces and the amount as ￥12,345.60.
    EXPECT_TRUE(capitals.startsWith("壹万贰仟叁佰肆拾伍元陆角")) << capitals.toStdString();
    const std::map<QString, QString> expected = {
        {"lTitleCarPre", "东方茶行车辆订购单"},
        {"lCarPre_No", "订购单号：CP'01"},
        {"lCarPre_Date", "订购日期：2006-01-20"},
        {"lBuy_Name", "李四"},
        {"lPrePay_Amt", TMVars::FormatAmount(2000)},
        {"lPre_Num", TMVars::FormatQuantity(1)},
        {"lPlate_Fee", TMVars::FormatAmount(345.6)},
        {"lAll_Amt", capitals + "  ￥12,345.60"},
        {"lTelCarPre", "车主电话：139"},
        {"lPick_Date", "提货日期：2006-02-20"},
        {"lBuySign_Date", "签字日期：2006-01-20"},
        {"lCom_Name", "东方茶行"},
        {"lComSign_Date", "签字日期：2006-01-21"},
    };
    for (const auto& [label, caption] : expected)
        EXPECT_EQ(report.find<rpt::Label>(label).caption, caption) << label.toStdString();
    // The statement is a rich-text item whose text is the prefix 声明： followed by the stored
    // Statement field.
    EXPECT_EQ(report.find<rpt::RichText>("lStatement").text, "声明：订金不退");
}

TEST_F(DirectPrints, WhileTheDialogsDirectPrintRunsThePagesGoToThePrinter) {
    // With the dialog's direct print on, every routine sends its pages to the captured printer
    // instead of a preview.
    TDBVar::state().DirectPrint = true;
    const struct {
        const char* routine;
        const char* number;
        const char* baseSql;
        const char* title;
    } cases[] = {
        {"TDBVar.PrintStockCheckList", "PD17", "", "盘点清单"},
        {"TDBVar.PrintCarPreOrder", "CP'01", " select * from V_bCarPre where 1=1 ", "东方茶行车辆订购单"},
        {"TDBVar.PrintQuotationPriceList", "BJ'01", " select * from V_aOutPrice where 1=1 ",
         "东方茶行价目表"},
        {"TDBVar.PrintPurchaseOrder", "DD'01", " select * from V_aIndent where 1=1 ", "采购订单"},
    };
    for (const auto& c : cases) {
        // Cleared per case, so the one document counted belongs to the routine just run.
        printed.clear();
        EXPECT_TRUE(run(c.routine, c.number, c.baseSql));
        ASSERT_EQ(printed.size(), 1u) << c.routine;
        EXPECT_EQ(printed[0]->title(), c.title) << c.routine;
        EXPECT_TRUE(takePreviews().empty()) << c.routine;
    }
    // The last recorded form, the purchase order, asked for no preview either.
    EXPECT_TRUE(log.last().previews.isEmpty());
}

} // namespace directprintstest
