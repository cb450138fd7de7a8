// The supply note, the subtotal list with the ware position and the pieces
// list of a stock-out bill, run through the routine registry over the
// installed layouts of their forms.

#include "TestLayoutForm.h"

#include "core/ports/Bindings.h"
#include "core/records/DBVarState.h"
#include "core/records/PrnInfor.h"
#include "core/records/SysPara.h"
#include "platform/rpt/Document.h"
#include "platform/rpt/Report.h"
#include "printing/engine/PrintOptions.h"
#include "printing/engine/Routines.h"
#include "printing/layouts/LayoutFiles.h"
#include "printing/routines/FillerSteps.h"
#include "printing/routines/LayoutForms.h"
#include "printing/routines/OutPrints/OutNotePrints.h"
#include "printing/support/InstalledLayouts.h"
#include "support/ServicesFixture.h"

#include <QImage>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace outnoteprints {

// Routine names as the registry knows them; run() and printing::routines().run look routines up by
// these strings.
const char* const supplyNote = "TDBVar.PrintOutSupplyNote";
const char* const subtotalList = "TDBVar.PrintOutSubtotalList";
const char* const piecesList = "TDBVar.PrintOutPiecesList";

// Unit 01's bill XS1: P1 twice alike (one line of 4), P2 once;
// unit 02 numbers a bill XS1 of its own for another client. The goods P1
// carry an own code and a ware position; client C1 and the unit have phone,
// fax and address rows.
class OutNotePrintsTest : public ServicesFixture {
  protected:
    // Resets TSysPara and TPrnInfor to defaults so earlier settings cannot leak in, then sets the
    // unit name and maker label the headers print.
    OutNotePrintsTest() {
        TSysPara = TSysParaRecord{};
        TPrnInfor = TPrnInforRecord{};
        TDBVar::state().CurComUnit_Name = QStringLiteral("东方药店");
        TDBVar::state().ReportMakerLabel = QStringLiteral("[众商]");
        const char* const rows[] = {
            "insert into cComUnit(ComUnit_ID,ComUnit_Name,Tel,Post_Addr,PostNo,Fax,E_Mail,Web_Addr) "
            "values('01','东方药店','0571-1111','湖滨路1号','310000','0571-2222','a@b.cn','www.b.cn')",
            "insert into aClient(ComUnit_ID,Client_ID,Client_Name,Tel,Fax,linkMan_Name) "
            "values('01','C1','西湖诊所','0571-3333','0571-4444','王平')",
            "insert into coBizType(oBizType_ID,oBizType_Name) values(91,'批发')",
            "insert into "
            "aMaterial(Material_ID,Material_Name,MidType_ID,mtInput_Date,Use_Flag,SelfDef_No,Ware_No) "
            "values('P1','甲茶','-','2006-01-20','Y','S-01','A-3')",
            "insert into aMaterial(Material_ID,Material_Name,MidType_ID,mtInput_Date,Use_Flag) "
            "values('P2','乙茶','-','2006-01-20','Y')",
            "insert into aOutMemo(ComUnit_ID,Order_ID,OutBase_No,RowNo,Material_ID,PerOut_Num,Out_UnitPrice,"
            "Retail_Price,PerOut_Date,Client_ID2,Client_Name,OutRemark,Traffic_Fee,Chk_"
            "Man,"
            "Acc_Man,Keep_Man,Out_Name,Check_Man,oBizType_ID) "
            "values('01',1,'XS1',1,'P1',2,9,10,'2006-01-"
            "20','C1','西湖诊所','月底结清',1234.5,'赵','钱','孙','李','周',91)",
            "insert into aOutMemo(ComUnit_ID,Order_ID,OutBase_No,RowNo,Material_ID,PerOut_Num,Out_UnitPrice,"
            "Retail_Price,PerOut_Date,Client_ID2,Client_Name,OutRemark,Traffic_Fee,Chk_"
            "Man,"
            "Acc_Man,Keep_Man,Out_Name,Check_Man,oBizType_ID) "
            "values('01',2,'XS1',2,'P2',1,19,20,'2006-01-"
            "20','C1','西湖诊所','月底结清',1234.5,'赵','钱','孙','李','周',91)",
            "insert into aOutMemo(ComUnit_ID,Order_ID,OutBase_No,RowNo,Material_ID,PerOut_Num,Out_UnitPrice,"
            "Retail_Price,PerOut_Date,Client_ID2,Client_Name,OutRemark,Traffic_Fee,Chk_"
            "Man,"
            "Acc_Man,Keep_Man,Out_Name,Check_Man,oBizType_ID) "
            "values('01',3,'XS1',3,'P1',2,9,10,'2006-01-"
            "20','C1','西湖诊所','月底结清',1234.5,'赵','钱','孙','李','周',91)",
            "insert into aOutMemo(ComUnit_ID,Order_ID,OutBase_No,RowNo,Material_ID,PerOut_Num,Out_UnitPrice,"
            "Retail_Price,PerOut_Date,Client_ID2,Client_Name) "
            "values('02',4,'XS1',1,'P1',9,9,10,"
            "'2006-01-19','C9','别家')",
        };
        // Unit 01's XS1 has three rows, but the two P1 rows match, so they merge: rows P1 2, P2 1,
        // P1 2 come to two lines, P1 4 and P2 1. Unit 02's XS1 must stay out, which is why queries
        // report 2 rows.
        for (const char* row : rows)
            database.exec(QString::fromUtf8(row));
        // The installed forms, recorded.
        printing::layouts::setLayoutFolders(QString(), installedlayouts::installedFolder());
        // Each listed form class, when a routine creates it, appends a FormRecord to log; run()
        // relies on that to find the form a routine made.
        testlayouts::registerRecordedForms({"TQROut3_F", "TRpt_OutNew_F", "TRpt_C_F"}, log);
        printing::RegisterOutNotePrints();
        options.setText("eRowCount_Max", "10");
        options.setText("eTitleOut", "出库单");
        options.setText("eRptMan", "张三");
    }
    // Undoes every process-wide setting the fixture or a test touched, including the direct
    // printer, registries, layout folders, records and DBVar state such as DirectPrint, so the
    // next test starts clean.
    ~OutNotePrintsTest() override {
        printing::FillerSteps::setDirectPrinter({});
        printing::routines().clear();
        printing::layoutForms().clear();
        printing::layouts::setLayoutFolders({}, {});
        TSysPara = TSysParaRecord{};
        TPrnInfor = TPrnInforRecord{};
        TDBVar::resetState();
    }

    // A bill XS2 of the given number of lines, each of its own remark and
    // batch so that none merge.
    void addBill(int lines) {
        // Order_ID 100+i keeps these lines apart from XS1's ids 1–4. RowNo is i, and the remark
        // r<i> and batch b<i> differ per line, so addBill(3) yields ids 101–103 as three unmerged
        // lines.
        for (int i = 1; i <= lines; ++i)
            database.exec(QString("insert into aOutMemo(ComUnit_ID,Order_ID,OutBase_No,RowNo,Material_ID,"
                                  "PerOut_Num,Out_UnitPrice,PerOut_Date,Row_Remark,Batch_No) "
                                  "values('01',%1,'XS2',%2,'P2',1,5,'2006-01-20','r%2','b%2')")
                              .arg(100 + i)
                              .arg(i));
    }

    // Runs one routine for the bill and expects it to report success and to add exactly one form
    // to the log. It returns that newest record.
    const testlayouts::FormRecord& run(const char* routine, const QString& billNo = "XS1",
                                       const QVariant& extra = {}) {
        const std::size_t before = log.forms.size();
        // The extra value reaches the routine as given. The supply note takes a two-string list:
        // the first becomes lTitel and the second the QRRichText1 text.
        printing::PrintCall call{options, {}, billNo, extra};
        EXPECT_TRUE(printing::routines().run(routine, call));
        EXPECT_EQ(log.forms.size(), before + 1) << routine;
        return log.last();
    }

    static const rpt::Report& layout(const testlayouts::FormRecord& form) {
        // Each form here is checked through its first report only.
        return form.reports.begin()->second;
    }
    static QString caption(const testlayouts::FormRecord& form, const char* name) {
        // find is not const, hence the cast on the recorded report.
        return const_cast<rpt::Report&>(layout(form)).find<rpt::Label>(name).caption;
    }
    static const rpt::ItemBase& item(const testlayouts::FormRecord& form, const char* name) {
        return printing::FillerSteps::ItemNamed(const_cast<rpt::Report&>(layout(form)), name);
    }

    printing::MemoryOptions options;
    testlayouts::Log log;
};

struct LabelCase {
    const char* name;
    const char* caption;
};

// Compares each named label's caption, then expects missingNames() on the report to be empty as a
// further check on the names used.
void expectCaptions(const testlayouts::FormRecord& form, std::initializer_list<LabelCase> cases) {
    rpt::Report& report = const_cast<rpt::Report&>(form.reports.begin()->second);
    for (const LabelCase& c : cases)
        EXPECT_EQ(report.find<rpt::Label>(c.name).caption, QString::fromUtf8(c.caption)) << c.name;
    EXPECT_EQ(report.missingNames(), QStringList());
}

TEST_F(OutNotePrintsTest, SupplyNoteHeaderFromTheFirstLineTheUnitAndTheClient) {
    // The two extras fill the month line and the bank text.
    const auto& form = run(supplyNote, "XS1", QStringList{"二〇〇六年一月", "工行 6222 0001"});
    EXPECT_EQ(form.className, "TQROut3_F");
    // Two rows: the merged P1 line of 4 and the P2 line.
    EXPECT_EQ(form.queryRows.at("ADOQOut2"), 2);
    // Traffic_Fee 1234.5 prints grouped with two decimals as 1,234.50. The title is the unit name
    // followed by eTitleOut. Unit address, phone, fax, mail and web come from cComUnit; the
    // client's fax and link man come from aClient.
    expectCaptions(form, {
                             {"lTitel", "二〇〇六年一月"},
                             {"lTitleOut2", "东方药店出库单"},
                             {"lClient_NameOut2", "客户名称：西湖诊所"},
                             {"lPerOut_DateOut2", "出库日期：2006-01-20"},
                             {"lOutBase_NoOut2", "出库单号：XS1"},
                             {"lTraffic_Fee", "1,234.50"},
                             {"lTrafficMode_Name", "运输方式："},
                             {"lChk_Man", "质检员：赵"},
                             {"lAcc_Man", "会计：钱"},
                             {"lKeep_Man", "保管员：孙"},
                             {"lOut_Name", "经手人：李"},
                             {"lPost_Addr", "地址：湖滨路1号"},
                             {"lPostNo", "邮编：310000"},
                             {"lTel", "电话：0571-1111"},
                             {"lFax1", "传真：0571-2222"},
                             {"lFax", "    From： 0571-2222"},
                             {"lE_Mail", "E_Mail： a@b.cn"},
                             {"lWeb_Addr", "网址： www.b.cn"},
                             {"lClientFax", "To： 0571-4444"},
                             {"llinkMan_Name", "  王平  收"},
                             {"lWWW3", "[众商]"},
                         });
    // The fixture reset leaves the goods word empty, so this head reads "号" alone.
    EXPECT_EQ(caption(form, "QRLabel1"), TSysPara.GoodsWord + "号");
    rpt::Report& report = const_cast<rpt::Report&>(layout(form));
    EXPECT_EQ(report.find<rpt::RichText>("lRemark").text.trimmed(), "月底结清");
    EXPECT_EQ(report.find<rpt::RichText>("QRRichText1").text.trimmed(), "工行 6222 0001");
    EXPECT_EQ(report.find<rpt::DataText>("QRDBText3").dataField, "Material_ID");
    // One totals routine is recorded per print.
    EXPECT_EQ(form.totals, QStringList{"CacuOut2Totals"});
}

// An eTitleOut of "出库单" gets the unit name put in front. A title already starting with the unit
// name prints unchanged rather than doubled. An empty title leaves the unit name alone.
TEST_F(OutNotePrintsTest, SupplyNoteTitleAndOwnCodes) {
    struct Case {
        const char* title;
        const char* selfDefNo;
        const char* printed;
        const char* codeHead;
        const char* codeField;
    } cases[] = {
        {"出库单", "N", "东方药店出库单", "号", "Material_ID"},
        {"东方药店供货单", "Y", "东方药店供货单", "编  号", "SelfDef_No"},
        {"", "N", "东方药店", "号", "Material_ID"},
    };
    for (const Case& c : cases) {
        options.setText("eTitleOut", QString::fromUtf8(c.title));
        // PrnSelfDefNo "Y" swaps the code head to "编  号" and binds the code column to SelfDef_No
        // instead of Material_ID.
        TSysPara.PrnSelfDefNo = c.selfDefNo;
        // Empty extras leave the month and bank lines blank; only the title and code column matter
        // here.
        const auto& form = run(supplyNote, "XS1", QStringList{"", ""});
        EXPECT_EQ(caption(form, "lTitleOut2"), QString::fromUtf8(c.printed)) << c.title;
        // The form heads the code with the goods word (none set here).
        EXPECT_EQ(caption(form, "QRLabel1"), QString::fromUtf8(c.codeHead)) << c.title;
        EXPECT_EQ(const_cast<rpt::Report&>(layout(form)).find<rpt::DataText>("QRDBText3").dataField,
                  c.codeField);
    }
}

TEST_F(OutNotePrintsTest, SubtotalListHeaderPriceHeadAndPhone) {
    options.setText("eTail", "谢谢惠顾");
    const auto& form = run(subtotalList);
    EXPECT_EQ(form.className, "TRpt_C_F");
    // Same two merged rows as the supply note, now read through ADOQuery1.
    EXPECT_EQ(form.queryRows.at("ADOQuery1"), 2);
    // Business type 91, named 批发, gives the price head 批发价. Two lines at 10 rows per page make one
    // page.
    expectCaptions(form, {
                             {"lClient_NameOut3", "客户名称：西湖诊所"},
                             {"lPerOut_DateOut3", "出库日期：2006-01-20"},
                             {"lOutBase_NoOut3", "出库单号：XS1"},
                             {"lPriceTitle", "批发价"},
                             {"QRLabel38", "商品号"},
                             {"lTel_18", "客户电话：0571-3333"},
                             {"lAddrOut2", "地址：湖滨路1号"},
                             {"lTelOut2", "电话：0571-1111"},
                             {"lRptManOutLine", "制单人：张三"},
                             {"lTitleOut3", "出库单"},
                             {"lOutPageCount4", "/ 共 1 页"},
                             {"lWWW1", "[众商]"},
                         });
    EXPECT_EQ(form.totals, QStringList{"CacuOutLineTotals"});

    // The dialog's service line replaces the unit's phone; no phone at all
    // leaves the label out of the print and asks nothing.
    database.exec("update aClient set Tel='0571-9999'");
    options.setText("eService_Tel", "400-800");
    options.setChecked("cbNotPrnTel", true);
    TSysPara.PrnSelfDefNo = "Y";
    const auto& again = run(subtotalList);
    EXPECT_EQ(caption(again, "lTelOut2"), "电话：400-800");
    EXPECT_EQ(caption(again, "lTel_18"), "客户电话：");
    // offPage is the position FillerSteps uses to keep an item out of the printed area.
    EXPECT_EQ(item(again, "lTel_18").left, printing::FillerSteps::offPage);
    // Own codes switch this list's head from 商品号 to 编  号 as they do on the supply note.
    EXPECT_EQ(caption(again, "QRLabel38"), "编  号");
}

// Each case rewrites the single business type's name, except the last, which clears the bill's
// type id. Cases run in order against the same rows: 销售 gives 销售价, 批发价 stays 批发价, and both a
// return type and no type fall back to 单价.
TEST_F(OutNotePrintsTest, PriceHeadFollowsTheBusinessType) {
    struct Case {
        const char* bizType;
        const char* head;
    } cases[] = {{"销售", "销售价"}, {"批发价", "批发价"}, {"销售退货", "单价"}, {nullptr, "单价"}};
    for (const Case& c : cases) {
        database.exec(c.bizType ? "update coBizType set oBizType_Name='" + QString::fromUtf8(c.bizType) + "'"
                                : QString("update aOutMemo set oBizType_ID=null"));
        EXPECT_EQ(caption(run(subtotalList), "lPriceTitle"), QString::fromUtf8(c.head)) << c.head;
    }
}

// The tail prints at 10 points only when a non-empty second line follows: "一行\n二行" and the CRLF
// form give 10. A trailing newline alone, an empty second line before a third, or no text at all
// keep 11.
TEST_F(OutNotePrintsTest, TailFontByItsSecondLine) {
    struct Case {
        const char* tail;
        double points;
    } cases[] = {{"一行", 11},   {"一行\n二行", 10},   {"一行\r\n二行\r\n", 10},
                 {"一行\n", 11}, {"一行\n\n三行", 11}, {"", 11}};
    for (const Case& c : cases) {
        options.setText("eTail", QString::fromUtf8(c.tail));
        for (const auto& [routine, tailName] :
             {std::pair{subtotalList, "lTail2Line"}, {piecesList, "lTailOut_19"}}) {
            // Both the subtotal list and the pieces list tail must set their own font rather than
            // inherit the band's, and keep the text.
            const auto& form = run(routine);
            const auto& tail = const_cast<rpt::Report&>(layout(form)).find<rpt::RichText>(tailName);
            EXPECT_EQ(tail.font.points, c.points) << routine << " " << c.tail;
            EXPECT_FALSE(tail.parentFont);
            EXPECT_EQ(tail.text.trimmed(), QString::fromUtf8(c.tail).trimmed()) << routine;
        }
    }
}

TEST_F(OutNotePrintsTest, WarePositionColumnOnlyWhenAskedFor) {
    // By default the ware column is moved off the page and the amount column keeps its form
    // position of 622.
    const auto& hidden = run(subtotalList);
    EXPECT_EQ(item(hidden, "lWare_No").left, printing::FillerSteps::offPage);
    EXPECT_EQ(item(hidden, "lCurOut_Amt").left, 622);

    options.setChecked("cbViewWareNo", true);
    // Checking cbViewWareNo places the ware column at 710 (792 − 82) and the remark head at 760.
    // The amount column, its head, rules and page and grand subtotals move 8 or 10 to the left,
    // while rules at 792 stay.
    const auto& shown = run(subtotalList);
    struct Case {
        const char* name;
        double left;
    } cases[] = {
        {"lWare_No", 792 - 82},      {"QRLabel34", 792 - 32}, {"lCurOut_Amt", 622 - 10},
        {"QRLabel32", 621 - 8},      {"QRShape55", 704 - 8},  {"lPageCurOut_Amt", 622 - 8},
        {"lSumCurOut_Amt", 622 - 8}, {"QRShape71", 704 - 8},  {"QRShape78", 704 - 8},
        {"QRShape64", 704 - 8},      {"QRShape56", 792},      {"QRShape66", 792},
    };
    for (const Case& c : cases)
        EXPECT_EQ(item(shown, c.name).left, c.left) << c.name;
    EXPECT_EQ(layout(shown).missingNames(), QStringList());

    // The added head label and head rule are the last two items of band 0, so they are read by
    // position.
    const rpt::Report& report = layout(shown);
    const rpt::Band& head = report.bands.at(0);
    const auto* title = std::get_if<rpt::Label>(&head.items.at(head.items.size() - 2));
    ASSERT_TRUE(title);
    EXPECT_EQ(title->caption, "货位");
    EXPECT_TRUE(title->transparent);
    EXPECT_EQ(title->top, 65);
    // 792 − 32 − 44 = 716.
    EXPECT_EQ(title->left, 792 - 32 - 44);
    EXPECT_EQ(title->font.points, 11);
    const auto* headRule = std::get_if<rpt::Shape>(&head.items.back());
    ASSERT_TRUE(headRule);
    EXPECT_EQ(headRule->kind, rpt::ShapeKind::VerticalLine);
    EXPECT_EQ(headRule->pen.width, 1);
    EXPECT_EQ(headRule->left, 792 - 66);
    // Drawn down its middle: between the ware head and the moved remark head.
    EXPECT_EQ(headRule->width, 65);
    EXPECT_EQ(headRule->top, 62);
    EXPECT_EQ(headRule->height, 22);
    // The detail band QRBand8 gets a matching rule at 726 of the full line height 24, so the
    // column is ruled on each line.
    const rpt::Band* detail =
        printing::FillerSteps::BandNamed(const_cast<rpt::Report&>(report), QStringLiteral("QRBand8"));
    ASSERT_TRUE(detail);
    const auto* lineRule = std::get_if<rpt::Shape>(&detail->items.back());
    ASSERT_TRUE(lineRule);
    EXPECT_EQ(lineRule->left, 792 - 66);
    EXPECT_EQ(lineRule->top, 0);
    EXPECT_EQ(lineRule->height, 24);
}

TEST_F(OutNotePrintsTest, PiecesListHeader) {
    const auto& form = run(piecesList);
    EXPECT_EQ(form.className, "TRpt_OutNew_F");
    EXPECT_EQ(form.queryRows.at("ADOQuery1"), 2);
    expectCaptions(form, {
                             {"lClient_Name_19", "销往单位：西湖诊所"},
                             {"lPerOut_Date_19", "开票日期：2006-01-20"},
                             {"lOutWare_No_19", "单据编号：XS1"},
                             {"lCheck_Man_19", "复核员：周"},
                             {"lOut_Name_19", "经办人：李"},
                             {"lRptManOut_19", "开票员：张三"},
                             {"lTitleOut_19", "出库单"},
                             {"lInPageCount_19", "/ 共 1 页"},
                         });
    // The style number 19 is passed to the shared style totals routine.
    EXPECT_EQ(form.totals, QStringList{"CacuOutStyleTotals 19"});
}

// An empty bill (another number) prints the prefixes alone.
TEST_F(OutNotePrintsTest, BillWithoutLinesPrintsThePrefixes) {
    const auto& form = run(piecesList, "XS7");
    // No lines match XS7, yet the form is still made and each label shows its prefix alone.
    EXPECT_EQ(form.queryRows.at("ADOQuery1"), 0);
    expectCaptions(form, {{"lClient_Name_19", "销往单位："}, {"lOutWare_No_19", "单据编号："}});
    EXPECT_EQ(form.PrnPageCount, 1);
    // One page of blank rows: all 10 rows per page set in the fixture stay empty.
    EXPECT_EQ(form.PrnBlankRows, 10);
}

// In the mode field, "link" means continuous paper, "less" means less paper, and any other text is
// the rows per page. Expected values traced from the cases: 21 lines at 10 rows come to 3 pages
// with 30 − 21 = 9 blank rows. "0" rows is taken as 1 row per page. Less paper fits the subtotal
// list to its lines, while the pieces list keeps 5 rows. The supply note stays 297 mm and pages as
// one.
TEST_F(OutNotePrintsTest, PagingByPrintMode) {
    struct Case {
        const char* routine;
        const char* mode; // "link", "less" or rows per page
        int lines;
        double lengthMm;
        int pageRows, pageCount, blankRows;
        const char* pageCountText; // empty: no page-count label
    } cases[] = {
        {subtotalList, "10", 2, 125, 10, 1, 8, "/ 共 1 页"},
        {subtotalList, "15", 2, 140, 15, 1, 13, "/ 共 1 页"},
        {subtotalList, "10", 21, 125, 10, 3, 9, "/ 共 3 页"},
        {subtotalList, "2", 4, 75, 2, 2, 0, "/ 共 2 页"},
        {subtotalList, "17", 2, 170, 17, 1, 15, "/ 共 1 页"},
        {subtotalList, "0", 2, 140, 1, 2, 0, "/ 共 2 页"},
        {subtotalList, "less", 4, 83, 4, 1, 0, "/ 共 1 页"},
        {subtotalList, "less", 1, 67, 1, 1, 0, "/ 共 1 页"},
        // (3 × 24 + 84 + 0 + 108) / 3.77 = 70.03 → 70, + 5 + 5 − 5.
        {subtotalList, "link", 2, 75, 2, 1, 0, "/ 共 1 页"},
        {piecesList, "15", 2, 92, 15, 1, 13, "/ 共 1 页"},
        {piecesList, "2", 3, 74, 2, 2, 1, "/ 共 2 页"},
        {piecesList, "10", 21, 124, 10, 3, 9, "/ 共 3 页"},
        {piecesList, "17", 2, 168, 17, 1, 15, "/ 共 1 页"},
        // Less paper pages this list as the rows per page do (5 here).
        {piecesList, "less", 4, 92, 5, 1, 1, "/ 共 1 页"},
        // (3 × 24 + 87 + 123) / 3.77 = 74.80 → 75, + 2 + 2 − 5.
        {piecesList, "link", 2, 74, 2, 1, 0, "/ 共 1 页"},
        {supplyNote, "10", 2, 297, 2, 1, 0, ""},
        {supplyNote, "less", 21, 297, 21, 1, 0, ""},
        // (3 × 21 + 143 + 531) / 3.77 = 195.49 → 195, + 10 + 10 + 8.
        {supplyNote, "link", 2, 223, 2, 1, 0, ""},
    };
    // XS2 with 21 unmerged lines. A 2311 mm length limit is far above any length expected here, so
    // no case is cut.
    addBill(21);
    TPrnInfor.MaxPageLength = 2311;
    for (const Case& c : cases) {
        const QString mode = c.mode;
        options.setChecked("cbLinkPage", mode == "link");
        options.setChecked("cbLessPaper", mode == "less");
        // The link and less modes run with eRowCount_Max at 5. That value shows only in the pieces
        // list's less-paper case.
        if (mode != "link" && mode != "less")
            options.setText("eRowCount_Max", mode);
        else
            options.setText("eRowCount_Max", "5");
        // Bills XS1 (2 lines), XS2 (21 lines), and the first n of XS2 as
        // a bill of its own.
        QString bill = c.lines == 2 ? "XS1" : c.lines == 21 ? "XS2" : "XXS2";
        // Rebuilt per case: the old copy is deleted first, and Order_ID + 100 keeps the copied ids
        // (201 on) apart from XS2's 101–121.
        if (bill == "XXS2") {
            database.exec("delete from aOutMemo where OutBase_No='XXS2'");
            database.exec(
                QString("insert into aOutMemo(ComUnit_ID,Order_ID,OutBase_No,RowNo,Material_ID,"
                        "PerOut_Num,PerOut_Date,Row_Remark,Batch_No) select ComUnit_ID,Order_ID+100,"
                        "'XXS2',RowNo,Material_ID,PerOut_Num,PerOut_Date,Row_Remark,Batch_No from "
                        "aOutMemo where OutBase_No='XS2' and RowNo<=%1")
                    .arg(c.lines));
        }
        const auto& form = run(c.routine, bill, QStringList{"", ""});
        const std::string what = std::string(c.routine) + " " + c.mode + " " + std::to_string(c.lines);
        // Paging is judged only once the query holds exactly the case's line count.
        ASSERT_EQ(form.queryRows.begin()->second, c.lines) << what;
        const rpt::Report& report = layout(form);
        EXPECT_DOUBLE_EQ(report.page.lengthMm(), c.lengthMm) << what;
        EXPECT_EQ(form.PrnPageRows, c.pageRows) << what;
        EXPECT_EQ(form.PrnPageCount, c.pageCount) << what;
        EXPECT_EQ(form.PrnBlankRows, c.blankRows) << what;
        // An empty text marks the supply note, whose form has no page-count label.
        if (*c.pageCountText) {
            EXPECT_EQ(
                caption(form, std::string(c.routine) == subtotalList ? "lOutPageCount4" : "lInPageCount_19"),
                QString::fromUtf8(c.pageCountText))
                << what;
        }
    }
}

// On continuous paper the foot band becomes a Summary band printed once, and the page is custom
// sized. The band index differs by form: 3 for the subtotal list and supply note, 2 for the pieces
// list.
TEST_F(OutNotePrintsTest, ContinuousPaperPrintsTheFootOnceAndNoPageSubtotals) {
    options.setChecked("cbLinkPage", true);
    struct Case {
        const char* routine;
        int footBand;
    } cases[] = {{subtotalList, 3}, {piecesList, 2}, {supplyNote, 3}};
    for (const Case& c : cases) {
        const auto& form = run(c.routine, "XS1", QStringList{"", ""});
        EXPECT_EQ(layout(form).bands.at(c.footBand).kind, rpt::BandKind::Summary) << c.routine;
        EXPECT_EQ(layout(form).page.paper, QPageSize::Custom) << c.routine;
    }
    const auto& list = run(subtotalList);
    // Page subtotal items are moved off the page, since continuous paper has no page breaks to
    // subtotal.
    for (const char* name : {"lPagePerOut_Num", "lPageCurOut_Amt", "QRLabel19"})
        EXPECT_EQ(item(list, name).left, printing::FillerSteps::offPage) << name;
    EXPECT_EQ(layout(list).missingNames(), QStringList());

    // Unchecking restores the page footer band and puts QRLabel19 back at left 2.
    options.setChecked("cbLinkPage", false);
    const auto& paged = run(subtotalList);
    EXPECT_EQ(layout(paged).bands.at(3).kind, rpt::BandKind::PageFooter);
    EXPECT_EQ(item(paged, "QRLabel19").left, 2);
}

// The totals routines sum PrnPageCount pages of PrnPageRows lines, so on
// continuous paper the rows of a page are all the lines of the bill, also
// when the page had to be cut to the length limit.
TEST_F(OutNotePrintsTest, TotalsOfContinuousPaperCoverEveryLine) {
    // 150 unmerged lines in XS2.
    addBill(150);
    options.setChecked("cbLinkPage", true);
    struct Case {
        const char* routine;
        int limit;
        double lengthMm; // 0: below the limit
        int pageCount;
    } cases[] = {
        {supplyNote, 2311, 0, 1},    {supplyNote, 500, 500, 2}, {subtotalList, 2311, 0, 1},
        {subtotalList, 500, 500, 1}, {piecesList, 2311, 0, 1},  {piecesList, 500, 500, 1},
    };
    for (const Case& c : cases) {
        TPrnInfor.MaxPageLength = c.limit;
        const auto& form = run(c.routine, "XS2", QStringList{"", ""});
        const std::string what = std::string(c.routine) + " " + std::to_string(c.limit);
        EXPECT_EQ(form.queryRows.begin()->second, 150) << what;
        EXPECT_EQ(form.PrnPageRows, 150) << what;
        EXPECT_EQ(form.PrnPageCount, c.pageCount) << what;
        // Exactly one totals routine runs per print, whatever the paging.
        EXPECT_EQ(form.totals.size(), 1) << what;
        if (c.lengthMm > 0)
            EXPECT_DOUBLE_EQ(layout(form).page.lengthMm(), c.lengthMm) << what;
        else
            EXPECT_LT(layout(form).page.lengthMm(), c.limit) << what;
    }
}

TEST_F(OutNotePrintsTest, ClosingsPreviewOrPrintAtOnce) {
    int printed = 0;
    int pages = 0;
    // Captures each directly printed document in place of a printer and counts the calls.
    printing::FillerSteps::setDirectPrinter([&](std::shared_ptr<const rpt::Document> document) {
        ++printed;
        pages = document->pageCount();
    });
    // Own margins entered as text reach the page setup ten times larger: 12 becomes 120, 8 becomes
    // 80, and so on.
    options.setChecked("cbSelfPageMargin", true);
    options.setText("eTopMargin", "12");
    options.setText("eBottomMargin", "8");
    options.setText("eLeftMargin", "6");
    options.setText("eRightMargin", "4");
    for (const char* routine : {supplyNote, subtotalList, piecesList}) {
        const auto& previewed = run(routine, "XS1", QStringList{"", ""});
        // Without direct printing, each routine previews its first report once and prints nothing.
        EXPECT_EQ(previewed.previews, QStringList{previewed.reports.begin()->first}) << routine;
        const rpt::PageSetup& page = layout(previewed).page;
        EXPECT_EQ(page.topMargin, 120) << routine;
        EXPECT_EQ(page.bottomMargin, 80) << routine;
        EXPECT_EQ(page.leftMargin, 60) << routine;
        EXPECT_EQ(page.rightMargin, 40) << routine;
    }
    EXPECT_EQ(printed, 0);

    // DirectPrint stays set for the rest of this test; the destructor's resetState clears it.
    TDBVar::state().DirectPrint = true;
    for (const char* routine : {supplyNote, subtotalList, piecesList}) {
        const auto& direct = run(routine, "XS1", QStringList{"", ""});
        EXPECT_EQ(direct.previews, QStringList()) << routine;
    }
    // One direct print per routine, with no preview and no message shown.
    EXPECT_EQ(printed, 3);
    EXPECT_GE(pages, 1);
    EXPECT_TRUE(messages.port.shown.isEmpty());
}

// The supply note prepares its pages on custom paper under its title.
TEST_F(OutNotePrintsTest, SupplyNoteIsTitledOnCustomPaper) {
    const auto& form = run(supplyNote, "XS1", QStringList{"", ""});
    EXPECT_EQ(layout(form).title, "东方药店出库单");
    EXPECT_EQ(layout(form).page.paper, QPageSize::Custom);
    // 297 mm, as in the paging cases that do not use continuous paper.
    EXPECT_DOUBLE_EQ(layout(form).page.lengthMm(), 297);
}

TEST_F(OutNotePrintsTest, WithoutTheRightNothingIsCreated) {
    QStringList asked;
    // Grants every right except B2, recording each code asked for.
    bindings().rightCheck = [&](const QString& code) {
        asked << code;
        return code != "B2";
    };
    for (const char* routine : {supplyNote, subtotalList, piecesList}) {
        printing::PrintCall call{options, {}, "XS1", QStringList{"", ""}};
        // The run still reports success even though the right is refused.
        EXPECT_TRUE(printing::routines().run(routine, call));
    }
    EXPECT_TRUE(log.forms.empty());
    // Each routine asks for B2 once, then makes no form and shows no message.
    EXPECT_EQ(asked, (QStringList{"B2", "B2", "B2"}));
    EXPECT_TRUE(messages.port.shown.isEmpty());
}

TEST_F(OutNotePrintsTest, LogoOnTheChosenBandAtWholeNumberOffsets) {
    QTemporaryDir dir;
    const QString path = dir.filePath("logo.png");
    // A 40 × 20 red picture is saved as the logo so its size can be checked on the band.
    QImage picture(40, 20, QImage::Format_RGB32);
    picture.fill(Qt::red);
    ASSERT_TRUE(picture.save(path));
    struct Case {
        const char* routine;
        bool pageHead;
        const char* left;
        const char* top;
        int band;
        double x, y;
    } cases[] = {
        {subtotalList, true, "-", "7", 0, 0, 7},
        {subtotalList, false, "12", "", 3, 12, 0},
        {piecesList, true, " 3 ", "x", 0, 3, 0},
        {supplyNote, false, "5", "6", 3, 5, 6},
    };
    options.setText("eRptLogoPath", path);
    for (const Case& c : cases) {
        options.setChecked("rbPageHead", c.pageHead);
        options.setText("eImgLeftMargin", c.left);
        options.setText("eImgTopMargin", c.top);
        const auto& form = run(c.routine, "XS1", QStringList{"", ""});
        const rpt::Band& band = layout(form).bands.at(c.band);
        const rpt::Image* logo = nullptr;
        // The last image on the band is kept if there are several.
        for (const rpt::Item& i : band.items)
            if (const auto* image = std::get_if<rpt::Image>(&i))
                logo = image;
        ASSERT_TRUE(logo) << c.routine;
        EXPECT_EQ(logo->left, c.x) << c.routine;
        EXPECT_EQ(logo->top, c.y) << c.routine;
        EXPECT_EQ(logo->width, 40);
        EXPECT_EQ(logo->height, 20);
    }

    // A logo path with no file adds no image to any band and shows no message.
    options.setText("eRptLogoPath", dir.filePath("none.png"));
    const auto& none = run(subtotalList);
    for (const rpt::Band& band : layout(none).bands)
        for (const rpt::Item& i : band.items)
            EXPECT_FALSE(std::holds_alternative<rpt::Image>(i)) << band.name.toStdString();
    EXPECT_TRUE(messages.port.shown.isEmpty());
}

} // namespace outnoteprints
