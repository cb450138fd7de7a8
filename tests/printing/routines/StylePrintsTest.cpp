// The further stock-out and stock-in styles run through the routine registry
// over the installed layouts of their forms: paging, the amounts owed,
// options, titles and rights.

#include "TestLayoutForm.h"

#include "core/ports/Bindings.h"
#include "core/records/DBVarState.h"
#include "core/records/PrnInfor.h"
#include "core/records/SysPara.h"
#include "core/text/Money.h"
#include "platform/rpt/Document.h"
#include "platform/rpt/Report.h"
#include "printing/engine/PrintOptions.h"
#include "printing/engine/Routines.h"
#include "printing/layouts/LayoutFiles.h"
#include "printing/layouts/Register.h"
#include "printing/routines/FillerSteps.h"
#include "printing/routines/LayoutForms.h"
#include "printing/routines/StylePrints/StylePrints.h"
#include "printing/routines/StylePrints/StyleSteps.h"
#include "printing/support/RoutinePrints.h"
#include "support/ServicesFixture.h"

#include <QImage>

#include <gtest/gtest.h>

#include <set>

namespace styleprintstest {

// Each constant is the key a test hands to printing::routines().run through run(); the first five
// name stock-out styles and the last four stock-in styles.
const char* const debtNote = "TDBVar.PrintOutDebtNote";
const char* const pageSubtotal = "TDBVar.PrintOutPageSubtotalNote";
const char* const priceList = "TDBVar.PrintOutPriceListNote";
const char* const salesList = "TDBVar.PrintOutSalesList";
const char* const expiryNote = "TDBVar.PrintOutExpiryNote";
const char* const inPageSubtotal = "TDBVar.PrintInPageSubtotalNote";
const char* const retailPrice = "TDBVar.PrintInRetailPriceNote";
const char* const presetPrice = "TDBVar.PrintInPresetPriceNote";
const char* const supplierSales = "TDBVar.PrintSupplierSalesNote";

// Unit 01 "东方药店". Stock-out bill XS1: P1 2 × 25 and 1 × 25 (one line),
// P2 1 × 30, two client rebate lines worth 10 and 5 and a freight line worth
// 8; its first row carries the receivable 100 and the received 60. XS3: P1
// 1 × 90 with one rebate line worth 10, the same amounts. Stock-in bill RK1
// from supplier G1: P2 3 × 5, P1 2 × 5 and P3 of quantity 0.
class StylePrintsTest : public ServicesFixture, protected routineprints::PrintRegistries {
  protected:
    // Globals are set first so that the routines later read the goods word, the current unit 01
    // and the report-maker label "[众商]" that several caption checks expect.
    StylePrintsTest() {
        TSysPara.GoodsWord = "商品";
        TDBVar::state().CurComUnit_ID = "01";
        TDBVar::state().CurComUnit_Name = "东方药店";
        TDBVar::state().ReportMakerLabel = "[众商]";
        noteRights();
        // Seeds unit 01, client C1 with fax and link man, supplier G1, the goods P1 to P3 (only P1
        // has a store place, A-3) and the service goods FW98 and FW99 that the bills below use as
        // rebate and freight lines.
        const char* const rows[] = {
            "update or insert into "
            "cComUnit(ComUnit_ID,ComUnit_Name,Tel,Post_Addr,PostNo,Fax,E_Mail,Web_Addr) "
            "values('01','东方药店','0571-1111','湖滨路1号','310000','0571-2222','a@b.cn','www.b.cn')",
            "insert into aClient(ComUnit_ID,Client_ID,Client_Name,Tel,Mobile,Post_Addr,Receive_Man,Fax,"
            "linkMan_Name) "
            "values('01','C1','西湖诊所','0571-3333','13900000000','文一路2号','陈收','0571-4444',"
            "'王平')",
            "insert into cSupplierCom(ComUnit_ID,SupplierCom_ID,SupplierCom_Name,Post_Addr,linkMan_Name,Tel) "
            "values('01','G1','华东医药','延安路3号','刘供','0571-5555')",
            "insert into aMaterial(Material_ID,Material_Name,MidType_ID,mtInput_Date,Use_Flag,Ware_No) "
            "values('P1','甲药','-','2006-01-20','Y','A-3')",
            "insert into aMaterial(Material_ID,Material_Name,MidType_ID,mtInput_Date,Use_Flag) "
            "values('P2','乙药','-','2006-01-20','Y')",
            "insert into aMaterial(Material_ID,Material_Name,MidType_ID,mtInput_Date,Use_Flag) "
            "values('P3','丙药','-','2006-01-20','Y')",
            "insert into aMaterial(Material_ID,Material_Name,MidType_ID,mtInput_Date,Use_Flag) "
            "values('FW98','客户返利','-','2006-01-20','Y')",
            "insert into aMaterial(Material_ID,Material_Name,MidType_ID,mtInput_Date,Use_Flag) "
            "values('FW99','运输费用','-','2006-01-20','Y')",
        };
        // Each statement is read as UTF-8 so that the Chinese names reach the database intact.
        for (const char* row : rows)
            database.exec(QString::fromUtf8(row));
        // One entry per aOutMemo row; every row of a bill gets the same date, client, address,
        // phone, remark and the amounts 100 and 60, and rebate and freight rows get an empty
        // batch.
        const struct {
            const char* bill;
            int rowNo;
            const char* goods;
            int quantity;
            int price;
            const char* batch;
        } outLines[] = {
            {"XS1", 1, "P1", 2, 25, "B1"}, {"XS1", 2, "P1", 1, 25, "B1"}, {"XS1", 3, "P2", 1, 30, "B2"},
            {"XS1", 4, "FW98", 1, 10, ""}, {"XS1", 5, "FW98", 1, 5, ""},  {"XS1", 6, "FW99", 1, 8, ""},
            {"XS3", 1, "P1", 1, 90, "B1"}, {"XS3", 2, "FW98", 1, 10, ""},
        };
        // The ++order id is shared with addInRow and addOutBill, so each inserted row in a test
        // gets a distinct order id whatever bill it belongs to.
        for (const auto& l : outLines)
            database.exec(QString("insert into aOutMemo(ComUnit_ID,Order_ID,OutBase_No,RowNo,Material_ID,"
                                  "PerOut_Num,Out_UnitPrice,PerOut_Date,Client_ID2,Client_Name,Batch_No,"
                                  "OutRemark,Post_Addr,Tel,Co_Seller,OShould_Amt,OReal_Amt) "
                                  "values('01',%1,'%2',%3,'%4',%5,%6,'2006-01-20','C1','西湖诊所','%7',"
                                  "'月底结清','文一路2号','0571-3333','小李',100,60)")
                              .arg(++order)
                              .arg(l.bill)
                              .arg(l.rowNo)
                              .arg(l.goods)
                              .arg(l.quantity)
                              .arg(l.price)
                              .arg(l.batch));
        // RK1's rows in print order; the P3 row has quantity 0, which InboundHeaders expects to
        // drop from the two queried rows.
        const struct {
            int row;
            const char* goods;
            int quantity;
        } inLines[] = {{1, "P2", 3}, {2, "P1", 2}, {3, "P3", 0}};
        for (const auto& l : inLines)
            addInRow("RK1", l.row, l.goods, l.quantity);

        // The real forms are copied into installed before the registry is cleared; clearing first
        // would leave nothing for the wrappers to build on.
        printing::layouts::registerPrintLayouts();
        installed = printing::layoutForms();
        printing::layoutForms().clear();
        // className is taken by value per pass, so each lambda keeps its own name; every created
        // form is the real one wrapped in a RecordedForm that writes to log.
        for (const QString className : {"TRptStat6_F", "TRptStatRetire_F", "TRpt_FH2_F", "TRpt_OutNew_F"})
            printing::layoutForms().add(className, [this, className] {
                return std::make_unique<testlayouts::RecordedForm>(installed.create(className), className,
                                                                   log);
            });
        // The routines are registered after the wrapped forms are in place, so every run below
        // goes through the wrappers; the option texts give the defaults of 10 rows, the two titles
        // and the report maker.
        printing::RegisterStylePrints();
        options.setText("eRowCount_Max", "10");
        options.setText("eTitleOut", "出库单");
        options.setText("eTitleIn", "入库单");
        options.setText("eRptMan", "张三");
    }
    // One aAuditor row of bill `bill` from supplier G1 at unit price 5 with remark "首批"; List_No
    // is the row number and aOrder_ID the next shared counter value.
    void addInRow(const QString& bill, int row, const QString& goods, int quantity) {
        database.exec(
            QString("insert into aAuditor(ComUnit_ID,List_No,aOrder_ID,InWare_No,In_Date,Material_ID,"
                    "Unit_Price,In_Num,Supplier_Com,InRemark) "
                    "values('01',%1,%2,'%3','2006-01-20','%4',5,%5,'G1','首批')")
                .arg(row)
                .arg(++order)
                .arg(bill)
                .arg(goods)
                .arg(quantity));
    }
    // An outbound bill of that many lines, each with a remark of its own.
    void addOutBill(const QString& bill, int lines) {
        for (int i = 1; i <= lines; ++i)
            database.exec(QString("insert into aOutMemo(ComUnit_ID,Order_ID,OutBase_No,RowNo,Material_ID,"
                                  "PerOut_Num,Out_UnitPrice,PerOut_Date,Row_Remark,Client_ID2) "
                                  "values('01',%1,'%2',%3,'P2',1,5,'2006-01-20','r%3','C1')")
                              .arg(++order)
                              .arg(bill)
                              .arg(i));
    }
    // Same shape for stock-in: `lines` rows of P2, quantity 1, numbered from 1.
    void addInBill(const QString& bill, int lines) {
        for (int i = 1; i <= lines; ++i)
            addInRow(bill, i, "P2", 1);
    }

    // The form the routine left; none when it created none.
    const testlayouts::FormRecord* run(const char* routine, const QString& billNo) {
        // Counting the records first means a routine that creates no form yields nullptr rather
        // than the record of an earlier run.
        const std::size_t before = log.forms.size();
        // The bill number is the only call field set besides the shared options; the two other
        // fields stay empty.
        printing::PrintCall call{options, {}, billNo, {}};
        EXPECT_TRUE(printing::routines().run(routine, call)) << routine;
        // log.last() is the newest form, so callers read only what this run filled.
        return log.forms.size() > before ? &log.last() : nullptr;
    }
    // The page length the layout was designed with.
    double designLength(const testlayouts::FormRecord& form) {
        // The report name comes from the record, but the length is read from a fresh unwrapped
        // form, so any change the routine made to its own copy does not show.
        const QString name = form.reports.begin()->first;
        return installed.create(form.className)->report(name).page.length;
    }
    static rpt::Report& layout(const testlayouts::FormRecord& form) {
        // The record keeps its report as const; the cast lets the helpers below look items up by
        // name on that same report.
        return const_cast<rpt::Report&>(form.reports.begin()->second);
    }
    static QString caption(const testlayouts::FormRecord& form, const char* name) {
        return layout(form).find<rpt::Label>(name).caption;
    }
    static const rpt::ItemBase& item(const testlayouts::FormRecord& form, const char* name) {
        // Goes through FillerSteps::ItemNamed, so a test checks an item the way the fill steps
        // name it, whatever its kind.
        return printing::FillerSteps::ItemNamed(layout(form), name);
    }

    // Counter behind every inserted order id; it only grows within one test.
    int order = 0;
    // The unwrapped real forms, used for design lengths and design positions to compare against.
    printing::LayoutForms installed;
    testlayouts::Log log;
};

// Maps a rows table and row count to a page length; value_or(0) turns "no change" into 0, e.g.
// OutPageSubtotal gives 182 for 17 rows but nothing for 9, so the design length stays.
TEST(StylePrintsPaging, LengthTables) {
    using printing::styleprints::RowsTable;
    const struct {
        RowsTable table;
        int rows;
        double length; // 0: the design length stays
    } cases[] = {
        {RowsTable::OutPageSubtotal, 17, 182}, {RowsTable::OutPageSubtotal, 9, 0},
        {RowsTable::OutPageSubtotal, 2, 91},   {RowsTable::SalesList, 10, 0},
        {RowsTable::SalesList, 17, 182},       {RowsTable::ExpiryNote, 8, 133},
        {RowsTable::ExpiryNote, 10, 0},        {RowsTable::ExpiryNote, 17, 195},
        {RowsTable::InPageSubtotal, 10, 142},  {RowsTable::InPageSubtotal, 4, 104},
        {RowsTable::InPageSubtotal, 1, 0},
    };
    for (const auto& c : cases) {
        const auto length = printing::styleprints::PageLengthForRows(c.table, c.rows);
        EXPECT_EQ(length.value_or(0), c.length) << int(c.table) << " " << c.rows;
    }
    // The less-paper debt note length depends on the line count: 7 lines give 105 and 6 give 95.
    EXPECT_EQ(printing::styleprints::DebtNoteLessPaperLength(7), 105);
    EXPECT_EQ(printing::styleprints::DebtNoteLessPaperLength(6), 95);
}

TEST_F(StylePrintsTest, PagingOfEveryStyle) {
    // Bills of 12, 7 and 6 outbound lines and 12 inbound lines; XS0 is never inserted, so it has
    // no lines.
    addOutBill("XS12", 12);
    addOutBill("XS7", 7);
    addOutBill("XS6", 6);
    addInBill("RK12", 12);
    // Rows10 ticks none of the three boxes and keeps the option text count; each other mode ticks
    // exactly one box.
    enum Mode { Rows10, DialogRows, LessPaper, Continuous };
    const struct {
        const char* routine;
        const char* bill;
        Mode mode;
        int dialogRows;
        // -1 in lengthMm leaves the length unchecked, which the continuous cases use;
        // supplierSales expects 355 × 25.4 / 96, about 93.93.
        double lengthMm; // 0: the layout's design length
        int pageRows;
        int pageCount;
    } cases[] = {
        {pageSubtotal, "XS12", DialogRows, 17, 182, 17, 1},
        {pageSubtotal, "XS12", DialogRows, 9, 0, 9, 2},
        {pageSubtotal, "XS12", Rows10, 17, 0, 10, 2},
        {salesList, "XS12", DialogRows, 17, 182, 17, 1},
        {expiryNote, "XS12", DialogRows, 8, 133, 8, 2},
        {expiryNote, "XS12", DialogRows, 10, 0, 10, 2},
        {inPageSubtotal, "RK12", DialogRows, 10, 142, 10, 2},
        // The inbound page-subtotal note takes the dialog's count either way.
        {inPageSubtotal, "RK12", Rows10, 10, 142, 10, 2},
        {retailPrice, "RK12", DialogRows, 10, 0, 19, 1},
        {presetPrice, "RK12", DialogRows, 10, 0, 21, 1},
        {supplierSales, "RK12", DialogRows, 10, 355 * 25.4 / 96, 5, 3},
        {debtNote, "XS7", LessPaper, 10, 105, 0, 0},
        {debtNote, "XS6", LessPaper, 10, 95, 0, 0},
        {debtNote, "XS6", DialogRows, 8, 110, 0, 0},
        // Continuous paper: every line counted on the one page.
        {pageSubtotal, "XS12", Continuous, 10, -1, 12, 1},
        {inPageSubtotal, "RK12", Continuous, 10, -1, 12, 1},
        {salesList, "XS12", Continuous, 10, -1, 12, 1},
        // A bill without lines: one page of blank rows.
        {pageSubtotal, "XS0", Rows10, 10, 0, 10, 1},
    };
    for (const auto& c : cases) {
        // All three boxes and the count are set on every pass, so no earlier case's mode carries
        // over.
        options.setChecked("cbMaxPrnRow", c.mode == DialogRows);
        options.setChecked("cbLessPaper", c.mode == LessPaper);
        options.setChecked("cbLinkPage", c.mode == Continuous);
        options.setText("eRowCount_Max", QString::number(c.dialogRows));
        const QString what =
            QString("%1 %2 mode %3 rows %4").arg(c.routine, c.bill).arg(c.mode).arg(c.dialogRows);
        const testlayouts::FormRecord* form = run(c.routine, c.bill);
        ASSERT_TRUE(form) << what.toStdString();
        const rpt::Report& report = layout(*form);
        // Positive lengths are compared in millimetres within 0.05, zero against the design
        // length, and negative ones are skipped.
        if (c.lengthMm > 0) {
            EXPECT_NEAR(report.page.lengthMm(), c.lengthMm, 0.05) << what.toStdString();
        } else if (c.lengthMm == 0) {
            EXPECT_EQ(report.page.length, designLength(*form)) << what.toStdString();
        }
        // The debt note cases expect both counts to stay 0, so only their lengths are checked in
        // effect.
        EXPECT_EQ(form->PrnPageRows, c.pageRows) << what.toStdString();
        EXPECT_EQ(form->PrnPageCount, c.pageCount) << what.toStdString();
        // Every run, paged or not, ends in exactly one preview.
        EXPECT_EQ(form->previews.size(), 1) << what.toStdString();
    }
}

TEST_F(StylePrintsTest, ContinuousPaperCutAtTheLimitCountsEveryLine) {
    // 400 lines each way are more than one continuous page can hold at a 2311 mm maximum, so the
    // length is capped at that value and the count becomes 2.
    addOutBill("XS400", 400);
    addInBill("RK400", 400);
    TPrnInfor.MaxPageLength = 2311;
    options.setChecked("cbLinkPage", true);
    const struct {
        const char* routine;
        const char* bill;
        std::vector<const char*> hidden;
    } cases[] = {
        {pageSubtotal, "XS400", {"lSumNumOut3", "lSumAmtOut3"}},
        {salesList, "XS400", {"lSumSmallAmt_15"}},
        {inPageSubtotal, "RK400", {"QRLabel17", "QRLabel18"}},
        {retailPrice, "RK400", {"QRLabel24", "QRLabel26"}},
        {presetPrice, "RK400", {"lSumNum1", "lSumAmt1"}},
    };
    for (const auto& c : cases) {
        const testlayouts::FormRecord* form = run(c.routine, c.bill);
        ASSERT_TRUE(form) << c.routine;
        EXPECT_DOUBLE_EQ(layout(*form).page.lengthMm(), 2311) << c.routine;
        EXPECT_EQ(form->PrnPageCount, 2) << c.routine;
        // The row count still covers all 400 lines, and each named total item is moved off the
        // page.
        EXPECT_EQ(form->PrnPageRows, 400) << c.routine;
        for (const char* name : c.hidden)
            EXPECT_EQ(item(*form, name).left, printing::FillerSteps::offPage) << c.routine << " " << name;
    }
}

// Worked amounts for XS1: its two rebates 10 + 5 leave 100 - 15 = 85 due and 60 - 15 = 45
// received, adding freight 8 gives 77 and 37, and the owed 40 never moves.
TEST_F(StylePrintsTest, DebtNoteAmountsLeaveOutEveryHiddenRebateAndFreightLine) {
    const struct {
        const char* bill;
        bool hideRebates;
        bool hideFreight;
        bool noPrice;
        const char* receivable;
        const char* received;
        const char* owed;
    } cases[] = {
        {"XS3", true, false, false, "应收金额：90.00", "实收金额：50.00", "欠款金额：40.00"},
        {"XS1", true, false, false, "应收金额：85.00", "实收金额：45.00", "欠款金额：40.00"},
        {"XS1", true, true, false, "应收金额：77.00", "实收金额：37.00", "欠款金额：40.00"},
        {"XS1", false, false, false, "应收金额：100.00", "实收金额：60.00", "欠款金额：40.00"},
        {"XS1", true, true, true, "", "", ""},
    };
    // Both system switches are on, so the two option boxes alone decide what is left out.
    TSysPara.RidClientPrize = "Y";
    TSysPara.ViewTraffic = "Y";
    for (const auto& c : cases) {
        options.setChecked("cbNotPrnClientPrice", c.hideRebates);
        options.setChecked("cbNotPrnTrafficFee", c.hideFreight);
        // With NoPrice set, all three captions come out empty, as the last case expects.
        TPrnInfor.NoPrice = c.noPrice;
        const testlayouts::FormRecord* form = run(debtNote, c.bill);
        ASSERT_TRUE(form);
        EXPECT_EQ(caption(*form, "lOShould_Amt"), QString::fromUtf8(c.receivable)) << c.bill;
        EXPECT_EQ(caption(*form, "lOReal_Amt"), QString::fromUtf8(c.received)) << c.bill;
        EXPECT_EQ(caption(*form, "QRLabel2"), QString::fromUtf8(c.owed)) << c.bill;
    }
    // The rebate is left out only where the system leaves rebates out of prints.
    TSysPara.RidClientPrize = "N";
    TPrnInfor.NoPrice = false;
    options.setChecked("cbNotPrnClientPrice", true);
    options.setChecked("cbNotPrnTrafficFee", false);
    // XS3 would print 90 with the rebate left out; with RidClientPrize "N" the ticked box has no
    // effect and 100 stays.
    EXPECT_EQ(caption(*run(debtNote, "XS3"), "lOShould_Amt"), "应收金额：100.00");
}

TEST_F(StylePrintsTest, DebtNoteHeaderAndOptions) {
    // PrnSelfDefNo "Y" makes the code column print SelfDef_No under the caption "编  号"; the other
    // options add the store-place column, the client address and phone, and a footer text.
    TSysPara.PrnSelfDefNo = "Y";
    options.setChecked("cbViewWareNo", true);
    options.setChecked("cbViewClientAddrTel", true);
    options.setText("eTail", "谢谢惠顾");
    const testlayouts::FormRecord* form = run(debtNote, "XS3");
    ASSERT_TRUE(form);
    EXPECT_EQ(form->className, "TRptStat6_F");
    // The rebate line is a service line, left out of the printed lines.
    EXPECT_EQ(form->queryRows.at("ADOQOut2"), 1);
    EXPECT_EQ(caption(*form, "lClient_NameOut2"), "客户名称：西湖诊所");
    EXPECT_EQ(caption(*form, "lOutBase_NoOut2"), "出库单号：XS3");
    EXPECT_EQ(caption(*form, "lOutRemark"), "说明：月底结清");
    EXPECT_EQ(caption(*form, "lIDOut2"), "编  号");
    EXPECT_EQ(caption(*form, "lRptManOut2"), "制单人：张三");
    EXPECT_EQ(caption(*form, "lTitleOut2"), "出库单");
    EXPECT_EQ(caption(*form, "lWWWO3"), "[众商]");
    rpt::Report& report = layout(*form);
    EXPECT_EQ(report.find<rpt::DataText>("QRDBText26").dataField, "SelfDef_No");
    EXPECT_EQ(report.find<rpt::RichText>("lTailSHD").text.trimmed(), "谢谢惠顾");

    // The store-place column and the moved remark, against the design.
    rpt::Report design = installed.create("TRptStat6_F")->report("QuickRepOut2");
    auto at = [&design](const char* name) { return printing::FillerSteps::ItemNamed(design, name); };
    const rpt::Label& ware = report.find<rpt::Label>("lWareNoTitle");
    EXPECT_EQ(ware.caption, "货位");
    // The store-place title sits 62 past the right edge of QRLabel219 on its top; QRLabel221 moves
    // 50 right, QRDBText34 moves to QRShape105's left + 90, and the new Ware_No cell takes
    // QRDBText34's old place.
    EXPECT_EQ(ware.left, at("QRLabel219").left + at("QRLabel219").width + 62);
    EXPECT_EQ(ware.top, at("QRLabel219").top);
    EXPECT_EQ(item(*form, "QRLabel221").left, at("QRLabel221").left + 50);
    EXPECT_EQ(item(*form, "QRDBText34").left, at("QRShape105").left + 90);
    const rpt::DataText& wareCell = report.find<rpt::DataText>("QRDBTextWareNo");
    EXPECT_EQ(wareCell.dataField, "Ware_No");
    EXPECT_EQ(wareCell.left, at("QRDBText34").left);

    // The address label lines up with the client name at top 25, and the phone label joins Tel and
    // Mobile with two spaces.
    const rpt::Label& address = report.find<rpt::Label>("lClientAddr");
    EXPECT_EQ(address.caption, "客户地址:文一路2号");
    EXPECT_EQ(address.left, at("lClient_NameOut2").left);
    EXPECT_EQ(address.top, 25);
    const rpt::Label& phone = report.find<rpt::Label>("lClientTel");
    EXPECT_EQ(phone.caption, "客户电话:0571-3333  13900000000");
    EXPECT_EQ(phone.left, at("lPerOut_DateOut2").left + 130);
    EXPECT_EQ(item(*form, "lTitleOut2").top, -2);
    // An empty list means no name the routine looked up was reported missing.
    EXPECT_EQ(report.missingNames(), QStringList());
}

TEST_F(StylePrintsTest, SalesListHidesTheCodeAndQualityColumns) {
    // Hiding the code and quality columns moves the remaining ones; e.g. the name column takes the
    // code column's design left plus 4.
    options.setChecked("cbNotPrnNo", true);
    options.setChecked("cbHideRptFaceQuali", true);
    const testlayouts::FormRecord* form = run(salesList, "XS1");
    ASSERT_TRUE(form);
    rpt::Report design = installed.create("TRptStatRetire_F")->report("QuickRepSaleList");
    auto at = [&design](const char* name) { return printing::FillerSteps::ItemNamed(design, name).left; };
    EXPECT_EQ(item(*form, "lMaterial_Name").left, at("lMaterial_ID") + 4);
    EXPECT_EQ(item(*form, "QRLabel45").left, at("QRLabel45") - 50);
    EXPECT_EQ(item(*form, "QRLabel60").left, at("QRLabel60") + 40);
    EXPECT_EQ(item(*form, "lBatch_No").left, at("lBatch_No") + 40);
    for (const char* name : {"QRLabel40", "lMaterial_ID", "QRShape83", "QRShape97", "QRLabel57", "lPass",
                             "QRShape92", "QRShape104"})
        EXPECT_EQ(item(*form, name).left, printing::FillerSteps::offPage) << name;
    EXPECT_EQ(caption(*form, "lClient_NameOut"), "购货单位：西湖诊所");
    // The address here is unit 01's, 湖滨路1号, not the client's.
    EXPECT_EQ(caption(*form, "lPost_Addr_C"), "地址：湖滨路1号");
    // Only the sales-list totals routine is recorded for this style.
    EXPECT_EQ(form->totals, QStringList{"CacuSaleListTotals"});
    EXPECT_EQ(layout(*form).missingNames(), QStringList());
}

TEST_F(StylePrintsTest, EnteredSalesAmountAddsItsTax) {
    struct Case {
        const char* routine;
        const char* total;
        const char* small;
        const char* grand;
    };
    const Case cases[] = {{salesList, "lTotalSumAmtOut", "lSumSmallAmt_15", "lAllSumAmtOut"},
                          {expiryNote, "lTotalOutAmt_20", "lSumSmallAmt_20", "lAllSumAmtOut_20"}};
    // With the box ticked, each run asks for the real sales amount; answering with button 1 and
    // "1000" goes on to print.
    options.setChecked("cbInRptRealSaleAmt", true);
    for (const Case& c : cases) {
        messages.port.answer(1, "1000");
        const testlayouts::FormRecord* form = run(c.routine, "XS1");
        ASSERT_TRUE(form);
        ASSERT_EQ(messages.port.shown.last().text, "请输入实际销售金额");
        EXPECT_EQ(caption(*form, "QRLabel43"), "小计(税)：") << c.routine;
        EXPECT_EQ(caption(*form, c.small), "30.00") << c.routine;
        const TMVars::Money total = TMVars::Money::fromText(caption(*form, c.total));
        EXPECT_FALSE(total.isZero()) << c.routine;
        // The grand total is the printed total plus the 30.00 small amount, shown grouped.
        EXPECT_EQ(caption(*form, c.grand), (total + TMVars::Money::fromText("30")).shownGrouped())
            << c.routine;
        EXPECT_EQ(form->previews.size(), 1);

        // Cancelled: nothing prints.
        messages.port.answer(2);
        form = run(c.routine, "XS1");
        ASSERT_TRUE(form);
        EXPECT_TRUE(form->previews.isEmpty()) << c.routine;
    }
    // Unticked: the small amount repeats the total and the grand total leaves.
    options.setChecked("cbInRptRealSaleAmt", false);
    const testlayouts::FormRecord* form = run(expiryNote, "XS1");
    ASSERT_TRUE(form);
    // Unticked, the small amount is the plain goods total: 2 × 25 + 1 × 25 + 1 × 30 = 105.00, and
    // the grand total and its label are moved off the page.
    EXPECT_EQ(caption(*form, "lSumSmallAmt_20"), "105.00");
    EXPECT_EQ(item(*form, "lAllSumAmtOut_20").left, printing::FillerSteps::offPage);
    EXPECT_EQ(item(*form, "QRLabel47").left, printing::FillerSteps::offPage);
}

TEST_F(StylePrintsTest, ValidityNoteOptions) {
    // The receiver box switches the handler caption between 收货人 and 提货人; the phone and address
    // boxes each hide only their own label.
    options.setChecked("cbViewReceiveMan", true);
    options.setChecked("cbNotPrnTel", true);
    options.setText("eTail", "货到请验收");
    const testlayouts::FormRecord* form = run(expiryNote, "XS1");
    ASSERT_TRUE(form);
    // The expiry note records the shared out-style totals routine with its argument 20.
    EXPECT_EQ(form->totals, QStringList{"CacuOutStyleTotals 20"});
    EXPECT_EQ(caption(*form, "lHandleMan3"), "收货人：");
    EXPECT_EQ(item(*form, "lTel_C").left, printing::FillerSteps::offPage);
    EXPECT_EQ(caption(*form, "lPost_Addr_C"), "地址：湖滨路1号");
    EXPECT_EQ(layout(*form).find<rpt::RichText>("lTail2").text.trimmed(), "货到请验收");
    EXPECT_EQ(layout(*form).missingNames(), QStringList());

    options.setChecked("cbViewReceiveMan", false);
    options.setChecked("cbNotPrnTel", false);
    options.setChecked("cbNotPrnAddr", true);
    form = run(expiryNote, "XS1");
    EXPECT_EQ(caption(*form, "lHandleMan3"), "提货人：");
    EXPECT_EQ(item(*form, "lPost_Addr_C").left, printing::FillerSteps::offPage);
    EXPECT_NE(item(*form, "lTel_C").left, printing::FillerSteps::offPage);
}

// The cases show the unit name prefixed to outbound page-subtotal, sales-list and expiry titles
// unless the title already starts with it, always prefixed for the inbound page-subtotal note, so
// "东方药店入库单" doubles, and left as entered for the others.
TEST_F(StylePrintsTest, Titles) {
    const struct {
        const char* routine;
        const char* bill;
        const char* titleOut;
        const char* titleIn;
        const char* label;
        const char* printed;
    } cases[] = {
        {pageSubtotal, "XS1", "出库单", "", "lTitleOut", "东方药店出库单"},
        {pageSubtotal, "XS1", "东方药店销售单", "", "lTitleOut", "东方药店销售单"},
        {salesList, "XS1", "销售单", "", "lTitleOut", "东方药店销售单"},
        {expiryNote, "XS1", "东方药店销售单", "", "lTitleOut", "东方药店销售单"},
        {debtNote, "XS1", "出库单", "", "lTitleOut2", "出库单"},
        {priceList, "XS1", "价目表", "", "lTitleOut21", "价目表"},
        {inPageSubtotal, "RK1", "", "东方药店入库单", "lTitleIn", "东方药店东方药店入库单"},
        {retailPrice, "RK1", "", "入库单", "lTitle1", "东方药店入库单"},
        {presetPrice, "RK1", "", "东方药店入库单", "lTitlep", "东方药店入库单"},
        {supplierSales, "RK1", "", "销售单", "lTitle1s", "销售单"},
    };
    for (const auto& c : cases) {
        // Both titles are set each pass, so a case with an empty title clears what the previous
        // one left.
        options.setText("eTitleOut", QString::fromUtf8(c.titleOut));
        options.setText("eTitleIn", QString::fromUtf8(c.titleIn));
        const testlayouts::FormRecord* form = run(c.routine, c.bill);
        ASSERT_TRUE(form) << c.routine;
        EXPECT_EQ(caption(*form, c.label), QString::fromUtf8(c.printed)) << c.routine;
    }
}

TEST_F(StylePrintsTest, InboundHeaders) {
    options.setText("eTail", "请核对");
    const testlayouts::FormRecord* form = run(inPageSubtotal, "RK1");
    ASSERT_TRUE(form);
    // RK1 has three rows, but the P3 row of quantity 0 is not counted.
    EXPECT_EQ(form->queryRows.at("ADOQueryOut"), 2);
    EXPECT_EQ(caption(*form, "lSupplier"), "供应商名称：华东医药");
    EXPECT_EQ(caption(*form, "lInWare_No"), "单据编号：RK1");
    EXPECT_EQ(caption(*form, "lPost_Addr"), "供应商地址：延安路3号");
    EXPECT_EQ(caption(*form, "llinkMan_Name"), "联系人：刘供");
    EXPECT_EQ(caption(*form, "lTel"), "联系电话：0571-5555");
    EXPECT_EQ(caption(*form, "lIn_Date"), "开单日期：2006-01-20");
    EXPECT_EQ(caption(*form, "lInRemark"), "首批");
    EXPECT_EQ(caption(*form, "lTailIn"), "请核对");
    EXPECT_EQ(caption(*form, "lZuq"), "[众商]");
    EXPECT_EQ(form->totals, QStringList{"CacuZhengHeInTotals"});

    form = run(retailPrice, "RK1");
    EXPECT_EQ(caption(*form, "lSupplier_ID1"), "供货单位编号：G1");
    EXPECT_EQ(caption(*form, "lInRemark1"), "备注：首批");
    // The retail-price style shows unit 01's phone 0571-1111, not the supplier's.
    EXPECT_EQ(caption(*form, "lTel1"), "电话：0571-1111");
    EXPECT_EQ(caption(*form, "lRptMan1"), "开票员：张三");

    // The declaration stays for product kinds 1, 3 and 5 only.
    for (const QChar kind : {QChar('1'), QChar('2'), QChar('5')}) {
        TSysPara.ProductKind = kind;
        form = run(supplierSales, "RK1");
        EXPECT_EQ(item(*form, "lInRemark1s").left == printing::FillerSteps::offPage, kind == QChar('2'));
    }
    EXPECT_EQ(caption(*form, "lSupplier1s"), "销往单位：东方药店");
    EXPECT_EQ(caption(*form, "lTotalPageCount"), "/ 共 1 页");
    EXPECT_EQ(caption(*form, "QRLabel71"), "商品名称");
}

TEST_F(StylePrintsTest, PriceListHeaderAndPreview) {
    // DirectPrint sends the price list straight to the printer, so one printed entry is recorded,
    // and this style records no totals routine.
    TSysPara.PrnSelfDefNo = "Y";
    TDBVar::state().DirectPrint = true;
    const testlayouts::FormRecord* form = run(priceList, "XS1");
    ASSERT_TRUE(form);
    EXPECT_EQ(caption(*form, "lClientFax2"), "To： 0571-4444");
    EXPECT_EQ(caption(*form, "llinkMan_Name2"), "  王平  收");
    EXPECT_EQ(caption(*form, "lWeb_Addr1"), "网址： www.b.cn");
    EXPECT_EQ(caption(*form, "QRLabel1"), "编  号");
    EXPECT_EQ(layout(*form).find<rpt::DataText>("QRDBText9").dataField, "SelfDef_No");
    EXPECT_EQ(layout(*form).missingNames(), QStringList());
    ASSERT_EQ(printed.size(), 1u);
    EXPECT_TRUE(form->totals.isEmpty());
}

// Each outbound style puts the logo on its own header or footer band; the
// inbound styles print none.
TEST_F(StylePrintsTest, LogoOnTheStylesBands) {
    // A real 30 × 12 image is written to the workspace so the logo path points at a loadable file.
    const QString picture = ws.path("logo.png");
    QImage image(30, 12, QImage::Format_RGB32);
    image.fill(Qt::red);
    ASSERT_TRUE(image.save(picture));
    options.setText("eRptLogoPath", picture);
    const struct {
        const char* routine;
        const char* bill;
        const char* header;
        const char* footer;
    } cases[] = {
        {debtNote, "XS1", "QRBand11", "QRBand15"},
        {pageSubtotal, "XS1", "QRBand_OutHead", "QRBand_OutFoot"},
        {priceList, "XS1", "QRBand1", "QRBand4"},
        {salesList, "XS1", "QRBand5", "QRBandZHeOut"},
        {expiryNote, "XS1", "QRBand5", "QRBandZHeOut"},
        {inPageSubtotal, "RK1", "", ""},
    };
    for (const auto& c : cases)
        for (const bool pageHead : {true, false}) {
            options.setChecked("rbPageHead", pageHead);
            const testlayouts::FormRecord* form = run(c.routine, c.bill);
            ASSERT_TRUE(form) << c.routine;
            QStringList bands;
            // Every item of every band is scanned, so a logo placed on two bands would show as two
            // names and fail.
            for (const rpt::Band& band : layout(*form).bands)
                for (const rpt::Item& item : band.items)
                    if (std::holds_alternative<rpt::Image>(item) && rpt::common(item).name == "ImgLogo")
                        bands << band.name;
            const char* expected = pageHead ? c.header : c.footer;
            EXPECT_EQ(bands, *expected ? QStringList{expected} : QStringList{})
                << c.routine << " " << pageHead;
        }
}

TEST_F(StylePrintsTest, WithoutTheRightNothingIsCreated) {
    // Both rights are refused; the answer before each run acknowledges the refusal message.
    refused << "B1"
            << "B2";
    for (const char* routine : {debtNote, pageSubtotal, priceList, salesList, expiryNote, inPageSubtotal,
                                retailPrice, presetPrice, supplierSales}) {
        messages.port.answer(ui::AnswerOk);
        // Only the debt note is run on XS1; the other outbound styles get RK1, which the refusal
        // makes irrelevant since no form is created.
        EXPECT_EQ(run(routine, routine == std::string(debtNote) ? "XS1" : "RK1"), nullptr) << routine;
    }
    // The five outbound styles ask for B2 and the four inbound ones for B1, in the order they ran.
    EXPECT_EQ(asked, QStringList({"B2", "B2", "B2", "B2", "B2", "B1", "B1", "B1", "B1"}));
    EXPECT_TRUE(log.forms.empty());
}

} // namespace styleprintstest
