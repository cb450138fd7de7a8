// The stock-in bill prints over the test layouts, the supplier list over the
// program's own form and layout file: the bill's rows of the current unit only, the header labels, the page
// for each print mode with the paging fields of "样式四", its supplier and own-unit lines and purchaser, the
// three closings, the print right and the SQL Server texts.

#include "printing/routines/InPrints/InPrints.h"
#include "printing/routines/InPrints/InPrintsSql.h"

#include "TestLayoutForm.h"

#include "printing/layouts/LayoutFiles.h"
#include "printing/layouts/RptStat7/RptStat7.h"

#include "core/ports/Bindings.h"
#include "core/records/DBVarState.h"
#include "core/records/PrnInfor.h"
#include "core/records/SysPara.h"
#include "core/records/TrSetup.h"
#include "core/sql/SqlLang.h"
#include "platform/rpt/Document.h"
#include "platform/rpt/Report.h"
#include "printing/engine/Preview/Preview.h"
#include "printing/engine/PrintOptions.h"
#include "printing/engine/Routines.h"
#include "printing/routines/FillerSteps.h"
#include "support/GoldenFiles.h"
#include "support/ServicesFixture.h"

#include <QApplication>
#include <QDir>
#include <QPointer>
#include <QSet>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace in_prints_test {

// Unit 01 holds the stock-in bill RK1 of supplier G1: P2 entered first but on
// line 2 (its remark tells which row came first), P1 on line 1, and a line of
// quantity 0; unit 02 has its own RK1 and
// its own supplier G1. RK2 comes from a supplier that is not on file.
const char* const fixtureRows[] = {
    "insert into aMaterial(Material_ID,SelfDef_No,Material_Name,MidType_ID,mtInput_Date,Use_Flag) "
    "values('P1','S-1','甲茶','-','2006-01-20','Y')",
    "insert into aMaterial(Material_ID,SelfDef_No,Material_Name,MidType_ID,mtInput_Date,Use_Flag) "
    "values('P2','S-2','乙茶','-','2006-01-20','Y')",
    "delete from cComUnit where ComUnit_ID='01'",
    "insert into cComUnit(ComUnit_ID,ComUnit_Name,Tel,Post_Addr,Client_Bank,Bank_AccNo) "
    "values('01','东方药店','0591-88','五一路1号','农行五一支行','9555')",
    "insert into cSupplierCom(ComUnit_ID,SupplierCom_ID,SupplierCom_Name,S_Seller,Tel,Fax,Post_Addr,"
    "Provider_Bank,Bank_AccNo) values('01','G1','东风茶厂','李四','0591-11','0591-12','福州','工行','6222')",
    "insert into cSupplierCom(ComUnit_ID,SupplierCom_ID,SupplierCom_Name,S_Seller,Tel,Fax,Post_Addr,"
    "Provider_Bank,Bank_AccNo) values('02','G1','别家茶厂','周七','1','2','3','4','5')",
    "insert into aAuditor(ComUnit_ID,List_No,aOrder_ID,InWare_No,In_Date,Material_ID,Unit_Price,In_Num,"
    "Supplier_Com,InRemark,Buy_Man,In_Name) values('01',2,1,'RK1','2006-01-20','P2',15,4,'G1','先到','王五',"
    "'赵六')",
    "insert into aAuditor(ComUnit_ID,List_No,aOrder_ID,InWare_No,In_Date,Material_ID,Unit_Price,In_Num,"
    "Supplier_Com,InRemark,Buy_Man,In_Name) values('01',1,2,'RK1','2006-01-20','P1',6,10,'G1','急件','王五',"
    "'赵六')",
    "insert into aAuditor(ComUnit_ID,List_No,aOrder_ID,InWare_No,In_Date,Material_ID,Unit_Price,In_Num,"
    "Supplier_Com) values('01',3,3,'RK1','2006-01-20','P1',6,0,'G1')",
    "insert into aAuditor(ComUnit_ID,List_No,aOrder_ID,InWare_No,In_Date,Material_ID,Unit_Price,In_Num,"
    "Supplier_Com) values('02',1,1,'RK1','2006-01-19','P2',15,7,'G1')",
    "insert into aAuditor(ComUnit_ID,List_No,aOrder_ID,InWare_No,In_Date,Material_ID,Unit_Price,In_Num,"
    "Supplier_Com) values('01',4,4,'RK2','2006-01-20','P1',6,1,'G9')",
};

// The routines receive this as their base query in print() and in the rights test; the golden SQL
// texts are built from printing::InBaseSql() instead.
const QString baseSql = QStringLiteral(" select * from V_aAuditor where 1=1 ");

// The program's supplier-list form over its installed layout, noting what the
// routine left in it as the test forms do; its preview event only notes.
class RecordedRptStat7 final : public TRptStat7_F {
  public:
    // The base form loads each layout it is asked for from the installed TRptStat7_F layout file
    // through loadLayoutOrSay. The class name is set at once so that the log entry tells which
    // form was filled.
    explicit RecordedRptStat7(testlayouts::Log& log)
        : TRptStat7_F([](const QString& name) {
              return printing::layouts::loadLayoutOrSay(QStringLiteral("TRptStat7_F"), name);
          }),
          log_(log) {
        record_.className = QStringLiteral("TRptStat7_F");
    }
    // The record is taken only when the form is destroyed, so a test can read log.last() only
    // after the routine has released the form. Only the reports the routine asked for through
    // report() are copied. ADOQIn counts -1 when it is closed, which keeps "never opened" apart
    // from "opened with no rows".
    ~RecordedRptStat7() override {
        record_.PrnPageRows = PrnPageRows;
        record_.PrnPageCount = PrnPageCount;
        record_.PrnBlankRows = PrnBlankRows;
        for (const QString& name : used_)
            record_.reports[name] = TRptStat7_F::report(name);
        db::Dataset& rows = TRptStat7_F::query(QStringLiteral("ADOQIn"));
        record_.queryRows[QStringLiteral("ADOQIn")] = rows.isOpen() ? rows.recordCount() : -1;
        log_.forms.push_back(std::move(record_));
    }
    // Noting the name here is what lets the destructor copy just the reports the routine touched.
    rpt::Report& report(const QString& name) override {
        used_.insert(name);
        return TRptStat7_F::report(name);
    }
    // The tag is joined after a space only when it is non-empty, so the supplier list's single
    // call with no tag shows up as plain "PrepareInListLayout". The real totals still run
    // afterwards, which keeps the paging fields filled.
    void runTotals(const QString& routine, const QString& tag) override {
        record_.totals << (tag.isEmpty() ? routine : routine + " " + tag);
        TRptStat7_F::runTotals(routine, tag);
    }
    // Overrides the layout's own preview event so that it opens nothing. The closings test tells
    // this event apart from a real preview window.
    void preview(const QString& reportName) override { record_.previews << reportName; }

  private:
    testlayouts::Log& log_;
    testlayouts::FormRecord record_;
    QSet<QString> used_;
};

class InPrints : public ServicesFixture {
  protected:
    // The order matters: the rows go in before any form opens. The test form TQROut_F reads the
    // copy's connection. Layouts are looked up first in the empty workstation folder, then in the
    // installed share folder. The routine table is cleared before RegisterInPrints, so only the
    // stock-in routines are present.
    InPrints() {
        for (const char* row : fixtureRows)
            database.exec(QString::fromUtf8(row));
        testlayouts::registerTestForms({"TQROut_F"}, database.copy.connection(), log);
        printing::layouts::setLayoutFolders(
            workstation.path() + "/",
            QDir(qEnvironmentVariable("ZQ_TEST_DATA") + "/../../share/zuqsoft").absolutePath() + "/");
        printing::layoutForms().add("TRptStat7_F",
                                    [this] { return std::make_unique<RecordedRptStat7>(log); });
        // Each right code asked for is noted, and the check passes unless a test sets refused.
        bindings().rightCheck = [this](const QString& code) {
            asked << code;
            return !refused;
        };
        printing::routines().clear();
        printing::RegisterInPrints();
        // Direct printing hands its pages to this list instead of a printer; the closings and
        // rights tests count them.
        printing::FillerSteps::setDirectPrinter(
            [this](std::shared_ptr<const rpt::Document> pages) { printed.push_back(std::move(pages)); });
        // These are the starting values of every test: a 2311 mm page limit and PF4 "N". The page
        // and closings tests change them case by case.
        TPrnInfor.MaxPageLength = 2311;
        TSysPara.PF4 = "N";
        options.setText("eRptMan", "张三");
        options.setText("eReport_Head", "欢迎惠顾");
        options.setText("eService_Tel", "400-1");
        options.setText("eTitleIn", "东方药店入库单");
        // Seventeen rows a page is the starting dialog value; the supplier list ignores it and
        // uses six.
        options.setText("eRowCount_Max", "17");
    }
    // Undoes every global setting the constructor made. TPrnInfor is put back from the copy taken
    // before the constructor's body ran. Any preview window a routine left open is deleted, so
    // that the next test starts with none.
    ~InPrints() override {
        printing::FillerSteps::setDirectPrinter({});
        printing::layoutForms().clear();
        printing::layouts::setLayoutFolders({}, {});
        printing::routines().clear();
        bindings().rightCheck = {};
        TPrnInfor = savedPrnInfor;
        for (QWidget* widget : QApplication::topLevelWidgets())
            if (qobject_cast<TPreview_F*>(widget))
                delete widget;
    }

    // Runs the routine on the bill; the form it filled.
    testlayouts::FormRecord print(const QString& routine, const QString& billNo) {
        // Exactly one new log entry proves that the routine created one form and released it again
        // before returning.
        const std::size_t before = log.forms.size();
        EXPECT_TRUE(printing::routines().run(routine, {options, baseSql, billNo, {}}));
        EXPECT_EQ(log.forms.size(), before + 1) << routine.toStdString();
        return log.last();
    }
    // The form is const, so the label is looked up in a copy of its report.
    static QString caption(const testlayouts::FormRecord& form, const QString& report, const QString& label) {
        rpt::Report copy = form.reports.at(report);
        return copy.find<rpt::Label>(label).caption;
    }
    // A bill of `lines` rows of P1 from supplier G1, from list number `first` on.
    void insertBill(const QString& billNo, int lines, int first) {
        // Each row's List_No and aOrder_ID are first+i and its quantity is i+1. For example,
        // insertBill("RK4", 4, 100) adds rows 100 to 103 with quantities 1 to 4. The page test
        // gives each bill its own range of list numbers.
        for (int i = 0; i < lines; ++i)
            database.exec(
                QString("insert into aAuditor(ComUnit_ID,List_No,aOrder_ID,InWare_No,In_Date,Material_ID,"
                        "Unit_Price,In_Num,Supplier_Com) values('01',%1,%1,'%2','2006-01-20','P1',2,%3,"
                        "'G1')")
                    .arg(first + i)
                    .arg(billNo)
                    .arg(i + 1));
    }
    // Collects the open TPreview_F top-level windows, whose title the closings test checks.
    static std::vector<TPreview_F*> previewWindows() {
        std::vector<TPreview_F*> found;
        for (QWidget* widget : QApplication::topLevelWidgets())
            if (auto* window = qobject_cast<TPreview_F*>(widget))
                found.push_back(window);
        return found;
    }

    // This member is initialised before the constructor's body changes MaxPageLength, so it holds
    // the values from before the test.
    TPrnInforRecord savedPrnInfor = TPrnInfor;
    QTemporaryDir workstation;
    testlayouts::Log log;
    printing::MemoryOptions options;
    QStringList asked;
    bool refused = false;
    std::vector<std::shared_ptr<const rpt::Document>> printed;
};

// Both lists read the same dialog and bill. Only the phone differs: the origin list shows the bare
// number, without the prefix.
TEST_F(InPrints, TheListsPrintTheBillOfTheUnitInLineOrderWithTheirHeaders) {
    struct Case {
        const char* label;
        const char* list;   // "样式一"
        const char* origin; // "样式二", own codes off
    } cases[] = {
        {"supplier", "供应商名称：东风茶厂", "供应商名称：东风茶厂"},
        {"date", "入库日期：2006-01-20", "入库日期：2006-01-20"},
        {"bill", "入库单号：RK1", "入库单号：RK1"},
        {"maker", "制单人：张三", "制单人：张三"},
        {"head", "欢迎惠顾", "欢迎惠顾"},
        {"phone", "服务专线：400-1", "400-1"},
        {"title", "东方药店入库单", "东方药店入库单"},
    };
    // These arrays run in the same order as cases, one label name per case for each list.
    const QStringList listLabels = {"lSupplierCom_Name", "lIn_Date",       "lInWare_No", "lRptMan0",
                                    "lReport_HeadIn",    "lService_TelIn", "lTitle1"};
    const QStringList originLabels = {
        "lSupplierCom_NameIn2", "lIn_DateIn2",     "lInWare_NoIn2", "lRptManIn2",
        "lReport_HeadIn2",      "lService_TelIn2", "lTitleIn2"};
    const auto& list = print("TDBVar.PrintInList", "RK1");
    const auto& origin = print("TDBVar.PrintInOriginList", "RK1");
    for (int i = 0; i < int(std::size(cases)); ++i) {
        EXPECT_EQ(caption(list, "QRAuditor", listLabels[i]), QString::fromUtf8(cases[i].list))
            << cases[i].label;
        EXPECT_EQ(caption(origin, "QuickRepIn2", originLabels[i]), QString::fromUtf8(cases[i].origin))
            << cases[i].label;
    }
    // Every row of the bill in this unit, the zero-quantity one too.
    EXPECT_EQ(list.queryRows.at("ADOQueryIn"), 3);
    // Three rows means every RK1 line of unit 01, the zero-quantity line included. Unit 02's RK1
    // and the RK2 bill are left out.
    EXPECT_EQ(origin.queryRows.at("ADOQueryIn2"), 3);
    EXPECT_TRUE(list.reports.at("QRAuditor").missingNames().isEmpty());
    EXPECT_TRUE(origin.reports.at("QuickRepIn2").missingNames().isEmpty());
    // PrnSelfDefNo keeps its default in this test, so the code column keeps the goods-number head.
    EXPECT_EQ(caption(origin, "QuickRepIn2", "QRLabel13"), "商品编号");
}

// The own-number switch changes both the head and the field of the origin list's code column; the
// plain list keeps Material_ID.
TEST_F(InPrints, OwnCodesSwitchTheCodeColumnOfTheOriginListOnly) {
    TSysPara.PrnSelfDefNo = "Y";
    const auto& origin = print("TDBVar.PrintInOriginList", "RK1");
    rpt::Report report = origin.reports.at("QuickRepIn2");
    EXPECT_EQ(report.find<rpt::Label>("QRLabel13").caption, "编  号");
    EXPECT_EQ(report.find<rpt::DataText>("QRDBText42").dataField, "SelfDef_No");
    rpt::Report list = print("TDBVar.PrintInList", "RK1").reports.at("QRAuditor");
    EXPECT_EQ(list.find<rpt::DataText>("QRDBText1").dataField, "Material_ID");
}

// RK0 has no rows at all. The two lists then close without a preview, while the supplier list
// still previews its single page. That page holds the date prefix with nothing after it and the
// own-unit name read from cComUnit. Nothing is printed and no message is shown.
TEST_F(InPrints, AnEmptyBillPrintsNothingInTheListsAndOneBlankPageInTheSupplierList) {
    for (const char* routine : {"TDBVar.PrintInList", "TDBVar.PrintInOriginList"}) {
        const auto& form = print(routine, "RK0");
        EXPECT_TRUE(form.previews.isEmpty()) << routine;
    }
    const auto& supplier = print("TDBVar.PrintInSupplierList", "RK0");
    EXPECT_EQ(supplier.previews, QStringList{"QuickRepIn"});
    EXPECT_EQ(caption(supplier, "QuickRepIn", "lIn_Date"), "入库日期：");
    EXPECT_EQ(caption(supplier, "QuickRepIn", "lComUnit_Name"), "东方药店");
    EXPECT_TRUE(printed.empty());
    EXPECT_TRUE(messages.port.shown.isEmpty());
}

// The supplier lines come from unit 01's G1, not from unit 02's G1 of the same code. The remark
// comes from the line with aOrder_ID 1, P2, even though that line is List_No 2. Three lines at six
// a page give "/ 共 1 页".
TEST_F(InPrints, TheSupplierListFillsTheSupplierAndOwnUnitLines) {
    const auto& form = print("TDBVar.PrintInSupplierList", "RK1");
    const std::pair<const char*, const char*> labels[] = {
        {"lSupplierCom_Name", "东风茶厂"},
        {"lIn_Date", "入库日期：2006-01-20"},
        {"lInWare_No", "入库单号：RK1"},
        {"lInRemark", "先到"}, // the row entered first
        {"lIn_Name", "经办人：赵六"},
        {"lS_Seller", "采购员：李四"},
        {"lsTel", "0591-11"},
        {"lsFax", "传真：0591-12"},
        {"lsPost_Addr", "福州"},
        {"lProvider_Bank", "工行"},
        {"lsBank_AccNo", "6222"},
        {"lComUnit_Name", "东方药店"},
        {"lPost_Addr", "五一路1号"},
        {"lTelOut2", "0591-88"},
        {"llClient_Bank", "农行五一支行"},
        {"llBank_AccNo", "9555"},
        {"lRptManIn", "制单人：张三"},
        {"lTitleIn", "东方药店入库单"},
        {"lInPageCount", "/ 共 1 页"},
    };
    for (const auto& [label, text] : labels)
        EXPECT_EQ(caption(form, "QuickRepIn", label), QString::fromUtf8(text)) << label;
    EXPECT_EQ(form.queryRows.at("ADOQIn"), 3);
    // One totals call with no tag.
    EXPECT_EQ(form.totals, QStringList{"PrepareInListLayout"});
    EXPECT_TRUE(form.reports.at("QuickRepIn").missingNames().isEmpty());
}

// With ViewBuyMan "Y" the bill's Buy_Man is shown. With "N" the supplier's S_Seller is shown.
// RK2's supplier G9 is not on file, so the label keeps only its prefix, and with "N" it is also
// moved to left -1000, away from its design place.
TEST_F(InPrints, ThePurchaserIsTheBuyerOrTheSalespersonOrNoOne) {
    struct Case {
        const char* viewBuyMan;
        const char* bill;
        const char* caption;
        double left; // 566 is the design position
    } cases[] = {
        {"Y", "RK1", "采购员：王五", 566},
        {"N", "RK1", "采购员：李四", 566},
        {"Y", "RK2", "采购员：", 566},
        {"N", "RK2", "采购员：", -1000},
    };
    for (const Case& c : cases) {
        TSysPara.ViewBuyMan = c.viewBuyMan;
        rpt::Report report = print("TDBVar.PrintInSupplierList", c.bill).reports.at("QuickRepIn");
        const auto& label = report.find<rpt::Label>("lS_Seller");
        EXPECT_EQ(label.caption, QString::fromUtf8(c.caption)) << c.viewBuyMan << c.bill;
        EXPECT_EQ(label.left, c.left) << c.viewBuyMan << c.bill;
        // With no supplier row, the supplier's own lines such as the fax stay empty.
        if (QString(c.bill) == "RK2") { // the supplier is not on file
            EXPECT_EQ(report.find<rpt::Label>("lsFax").caption, "") << c.viewBuyMan;
        }
    }
}

// The bills RK4, RK12, RK13 and RK150 are added with separate list-number ranges. Each case sets
// the two mode ticks, the row count and the page limit before printing.
TEST_F(InPrints, ThePageFitsThePrintMode) {
    insertBill("RK4", 4, 100);
    insertBill("RK12", 12, 200);
    insertBill("RK13", 13, 300);
    insertBill("RK150", 150, 400);
    struct Case {
        const char* routine;
        const char* bill;
        bool continuous;
        bool lessPaper;
        const char* rows;
        int maxLength;
        // The page length in tenths of a millimetre, so the 2311 mm limit caps it at 23110.
        double length; // tenths of a millimetre
        int pageRows, pageCount, blankRows;
    } cases[] = {
        {"TDBVar.PrintInList", "RK1", false, false, "17", 2311, 1400, 0, 0, 0},
        {"TDBVar.PrintInList", "RK4", false, true, "17", 2311, 750, 0, 0, 0},
        // (4 × 19 + 96 + 25 + 40) px → 63 mm, + 10 + 10 margins + 8
        {"TDBVar.PrintInList", "RK1", true, false, "17", 2311, 910, 0, 0, 0},
        {"TDBVar.PrintInOriginList", "RK4", false, true, "8", 2311, 750, 0, 0, 0},
        {"TDBVar.PrintInOriginList", "RK4", false, false, "8", 2311, 950, 0, 0, 0},
        // (5 × 20 + 100 + 25 + 40) px → 70 mm, + 28
        {"TDBVar.PrintInOriginList", "RK4", true, false, "8", 2311, 980, 0, 0, 0},
        // "样式四": six rows a page whatever the dialog asks, the design page.
        {"TDBVar.PrintInSupplierList", "RK13", false, true, "17", 2311, 1400, 6, 3, 5},
        {"TDBVar.PrintInSupplierList", "RK12", false, false, "8", 2311, 1400, 6, 2, 0},
        {"TDBVar.PrintInSupplierList", "RK0", false, false, "17", 2311, 1400, 6, 1, 6},
        // (4 × 25 + 145 + 173) px → 111 mm, + 5 + 10 margins + 8
        {"TDBVar.PrintInSupplierList", "RK1", true, false, "17", 2311, 1340, 3, 1, 0},
        // A long bill: cut to the limit, yet the totals still walk every line.
        {"TDBVar.PrintInSupplierList", "RK150", true, false, "17", 1000, 10000, 150, 2, 0},
        {"TDBVar.PrintInSupplierList", "RK150", true, false, "17", 2311, 11090, 150, 1, 0},
    };
    for (const Case& c : cases) {
        const std::string what = std::string(c.routine) + " " + c.bill + (c.continuous ? " continuous" : "");
        options.setChecked("cbLinkPage", c.continuous);
        options.setChecked("cbLessPaper", c.lessPaper);
        options.setText("eRowCount_Max", c.rows);
        TPrnInfor.MaxPageLength = c.maxLength;
        const auto& form = print(c.routine, c.bill);
        // Each routine fills a single report, so begin() is that report.
        ASSERT_EQ(form.reports.size(), 1u) << what;
        const rpt::Report& report = form.reports.begin()->second;
        EXPECT_EQ(report.page.length, c.length) << what;
        EXPECT_EQ(form.PrnPageRows, c.pageRows) << what;
        EXPECT_EQ(form.PrnPageCount, c.pageCount) << what;
        EXPECT_EQ(form.PrnBlankRows, c.blankRows) << what;
        // Only the supplier list has the page-count label and the bands whose kinds change with
        // the mode.
        if (QString(c.routine) != "TDBVar.PrintInSupplierList")
            continue;
        rpt::Report copy = report;
        EXPECT_EQ(copy.find<rpt::Label>("lInPageCount").caption, QString("/ 共 %1 页").arg(c.pageCount))
            << what;
        // In continuous mode the header band becomes a title band and the footer band becomes a
        // summary band. Their heights stay at the design values of 173 and 25 in every mode.
        for (const rpt::Band& band : report.bands) {
            if (band.name == "QRBand11") {
                EXPECT_EQ(band.kind, c.continuous ? rpt::BandKind::Title : rpt::BandKind::PageHeader) << what;
            } else if (band.name == "PageFooterBandIn") {
                EXPECT_EQ(band.kind, c.continuous ? rpt::BandKind::Summary : rpt::BandKind::PageFooter)
                    << what;
                EXPECT_EQ(band.height, 173) << what;
            } else if (band.name == "DetailBandIn") {
                EXPECT_EQ(band.height, 25) << what;
            }
        }
    }
}

// PF4 "Y" opens a preview window for the two lists, titled with eTitleIn. For the supplier list
// the same setting runs the layout's own preview event instead. DirectPrint sends one document to
// the printer list, and PF4 "N" alone runs the plain list's preview event.
TEST_F(InPrints, TheClosingsPreviewOrPrintAtOnce) {
    struct Case {
        const char* routine;
        const char* pf4;
        bool direct;
        int printed;
        const char* formPreview; // the layout whose preview event ran
        const char* window;      // the preview window's title
    } cases[] = {
        {"TDBVar.PrintInList", "Y", false, 0, "", "东方药店入库单"},
        {"TDBVar.PrintInOriginList", "Y", false, 0, "", "东方药店入库单"},
        {"TDBVar.PrintInList", "Y", true, 1, "", ""},
        {"TDBVar.PrintInList", "N", false, 0, "QRAuditor", ""},
        {"TDBVar.PrintInOriginList", "N", true, 1, "", ""},
        {"TDBVar.PrintInSupplierList", "Y", false, 0, "QuickRepIn", ""},
        {"TDBVar.PrintInSupplierList", "N", true, 1, "", ""},
    };
    // The margins are given in millimetres and are checked in tenths: left 9 becomes 90 and top 7
    // becomes 70.
    options.setChecked("cbSelfPageMargin", true);
    options.setText("eTopMargin", "7");
    options.setText("eBottomMargin", "8");
    options.setText("eLeftMargin", "9");
    options.setText("eRightMargin", "6");
    for (const Case& c : cases) {
        const std::string what = std::string(c.routine) + " PF4 " + c.pf4 + (c.direct ? " direct" : "");
        TSysPara.PF4 = c.pf4;
        TDBVar::state().DirectPrint = c.direct;
        printed.clear();
        const auto& form = print(c.routine, "RK1");
        // DirectPrint is cleared at once, so the next case and the next test do not print
        // directly.
        TDBVar::state().DirectPrint = false;
        EXPECT_EQ(int(printed.size()), c.printed) << what;
        EXPECT_EQ(form.previews.join(","), c.formPreview) << what;
        const std::vector<TPreview_F*> windows = previewWindows();
        if (*c.window) {
            ASSERT_EQ(windows.size(), 1u) << what;
            EXPECT_EQ(windows[0]->windowTitle(), QString::fromUtf8(c.window)) << what;
        } else {
            EXPECT_TRUE(windows.empty()) << what;
        }
        // The windows are deleted here so that the next case again finds either none or exactly
        // one.
        for (TPreview_F* window : windows)
            delete window;
        const rpt::Report& report = form.reports.begin()->second;
        EXPECT_EQ(report.page.leftMargin, 90) << what;
        EXPECT_EQ(report.page.topMargin, 70) << what;
    }
}

// When the right is refused, each routine still reports that it ran. It asks for right "B1"
// exactly once and then creates no form, prints nothing and opens no window.
TEST_F(InPrints, WithoutTheStockInRightNothingIsCreated) {
    refused = true;
    for (const char* routine :
         {"TDBVar.PrintInList", "TDBVar.PrintInOriginList", "TDBVar.PrintInSupplierList"}) {
        // Cleared for each routine, so every routine must ask once on its own.
        asked.clear();
        EXPECT_TRUE(printing::routines().run(routine, {options, baseSql, "RK1", {}}));
        EXPECT_EQ(asked, QStringList{"B1"}) << routine;
    }
    EXPECT_TRUE(log.forms.empty());
    EXPECT_TRUE(printed.empty());
    EXPECT_TRUE(previewWindows().empty());
}

// With the layout forms cleared, TRptStat7_F cannot be made. The supplier list then shows
// "此功能尚未安装" once, answered OK, and logs no form.
TEST_F(InPrints, WithoutItsLayoutFormTheStyleSaysSo) {
    printing::layoutForms().clear();
    messages.port.answer(ui::AnswerOk);
    EXPECT_TRUE(printing::routines().run("TDBVar.PrintInSupplierList", {options, baseSql, "RK1", {}}));
    ASSERT_EQ(messages.port.shown.size(), 1);
    EXPECT_EQ(messages.port.shown[0].text, "此功能尚未安装");
    EXPECT_TRUE(log.forms.empty());
}

// FillSqlLang with DBKind "SQL" switches the texts to the SQL Server forms. The quoted inputs show
// how a single quote in a bill number or a code ends up in the text.
TEST(InPrintsSqlText, SqlServerText) {
    TempWorkstation ws; // puts the parameters back afterwards
    TrSetup.DBKind = "SQL";
    TDBVar::FillSqlLang();
    std::map<QString, QString> texts;
    texts["list"] = printing::InListSql(printing::InBaseSql(), "RK1", "01");
    texts["list-quoted"] = printing::InListSql(printing::InBaseSql(), "RK'1", "0'1");
    texts["supplier-list"] = printing::InSupplierListSql(printing::InBaseSql(), "RK1", "01");
    texts["supplier"] = printing::InSupplierSql("01", "G1");
    texts["supplier-quoted"] = printing::InSupplierSql("0'1", "G'1");
    texts["own-unit"] = printing::InComUnitSql("01");
    texts["own-unit-quoted"] = printing::InComUnitSql("0'1");
    // The kind goes back to FB, and the texts are refilled before the comparison, so a mismatch
    // cannot leave the SQL Server texts in place.
    TrSetup.DBKind = "FB";
    TDBVar::FillSqlLang();
    ExpectGoldenFiles("printing/in-prints", texts);
}

} // namespace in_prints_test
