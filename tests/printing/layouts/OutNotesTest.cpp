// The outbound note routines over the installed layouts of their forms: the
// heads each fills from the bill, the company unit and the dialog, the
// options of each note, the paging and the closing.

#include "printing/layouts/OutNotes/OutNotes.h"
#include "core/records/DBVarState.h"
#include "core/records/PrnInfor.h"
#include "core/records/SysPara.h"
#include "platform/rpt/Band.h"
#include "platform/rpt/Document.h"
#include "platform/rpt/Items.h"
#include "platform/rpt/Report.h"
#include "printing/engine/PrintOptions.h"
#include "printing/engine/Routines.h"
#include "printing/layouts/LayoutFiles.h"
#include "printing/routines/FillerSteps.h"
#include "printing/support/RoutinePrints.h"
#include "printing/support/ShownPreviews.h"

#include "../routines/TestLayoutForm.h"
#include "support/ServicesFixture.h"

#include <gtest/gtest.h>

namespace outnotestest {

// Routine keys run through printing::routines(); the constructor's RegisterOutNotes call makes all
// five known before any test runs them.
const char* const saleOutNote = "TZwVar.PrintSaleOutNote";
const char* const batchNote = "TZwVar.PrintOutBatchNote";
const char* const validDateNote = "TZwVar.PrintOutValidDateNote";
const char* const batchRetailNote = "TZwVar.PrintOutBatchRetailNote";
const char* const otcNote = "TZwVar.PrintOutOtcNote";

// Unit 01 "东方药业" and its bill XS1 for the clinic C1: two lines, the
// first from store 1, the second from store 2. Unit 02 numbers a bill XS1 of
// its own.
class OutNotesTest : public ServicesFixture, protected routineprints::PrintRegistries {
  protected:
    // Seeds unit 01 with its phone and address, two stores and two goods, then three lines: rows 1
    // and 2 of unit 01's XS1 (quantities 30 and 5) and row 1 of unit 02's XS1 (quantity 9). The
    // continuous-paper totals below count 30 + 5 + 398 and never the 9, which shows that the notes
    // read only the current unit's bill.
    OutNotesTest() {
        TDBVar::state().CurComUnit_Name = QStringLiteral("东方药业");
        TDBVar::state().ReportMakerLabel = QStringLiteral("[众商]");
        noteRights();
        const char* const rows[] = {
            "insert into cComUnit(ComUnit_ID,ComUnit_Name,Tel,Post_Addr) "
            "values('01','东方药业','0571-1111','湖滨路1号')",
            "insert into aStorePos(ComUnit_ID,StorePos_ID,StorePos_Name) values('01',1,'一号库')",
            "insert into aStorePos(ComUnit_ID,StorePos_ID,StorePos_Name) values('01',2,'二号库')",
            "insert into aMaterial(Material_ID,Material_Name,MidType_ID,mtInput_Date,Use_Flag) "
            "values('P1','阿莫西林胶囊','-','2006-01-20','Y')",
            "insert into aMaterial(Material_ID,Material_Name,MidType_ID,mtInput_Date,Use_Flag) "
            "values('P2','维C银翘片','-','2006-01-20','Y')",
        };
        // The statements are decoded as UTF-8 so that the Chinese names reach the database
        // unchanged.
        for (const char* row : rows)
            database.exec(QString::fromUtf8(row));
        addLine("01", 1, "P1", 1, 30);
        addLine("01", 2, "P2", 2, 5);
        addLine("02", 1, "P1", 1, 9);
        // Each run of either form class appends a FormRecord to log, and the two named values are
        // captured into its fields; the store and quality tests read them from there.
        testlayouts::registerRecordedForms({"TRpt_FH_F", "TRpt_FH1_F"}, log,
                                           {"StoreInPackColumn", "QualityText"});
        // The routines are registered after the forms they open.
        printing::outnotes::RegisterOutNotes();
        // The typed title becomes the head after the unit's name, giving the unit name followed by
        // this title in the heads test.
        options.setText("eTitleOut", "药品出库单");
        options.setText("eRptMan", "张三");
    }

    // Every line shares client C1, unit price 2.5, the date, seller, handler, code MF001 and
    // invoice FP01. Batch_No is "B" plus the row number, because %4 appears twice in the format.
    // order_ is incremented before use, so Order_ID starts at 1 and stays distinct across every
    // unit and bill.
    void addLine(const char* unit, int rowNo, const char* goods, int store, double quantity,
                 const char* bill = "XS1") {
        database.exec(
            QString("insert into aOutMemo(ComUnit_ID,Order_ID,OutBase_No,RowNo,Material_ID,PerOut_Num,"
                    "Out_UnitPrice,PerOut_Date,Client_ID2,Client_Name,Post_Addr,Tel,OutRemark,Co_Seller,"
                    "Out_Name,MediFlow_Code,OStorePos_ID,Batch_No,Invoice_No) "
                    "values('%1',%2,'%3',%4,'%5',%6,2.5,'2024-05-01','C1','西湖诊所','文三路2号',"
                    "'0571-3333','月底结清','赵业务','钱经办','MF001',%7,'B%4','FP01')")
                .arg(unit)
                .arg(++order_)
                .arg(bill)
                .arg(rowNo)
                .arg(goods)
                .arg(quantity)
                .arg(store));
    }

    // Runs the routine as a preview call and returns the form it recorded. It expects exactly one
    // new record, and it expects that no name the filler looked up was missing from the layout.
    const testlayouts::FormRecord& run(const char* routine, const QVariant& extra = {},
                                       const QString& billNo = "XS1") {
        const std::size_t before = log.forms.size();
        printing::PrintCall call{options, {}, billNo, extra};
        EXPECT_TRUE(printing::routines().run(routine, call));
        EXPECT_EQ(log.forms.size(), before + 1) << routine;
        const testlayouts::FormRecord& form = log.last();
        EXPECT_EQ(layout(form).missingNames().join(' ').toStdString(), "") << routine;
        return form;
    }

    // Only the first report of a form is examined; const is cast away so the non-const find
    // lookups can be used on it.
    static rpt::Report& layout(const testlayouts::FormRecord& form) {
        return const_cast<rpt::Report&>(form.reports.begin()->second);
    }
    static QString caption(const testlayouts::FormRecord& form, const char* name) {
        return layout(form).find<rpt::Label>(name).caption;
    }
    // ItemNamed finds any item (label, shape, field) by name, so left and width can be checked
    // whatever the item's kind.
    static const rpt::ItemBase& item(const testlayouts::FormRecord& form, const char* name) {
        return printing::FillerSteps::ItemNamed(layout(form), name);
    }
    // The layout as its designer left it.
    static rpt::Report& designedLayout(const char* formClass, const char* report) {
        // Static cache keyed "form/report", shared by every test in the process. It keeps one
        // untouched copy per layout, and the filler's moves are measured against it as offsets
        // from the designed position.
        static std::map<QString, rpt::Report> loaded;
        const QString key = QString("%1/%2").arg(formClass, report);
        if (!loaded.count(key))
            loaded.emplace(key, *printing::layouts::loadLayoutOrSay(formClass, report));
        return loaded.at(key);
    }
    static const rpt::ItemBase& designed(const char* formClass, const char* report, const char* name) {
        return printing::FillerSteps::ItemNamed(designedLayout(formClass, report), name);
    }

    // Records accumulate across runs in order. The refusal tests take log.forms.size() first to
    // prove that a refused call adds none.
    testlayouts::Log log;
    int order_ = 0;
};

struct Caption {
    const char* name;
    const char* caption;
};

// Compares each named label's caption in the first report against UTF-8 text, and tags any failure
// with the label name.
void expectCaptions(const testlayouts::FormRecord& form, std::initializer_list<Caption> captions) {
    rpt::Report& report = const_cast<rpt::Report&>(form.reports.begin()->second);
    for (const Caption& c : captions)
        EXPECT_EQ(report.find<rpt::Label>(c.name).caption, QString::fromUtf8(c.caption)) << c.name;
}

// All four paper and wording combinations. On 241 mm paper the report is QuickRepOut_6 and every
// label name gains "_6", and the totals step is tagged "6-0" instead of "6-1". The receiver tick
// changes only the buyer, address and date wordings and the maker column head.
TEST_F(OutNotesTest, SalesNoteHeadsOnBothPapersAsBuyerOrReceiver) {
    for (const bool narrow : {false, true})
        for (const bool receiver : {false, true}) {
            SCOPED_TRACE(std::string(narrow ? "241 mm" : "strip") + (receiver ? ", receiver" : ", buyer"));
            options.setChecked("cbPrn279", narrow);
            options.setChecked("cbViewAsShouHuo", receiver);
            const auto& form = run(saleOutNote, QChar('X'));
            const QString s = narrow ? "_6" : "";
            const auto name = [&](const char* base) { return (QString::fromLatin1(base) + s).toStdString(); };
            rpt::Report& report = layout(form);
            const auto label = [&](const char* base) {
                return report.find<rpt::Label>(QString::fromStdString(name(base))).caption;
            };
            EXPECT_EQ(form.className, "TRpt_FH_F");
            EXPECT_EQ(form.reports.begin()->first, narrow ? "QuickRepOut_6" : "QuickRepOut");
            EXPECT_EQ(form.totals, QStringList{QString("CacuOutTotals ") + (narrow ? "6-0" : "6-1")});
            EXPECT_EQ(label("lClient_NameOut"), receiver ? "收货单位：西湖诊所" : "购货单位：西湖诊所");
            EXPECT_EQ(label("lClient_ID2"), receiver ? "收货单位编号：C1" : "购货单位编号：C1");
            EXPECT_EQ(label("lPost_Addr_C"), receiver ? "收货地址：文三路2号" : "地址：文三路2号");
            EXPECT_EQ(label("lPerOut_DateOut"), receiver ? "发货日期：2024-05-01" : "开单日期：2024-05-01");
            // The maker head is a different label on each paper, and it reads the manufacturer
            // caption only in the receiver wording.
            const QString makerHead = caption(form, narrow ? "QRLabel134" : "QRLabel47");
            EXPECT_EQ(makerHead == "生产厂商", receiver);
            EXPECT_EQ(label("lTel_C"), "电话：0571-3333");
            EXPECT_EQ(label("lOutBase_NoOut"), "单据编号：XS1");
            EXPECT_EQ(label("lOutRemark"), "备注：月底结清");
            EXPECT_EQ(label("lMediFlow_Code"), "药品流通监管码：MF001");
            EXPECT_EQ(label("lHandleMan"), "经办人：钱经办");
            EXPECT_EQ(label("lPost_Addr"), "地址：湖滨路1号");
            EXPECT_EQ(label("lTel"), "电话：0571-1111");
            EXPECT_EQ(label("lRptManOut"), "开票员：张三");
            EXPECT_EQ(label("lTitleOut"), "东方药业药品出库单");
            // Two lines fit on one page, so the count reads one page.
            EXPECT_EQ(label("lOutPageCount"), "/ 共 1 页");
            EXPECT_EQ(label("lWWW1"), "[众商]");
            // Without the quality tick, the narrow note carries "-1" and the strip note carries an
            // empty value.
            EXPECT_EQ(form.fields.at("QualityText").toString(), narrow ? "-1" : "");
        }
}

// The 241 mm note prints the circulation code only when the bill has one.
TEST_F(OutNotesTest, CirculationCodeOnNarrowPaperOnlyWhenTheBillHasOne) {
    // Clears the code on every line, including unit 02's.
    database.exec("update aOutMemo set MediFlow_Code=''");
    options.setChecked("cbPrn279", true);
    // Narrow paper blanks the whole label, while the strip note keeps the head with an empty
    // value.
    EXPECT_EQ(caption(run(saleOutNote, QChar('X')), "lMediFlow_Code_6"), "");
    options.setChecked("cbPrn279", false);
    EXPECT_EQ(caption(run(saleOutNote, QChar('X')), "lMediFlow_Code"), "药品流通监管码：");
}

// The seller shows only when ViewSeller is "Y" and the dialog does not hide it, which is one case
// in four. Hiding moves the label to left -1000 rather than removing it.
TEST_F(OutNotesTest, SalespersonCodeHeadTitleAndDosageHead) {
    const struct {
        const char* viewSeller;
        bool hide;
        bool shown;
    } sellers[] = {{"Y", false, true}, {"Y", true, false}, {"N", false, false}, {"N", true, false}};
    for (const auto& c : sellers) {
        TSysPara.ViewSeller = c.viewSeller;
        options.setChecked("cbHideRptSeller", c.hide);
        const auto& form = run(saleOutNote, QChar('X'));
        SCOPED_TRACE(std::string(c.viewSeller) + (c.hide ? " hidden" : ""));
        EXPECT_EQ(item(form, "lCo_Seller").left == -1000, !c.shown);
        if (c.shown) {
            EXPECT_EQ(caption(form, "lCo_Seller"), "业 务 员：赵业务");
        }
    }

    // The code column head follows GoodsWord until PrnSelfDefNo is "Y", after which the head is
    // generic whatever the goods word.
    TSysPara.GoodsWord = "药品";
    EXPECT_EQ(caption(run(saleOutNote, QChar('X')), "QRLabel36"), "药品编号");
    TSysPara.PrnSelfDefNo = "Y";
    // This typed title already holds the unit's name, and it comes out unchanged rather than
    // prefixed as in the heads test.
    options.setText("eTitleOut", "东方药业销售单");
    // The reagent-type tick puts the dosage head on QRLabel51.
    options.setChecked("cbViewOutReagentType", true);
    const auto& form = run(saleOutNote, QChar('X'));
    EXPECT_EQ(caption(form, "QRLabel36"), "编  号");
    EXPECT_EQ(caption(form, "lTitleOut"), "东方药业销售单");
    EXPECT_EQ(caption(form, "QRLabel51"), "剂型");
}

// The finance style's signers move left and gain "财务：" right of the
// handler; the dialog's own signer replaces them all.
TEST_F(OutNotesTest, FinanceStyleSignersAndTheDialogsOwnSigner) {
    // Positions are compared against the designed strip layout, so the expected values are offsets
    // rather than fixed numbers.
    const auto design = [&](const char* name) { return designed("TRpt_FH_F", "QuickRepOut", name).left; };
    const auto& finance = run(saleOutNote, QChar('C'));
    expectCaptions(finance, {{"QRLabel57", "保管："}, {"lHandleMan", "复核："}, {"QRLabel54", "业务："}});
    // Signers shift left by 80, 90 and 95. The added lFinance sits 122 right of the moved handler
    // on its top, so a designed handler left of L puts it at L - 95 + 122 = L + 27.
    EXPECT_DOUBLE_EQ(item(finance, "QRLabel54").left, design("QRLabel54") - 80);
    EXPECT_DOUBLE_EQ(item(finance, "QRLabel57").left, design("QRLabel57") - 90);
    EXPECT_DOUBLE_EQ(item(finance, "lHandleMan").left, design("lHandleMan") - 95);
    const rpt::ItemBase& added = item(finance, "lFinance");
    EXPECT_EQ(caption(finance, "lFinance"), "财务：");
    EXPECT_DOUBLE_EQ(added.left, design("lHandleMan") - 95 + 122);
    EXPECT_DOUBLE_EQ(added.top, item(finance, "lHandleMan").top);

    // The plain style leaves QRLabel54 at its designed left with the shipper caption.
    const auto& plain = run(saleOutNote, QChar('X'));
    EXPECT_EQ(caption(plain, "QRLabel54"), "发货员：");
    EXPECT_DOUBLE_EQ(item(plain, "QRLabel54").left, design("QRLabel54"));

    // With the own-signer tick, its text replaces QRLabel54 in both styles, and the handler and
    // keeper labels go off the page.
    options.setChecked("cbIsOutSignMan", true);
    options.setText("eOutSignMan", "签收人：________");
    for (const QChar style : {QChar('X'), QChar('C')}) {
        const auto& own = run(saleOutNote, style);
        EXPECT_EQ(caption(own, "QRLabel54"), "签收人：________");
        EXPECT_EQ(item(own, "lHandleMan").left, printing::FillerSteps::offPage);
        EXPECT_EQ(item(own, "QRLabel57").left, printing::FillerSteps::offPage);
    }
}

// The store: none, the first line's in the head, or each line's in the
// packing column in place of pieces and loose.
TEST_F(OutNotesTest, StoreColumnByTheDialogAndSeveralStoresPerBill) {
    // A store in the head needs the store tick with single-store output. A store per line needs
    // the tick with MutiStoreOut "Y". Without the tick neither shows, whatever the setting.
    const struct {
        bool narrow;
        bool viewStore;
        const char* multiStore;
        bool inHead;
        bool perLine;
    } cases[] = {
        {false, false, "Y", false, false}, {false, true, "N", true, false}, {false, true, "Y", false, true},
        {true, false, "N", false, false},  {true, true, "N", true, false},  {true, true, "Y", false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.narrow ? "241 mm" : "strip") + (c.viewStore ? " store" : "") +
                     c.multiStore);
        options.setChecked("cbPrn279", c.narrow);
        options.setChecked("cbViewStorePos", c.viewStore);
        TSysPara.MutiStoreOut = c.multiStore;
        const auto& form = run(saleOutNote, QChar('X'));
        const char* report = c.narrow ? "QuickRepOut_6" : "QuickRepOut";
        const auto n = [&](const char* wide, const char* narrow) { return c.narrow ? narrow : wide; };
        EXPECT_EQ(form.fields.at("StoreInPackColumn").toBool(), c.perLine);
        const rpt::ItemBase& store = item(form, n("lStoreOne", "lStoreOne_6"));
        // In the head, the first line's store is shown and the date keeps its designed place.
        // Otherwise the store goes off the page, the date moves to 450 on narrow paper or 603 on
        // the strip, and the circulation code lines up with the bill number.
        if (c.inHead) {
            EXPECT_EQ(caption(form, n("lStoreOne", "lStoreOne_6")), "仓库：一号库");
            EXPECT_DOUBLE_EQ(item(form, n("lPerOut_DateOut", "lPerOut_DateOut_6")).left,
                             designed("TRpt_FH_F", report, n("lPerOut_DateOut", "lPerOut_DateOut_6")).left);
        } else {
            EXPECT_EQ(store.left, printing::FillerSteps::offPage);
            EXPECT_DOUBLE_EQ(item(form, n("lPerOut_DateOut", "lPerOut_DateOut_6")).left,
                             c.narrow ? 450 : 603);
            EXPECT_DOUBLE_EQ(item(form, n("lMediFlow_Code", "lMediFlow_Code_6")).left,
                             item(form, n("lOutBase_NoOut", "lOutBase_NoOut_6")).left);
        }
        // Per-line stores shift the packing column 37 right and force left alignment. Otherwise it
        // keeps the designed place and alignment.
        const rpt::ItemBase& pack = item(form, n("lPack_Num6", "lPack_Num6_6"));
        const rpt::ItemBase& packDesign = designed("TRpt_FH_F", report, n("lPack_Num6", "lPack_Num6_6"));
        EXPECT_DOUBLE_EQ(pack.left, packDesign.left + (c.perLine ? 37 : 0));
        EXPECT_EQ(pack.alignment == rpt::Alignment::Left,
                  c.perLine || packDesign.alignment == rpt::Alignment::Left);
        // The rules and heads of the pieces and loose columns leave the page only when the store
        // takes that column, and QRLabel45 then carries the store head.
        for (const char* rule :
             c.narrow ? std::initializer_list<const char*>{"QRShape50_6", "QRShape51_6", "QRShape197",
                                                           "QRShape195", "QRLabel44_6", "QRLabel46_6"}
                      : std::initializer_list<const char*>{"QRShape50", "QRShape51", "QRShape152",
                                                           "QRShape150", "QRLabel44", "QRLabel46"})
            EXPECT_EQ(item(form, rule).left == printing::FillerSteps::offPage, c.perLine) << rule;
        EXPECT_EQ(caption(form, n("QRLabel45", "QRLabel45_6")) == "仓库", c.perLine);
    }
}

// The typed quality text reaches the narrow note's QualityText when the quality tick is set.
TEST_F(OutNotesTest, QualityOfTheNarrowNoteAndTheHiddenRetailPrice) {
    options.setChecked("cbPrn279", true);
    options.setChecked("cbSetQuality", true);
    options.setText("eFaceQuality", "合格");
    EXPECT_EQ(run(saleOutNote, QChar('X')).fields.at("QualityText").toString(), "合格");

    options.setChecked("cbPrn279", false);
    // JobHideRetail sends the retail price, its head and two rules off the page, and QRLabel43
    // moves 30 left of its design.
    TSysPara.JobHideRetail = "Y";
    const auto& form = run(saleOutNote, QChar('X'));
    for (const char* name : {"lRefPrice6", "lRefPrice6Title", "QRShape48", "QRShape148"})
        EXPECT_EQ(item(form, name).left, printing::FillerSteps::offPage) << name;
    EXPECT_DOUBLE_EQ(item(form, "QRLabel43").left,
                     designed("TRpt_FH_F", "QuickRepOut", "QRLabel43").left - 30);
}

// Style 8 with both columns hidden: the approval head moves right for the
// remark and back left for the permit, ending where it was designed.
TEST_F(OutNotesTest, BatchNoteHidesRemarkAndPermitColumns) {
    options.setChecked("cbHideRptRemark", true);
    options.setChecked("cbHideRptAuthorizeNo", true);
    const auto& form = run(batchNote);
    const auto design = [&](const char* name) { return designed("TRpt_FH_F", "QuickRep_BatNo", name).left; };
    expectCaptions(form, {{"lClient_NameOut3", "购货单位：西湖诊所"},
                          {"lClient_ID3", "购货单位编号：C1"},
                          {"lOutRemark3", "备注：月底结清"},
                          {"lHandleMan3", "经办人：钱经办"},
                          {"lRptManOut3", "开票员：张三"},
                          {"lOutPageCount3", "/ 共 1 页"},
                          {"lWWWBat", "[众商]"}});
    // QRLabel59 ends 30 right of the remark head's designed place, and lCreate_Addr takes the
    // permit's designed left. The batch column moves 40 left, and its rules move 42 left.
    EXPECT_DOUBLE_EQ(item(form, "QRLabel63").left, design("QRLabel63"));
    for (const char* gone :
         {"QRLabel56", "QRShape92", "QRShape80", "QRLabel55", "lPermit_No", "QRShape74", "QRShape87"})
        EXPECT_EQ(item(form, gone).left, printing::FillerSteps::offPage) << gone;
    EXPECT_DOUBLE_EQ(item(form, "QRLabel59").left, design("QRLabel55") + 30);
    EXPECT_DOUBLE_EQ(item(form, "lCreate_Addr").left, design("lPermit_No"));
    EXPECT_DOUBLE_EQ(item(form, "lBatch_No").left, design("lBatch_No") - 40);
    EXPECT_DOUBLE_EQ(item(form, "QRShape75").left, design("lBatch_No") - 42);
    EXPECT_DOUBLE_EQ(item(form, "QRShape91").left, design("lAuthorize_No") - 42);
    EXPECT_EQ(form.totals, QStringList{"CacuOutTotals 8"});
}

// The validity note uses the second form class. By default the invoice number and invoice maker
// are off the page and the auditor is on it, and the two ticks reverse both.
TEST_F(OutNotesTest, ValidityNoteInvoiceAndCheckerByTheirTicks) {
    const auto& hidden = run(validDateNote);
    EXPECT_EQ(hidden.className, "TRpt_FH1_F");
    for (const char* name : {"lInvoiceNo_9", "lInvoiceMan_9"})
        EXPECT_EQ(item(hidden, name).left, printing::FillerSteps::offPage) << name;
    EXPECT_NE(item(hidden, "lAuditor_9").left, printing::FillerSteps::offPage);
    EXPECT_EQ(hidden.totals, QStringList{"CacuOutTotals 9"});

    options.setChecked("cbViewInvoice", true);
    options.setChecked("cbHideAuditor", true);
    const auto& shown = run(validDateNote);
    EXPECT_EQ(caption(shown, "lInvoiceNo_9"), "发票号：FP01");
    EXPECT_NE(item(shown, "lInvoiceMan_9").left, printing::FillerSteps::offPage);
    EXPECT_EQ(item(shown, "lAuditor_9").left, printing::FillerSteps::offPage);
}

// On A4 width the columns move to their places; the salesperson hidden by
// the dialog stays hidden after them.
TEST_F(OutNotesTest, RetailPriceNoteOnA4WidthAndItsOwnTicks) {
    // Widths are in tenths of a millimetre, so 2100 is A4's 210 mm with 5 mm side margins.
    TSysPara.ViewSeller = "Y";
    options.setChecked("cbPrnA4", true);
    options.setChecked("cbHideRptSeller", true);
    options.setChecked("cbHandleManSign", true);
    options.setChecked("cbViewOutBar_No", true);
    const auto& form = run(batchRetailNote);
    const rpt::Report& report = layout(form);
    EXPECT_DOUBLE_EQ(report.page.width, 2100);
    EXPECT_DOUBLE_EQ(report.page.leftMargin, 50);
    EXPECT_DOUBLE_EQ(report.page.rightMargin, 50);
    const struct {
        const char* name;
        double left;
    } lefts[] = {{"lTitleOut4", 200}, {"lOut_UnitPrice2", 356},  {"lCreate_Addr2", 574},
                 {"lBatch_No2", 647}, {"lTotalSumAmtOut4", 490}, {"QRShape52", 754}};
    for (const auto& l : lefts)
        EXPECT_DOUBLE_EQ(item(form, l.name).left, l.left) << l.name;
    EXPECT_DOUBLE_EQ(item(form, "lCreate_Addr2").width, 68);
    EXPECT_DOUBLE_EQ(item(form, "QRShape40").width, 754);
    EXPECT_EQ(caption(form, "QRLabel55"), " 厂 家 ");
    // The seller stays at -1000 after the A4 moves. The handler caption remains the designed one
    // even with cbHandleManSign ticked.
    EXPECT_DOUBLE_EQ(item(form, "lCo_Seller4").left, -1000);
    EXPECT_EQ(caption(form, "lHandleMan4"),
              designedLayout("TRpt_FH1_F", "QuickRep_A4").find<rpt::Label>("lHandleMan4").caption);
    EXPECT_EQ(caption(form, "QRLabel61"), "条码号");
    EXPECT_EQ(form.totals, QStringList{"CacuOutTotals 10"});
}

// Rows a page and the page length: the dialog's count with the note's length
// for it, or the note's own count at its design length.
TEST_F(OutNotesTest, RowsPerPageAndPageLengthOfEachNote) {
    // lengthMm is in millimetres and the page length in tenths, so the narrow sale note typed 17
    // gives 17 rows and 1690. Without the tick each note falls back to its own count: 5 for the
    // strip and OTC notes, 11 for batch and validity, 19 for retail. A typed "0" also falls back,
    // and the strip note keeps 5 even when 17 is typed.
    const struct {
        const char* routine;
        bool narrow;
        bool typedTick;
        const char* typed;
        int rows;
        double lengthMm; // 0: the design length
    } cases[] = {
        {saleOutNote, true, false, "17", 17, 169},     {saleOutNote, true, false, "15", 15, 0},
        {saleOutNote, true, false, "2", 2, 73},        {saleOutNote, false, true, "17", 5, 0},
        {batchNote, false, true, "2", 2, 82},          {batchNote, false, true, "10", 10, 132},
        {batchNote, false, true, "17", 17, 177},       {batchNote, false, false, "17", 11, 0},
        {batchNote, false, true, "0", 11, 0},          {validDateNote, false, true, "2", 2, 82},
        {validDateNote, false, true, "10", 10, 134},   {validDateNote, false, true, "17", 17, 178},
        {validDateNote, false, false, "3", 11, 0},     {batchRetailNote, false, true, "2", 2, 89},
        {batchRetailNote, false, true, "10", 10, 140}, {batchRetailNote, false, true, "17", 17, 185},
        {batchRetailNote, false, false, "3", 19, 0},   {otcNote, false, true, "2", 2, 80},
        {otcNote, false, true, "10", 10, 130},         {otcNote, false, true, "17", 17, 176},
        {otcNote, false, false, "17", 5, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.routine) + (c.narrow ? " 241 mm" : "") + " typed " + c.typed);
        options.setChecked("cbPrn279", c.narrow);
        options.setChecked("cbMaxPrnRow", c.typedTick);
        options.setText("eRowCount_Max", c.typed);
        const auto& form = run(c.routine, QChar('X'));
        EXPECT_EQ(form.PrnPageRows, c.rows);
        EXPECT_EQ(form.PrnPageCount, 1);
        // The bill has two lines, so the blank rows are the page rows minus 2.
        EXPECT_EQ(form.PrnBlankRows, c.rows - 2);
        const rpt::Report& report = layout(form);
        const double design = designedLayout(form.className.toLatin1().constData(),
                                             form.reports.begin()->first.toLatin1().constData())
                                  .page.length;
        EXPECT_DOUBLE_EQ(report.page.length, c.lengthMm > 0 ? c.lengthMm * 10 : design);
    }
    // The strip note's five lines a page in a band of 24 over a foot of 81.
    const auto& strip = run(saleOutNote, QChar('X'));
    for (const rpt::Band& band : layout(strip).bands) {
        if (band.name == "DetailBandOut") {
            EXPECT_DOUBLE_EQ(band.height, 24);
        }
        if (band.name == "PageFooterBandOut") {
            EXPECT_DOUBLE_EQ(band.height, 81);
        }
    }
}

// Continuous paper: one page as long as the bill; past the limit the page
// is cut, its subtotals leave, and the totals still count every line.
TEST_F(OutNotesTest, ContinuousPaperCountsEveryLineEvenWhenCut) {
    // Rows 3 to 400 bring the bill to 400 lines from store 1, each with quantity 1.
    for (int row = 3; row <= 400; ++row)
        addLine("01", row, "P2", 1, 1);
    // MaxPageLength is in millimetres: 2311 becomes 23110 tenths on the cut page, and the page
    // count reaches 2.
    TPrnInfor.MaxPageLength = 2311;
    options.setChecked("cbLinkPage", true);
    const auto& form = run(saleOutNote, QChar('X'));
    EXPECT_EQ(form.PrnPageRows, 400);
    EXPECT_EQ(form.PrnPageCount, 2);
    EXPECT_EQ(form.PrnBlankRows, 0);
    const rpt::Report& report = layout(form);
    EXPECT_DOUBLE_EQ(report.page.length, 23110);
    for (const char* subtotal : {"lSumNumOut", "lSumAmtOut"})
        EXPECT_EQ(item(form, subtotal).left, printing::FillerSteps::offPage) << subtotal;
    // 30 + 5 + 398 lines of 1.
    EXPECT_EQ(caption(form, "lTotalSumNumOut"), "433");
    // 433 × 2.5 = 1082.5, written with a thousands separator and two decimals.
    EXPECT_EQ(caption(form, "lTotalSumAmtOut"), "1,082.50");
}

// Twelve lines fit below the limit, so the OTC note stays on one page, and its subtotal stays on
// that page.
TEST_F(OutNotesTest, ContinuousPaperLengthOfAShortBill) {
    for (int row = 3; row <= 12; ++row)
        addLine("01", row, "P2", 1, 1);
    options.setChecked("cbLinkPage", true);
    const auto& form = run(otcNote);
    EXPECT_EQ(form.PrnPageRows, 12);
    EXPECT_EQ(form.PrnPageCount, 1);
    const rpt::Report& report = layout(form);
    // (13 × 24 + 87 + 81) px / 3.77 → 127 mm, + 6 + 14 + 8.
    EXPECT_DOUBLE_EQ(report.page.length, 1550);
    EXPECT_NE(item(form, "lSumNumODC").left, printing::FillerSteps::offPage);
}

TEST_F(OutNotesTest, PrintedAtOncePreviewedOrRefused) {
    // The dialog's own 12 mm top margin becomes 120 tenths on every note printed at once.
    options.setChecked("cbSelfPageMargin", true);
    options.setText("eTopMargin", "12");
    for (const char* routine : {saleOutNote, batchNote, validDateNote, batchRetailNote, otcNote}) {
        SCOPED_TRACE(routine);
        // Printing at once records a form with no preview. The following preview run lists exactly
        // its first report.
        EXPECT_NE(printAtOnce(routine, "XS1"), nullptr);
        EXPECT_TRUE(log.last().previews.isEmpty());
        EXPECT_DOUBLE_EQ(layout(log.last()).page.topMargin, 120);
        const auto& previewed = run(routine, QChar('X'));
        EXPECT_EQ(previewed.previews, QStringList{previewed.reports.begin()->first});
    }
    const std::size_t forms = log.forms.size();
    // With B2 refused, each routine shows the one rights message and records no form. asked gains
    // B2 once per routine, five times in all.
    refused << "B2";
    asked.clear();
    for (const char* routine : {saleOutNote, batchNote, validDateNote, batchRetailNote, otcNote}) {
        messages.port.shown.clear();
        messages.port.answer(ui::AnswerOk);
        printing::routines().run(routine, {options, {}, "XS1", QChar('X')});
        ASSERT_EQ(messages.port.shown.size(), 1) << routine;
        EXPECT_EQ(messages.port.shown[0].text, "权限不够，请与超级管理员联系！");
    }
    EXPECT_EQ(log.forms.size(), forms);
    EXPECT_EQ(asked, QStringList({"B2", "B2", "B2", "B2", "B2"}));
}

} // namespace outnotestest
