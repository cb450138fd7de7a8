// The outbound styles 21 to 27 printed by their routines over the installed
// layouts of TRpt_FH_F: the header labels of each style, the paging, the
// continuous paper cut at its limit, the refused right and the lines the
// routines hand the layouts.

#include "printing/layouts/OutStyles/OutStyles.h"

#include "core/ports/Messages.h"
#include "core/records/DBVarState.h"
#include "core/records/MVarsState.h"
#include "core/records/Operator.h"
#include "core/records/PrnInfor.h"
#include "core/records/SysPara.h"
#include "platform/rpt/Items.h"
#include "platform/rpt/Output.h"
#include "platform/rpt/Report.h"
#include "printing/engine/Routines.h"
#include "printing/layouts/LayoutFiles.h"
#include "printing/routines/FillerSteps.h"
#include "printing/support/RoutinePrints.h"

#include "../routines/TestLayoutForm.h"
#include "support/ServicesFixture.h"

#include <gtest/gtest.h>

#include <variant>

namespace outstylestest {

struct Style {
    int number;
    const char* routine;
};
const Style styles[] = {
    {21, "TZwVar.PrintOutPickupNote"},       {22, "TZwVar.PrintOutAuditorNote"},
    {23, "TZwVar.PrintOutWrapNote"},         {24, "TZwVar.PrintOutQualifiedNote"},
    {25, "TZwVar.PrintOutPiecesNote"},       {26, "TZwVar.PrintOutStoreNote"},
    {27, "TZwVar.PrintOutDistributionNote"},
};

const char* routineOf(int style) {
    for (const Style& s : styles)
        if (s.number == style)
            return s.routine;
    return "";
}

// Unit 01 "东方医药" (telephone 0571-1111). Its bill XS1 of 1 May 2024 for
// the client "西湖诊所" (contact 王平): 50 of G1 (pack 12, place A-3, dosage
// form 片剂) at 2.00 and 3 of G2 at 10.00, seller 钱, handler 李, auditor
// 周, store keeper 孙, paid monthly, sold wholesale. Unit 02 has a bill XS1
// of its own.
class OutStylesTest : public ServicesFixture, protected routineprints::PrintRegistries {
  protected:
    OutStylesTest() {
        TDBVar::state().CurComUnit_Name = "东方医药";
        TSysPara.GoodsWord = "商品";
        TsOperator.Operator_Name = "操作员甲";
        TMVars::SetLoginDate(QDate(2024, 6, 30));
        noteRights();
        printing::outstyles::RegisterOutStyles();
        testlayouts::registerRecordedForms({"TRpt_FH_F"}, log);
        const char* const rows[] = {
            "insert into cComUnit(ComUnit_ID,ComUnit_Name,Tel,Post_Addr) values('01','东方医药','0571-1111',"
            "'湖滨路1号')",
            "insert into aClient(ComUnit_ID,Client_ID,Client_Name,Tel,linkMan_Name) "
            "values('01','C1','西湖诊所','0571-3333','王平')",
            "insert into coBizType(oBizType_ID,oBizType_Name) values(91,'批发')",
            "update cAmtMode set AmtMode_Name='月结' where AmtMode_ID=1",
            "insert into cReagentType(ReagentType_ID,ReagentType_Name) values('1','片剂')",
            "insert into "
            "aMaterial(Material_ID,Material_Name,MidType_ID,mtInput_Date,Use_Flag,Pack_Num,Ware_No,"
            "ReagentType_ID) values('G1','阿莫西林','-','2006-01-20','Y',12,'A-3','1')",
            "insert into aMaterial(Material_ID,Material_Name,MidType_ID,mtInput_Date,Use_Flag) "
            "values('G2','板蓝根','-','2006-01-20','Y')",
        };
        for (const char* row : rows)
            database.exec(QString::fromUtf8(row));
        addLine("01", "XS1", 1, "G1", 50, 2);
        addLine("01", "XS1", 2, "G2", 3, 10);
        addLine("02", "XS1", 1, "G2", 9, 10);
        options.setText("eTitleOut", "出库单");
        options.setText("eRptMan", "张三");
        options.setText("eRowCount_Max", "10");
    }

    void addLine(const QString& unit, const QString& bill, int row, const QString& goods, double quantity,
                 double price, const QString& batch = "B1") {
        database.exec(
            QString("insert into aOutMemo(ComUnit_ID,Order_ID,OutBase_No,RowNo,Material_ID,PerOut_Num,"
                    "Out_UnitPrice,PerOut_Date,Client_ID2,Client_Name,Co_Seller,Out_Name,"
                    "Check_Man,Keep_Man,Invoice_No,AmtMode_ID,oBizType_ID,Batch_No,Tel,linkMan_Name) "
                    "values('%1',%2,"
                    "'%3',%4,'%5',%6,%7,'2024-05-01','C1','西湖诊所','钱','李','周','孙','FP1',"
                    "1,91,'%8','0571-3333','王平')")
                .arg(unit)
                .arg(++orderId)
                .arg(bill)
                .arg(row)
                .arg(goods)
                .arg(quantity)
                .arg(price)
                .arg(batch));
    }
    // A bill XS2 of `lines` lines of G1, 50 each at 2.00, each of its own
    // batch so that none merge.
    void addLongBill(int lines) {
        for (int i = 1; i <= lines; ++i)
            addLine("01", "XS2", i, "G1", 50, 2, QString("B%1").arg(i));
    }

    const testlayouts::FormRecord& run(const char* routine, const QString& bill = "XS1") {
        const std::size_t before = log.forms.size();
        printing::routines().run(routine, {options, {}, bill, {}});
        EXPECT_EQ(log.forms.size(), before + 1) << routine;
        return log.last();
    }
    static rpt::Report& layout(const testlayouts::FormRecord& form) {
        return const_cast<rpt::Report&>(form.reports.begin()->second);
    }
    static QString caption(const testlayouts::FormRecord& form, const QString& name) {
        return layout(form).find<rpt::Label>(name).caption;
    }

    int orderId = 0;
    testlayouts::Log log;
};

struct Head {
    const char* label;
    const char* caption;
};

// Every style's heads from the bill's first line and the unit; whatever
// label a routine fills exists in its layout.
TEST_F(OutStylesTest, HeadersOfEveryStyle) {
    TSysPara.ViewSeller = "Y";
    const struct {
        int style;
        std::vector<Head> heads;
    } cases[] = {
        {21,
         {{"lTitleOut_21", "东方医药出库单"},
          {"lClient_NameOut_21", "购货单位：西湖诊所"},
          {"lPerOut_DateOut_21", "开单日期：2024-05-01"},
          {"lOutBase_NoOut_21", "单据编号：XS1"},
          {"lInvoice_No_21", "票据号：FP1"},
          {"lCo_Seller_21", "业 务 员：钱"},
          {"lHandleMan_21", "经办人：李"},
          {"QRLabel36_21", "商品编号"},
          {"lOutPageCount_21", "/ 共 1 页"}}},
        {22,
         {{"lTitleOut_22", "东方医药出库单"},
          {"llinkMan_Name_22", "联系人：王平"},
          {"lTel_22", "电话：0571-3333"},
          {"loBizType_Name_22", "销售类型：批发"},
          {"lHandleMan_22", "制单人：李"},
          {"lCheck_Man_22", "审核人：周"},
          {"lKeep_Man_22", "库管：孙"},
          {"lComTel_22", "公司电话：0571-1111"}}},
        {23,
         {{"lClient_NameOut_23", "购货单位：西湖诊所"},
          {"lCo_Seller_23", "业 务 员：钱"},
          {"lComTel_23", "公司电话：0571-1111"}}},
        {24,
         {{"lPerOut_DateOut_24", "开票日期：2024-05-01"},
          {"lHandleMan_24", "经办人：李"},
          {"lCheck_Man_24", "复核员：周"}}},
        {25,
         {{"lPayMode_25", "回款方式：月结"},
          {"lHandleMan_25", "开票员：李"},
          {"lSeller_25", "业务员：钱"},
          {"lOutPageCount_25", "/ 共 1 页"}}},
        {26,
         {{"lTitleOut_26", "出库单"},
          {"lPerOut_DateOut_26", "2024年05月01日"},
          {"lOutBase_NoOut_26", "No. XS1"},
          {"lCheck_Man_26", "复核人：周"},
          {"lSeller_26", "业务员：钱"},
          {"lRptManOut_26", "制单：张三"}}},
        {27,
         {{"lTitleOut_27", "商品配送出库单"},
          {"lPrintDate_27", "打印日期：2024-06-30"},
          {"lComName_27", "发货单位：东方医药"},
          {"lTiaoPei_Date_27", "调配日期：2024-05-01"},
          {"lOutBase_NoOut_27", "调配单号：XS1"},
          {"lPayMode_27", "付款方式：月结"},
          {"lPrintMan_27", "打印人：操作员甲"}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.style);
        const auto& form = run(routineOf(c.style));
        for (const Head& head : c.heads)
            EXPECT_EQ(caption(form, head.label), QString::fromUtf8(head.caption)) << head.label;
        EXPECT_EQ(layout(form).missingNames(), QStringList());
        EXPECT_EQ(form.totals, QStringList{QString("CacuOutTotals %1").arg(c.style)});
    }
}

// The salesperson of 21 to 23 prints when the system shows salespeople and
// the dialog does not hide them; 25 and 26 print theirs always.
TEST_F(OutStylesTest, SalespersonByTheSystemAndTheDialog) {
    const struct {
        const char* viewSeller;
        bool hidden;
        bool printed;
    } cases[] = {{"Y", false, true}, {"Y", true, false}, {"N", false, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(QString("%1 %2").arg(c.viewSeller).arg(c.hidden).toStdString());
        TSysPara.ViewSeller = c.viewSeller;
        options.setChecked("cbHideRptSeller", c.hidden);
        const auto& form = run("TZwVar.PrintOutPickupNote");
        EXPECT_EQ(layout(form).find<rpt::Label>("lCo_Seller_21").left >= 0, c.printed);
        EXPECT_EQ(caption(run("TZwVar.PrintOutPiecesNote"), "lSeller_25"), "业务员：钱");
    }
}

double designLength(int style) {
    const auto loaded = printing::layouts::loadLayout("TRpt_FH_F", QString("QuickRepOut_%1").arg(style));
    return std::get<rpt::Report>(loaded).page.length;
}

// Rows per page from "eRowCount_Max" whichever paging button is chosen, the
// page length of the style's table for that count, the design length for a
// count the table has not.
TEST_F(OutStylesTest, PagingByTheTypedRows) {
    options.setChecked("cbMaxPrnRow", false);
    options.setChecked("cbLessPaper", true);
    const struct {
        int style;
        const char* rows;
        double length; // tenths of a millimetre; 0: the design length
        int pages, blankRows;
    } cases[] = {
        {22, "17", 1720, 1, 15}, {27, "17", 2500, 1, 15}, {23, "9", 0, 1, 7},      {21, "2", 730, 1, 0},
        {25, "14", 1980, 1, 12}, {26, "3", 960, 1, 1},    {24, "16", 2280, 1, 14}, {26, "1", 0, 2, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(QString("style %1, %2 rows").arg(c.style).arg(c.rows).toStdString());
        options.setText("eRowCount_Max", c.rows);
        const auto& form = run(routineOf(c.style));
        EXPECT_DOUBLE_EQ(layout(form).page.length, c.length ? c.length : designLength(c.style));
        EXPECT_EQ(form.PrnPageRows, c.rows == QString("1") ? 1 : QString(c.rows).toInt());
        EXPECT_EQ(form.PrnPageCount, c.pages);
        EXPECT_EQ(form.PrnBlankRows, c.blankRows);
    }
}

// Continuous paper longer than the limit: cut to it, two pages, the page
// subtotals (pieces too) off the page, and the totals count all 300 lines.
TEST_F(OutStylesTest, ContinuousPaperCutAtTheLimitCountsEveryLine) {
    addLongBill(300);
    options.setChecked("cbLinkPage", true);
    TPrnInfor.MaxPageLength = 2311;
    const auto& form = run("TZwVar.PrintOutPiecesNote", "XS2");
    EXPECT_EQ(form.queryRows.at("ADOQueryOut"), 300);
    EXPECT_EQ(form.PrnPageRows, 300);
    EXPECT_EQ(form.PrnPageCount, 2);
    EXPECT_EQ(form.PrnBlankRows, 0);
    EXPECT_DOUBLE_EQ(layout(form).page.length, 23110);
    for (const char* subtotal : {"lSumNumOut_25", "lSumAmtOut_25", "lSumJianNum_25"})
        EXPECT_LT(layout(form).find<rpt::Label>(subtotal).left, -1000) << subtotal;

    // 50 at pack 12 are 4 pieces a line.
    const auto pages = printAtOnce("TZwVar.PrintOutPiecesNote", "XS2");
    ASSERT_TRUE(pages);
    const int last = pages->pageCount();
    EXPECT_EQ(rpt::itemText(*pages, last, "lTotalSumNumOut_25").join("|"), "15000");
    EXPECT_EQ(rpt::itemText(*pages, last, "lTotalSumJianNum_25").join("|"), "1200");
}

QString texts(const rpt::Document& pages, int page, const QString& item) {
    return rpt::itemText(pages, page, item).join("|");
}

// What the routines hand each layout's lines, two rows a page: pieces of
// the pack size, the ware number and dosage form where the style prints
// them, the row number counted across pages, blank rows unnumbered. (At
// the lengths of their table styles 26 and 27 hold all three lines on the
// first page.)
TEST_F(OutStylesTest, LineValuesOverTheRoutines) {
    addLine("01", "XS1", 3, "G1", 24, 2, "B3");
    options.setText("eRowCount_Max", "2");
    const struct {
        int style;
        const char* item;
        const char* page1;
        const char* page2;
    } cases[] = {
        {25, "lJian_Num_25", "4", "2"},
        {25, "lSumJianNum_25", "4", "2"},
        {25, "lTotalSumJianNum_25", "6", "6"},
        {25, "lWare_No_25", "A-3", "A-3"},
        {25, "lReagentType_Name_25", "片剂", "片剂"},
        {22, "lNo_22", "1|2", "3"},
        {23, "lNo_23", "1|2", "3"},
        {21, "lPerOut_Num_21", "50|3", "24"},
        {24, "lPerOut_Num_24", "50|3", "24"},
        {26, "lMaterial_Name_26", "阿莫西林 片剂|板蓝根", "阿莫西林 片剂"},
        {26, "lRowNo_26", "1|2", "3"},
        {27, "lJian_Num_27", "4", "2"},
        {27, "lTotalSumJianNum_27", "6", "6"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(QString("style %1 %2").arg(c.style).arg(c.item).toStdString());
        const auto pages = printAtOnce(routineOf(c.style), "XS1");
        ASSERT_TRUE(pages);
        EXPECT_EQ(texts(*pages, 1, c.item), QString::fromUtf8(c.page1));
        if (pages->pageCount() > 1) {
            EXPECT_EQ(texts(*pages, 2, c.item), QString::fromUtf8(c.page2));
        }
    }
}

// Under the no-price flag no style prints a price, an amount, an amount
// subtotal, a total or capitals; quantities and pieces still print.
TEST_F(OutStylesTest, NoPriceFlagInEveryStyle) {
    for (const bool noPrice : {false, true}) {
        TPrnInfor.NoPrice = noPrice;
        for (const Style& style : styles) {
            SCOPED_TRACE(QString("%1 %2").arg(style.number).arg(noPrice).toStdString());
            const QString s = QString("_%1").arg(style.number);
            const auto pages = printAtOnce(style.routine, "XS1");
            ASSERT_TRUE(pages);
            for (const char* item :
                 {"lOut_UnitPrice", "lCurOut_Amt", "lSumAmtOut", "lTotalSumAmtOut", "lOutBigAmt"})
                EXPECT_EQ(texts(*pages, 1, item + s).isEmpty(), noPrice) << item;
            EXPECT_EQ(texts(*pages, 1, "lPerOut_Num" + s), "50|3");
        }
        EXPECT_EQ(texts(*printAtOnce(routineOf(25), "XS1"), 1, "lJian_Num_25"), "4");
    }
}

// Without the right "B2" no style creates anything.
TEST_F(OutStylesTest, RefusedRightCreatesNothing) {
    refused << "B2";
    for (const Style& style : styles) {
        messages.port.answer(ui::AnswerOk);
        printing::routines().run(style.routine, {options, {}, "XS1", {}});
        EXPECT_TRUE(log.forms.empty()) << style.routine;
    }
    EXPECT_EQ(asked.size(), 7);
}

} // namespace outstylestest
