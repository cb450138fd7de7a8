/*
 * Checks the three stock-out print routines — the plain list, the origin list and the ruled list —
 * against forms that record what each routine left in its report. The fixture seeds unit 01 with
 * the bill XS1 and unit 02 with a bill of the same number, and then registers the routines and
 * forms. Each run passes the dialog options and a bill number through the routine table. The
 * form's log entry then gives the report captions and fields, the opened query's row count, the
 * paging fields, the totals calls and the previews. The options, the TSysPara switches, TPrnInfor
 * and DirectPrint are set before a run; each case reads only the latest entry.
 */
#include "printing/routines/OutPrints/OutListPrints.h"

#include "core/ports/Bindings.h"
#include "core/ports/Messages.h"
#include "core/records/DBVarState.h"
#include "core/records/PrnInfor.h"
#include "core/records/SysPara.h"
#include "core/sql/SqlExec.h"
#include "platform/rpt/Document.h"
#include "platform/rpt/Report.h"
#include "printing/engine/Preview/Preview.h"
#include "printing/engine/PrintOptions.h"
#include "printing/routines/FillerSteps.h"
#include "printing/routines/LayoutForms.h"

#include "TestLayoutForm.h"
#include "printing/support/RoutinePrints.h"
#include "support/ServicesFixture.h"

#include <QApplication>
#include <QImage>
#include <QPointer>

#include <gtest/gtest.h>

namespace outlistprintstest {

// The names under which RegisterOutListPrints files the three routines.
const QString outList = "TDBVar.PrintOutList";
const QString originList = "TDBVar.PrintOutOriginList";
const QString ruledList = "TDBVar.PrintOutRuledList";

// Unit 01 with its address and phone, the client C1 with a phone, and the
// stock-out bill XS1 of C1: goods P1 on rows 1 and 3 at one price (one
// printed line), P2 on row 2, a service line and a line of quantity 0. Unit
// 02 holds a bill XS1 of its own.
class OutListPrintsTest : public ServicesFixture, protected routineprints::PrintRegistries {
  protected:
    // ReportMakerLabel is what fills the lWWWO1, lWWWO2 and lWWW1 labels. TQROut_F is a test form
    // on the database copy, while the ruled list's form TQROut3_F is the installed one, recorded.
    OutListPrintsTest() {
        TDBVar::state().ReportMakerLabel = "东方软件";
        noteRights();
        printing::RegisterOutListPrints();
        testlayouts::registerTestForms({"TQROut_F"}, database.copy.connection(), log);
        // The installed form of the ruled list, recorded.
        testlayouts::registerRecordedForms({"TQROut3_F"}, log);

        database.exec("insert into cComUnit(ComUnit_ID,ComUnit_Name,Tel,Post_Addr) "
                      "values('01','东方茶行','0571-8888','西湖路1号')");
        database.exec("insert into aClient(ComUnit_ID,Client_ID,Client_Name,Tel) "
                      "values('01','C1','西湖茶社','0571-1234')");
        // Business type 7 is the type of every seeded line, which gives the ruled list its "批发价"
        // head.
        database.exec("update or insert into coBizType(oBizType_ID,oBizType_Name) values(7,'批发')");
        goods("P1", "甲茶");
        goods("P2", "乙茶");
        goods("FW01", "上门服务");
        // From these five lines the plain list opens two: P1's rows 1 and 3, which share the price
        // 9, as one line, and P2. The service line adds a third only when cbPrnFW is ticked.
        line("01", "XS1", 1, "P1", 2);
        line("01", "XS1", 2, "P2", 1);
        line("01", "XS1", 3, "P1", 1);
        line("01", "XS1", 4, "FW01", 1);
        line("01", "XS1", 5, "P2", 0);
        line("02", "XS1", 1, "P2", 9);
        options.setText("eRptMan", "张三");
        options.setText("eReport_Head", "诚信为本");
        options.setText("eTitleOut", "东方茶行出库单");
        options.setText("eRowCount_Max", "17");
    }
    // The values are joined straight into the text, so ids and names used here must hold no single
    // quote. Every item gets retail price 10 and an own number of "Z" followed by its id.
    void goods(const QString& id, const QString& name) {
        database.exec("insert into aMaterial(Material_ID,Material_Name,MidType_ID,mtInput_Date,Use_Flag,"
                      "Retail_Price,SelfDef_No) values('" +
                      id + "','" + name + "','-','2006-01-20','Y',10,'Z" + id + "')");
    }
    // Order_ID comes from ++orderId, so every line gets a distinct order id across both units and
    // all bills. Every line sells at 9 against a retail price of 10, with type 7 and the same
    // client, invoice and car details.
    void line(const QString& unit, const QString& bill, int row, const QString& goodsId, int quantity) {
        database.exec(
            QString("insert into aOutMemo(ComUnit_ID,Order_ID,OutBase_No,RowNo,Material_ID,PerOut_Num,"
                    "Out_UnitPrice,Retail_Price,PerOut_Date,Client_ID2,Client_Name,Invoice_No,"
                    "oBizType_ID,Car_Type,Car_No,Fix_No) "
                    "values('%1',%2,'%3',%4,'%5',%6,9,10,'2006-01-20','C1','西湖茶社','FP01',7,"
                    "'轿车','浙A1234','WX01')")
                .arg(unit)
                .arg(++orderId)
                .arg(bill)
                .arg(row)
                .arg(goodsId)
                .arg(quantity));
    }
    // A bill of n lines of n different goods.
    void billOfLines(const QString& bill, int n) {
        // Each line gets goods of its own, for example B3-1, B3-2 and B3-3 for billOfLines("B3",
        // 3). No two lines can merge, so the bill prints exactly n lines.
        for (int i = 1; i <= n; ++i) {
            const QString id = QString("%1-%2").arg(bill).arg(i);
            goods(id, id);
            line("01", bill, i, id, 1);
        }
    }

    // The base query is left empty here, and the result is not checked, so the rights test can
    // look at the message and the log afterwards.
    void run(const QString& routine, const QString& billNo = "XS1") {
        printing::routines().run(routine, {options, {}, billNo, {}});
    }
    // Reads the report of the most recent form. Tests that expect a new form check the log size or
    // the report count first.
    const rpt::Report& layout(const QString& name) const { return log.last().reports.at(name); }
    // find is called on a non-const report, hence the cast.
    static QString caption(const rpt::Report& report, const QString& name) {
        return const_cast<rpt::Report&>(report).find<rpt::Label>(name).caption;
    }

    testlayouts::Log log;
    int orderId = 0;
};

struct LabelCase {
    const char* label;
    const char* caption;
};

// The price columns default to retail price and retail amount because cbPrn_AgioPrice is left
// unticked.
TEST_F(OutListPrintsTest, TheListFillsItsHeaderFromTheFirstLineAndTheDialog) {
    options.setText("eService_Tel", "400-100");
    run(outList);
    ASSERT_EQ(log.forms.size(), 1u);
    EXPECT_EQ(log.last().className, "TQROut_F");
    EXPECT_EQ(log.last().queryRows.at("ADOQueryRpt"), 2); // P1 twice as one line, P2
    const rpt::Report& report = layout("QRaOutMemo");
    const LabelCase cases[] = {
        {"lClient_Name", "客户名称：西湖茶社"},
        {"lPerOut_Date", "出库日期：2006-01-20"},
        {"lOutBase_No", "出库单号：XS1"},
        {"lInvoice_No", "票据号：FP01"},
        {"lRptManOut", "制单人：张三"},
        {"lReport_Head", "诚信为本"},
        {"lService_Tel", "服务专线：400-100"},
        {"lTitle", "东方茶行出库单"},
        {"lWWWO1", "东方软件"},
        {"QRLabel10", "零售价"},
        {"QRLabel12", "零售金额"},
    };
    for (const LabelCase& c : cases)
        EXPECT_EQ(caption(report, c.label), QString::fromUtf8(c.caption)) << c.label;
    EXPECT_TRUE(report.missingNames().isEmpty()) << report.missingNames().join(",").toStdString();
}

// Ticking cbPrn_AgioPrice swaps the heads, the two data fields and the total expression together.
// The opened lines stay at two either way.
TEST_F(OutListPrintsTest, TheListPrintsThePriceAfterDiscountWhenAsked) {
    struct Case {
        bool agio;
        const char* priceHead;
        const char* amountHead;
        const char* priceField;
        const char* amountField;
        const char* total;
    } cases[] = {
        {false, "零售价", "零售金额", "Retail_Price", "Sell_Amt", "sum(Sell_Amt)"},
        {true, "单价(元)", "金额(元)", "Out_UnitPrice", "CurOut_Amt", "sum(CurOut_Amt)"},
    };
    for (const Case& c : cases) {
        options.setChecked("cbPrn_AgioPrice", c.agio);
        run(outList);
        rpt::Report report = layout("QRaOutMemo");
        EXPECT_EQ(caption(report, "QRLabel10"), QString::fromUtf8(c.priceHead)) << c.agio;
        EXPECT_EQ(caption(report, "QRLabel12"), QString::fromUtf8(c.amountHead)) << c.agio;
        EXPECT_EQ(report.find<rpt::DataText>("QRDBText4").dataField, c.priceField) << c.agio;
        EXPECT_EQ(report.find<rpt::DataText>("QRDBText6").dataField, c.amountField) << c.agio;
        EXPECT_EQ(report.find<rpt::Expr>("QRExpr1").expression, c.total) << c.agio;
        EXPECT_EQ(log.last().queryRows.at("ADOQueryRpt"), 2) << c.agio;
    }
}

// The lines of the bill in the current unit, service lines by the dialog's
// tick; a bill number is only ever a value.
TEST_F(OutListPrintsTest, TheListOpensTheBillsLinesOfTheUnit) {
    // A bill number holding quotes opens no lines and shows no message, so it was matched as a
    // value.
    struct Case {
        const char* billNo;
        bool serviceLines;
        int lines;
    } cases[] = {
        {"XS1", false, 2},
        {"XS1", true, 3},
        {"XS1' or '1'='1", false, 0},
        {"XS8", false, 0}, // a bill of unit 02 only
    };
    // XS8 exists only in unit 02, so printing from unit 01 finds none of its lines.
    line("02", "XS8", 1, "P1", 4);
    for (const Case& c : cases) {
        options.setChecked("cbPrnFW", c.serviceLines);
        run(outList, QString::fromUtf8(c.billNo));
        EXPECT_EQ(log.last().queryRows.at("ADOQueryRpt"), c.lines) << c.billNo << " " << c.serviceLines;
    }
    EXPECT_TRUE(messages.port.shown.isEmpty());
}

TEST_F(OutListPrintsTest, TheMakerColumnListFillsItsHeader) {
    // ProductKind '4' is the setting under which the car labels are filled; PrnSelfDefNo "Y" gives
    // the spaced code head and the SelfDef_No field.
    TSysPara.ProductKind = '4';
    TSysPara.PrnSelfDefNo = "Y";
    options.setText("eTail", "谢谢惠顾\n欢迎再来\n");
    run(originList);
    ASSERT_EQ(log.forms.size(), 1u);
    EXPECT_EQ(log.last().queryRows.at("ADOQOut2"), 2);
    rpt::Report report = layout("QuickRepOut2");
    const LabelCase cases[] = {
        {"lClient_NameOut2", "客户名称：西湖茶社"},
        {"lPerOut_DateOut2", "出库日期：2006-01-20"},
        {"lOutBase_NoOut2", "出库单号：XS1"},
        {"lCar_Type1", "车型：轿车"},
        {"lCar_No1", "车牌号：浙A1234"},
        {"lFix_No1", "委托单号：WX01"},
        {"lIDOut2", "编  号"},
        {"lTel_2Addr", "客户电话：0571-1234"},
        {"lAddrOut2", "地址：西湖路1号"},
        {"lTelOut2", "电话：0571-8888"},
        {"lRptManOut2", "制单人：张三"},
        {"lTitleOut2", "东方茶行出库单"},
        {"lWWWO2", "东方软件"},
    };
    for (const LabelCase& c : cases)
        EXPECT_EQ(caption(report, c.label), QString::fromUtf8(c.caption)) << c.label;
    EXPECT_EQ(report.find<rpt::DataText>("QRDBText26").dataField, "SelfDef_No");
    EXPECT_EQ(report.find<rpt::RichText>("lTail2").text, "谢谢惠顾\n欢迎再来\n");
    EXPECT_TRUE(report.missingNames().isEmpty()) << report.missingNames().join(",").toStdString();
}

// The switches of the maker-column list, each against the plain print.
TEST_F(OutListPrintsTest, TheMakerColumnListFollowsProductKindCodesPhoneAndTail) {
    // Each case starts from default TSysPara and options, so only its one switch differs from the
    // plain print. The expected tail font sizes: "一\n二\n" is 10 points, while both "一\r\n二\r\n三"
    // and "一" are 9.
    struct Case {
        const char* what;
        std::function<void()> set;
        std::function<void(rpt::Report&)> check;
    } cases[] = {
        {"other product kind empties the car labels", [] { TSysPara.ProductKind = '1'; },
         [](rpt::Report& r) {
             EXPECT_EQ(r.find<rpt::Label>("lCar_Type1").caption, "");
             EXPECT_EQ(r.find<rpt::Label>("lCar_No1").caption, "");
             EXPECT_EQ(r.find<rpt::Label>("lFix_No1").caption, "");
         }},
        {"goods codes without the own numbers", [] { TSysPara.PrnSelfDefNo = "N"; },
         [](rpt::Report& r) {
             EXPECT_EQ(r.find<rpt::Label>("lIDOut2").caption, "编号");
             EXPECT_EQ(r.find<rpt::DataText>("QRDBText26").dataField, "Material_ID");
         }},
        {"no client phone", [this] { options.setChecked("cbNotPrnTel", true); },
         [](rpt::Report& r) {
             // With cbNotPrnTel the client phone label keeps its prefix but is moved to left
             // -5000.
             EXPECT_EQ(r.find<rpt::Label>("lTel_2Addr").left, -5000);
             EXPECT_EQ(r.find<rpt::Label>("lTel_2Addr").caption, "客户电话：");
         }},
        {"the service phone stands for the unit's", [this] { options.setText("eService_Tel", "400-100"); },
         [](rpt::Report& r) { EXPECT_EQ(r.find<rpt::Label>("lTelOut2").caption, "电话：400-100"); }},
        {"three lines, the last empty", [this] { options.setText("eTail", "一\n二\n"); },
         [](rpt::Report& r) { EXPECT_EQ(r.find<rpt::RichText>("lTail2").font.points, 10); }},
        {"three filled lines", [this] { options.setText("eTail", "一\r\n二\r\n三"); },
         [](rpt::Report& r) { EXPECT_EQ(r.find<rpt::RichText>("lTail2").font.points, 9); }},
        {"one line", [this] { options.setText("eTail", "一"); },
         [](rpt::Report& r) { EXPECT_EQ(r.find<rpt::RichText>("lTail2").font.points, 9); }},
    };
    for (const Case& c : cases) {
        TSysPara = TSysParaRecord();
        options = printing::MemoryOptions();
        c.set();
        run(originList);
        rpt::Report report = layout("QuickRepOut2");
        SCOPED_TRACE(c.what);
        c.check(report);
    }
}

// The ruled list opens ADOQOutLine with the same two lines and runs CacuOutLineTotals once. Its
// price head comes from business type 7, and its page-count label stays empty when rows per page
// are not in force.
TEST_F(OutListPrintsTest, TheRuledListFillsItsHeader) {
    TSysPara.PrnSelfDefNo = "Y";
    options.setText("eTail", "谢谢惠顾\n欢迎再来");
    run(ruledList);
    ASSERT_EQ(log.forms.size(), 1u);
    EXPECT_EQ(log.last().className, "TQROut3_F");
    EXPECT_EQ(log.last().queryRows.at("ADOQOutLine"), 2);
    EXPECT_EQ(log.last().totals, QStringList{"CacuOutLineTotals"});
    rpt::Report report = layout("QuickRepOutLine");
    const LabelCase cases[] = {
        {"lClient_NameOut3", "客户名称：西湖茶社"},
        {"lPerOut_DateOut3", "出库日期：2006-01-20"},
        {"lOutBase_NoOut3", "出库单号：XS1"},
        {"lPriceTitle", "批发价"},
        {"QRLabel38", "编  号"},
        {"lTel_2", "客户电话：0571-1234"},
        {"lAddrOut2", "地址：西湖路1号"},
        {"lTelOut2", "电话：0571-8888"},
        {"lRptManOutLine", "制单人：张三"},
        {"lTitleOut3", "东方茶行出库单"},
        {"lOutPageCount4", ""},
        {"lWWW1", "东方软件"},
    };
    for (const LabelCase& c : cases)
        EXPECT_EQ(caption(report, c.label), QString::fromUtf8(c.caption)) << c.label;
    EXPECT_EQ(report.find<rpt::RichText>("lTail2Line").text, "谢谢惠顾\n欢迎再来");
    EXPECT_EQ(report.find<rpt::RichText>("lTail2Line").font.points, 10);
    EXPECT_TRUE(report.missingNames().isEmpty()) << report.missingNames().join(",").toStdString();
}

// The cases share one database and the edits persist, so the null business type comes last. "销售"
// gains "价"; "批发价" is kept as it is; "销售退货" and a missing type fall back to "单价". A tail of two
// filled lines is 10 points, while one line or an empty tail is 11.
TEST_F(OutListPrintsTest, TheRuledListNamesThePriceByBusinessTypeAndSizesItsTail) {
    struct Case {
        const char* bizType; // "" for a line without one
        const char* tail;
        const char* priceHead;
        double tailPoints;
    } cases[] = {
        {"销售", "一", "销售价", 11},
        {"批发价", "一\n", "批发价", 11},
        {"销售退货", "一\n二", "单价", 10},
        {"", "", "单价", 11},
    };
    for (const Case& c : cases) {
        if (*c.bizType)
            database.exec(QString("update or insert into coBizType(oBizType_ID,oBizType_Name) values(7,'%1')")
                              .arg(QString::fromUtf8(c.bizType)));
        else
            database.exec("update aOutMemo set oBizType_ID=null");
        options.setText("eTail", QString::fromUtf8(c.tail));
        run(ruledList);
        rpt::Report report = layout("QuickRepOutLine");
        EXPECT_EQ(caption(report, "lPriceTitle"), QString::fromUtf8(c.priceHead)) << c.bizType;
        EXPECT_EQ(report.find<rpt::RichText>("lTail2Line").font.points, c.tailPoints) << c.bizType;
    }
}

// Page lengths in millimetres and the paging fields for each print mode.
TEST_F(OutListPrintsTest, EachPrintModeSizesThePage) {
    // An 800 mm limit caps the continuous pages. No bill B0 is inserted, so the case with zero
    // lines prints an empty bill.
    TPrnInfor.MaxPageLength = 800;
    for (int n : {3, 4, 5, 6, 18, 150})
        billOfLines(QString("B%1").arg(n), n);
    enum Mode { Continuous, LessPaper, RowsPerPage };
    struct Case {
        const char* routine;
        const char* layout;
        int lines;
        Mode mode;
        int rows; // eRowCount_Max
        double length;
        int pageRows, pageCount, blankRows;
    } cases[] = {
        {"TDBVar.PrintOutList", "QRaOutMemo", 3, RowsPerPage, 17, 140, 0, 0, 0},
        {"TDBVar.PrintOutList", "QRaOutMemo", 3, LessPaper, 17, 70, 0, 0, 0},
        {"TDBVar.PrintOutList", "QRaOutMemo", 3, Continuous, 17, 100, 0, 0, 0},
        {"TDBVar.PrintOutOriginList", "QuickRepOut2", 5, LessPaper, 17, 90, 0, 0, 0},
        {"TDBVar.PrintOutOriginList", "QuickRepOut2", 6, LessPaper, 17, 100, 0, 0, 0},
        {"TDBVar.PrintOutOriginList", "QuickRepOut2", 3, RowsPerPage, 10, 115, 0, 0, 0},
        {"TDBVar.PrintOutOriginList", "QuickRepOut2", 6, RowsPerPage, 10, 120, 0, 0, 0},
        {"TDBVar.PrintOutOriginList", "QuickRepOut2", 3, Continuous, 10, 113, 0, 0, 0},
        {"TDBVar.PrintOutRuledList", "QuickRepOutLine", 18, RowsPerPage, 8, 95, 8, 3, 5},
        {"TDBVar.PrintOutRuledList", "QuickRepOutLine", 3, RowsPerPage, 5, 82, 5, 1, 1},
        {"TDBVar.PrintOutRuledList", "QuickRepOutLine", 0, RowsPerPage, 8, 95, 8, 0, 7},
        {"TDBVar.PrintOutRuledList", "QuickRepOutLine", 4, LessPaper, 8, 83, 4, 1, 0},
        {"TDBVar.PrintOutRuledList", "QuickRepOutLine", 3, Continuous, 8, 81, 3, 1, 0},
        // Cut to the limit the totals still walk every line.
        {"TDBVar.PrintOutRuledList", "QuickRepOutLine", 150, Continuous, 8, 800, 150, 2, 0},
    };
    for (const Case& c : cases) {
        // The options are reset so that no tick from an earlier case carries over.
        options = printing::MemoryOptions();
        options.setChecked("cbLinkPage", c.mode == Continuous);
        options.setChecked("cbLessPaper", c.mode == LessPaper);
        options.setText("eRowCount_Max", QString::number(c.rows));
        run(c.routine, QString("B%1").arg(c.lines));
        const std::string what = std::string(c.routine) + " " + std::to_string(c.lines) + " lines mode " +
                                 std::to_string(c.mode) + " rows " + std::to_string(c.rows);
        ASSERT_EQ(log.last().reports.count(c.layout), 1u) << what;
        const rpt::Report& report = layout(c.layout);
        // The cases give millimetres; the report holds tenths, so 140 mm must read 1400.
        EXPECT_DOUBLE_EQ(report.page.length, c.length * 10) << what;
        EXPECT_EQ(report.page.paper, QPageSize::Custom) << what;
        EXPECT_EQ(log.last().PrnPageRows, c.pageRows) << what;
        EXPECT_EQ(log.last().PrnPageCount, c.pageCount) << what;
        EXPECT_EQ(log.last().PrnBlankRows, c.blankRows) << what;
    }
}

// With eRowCount_Max set, the ruled list's totals sit in SummaryBand1 and the bottom margin is 50
// tenths, that is 5 mm.
TEST_F(OutListPrintsTest, RowsPerPageTurnTheRuledListsTotalsIntoASummaryWithASmallBottomMargin) {
    options.setText("eRowCount_Max", "8");
    run(ruledList);
    rpt::Report report = layout("QuickRepOutLine");
    EXPECT_EQ(report.band(rpt::BandKind::Summary)->name, "SummaryBand1");
    EXPECT_DOUBLE_EQ(report.page.bottomMargin, 50);
}

// The top margin of 12 mm and the left margin of 7 mm must reach every report as 120 and 70
// tenths. Unlike the other two lists, the ruled list with PF4 "Y" runs the layout's own preview
// event rather than opening a window.
TEST_F(OutListPrintsTest, EachClosingPreviewsOrPrints) {
    struct Case {
        const char* routine;
        const char* layout;
        const char* pf4;
        bool direct;
        bool previewWindow; // the prepared pages in the preview window
        bool formPreview;   // the layout's own preview event
        bool printedAtOnce;
    } cases[] = {
        {"TDBVar.PrintOutList", "QRaOutMemo", "Y", false, true, false, false},
        {"TDBVar.PrintOutList", "QRaOutMemo", "Y", true, false, false, true},
        {"TDBVar.PrintOutList", "QRaOutMemo", "N", false, false, true, false},
        {"TDBVar.PrintOutOriginList", "QuickRepOut2", "Y", false, true, false, false},
        {"TDBVar.PrintOutOriginList", "QuickRepOut2", "N", true, false, false, true},
        {"TDBVar.PrintOutRuledList", "QuickRepOutLine", "Y", false, false, true, false},
        {"TDBVar.PrintOutRuledList", "QuickRepOutLine", "N", true, false, false, true},
    };
    options.setChecked("cbSelfPageMargin", true);
    options.setText("eTopMargin", "12");
    options.setText("eLeftMargin", "7");
    for (const Case& c : cases) {
        const std::string what = std::string(c.routine) + " PF4 " + c.pf4 + (c.direct ? " direct" : "");
        TSysPara.PF4 = c.pf4;
        TDBVar::state().DirectPrint = c.direct;
        printed.clear();
        run(c.routine);
        QList<TPreview_F*> windows;
        for (QWidget* widget : QApplication::topLevelWidgets())
            if (auto* window = qobject_cast<TPreview_F*>(widget))
                windows << window;
        ASSERT_EQ(windows.size(), c.previewWindow ? 1 : 0) << what;
        // The window is titled with eTitleOut and is deleted, so that the next case again expects
        // either none or one.
        if (c.previewWindow) {
            EXPECT_EQ(windows[0]->windowTitle(), "东方茶行出库单") << what;
            delete windows[0];
        }
        EXPECT_EQ(log.last().previews, c.formPreview ? QStringList{c.layout} : QStringList{}) << what;
        EXPECT_EQ(printed.size(), c.printedAtOnce ? 1u : 0u) << what;
        const rpt::Report& report = layout(c.layout);
        EXPECT_DOUBLE_EQ(report.page.topMargin, 120) << what;
        EXPECT_DOUBLE_EQ(report.page.leftMargin, 70) << what;
    }
}

// With B2 refused, each routine asks for it once, shows the right message once against the queued
// OK answer and creates no form. That makes three asks in total.
TEST_F(OutListPrintsTest, WithoutTheRightNothingIsCreated) {
    refused << "B2";
    for (const QString& routine : {outList, originList, ruledList}) {
        messages.port.shown.clear();
        messages.port.answer(ui::AnswerOk);
        run(routine);
        EXPECT_TRUE(log.forms.empty()) << routine.toStdString();
        ASSERT_EQ(messages.port.shown.size(), 1) << routine.toStdString();
        EXPECT_EQ(messages.port.shown[0].text, "权限不够，请与超级管理员联系！");
    }
    EXPECT_EQ(asked, QStringList({"B2", "B2", "B2"}));
}

// A 30 by 12 pixel picture is saved in the workstation folder. rbPageHead puts it on
// PageHeaderBand1, and otherwise it goes on PageFooterBand1. Offsets of "-" and "" both come out
// as 0, and a file that does not exist puts no picture on any band.
TEST_F(OutListPrintsTest, TheLogoGoesOnTheChosenBandAtWholeNumberOffsets) {
    const QString picture = ws.path("logo.png");
    QImage image(30, 12, QImage::Format_RGB32);
    image.fill(Qt::red);
    ASSERT_TRUE(image.save(picture));
    struct Case {
        QString path;
        bool pageHead;
        const char* left;
        const char* top;
        const char* band; // "" when no logo prints
        double atLeft, atTop;
    } cases[] = {
        {picture, true, "15", "3", "PageHeaderBand1", 15, 3},
        {picture, false, "-", "", "PageFooterBand1", 0, 0},
        {ws.path("none.png"), true, "15", "3", "", 0, 0},
    };
    for (const Case& c : cases) {
        options.setText("eRptLogoPath", c.path);
        options.setChecked("rbPageHead", c.pageHead);
        options.setText("eImgLeftMargin", c.left);
        options.setText("eImgTopMargin", c.top);
        run(outList);
        QStringList bands;
        for (const rpt::Band& band : layout("QRaOutMemo").bands)
            for (const rpt::Item& item : band.items)
                if (const auto* logo = std::get_if<rpt::Image>(&item)) {
                    bands << band.name;
                    EXPECT_EQ(logo->left, c.atLeft) << c.band;
                    EXPECT_EQ(logo->top, c.atTop) << c.band;
                    EXPECT_EQ(logo->width, 30) << c.band;
                    EXPECT_EQ(logo->height, 12) << c.band;
                }
        EXPECT_EQ(bands, *c.band ? QStringList{c.band} : QStringList{}) << c.band;
    }
}

} // namespace outlistprintstest
