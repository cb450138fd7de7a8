// The inbound note routines over the layouts of their forms (the storage and
// purchase notes over small test layouts until TRpt_C_F installs theirs): the
// statement, the heads each fills from the bill and the dialog, the
// acceptance style's additions, the paging and the closing.

#include "printing/layouts/InNotes/InNotes.h"
#include "printing/layouts/InNotes/InNoteSteps.h"
#include "printing/layouts/InNotes/InNotesSql.h"

#include "core/records/DBVarState.h"
#include "core/records/PrnInfor.h"
#include "core/records/SysPara.h"
#include "core/records/TrSetup.h"
#include "core/sql/SqlLang.h"
#include "platform/rpt/Band.h"
#include "platform/rpt/Document.h"
#include "platform/rpt/Items.h"
#include "platform/rpt/Output.h"
#include "platform/rpt/Report.h"
#include "printing/engine/Dispatch.h"
#include "printing/engine/PrintOptions.h"
#include "printing/engine/Routines.h"
#include "printing/layouts/Rpt_FH/InNoticeLine.h"
#include "printing/routines/FillerSteps.h"
#include "printing/support/RoutinePrints.h"

#include "../routines/TestLayoutForm.h"
#include "support/GoldenFiles.h"
#include "support/ServicesFixture.h"
#include "support/TempWorkstation.h"

#include <gtest/gtest.h>

namespace innotestest {

// The names under which the routine registry runs each inbound note; allNotes holds all five so a
// test can sweep every note.
const char* const notice = "TZwVar.PrintInNotice";
const char* const storageNotice = "TZwVar.PrintInStorageNotice";
const char* const looseNote = "TZwVar.PrintInLooseNote";
const char* const adjustNote = "TZwVar.PrintInPriceAdjust";
const char* const purchaseNote = "TZwVar.PrintPurchaseNote";
const char* const allNotes[] = {notice, storageNotice, looseNote, adjustNote, purchaseNote};

namespace steps = printing::FillerSteps;
namespace nl = printing::layouts::innotice;

// Unit 01 "东方药业", its supplier G1 and store 1; stock-in bills are added
// row by row, each row of goods P1 at 2.5, pack size 12.
class InNotesTest : public ServicesFixture, protected routineprints::PrintRegistries {
  protected:
    // Makes unit 01 current, so the notes read that unit's rows and the title joins "东方药业" to the
    // dialog's title.
    InNotesTest() {
        TDBVar::state().CurComUnit_ID = QStringLiteral("01");
        TDBVar::state().CurComUnit_Name = QStringLiteral("东方药业");
        noteRights();
        const char* const rows[] = {
            "insert into cComUnit(ComUnit_ID,ComUnit_Name) values('01','东方药业')",
            "insert into cSupplierCom(ComUnit_ID,SupplierCom_ID,SupplierCom_Name,S_Seller) "
            "values('01','G1','华南制药','周业务')",
            "insert into aStorePos(ComUnit_ID,StorePos_ID,StorePos_Name) values('01',1,'一号库')",
            "insert into aMaterial(Material_ID,Material_Name,Pack_Num,MidType_ID,mtInput_Date,Use_Flag) "
            "values('P1','阿莫西林胶囊',12,'-','2006-01-20','Y')",
            "insert into aMaterial(Material_ID,Material_Name,Pack_Num,MidType_ID,mtInput_Date,Use_Flag) "
            "values('P2','维C银翘片',12,'-','2006-01-20','Y')",
        };
        // Seeds the unit, supplier G1 with its seller 周业务, store 1 and goods P1 and P2 at pack
        // size 12; every bill row refers to these.
        for (const char* row : rows)
            database.exec(QString::fromUtf8(row));
        // TRpt_FH_F is recorded with its WideNotice field, which the notice tests read through
        // form.fields; TRpt_C_F serves the storage, purchase, loose and adjustment notes.
        testlayouts::registerRecordedForms({"TRpt_FH_F"}, log, {"WideNotice"});
        testlayouts::registerRecordedForms({"TRpt_C_F"}, log);
        printing::innotes::RegisterInNotes();
        // Every head test relies on these two texts: "入库单" after the unit name gives "东方药业入库单",
        // and the maker gives "制单员：张三".
        options.setText("eTitleIn", "入库单");
        options.setText("eRptMan", "张三");
    }

    // Rows 1..lines of the bill, quantity = the row's number.
    void addBill(const QString& bill, int lines, const QString& unit = "01", const QString& goods = "P1",
                 const QString& headNo = {}) {
        // row_ carries on across calls, so List_No and aOrder_ID stay unique over all bills of a
        // test. Row i has quantity i, so n rows total n(n+1)/2, e.g. 12 rows give 78 and 400 rows
        // give 80200.
        for (int i = 1; i <= lines; ++i)
            database.exec(
                QString("insert into aAuditor(ComUnit_ID,List_No,aOrder_ID,InWare_No,Head_No,In_Date,"
                        "Material_ID,Unit_Price,In_Num,Supplier_Com,StorePos_ID,InRemark,"
                        "Buy_Man,In_Name) values('%1',%2,%2,'%3','%4','2024-05-01','%5',2.5,%6,"
                        "'G1',1,'到货验收','王采购','李经办')")
                    .arg(unit)
                    .arg(++row_)
                    .arg(bill, headNo, goods)
                    .arg(i));
    }

    // extra travels with the bill number; the notice reads a style character from it. Exactly one
    // new form must be logged per run, and its layout must report no missing item names.
    const testlayouts::FormRecord& run(const char* routine, const QString& billNo = "RK1",
                                       const QVariant& extra = {}) {
        // The count before the run lets the check confirm that this run logged exactly one form.
        const std::size_t before = log.forms.size();
        EXPECT_TRUE(printing::routines().run(routine, {options, {}, billNo, extra}));
        EXPECT_EQ(log.forms.size(), before + 1) << routine;
        const testlayouts::FormRecord& form = log.last();
        EXPECT_EQ(layout(form).missingNames().join(' ').toStdString(), "") << routine;
        return form;
    }

    // Only the first report of a form is used; the const_cast lets tests pass it to ItemNamed,
    // which returns a non-const item.
    static rpt::Report& layout(const testlayouts::FormRecord& form) {
        return const_cast<rpt::Report&>(form.reports.begin()->second);
    }
    static QString caption(const testlayouts::FormRecord& form, const QString& name) {
        return layout(form).find<rpt::Label>(name).caption;
    }
    static rpt::ItemBase& item(const testlayouts::FormRecord& form, const QString& name) {
        return steps::ItemNamed(layout(form), name);
    }
    // Returns the first band of that name, or nullptr; callers dereference the result, so the band
    // must exist.
    static const rpt::Band* band(const testlayouts::FormRecord& form, const QString& name) {
        for (const rpt::Band& b : layout(form).bands)
            if (b.name == name)
                return &b;
        return nullptr;
    }

    testlayouts::Log log;
    int row_ = 0;
};

// The statement keeps the bill's rows of the unit, drops rows with zero quantity and orders them
// by goods; the quoted case puts apostrophes in the bill and unit.
TEST(InNotesSql, TheBillsRowsOfTheUnitQuoted) {
    EXPECT_EQ(printing::InNoteSql(" select * from V_aAuditor where 1=1 ", "RK1", "01"),
              " select * from V_aAuditor where 1=1  and InWare_No='RK1' and ComUnit_ID='01'  and In_Num<>0 "
              "order by Material_ID");
    TempWorkstation ws; // puts the parameters back afterwards
    // Switching the database kind and refilling the SQL language yields the statements as that
    // dialect writes them; those texts go to the golden files.
    TrSetup.DBKind = "SQL";
    TDBVar::FillSqlLang();
    std::map<QString, QString> texts;
    texts["in-note"] = printing::InNoteSql(" select * from V_aAuditor where 1=1 ", "RK1", "01");
    texts["in-note-quoted"] = printing::InNoteSql(" select * from V_aAuditor where 1=1 ", "RK'1", "0'1");
    // The dialect is set back to FB so later tests see the default language.
    TrSetup.DBKind = "FB";
    TDBVar::FillSqlLang();
    ExpectGoldenFiles("printing/in-notes", texts);
}

// Each listed row count has its own page length in millimetres; counts without one (1, 9, 14, 15,
// 16) fall back to 92.
TEST(InNoteLengths, ThePageLengthForTheRowsPerPage) {
    const std::pair<int, double> cases[] = {{2, 74},  {3, 80},  {4, 86},   {5, 92},   {6, 98},
                                            {7, 105}, {8, 112}, {10, 124}, {17, 168}, {9, 92},
                                            {14, 92}, {15, 92}, {16, 92},  {1, 92}};
    for (const auto& [rows, millimetres] : cases)
        EXPECT_EQ(printing::innotes::InNoteLengthForRows(rows), millimetres) << rows;
}

// The notice reads the bill's rows of its unit that moved stock, by goods;
// its heads come from the first row and the dialog.
TEST_F(InNotesTest, NoticeHeadsFromTheFirstRowAndTheDialog) {
    // Unit 01 gets rows 1 and 2 of P2 and row 3 of P1, and unit 02 gets row 4. Zeroing List_No 2
    // leaves rows 1 and 3, which is why ADOQueryIn expects 2 rows.
    addBill("RK1", 2, "01", "P2");
    addBill("RK1", 1, "01", "P1");
    addBill("RK1", 1, "02", "P1");
    database.exec("update aAuditor set In_Num = 0 where List_No = 2");
    // The first case shows the store and takes the buyer from the bill's Buy_Man; the second hides
    // the store and names the supplier's seller instead. PrnSelfDefNo "Y" turns the code head from
    // GoodsWord plus 编号 into "编  号".
    const struct {
        bool storeShown;
        const char* viewBuyMan;
        const char* selfDefNo;
        const char* store;
        const char* buyer;
        const char* codeHead;
    } cases[] = {
        {true, "Y", "N", "仓库：一号库", "采购员：王采购", "药品编号"},
        {false, "N", "Y", "", "采购员：周业务", "编  号"},
    };
    TSysPara.GoodsWord = "药品";
    for (const auto& c : cases) {
        SCOPED_TRACE(c.viewBuyMan);
        options.setChecked("cbViewInStorePos", c.storeShown);
        TSysPara.ViewBuyMan = c.viewBuyMan;
        TSysPara.PrnSelfDefNo = c.selfDefNo;
        // '3' selects the plain notice style; the acceptance test passes '8'.
        const auto& form = run(notice, "RK1", QChar('3'));
        EXPECT_EQ(form.className, "TRpt_FH_F");
        EXPECT_EQ(form.queryRows.at("ADOQueryIn"), 2);
        const std::pair<const char*, const char*> captions[] = {
            {"lSupplier", "供货单位：华南制药"},
            {"lSupplier_ID", "供货单位编号：G1"},
            {"lIn_Date", "开单日期：2024-05-01"},
            {"lInWare_No", "单据编号：RK1"},
            {"lInRemark", "备注：到货验收"},
            {"lIn_Name", "经办人：李经办"},
            {"lRptManIn", "制单员：张三"},
            {"lTitleIn", "东方药业入库单"},
            {"lStorePos_Name", c.store},
            {"lBuy_Man", c.buyer},
            {"QRLabel11", c.codeHead},
        };
        for (const auto& [name, text] : captions)
            EXPECT_EQ(caption(form, name), QString::fromUtf8(text)) << name;
        EXPECT_EQ(form.totals, QStringList{"BuildInNoticeLine"});
        // The plain style must leave the recorded WideNotice field false.
        EXPECT_EQ(form.fields.at("WideNotice"), false);
    }
}

// Five rows a page whatever the dialog asks for: twelve rows print on three
// pages, the last with two lines and three blank rows.
TEST_F(InNotesTest, NoticeFiveRowsAPage) {
    // Twelve rows at five a page make three pages, the last holding rows 11 and 12 plus three
    // blank rows; every typed count, even an empty one, yields the same paging.
    addBill("RK1", 12);
    for (const char* typed : {"10", "17", ""}) {
        SCOPED_TRACE(typed);
        options.setText("eRowCount_Max", typed);
        const auto pages = printAtOnce(notice, "RK1");
        const auto& form = log.last();
        EXPECT_EQ(form.PrnPageRows, 5);
        EXPECT_EQ(form.PrnPageCount, 3);
        EXPECT_EQ(form.PrnBlankRows, 3);
        EXPECT_EQ(caption(form, "lInPageCount"), "/ 共 3 页");
        EXPECT_EQ(band(form, "DetailBandIn")->height, 24);
        EXPECT_EQ(band(form, "PageFooterBandIn")->height, 81);
        ASSERT_TRUE(pages);
        ASSERT_EQ(pages->pageCount(), 3);
        EXPECT_EQ(rpt::itemText(*pages, 3, nl::inNoticeLabelName(nl::Quantity)), (QStringList{"11", "12"}));
        // Counting the detail bands of page 3 covers the two printed lines and the three blank
        // rows together, so the total must be 5.
        int rows = 0;
        for (const rpt::BandText& printedBand : rpt::bandTexts(*pages, 3))
            rows += printedBand.bandKind == "detail" ? 1 : 0;
        EXPECT_EQ(rows, 5);
        EXPECT_EQ(rpt::itemText(*pages, 3, "lTotalSumNumIn"), QStringList{"78"});
    }
}

// The acceptance style: its column's head and closing rule at 1278, the
// table's rules reaching it, the wider paper, the signers moved for the
// finance signer, and "合格" in every line's 17th column.
TEST_F(InNotesTest, AcceptanceStyleAddsItsColumnAndTheFinanceSigner) {
    // Three rows, first printed with no style, must leave the acceptance head empty on page 1.
    addBill("RK1", 3);
    TSysPara.SellerTitle = "业务员";
    const auto pages = printAtOnce(notice, "RK1", {});
    ASSERT_TRUE(pages);
    EXPECT_TRUE(rpt::itemText(*pages, 1, "lAcceptanceHead").isEmpty());

    printed.clear();
    // The style-8 run prints directly, so its pages are captured in printed as well as logged as a
    // form.
    const printing::DirectPrintScope direct;
    ASSERT_TRUE(printing::routines().run(notice, {options, {}, "RK1", QChar('8')}));
    const auto& form = log.last();
    EXPECT_EQ(form.fields.at("WideNotice"), true);
    EXPECT_DOUBLE_EQ(layout(form).page.width, 3481 + 90);
    const rpt::ItemBase& head = item(form, "lAcceptanceHead");
    const rpt::ItemBase& approvalHead = item(form, "QRLabel25");
    EXPECT_EQ(static_cast<const rpt::Label&>(head).caption, "验收");
    // The acceptance head sits 2 to the right of the approval head on the same top and must end at
    // or before 1278, where its closing rule stands.
    EXPECT_DOUBLE_EQ(head.left, approvalHead.left + approvalHead.width + 2);
    EXPECT_EQ(head.top, approvalHead.top);
    EXPECT_LE(head.left + head.width, 1278);
    const rpt::ItemBase& closing = item(form, "QRShapeAcceptance");
    EXPECT_EQ(closing.left, 1278);
    EXPECT_EQ(closing.top, item(form, "QRShape17").top);
    EXPECT_EQ(closing.height, item(form, "QRShape17").height);
    // The four horizontal table rules must stretch to 1278 so they meet the closing rule.
    for (const char* rule : {"QRShape18", "QRShape19", "QRShape20", "QRShape21"})
        EXPECT_EQ(item(form, rule).width, 1278) << rule;
    EXPECT_EQ(caption(form, "QRLabel33"), "业务员：");
    // The three signers move to 420, 670 and 920 to make room for the finance signer.
    const std::pair<const char*, double> signers[] = {
        {"QRLabel31", 420}, {"QRLabel32", 670}, {"QRLabel33", 920}};
    for (const auto& [name, left] : signers)
        EXPECT_EQ(item(form, name).left, left) << name;
    const rpt::ItemBase& finance = item(form, "lFinance");
    EXPECT_EQ(static_cast<const rpt::Label&>(finance).caption, "财务：");
    // The finance signer follows QRLabel33 with a gap of 82 on the same top.
    EXPECT_EQ(finance.left, 920 + item(form, "QRLabel33").width + 82);
    EXPECT_EQ(finance.top, item(form, "QRLabel33").top);

    ASSERT_EQ(printed.size(), 1u);
    const rpt::Document& wide = *printed.front();
    EXPECT_EQ(rpt::itemText(wide, 1, "lAcceptanceHead"), QStringList{"验收"});
    // Each of the three lines prints "合格" in the acceptance column.
    EXPECT_EQ(rpt::itemText(wide, 1, nl::inNoticeLabelName(nl::Acceptance)),
              (QStringList{"合格", "合格", "合格"}));
    EXPECT_EQ(rpt::itemText(wide, 1, "lFinance"), QStringList{"财务："});
}

// A refused right ends every note before anything is created.
TEST_F(InNotesTest, RefusedRightCreatesNothing) {
    // Refusing right B1 must stop every note: each asks for B1 only, shows the single refusal
    // message, returns no pages and logs no form.
    addBill("RK1", 2);
    refused << "B1";
    for (const char* routine : allNotes) {
        SCOPED_TRACE(routine);
        asked.clear();
        messages.port.shown.clear();
        // An Ok answer is queued so the refusal message gets its reply.
        messages.port.answer(ui::AnswerOk);
        EXPECT_EQ(printAtOnce(routine, "RK1"), nullptr);
        EXPECT_EQ(asked, QStringList{"B1"});
        ASSERT_EQ(messages.port.shown.size(), 1);
        EXPECT_EQ(messages.port.shown[0].text, "权限不够，请与超级管理员联系！");
    }
    EXPECT_TRUE(log.forms.empty());
}

// The notes on TRpt_C_F: the rows per page the dialog asks for, on a page
// of their length; 92 mm for a count without one.
TEST_F(InNotesTest, StorageNoticePagesByTheDialogsRows) {
    // Twenty rows: 17 a page give 2 pages on 1680 tenths of a millimetre (168 mm), 15 give 2 pages
    // on the 920 fallback, 5 give 4 pages and 10 give 2 pages on 1240.
    addBill("RK1", 20);
    const struct {
        const char* typed;
        int pages;
        double lengthTenths;
    } cases[] = {{"17", 2, 1680}, {"15", 2, 920}, {"5", 4, 920}, {"10", 2, 1240}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        options.setText("eRowCount_Max", c.typed);
        const auto& form = run(storageNotice);
        EXPECT_EQ(form.className, "TRpt_C_F");
        EXPECT_EQ(form.PrnPageRows, QString(c.typed).toInt());
        EXPECT_EQ(form.PrnPageCount, c.pages);
        // Page lengths here are in tenths of a millimetre, ten times InNoteLengthForRows.
        EXPECT_DOUBLE_EQ(layout(form).page.length, c.lengthTenths);
        EXPECT_EQ(caption(form, "lInPageCount"), QString("/ 共 %1 页").arg(c.pages));
        EXPECT_EQ(form.totals, QStringList{"CacuInTotals 9"});
    }
}

// Continuous paper past the limit: the page is cut at the limit, the page
// subtotals leave, and the totals still count every row.
TEST_F(InNotesTest, PurchaseNoteOnContinuousPaperCountsEveryRowWhenCut) {
    // All 400 rows go on one logical page on continuous paper; the 2311 limit yields a page length
    // of 23110 tenths and two printed pages, and the page subtotals are moved off the page.
    addBill("RK1", 400);
    TPrnInfor.MaxPageLength = 2311;
    options.setChecked("cbLinkPage", true);
    const auto& form = run(purchaseNote);
    EXPECT_EQ(form.PrnPageRows, 400);
    EXPECT_EQ(form.PrnPageCount, 2);
    EXPECT_EQ(form.PrnBlankRows, 0);
    EXPECT_DOUBLE_EQ(layout(form).page.length, 23110);
    for (const char* subtotal : {"lSumNumIn_10", "lSumAmtIn_10"})
        EXPECT_EQ(item(form, subtotal).left, steps::offPage) << subtotal;
    EXPECT_EQ(form.totals, QStringList{"CacuInTotals 10"});
    const std::pair<const char*, const char*> captions[] = {
        {"lComName_10", "进货单位：东方药业"},
        {"lIn_Date_10", "开单日期：2024-05-01"},
        {"lInWare_No_10", "单据编号：RK1"},
        {"lIn_Name_10", "经办人：李经办"},
        {"lRptManIn_10", "制单员：张三"},
        {"lTitleIn_10", "东方药业入库单"},
        // 1 + 2 + … + 400 pieces at 2.50 each.
        {"lTotalSumNumIn_10", "80200"},
        {"lTotalSumAmtIn_10", "200,500.00"},
    };
    for (const auto& [name, text] : captions)
        EXPECT_EQ(caption(form, name), QString::fromUtf8(text)) << name;
}

// The adjustment keeps its rows under the stock-in bill's number and its
// own number in Head_No: the two must not trade places.
TEST_F(InNotesTest, AdjustmentNoteNamesTheOriginalAndItsOwnNumber) {
    // The rows are stored under the stock-in bill RK9, with the adjustment's own number TJRK9 in
    // Head_No; the captions check that RK9 shows as the original and TJRK9 as the note's number.
    addBill("RK9", 2, "01", "P1", "TJRK9");
    const auto& form = run(adjustNote, "RK9");
    const std::pair<const char*, const char*> captions[] = {
        {"lHead_No_TJ", "原单据编号：RK9"},      {"lInWare_No_TJ", "单据编号：TJRK9"},
        {"lIn_Date_TJ", "调单日期：2024-05-01"}, {"lTitleIn_TJ", "东方药业入库调价单"},
        {"lSupplier_TJ", "供货单位：华南制药"},  {"lRptManIn_TJ", "制单员：张三"},
    };
    for (const auto& [name, text] : captions)
        EXPECT_EQ(caption(form, name), QString::fromUtf8(text)) << name;
    EXPECT_EQ(form.totals, QStringList{"CacuInTotals TJ"});
}

// The tail: one line at 11 points unless its second line has text.
TEST_F(InNotesTest, TailSizeOfEveryNoteOnTRpt_C_F) {
    // An empty tail and one whose second line is blank stay at 11 points; only a second line with
    // text drops the tail to 10.
    addBill("RK1", 1);
    const std::pair<const char*, const char*> notes[] = {{storageNotice, "lTailSHD"},
                                                         {purchaseNote, "lTailIn_10"},
                                                         {looseNote, "lTailSHD_11"},
                                                         {adjustNote, "lTailSHD_TJ"}};
    const struct {
        const char* tail;
        double points;
    } cases[] = {{"", 11}, {"货已验收\n请妥善保管", 10}, {"货已验收\n", 11}};
    for (const auto& [routine, tailName] : notes) {
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(routine) + " " + c.tail);
            options.setText("eTail", c.tail);
            const auto& form = run(routine);
            const rpt::RichText& tail = layout(form).find<rpt::RichText>(tailName);
            // Trimmed on both sides, so only the text itself is compared, whatever spacing
            // surrounds it.
            EXPECT_EQ(tail.text.trimmed(), QString(c.tail).trimmed());
            // The tail always carries its own font instead of the band's, so its size can differ.
            EXPECT_FALSE(tail.parentFont);
            EXPECT_EQ(tail.font.points, c.points);
        }
    }
}

// The loose note's columns and signers follow the dialog's ticks.
TEST_F(InNotesTest, LooseNoteOptions) {
    addBill("RK1", 1);
    // The signers line an unticked note prints: four titles, each of the first three followed by
    // 15 spaces.
    const QString signers = "验收员：" + QString(15, ' ') + "保管员：" + QString(15, ' ') + "业务员：" +
                            QString(15, ' ') + "财务：";
    const struct {
        bool ticked;
        const char* ownSigners;
    } cases[] = {{false, ""}, {true, "收货：王五"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.ticked);
        // All five ticks change together, so one case proves the unticked form and the other the
        // ticked one: arrival date for the date head, the dialog's own signers, and the
        // creation-date and verify-date items on the page.
        for (const char* tick : {"cbViewInCreateDate", "cbViewOKNum", "cbIsOutSignMan", "cbViewVerifyDate",
                                 "cbOpenAsArriveDate"})
            options.setChecked(tick, c.ticked);
        options.setText("eOutSignMan", c.ownSigners);
        const auto& form = run(looseNote);
        EXPECT_EQ(caption(form, "lIn_Date_11"), c.ticked ? "到货日期：2024-05-01" : "开单日期：2024-05-01");
        EXPECT_EQ(caption(form, "lSignMan_11"), c.ticked ? QString::fromUtf8(c.ownSigners) : signers);
        // An unticked option moves its item to steps::offPage rather than removing it from the
        // layout.
        EXPECT_EQ(item(form, "lCreateDate_11").left == steps::offPage, !c.ticked);
        EXPECT_EQ(item(form, "lVerify_Date").left == steps::offPage, !c.ticked);
        if (c.ticked) {
            EXPECT_EQ(caption(form, "QRLabel90"), "生产日期");
            EXPECT_EQ(caption(form, "QRLabel91"), "验收合格数量");
            // The longer "验收合格数量" head is set at 7 points.
            EXPECT_EQ(layout(form).find<rpt::Label>("QRLabel91").font.points, 7);
            EXPECT_EQ(caption(form, "lVerify_Date"), "验收日期：2024-05-01");
        } else {
            EXPECT_NE(caption(form, "QRLabel90"), "生产日期");
            EXPECT_NE(caption(form, "QRLabel91"), "验收合格数量");
        }
    }
}

} // namespace innotestest
