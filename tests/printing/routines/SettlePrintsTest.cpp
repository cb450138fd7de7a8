/*
 * Tests the settlement print routines, the list and the three sheets, against recorded forms
 * instead of printed pages. The fixture seeds unit 01's settlement and outbound bills and a rival
 * unit 02 settlement, then registers the routines and the recording forms. Each test calls run()
 * and reads the newest recorded form from log: its query row counts, the fields named at
 * registration, its previews and its filled report layouts. Options, rows and TDBVar flags set
 * inside a test persist, so later runs and loop cases inherit earlier updates. Two fixture-free
 * tests cover the date helpers and the SQL text builders, the latter through golden files.
 */
#include "printing/routines/SettlePrints/SettlePrints.h"

#include "core/ports/Bindings.h"
#include "core/ports/Messages.h"
#include "core/records/DBVarState.h"
#include "core/records/MVarsState.h"
#include "core/records/PrnInfor.h"
#include "core/records/SysPara.h"
#include "core/records/TrSetup.h"
#include "core/sql/SqlLang.h"
#include "platform/db/Dataset.h"
#include "platform/rpt/Document.h"
#include "platform/rpt/Report.h"
#include "printing/engine/PrintOptions.h"
#include "printing/routines/FillerSteps.h"
#include "printing/routines/LayoutForms.h"
#include "printing/routines/SettlePrints/SettlePrintsSql.h"
#include "printing/support/RoutinePrints.h"

#include "TestLayoutForm.h"
#include "support/GoldenFiles.h"
#include "support/ServicesFixture.h"
#include "support/TempWorkstation.h"

#include <map>

#include <gtest/gtest.h>

namespace settleprintstest {

using printing::SettleBill;
using printing::SettleSheet;

// One bill line as the helpers insert it: goods is a Material_ID seeded in aMaterial, and workTime
// is written only by settle(), since outbound() has no work-time column to fill.
struct Row {
    const char* goods;
    double quantity;
    double price;
    double workTime;
};

// Unit 01 "东方汽修". The settlement JS1 of the repair order WX1 (client
// "张三", car 浙A12345): two services with work time, the repair-fee line
// (a service without work time), two parts and a client rebate of −50; the
// outbound bill JS1 carries the same lines, tax 13 and the amounts 1000
// receivable and 950 received. JS2 is an outbound bill without settlement
// rows: a part coded P3 first, a service, a part coded P1. Unit 02 holds a
// settlement JS1 of its own.
class SettlePrintsTest : public ServicesFixture, protected routineprints::PrintRegistries {
  protected:
    // The fixture builds one settlement that has rows (JS1) and one bill that has none (JS2), so
    // every test can compare the settlement path with the outbound-bill fallback.
    SettlePrintsTest() : ServicesFixture(testdb::Group::Repair) {
        // The maker label is the text the tests expect in the lWWW labels, and the unit name feeds
        // the list and sheet titles.
        TDBVar::state().ReportMakerLabel = "东方软件";
        TDBVar::state().CurComUnit_Name = "东方汽修";
        // Both registrations must come before any run(), because run() looks the routine up by
        // name and the routine creates a form that must already be registered to be recorded.
        noteRights();
        printing::RegisterSettlePrints();
        // The installed list form, recorded with its settlement total.
        testlayouts::registerRecordedForms({"TQROut_F"}, log, {"SettleTotalAmt"});
        // The sheets' forms, recorded with the amounts the routine hands them.
        testlayouts::registerRecordedForms({"TQRCarFix_F", "TQRCarFix2_F"}, log,
                                           {"ShouldAmtTotal", "RealAmtTotal"});

        // Unit 01's company row feeds the company lines. The sheets' lMobile3 labels print the fax
        // column under "传真", while the list's lMobile prints the mobile.
        database.exec(
            "insert into cComUnit(ComUnit_ID,ComUnit_Name,Post_Addr,Mobile,Tel,Fax,E_Mail,Web_Addr) "
            "values('01','东方汽修','湖滨路1号','13800000000','0571-1000','0571-2000',"
            "'fix@example.com','www.example.com')");
        // The repair order WX1 carries the sheets' car lines, the pickup fields and the phone.
        // That phone is what the list and sheets fall back to when the bill's own Tel is empty.
        database.exec("insert into bCarFix(ComUnit_ID,Fix_ID,Fix_No,Car_Type,Car_No,Car_Color,Car_KM,Tel,"
                      "GetCar_Man,GoCar_Date,GetCar_Date,FixYear_No) values('01',1,'WX1','轿车','浙A12345',"
                      "'白',12345,'0571-3000','李四','2024-05-01','2024-05-02 16:00:00','2024-0007')");
        // Each code gets a name and the use flag Y, so the routines' joins on aMaterial find every
        // line.
        for (const auto& [id, name] : std::map<QString, QString>{{"FW01", "机油更换"},
                                                                 {"FW02", "四轮定位"},
                                                                 {"FW09", "维修费"},
                                                                 {"P1", "机油滤清器"},
                                                                 {"P2", "刹车片"},
                                                                 {"P3", "雨刮片"},
                                                                 {"R1", "客户返利"}})
            database.exec("insert into aMaterial(Material_ID,Material_Name,MidType_ID,mtInput_Date,Use_Flag) "
                          "values('" +
                          id + "','" + name + "','-','2006-01-20','Y')");
        // Worked total: 100 + 2×30 + 200 + 50 + 400 − 50 = 760. The services are the first two
        // rows, which have work time; FW09 is the repair-fee line without work time. The parts are
        // P1 and P2, and R1 is the rebate.
        settle("01", "JS1",
               {{"FW01", 1, 100, 1},
                {"P1", 2, 30, 0},
                {"FW02", 1, 200, 2},
                {"FW09", 1, 50, 0},
                {"P2", 1, 400, 0},
                {"R1", 1, -50, 0}});
        // The outbound copy of JS1 holds the same lines, so amounts summed from either table
        // agree. Work times are passed but never written.
        outbound("01", "JS1",
                 {{"FW01", 1, 100, 0},
                  {"P1", 2, 30, 0},
                  {"FW02", 1, 200, 0},
                  {"FW09", 1, 50, 0},
                  {"P2", 1, 400, 0},
                  {"R1", 1, -50, 0}});
        // The order P3, service, P1 is deliberate: the fallback parts query for the government
        // sheet sorts these by code, the others keep row order.
        outbound("01", "JS2", {{"P3", 1, 20, 0}, {"FW01", 1, 100, 0}, {"P1", 1, 30, 0}});
        // Unit 02 reuses the number JS1 with a price of 999, so any query that ignores the unit
        // would show extra rows.
        settle("02", "JS1", {{"FW01", 1, 999, 1}});
        // This sets the head fields on every unit 01 outbound row, of both JS1 and JS2.
        database.exec(
            "update aOutMemo set Client_Name='张三',Tel='13900001111',Settle_Date='2024-05-02',"
            "Out_Tax=13,Fix_No='WX1',Work_Man='王师傅',Car_Type='轿车',Car_No='浙A12345',Car_KM=12345,"
            "OutRemark='出库备注' where ComUnit_ID='01'");
        // Only RowNo 1 carries the amounts; JS2's first row gets them too, because the filter
        // names no bill.
        database.exec("update aOutMemo set OShould_Amt=1000,OReal_Amt=950 where ComUnit_ID='01' and RowNo=1");
        // The signer, settlement time and remarks land on every unit 01 settlement row. The time
        // has seconds that the heads later cut to minutes.
        database.exec("update bSettle set Settle_SignMan='李会计',Input_Date='2024-05-02 14:35:10',"
                      "Settle_Remark='下次保养5000公里',Row_Remark='行备注' where ComUnit_ID='01'");
        // The tail text is what each layout's closing rich text is checked for.
        options.setText("eTitleSettle", "维修结算单");
        options.setText("eTail", "谢谢惠顾");
    }
    // Row numbers restart at 1 on each call. .arg(unit, no) fills %1 and %2 together, and each
    // further .arg fills the next lowest placeholder.
    void settle(const QString& unit, const QString& no, const std::vector<Row>& rows) {
        // Row numbers are 1-based; the fixture's later updates address lines by RowNo.
        int rowNo = 0;
        for (const Row& r : rows)
            database.exec(QString("insert into bSettle(ComUnit_ID,Settle_No,RowNo,Material_ID,Settle_Num,"
                                  "UnitPrice,Work_Time) values('%1','%2',%3,'%4',%5,%6,%7)")
                              .arg(unit, no)
                              .arg(++rowNo)
                              .arg(r.goods)
                              .arg(r.quantity)
                              .arg(r.price)
                              .arg(r.workTime));
    }
    // Order_ID comes from the fixture-wide orderId counter, so ids stay distinct across bills,
    // while RowNo restarts for each bill.
    void outbound(const QString& unit, const QString& no, const std::vector<Row>& rows) {
        int rowNo = 0;
        for (const Row& r : rows)
            database.exec(QString("insert into aOutMemo(ComUnit_ID,Order_ID,OutBase_No,RowNo,Material_ID,"
                                  "PerOut_Num,Out_UnitPrice,PerOut_Date) values('%1',%2,'%3',%4,'%5',%6,%7,"
                                  "'2024-05-02')")
                              .arg(unit)
                              .arg(++orderId)
                              .arg(no)
                              .arg(++rowNo)
                              .arg(r.goods)
                              .arg(r.quantity)
                              .arg(r.price));
    }

    // The routine receives the dialog options, the source query over V_aOutMemo, the bill number
    // and an empty last argument. The bill number defaults to the settlement that has rows.
    void run(const QString& routine, const QString& billNo = "JS1") {
        printing::routines().run(routine, {options, QString("select * from V_aOutMemo"), billNo, {}});
    }
    // This is the form of the latest run that created one. The log keeps every earlier form, so
    // callers must check that a form exists when a run may create none.
    const testlayouts::FormRecord& last() const { return log.forms.back(); }
    // at() throws std::out_of_range when the last form holds no report of that name, which fails
    // the test loudly.
    rpt::Report& layout(const QString& name) { return log.forms.back().reports.at(name); }
    static QString caption(rpt::Report& report, const QString& name) {
        return report.find<rpt::Label>(name).caption;
    }
    // The first rich text with this name in any band wins. The "(none)" marker keeps a missing
    // item from passing as an empty text.
    static QString richText(rpt::Report& report, const QString& name) {
        for (rpt::Band& band : report.bands)
            for (rpt::Item& item : band.items)
                if (auto* text = std::get_if<rpt::RichText>(&item); text && text->name == name)
                    return text->text.trimmed();
        return "(none)";
    }
    // This reads a value that the recorded form captured under a name given at registration,
    // converted to double.
    double field(const char* name) const { return last().fields.at(name).toDouble(); }

    // The recorder behind registerRecordedForms; each created form appends one record.
    testlayouts::Log log;
    // This counter keeps Order_ID unique across every outbound() call in one test.
    int orderId = 0;
};

// The expected caption of a label found by name in a report.
struct LabelCase {
    const char* label;
    const char* caption;
};

// The list's heads, car lines, signer, company lines and totals, from the
// settlement rows and, for a bill without them, from the outbound rows.
TEST_F(SettlePrintsTest, TheSettlementListFromTheSettlementOrTheBill) {
    // Store_Fix is set to Y for this first run and to N before the fallback run, so the list is
    // read under both settings.
    TSysPara.Store_Fix = "Y";
    run("TDBVar.PrintSettlementList");
    // Exactly one form means the routine created no second form for the same print.
    ASSERT_EQ(log.forms.size(), 1u);
    // The repair-fee line stays out of the lines and in the total.
    EXPECT_EQ(last().queryRows.at("ADOQueryRpt"), 5);
    // The total keeps the repair fee and the rebate: 100 + 60 + 200 + 50 + 400 − 50 = 760.
    EXPECT_DOUBLE_EQ(field("SettleTotalAmt"), 760);
    rpt::Report& report = layout("QuickRepBan");
    const LabelCase cases[] = {
        {"lTitle2", "东方汽修结算清单"},
        {"lFixFee", "维修费：350.00"},
        {"lClient_Name2", "客户名称：张三"},
        {"lOut_Tax", "税率：13%"},
        {"lTel2", "联系电话：13900001111"},
        {"lPerOut_Date2", "维修日期：2024-05-02"},
        {"lOutBase_No2", "结算单号：JS1"},
        {"lCar_Type", "车    型：轿车"},
        {"lCar_No", "车牌照号：浙A12345"},
        {"lCar_KM", "行驶里程：12345KM"},
        {"lSettle_SignMan", "制单：李会计"},
        {"lSettle_Remark", "说明：下次保养5000公里"},
        {"lSettle_Date", "结算时间：2024-05-02 14:35"},
        {"lPost_Addr", "地址：湖滨路1号"},
        {"lService_Tel2", "电话：0571-1000"},
        {"lMobile", "手机：13800000000"},
        {"lWWW1", "东方软件"},
    };
    // Each mismatch names its label, so one run reports every wrong caption.
    for (const LabelCase& c : cases)
        EXPECT_EQ(caption(report, c.label), QString::fromUtf8(c.caption)) << c.label;
    EXPECT_EQ(richText(report, "lTail"), "谢谢惠顾");
    // A preview is opened only for the band report, and nothing goes to the printer without direct
    // print.
    EXPECT_EQ(last().previews, QStringList{"QuickRepBan"});
    EXPECT_TRUE(printed.empty());

    // Without settlement rows the bill's own lines print, the remark is the
    // first line's and there is no signer.
    TSysPara.Store_Fix = "N";
    // JS2 has no settlement rows, so the list reads its outbound lines.
    run("TDBVar.PrintSettlementList", "JS2");
    // JS2's lines are P3, FW01 and P1; its total is 20 + 100 + 30 = 150.
    EXPECT_EQ(last().queryRows.at("ADOQueryRpt"), 3);
    EXPECT_DOUBLE_EQ(field("SettleTotalAmt"), 150);
    rpt::Report& fallback = layout("QuickRepBan");
    // The fee line sums the services, and JS2's only service is FW01 at 100. For JS1 it is 100 +
    // 200 + 50 = 350.
    EXPECT_EQ(caption(fallback, "lFixFee"), "维修费：100.00");
    EXPECT_EQ(caption(fallback, "lOutBase_No2"), "结算单号：JS2");
    EXPECT_EQ(caption(fallback, "lSettle_SignMan"), "制单：");
    // There is no settlement time here, so the head prints the day followed by a space and an
    // empty time.
    EXPECT_EQ(caption(fallback, "lSettle_Date"), "结算时间：2024-05-02 ");
    // With no settlement rows, the remark comes from the bill's OutRemark.
    EXPECT_EQ(caption(fallback, "lSettle_Remark"), "说明：出库备注");
    // On the settlement rows the first line's remark is its row remark.
    run("TDBVar.PrintSettlementList");
    // This run uses the default bill again, JS1, which has settlement rows.
    EXPECT_EQ(caption(layout("QuickRepBan"), "lSettle_Remark"), "说明：行备注");
}

// The dialog's choices and the bill's values that change the list's heads.
TEST_F(SettlePrintsTest, TheSettlementListsChoices) {
    // Database updates are never undone between cases, so each case also sees the updates of the
    // cases before it.
    const struct {
        const char* what;
        const char* update; // run before the print, or empty
        bool hideRebate;
        bool hideTel;
        int lines;
        double total;
        const char* tax;
        const char* tel;
    } cases[] = {
        {"as recorded", "", false, false, 5, 760, "税率：13%", "联系电话：13900001111"},
        {"rebate left out", "", true, false, 4, 810, "税率：13%", "联系电话：13900001111"},
        {"phone left out", "", false, true, 5, 760, "税率：13%", "联系电话："},
        {"no tax, the repair order's phone", "update aOutMemo set Out_Tax=0,Tel=''", false, false, 5, 760, "",
         "联系电话：0571-3000"},
        {"no repair order", "update aOutMemo set Fix_No=''", false, false, 5, 760, "", "联系电话："},
    };
    for (const auto& c : cases) {
        // The fourth case's tax 0 and empty Tel stay in place for the fifth. The fifth then only
        // removes the repair order, and with it the phone fallback.
        if (*c.update)
            database.exec(c.update);
        // Both checkboxes are set anew in every case, so a hidden rebate or phone does not leak
        // into the next case.
        options.setChecked("cbNotPrnClientPrice", c.hideRebate);
        options.setChecked("cbNoneClientTel", c.hideTel);
        run("TDBVar.PrintSettlementList");
        EXPECT_EQ(last().queryRows.at("ADOQueryRpt"), c.lines) << c.what;
        // Leaving the rebate out drops the R1 line and adds its 50 back: 760 + 50 = 810, with 4
        // lines.
        EXPECT_DOUBLE_EQ(field("SettleTotalAmt"), c.total) << c.what;
        rpt::Report& report = layout("QuickRepBan");
        EXPECT_EQ(caption(report, "lOut_Tax"), QString::fromUtf8(c.tax)) << c.what;
        EXPECT_EQ(caption(report, "lTel2"), QString::fromUtf8(c.tel)) << c.what;
        // The fee line counts only services, so none of these choices moves it from 350.
        EXPECT_EQ(caption(report, "lFixFee"), "维修费：350.00") << c.what;
    }
}

// The three sheets' labels, each under the names its layout gives them.
TEST_F(SettlePrintsTest, TheSheetsFillTheirOwnLabels) {
    // Each sheet names its labels differently, so every case lists the names its own layout uses.
    const struct {
        const char* routine;
        const char* layout;
        std::vector<LabelCase> labels;
    } cases[] = {
        {"TDBVar.PrintSettlementSheet",
         "QuickRepJS",
         {{"lTitle2", "东方汽修维修结算单"},
          {"lOutBase_No3", "JS1"},
          {"lCarCom_Name1", "张三"},
          {"lWork_ManS", "主修工：王师傅"},
          {"lSettle_SignMan", "李会计"},
          {"lSettle_Date2", "结算时间：2024-05-02 14:35"},
          {"lFix_No2", "委托单号：WX1"},
          {"lCar_Type2", "轿车"},
          {"lCar_No2", "浙A12345"},
          {"lCar_Color", "白"},
          {"lCar_KM2", "12345KM"},
          {"lTel", "0571-3000"},
          {"lPost_Addr3", "地址：湖滨路1号"},
          {"lService_Tel3", "电话：0571-1000"},
          {"lMobile3", "传真：0571-2000"},
          {"lWWW1", "东方软件"}}},
        {"TDBVar.PrintSettlementSheetTruck",
         "QuickRepJSBig",
         {{"lTitle2", "维修结算单(机动车维修结算单)"},
          {"lOutBase_No3", "JS1"},
          {"lCarCom_Name1", "张三"},
          {"lWork_ManS", "主修工：王师傅"},
          {"lSettle_SignMan", "制单：李会计"},
          {"lSettle_Date2", "2024-05-02 14:35"},
          {"lCar_Type2", "轿车"},
          {"lCar_No2", "浙A12345"},
          {"lCar_Color", "白"},
          {"lCar_KM1", "12345KM"},
          {"lTel", "0571-3000"},
          {"lFixYear_No1", "2024-0007"},
          {"lGetCar_Man1", "李四"},
          {"lGoCar_DateB", "2024-05-01"},
          {"lGetCar_DateB", "2024-05-02 16:00:00"},
          {"lPost_Addr3", "地址：湖滨路1号"},
          {"lService_Tel3", "电话：0571-1000"},
          {"lMobile3", "传真：0571-2000"},
          {"lWeb_Addr1", "网址：www.example.com"},
          {"lE_Mail1", "E-mail：fix@example.com"},
          {"lWWW2", "东方软件"}}},
        {"TDBVar.PrintSettlementSheetGov",
         "QuickRepJSGov",
         {{"lTitle", "东方汽修(机动车维修结算单)"},
          {"lOutBase_No", "JS1"},
          {"lCarCom_Name", "张三"},
          {"lWork_ManS1", "主修工：王师傅"},
          {"lSettle_SignMan1", "制单：李会计"},
          {"lSettle_Date1", "2024-05-02 14:35"},
          {"lCar_Type", "轿车"},
          {"lCar_No", "浙A12345"},
          {"lCar_Color1", "白"},
          {"lCar_KM", "12345KM"},
          {"lTel1", "0571-3000"},
          {"lFixYear_No", "2024-0007"},
          {"lGetCar_Man", "李四"},
          {"lGoCar_Date", "2024-05-01"},
          {"lGetCar_Date", "2024-05-02 16:00:00"},
          {"lPost_Addr", "地址：湖滨路1号"},
          {"lService_Tel", "电话：0571-1000"},
          {"lMobile", "传真：0571-2000"},
          {"lWeb_Addr", "网址：www.example.com"},
          {"lE_Mail", "E-mail：fix@example.com"},
          {"lWWW1", "东方软件"}}},
    };
    // The closing rich text has a different name in each of the three layouts.
    const std::map<QString, QString> tails = {
        {"QuickRepJS", "lTailJS"}, {"QuickRepJSBig", "lTail"}, {"QuickRepJSGov", "lTail2"}};
    for (const auto& c : cases) {
        run(c.routine);
        // Without a form, last() would read past the log, so the loop stops here.
        ASSERT_FALSE(log.forms.empty()) << c.routine;
        // Services with work time (the repair-fee line has none), and the
        // parts with the rebate line, which the parts never leave out.
        EXPECT_EQ(last().queryRows.at("QSettle"), 2) << c.routine;
        // The parts are P1, P2 and the R1 rebate line; the services are FW01 and FW02, which have
        // work time.
        EXPECT_EQ(last().queryRows.at("QSettleMate"), 3) << c.routine;
        rpt::Report& report = layout(c.layout);
        for (const LabelCase& l : c.labels)
            EXPECT_EQ(caption(report, l.label), QString::fromUtf8(l.caption)) << c.routine << " " << l.label;
        EXPECT_EQ(richText(report, tails.at(c.layout)), "谢谢惠顾") << c.routine;
        // Only the sheet's own report is previewed.
        EXPECT_EQ(last().previews, QStringList{c.layout}) << c.routine;
    }
    // The government sheet's rule leaves the printed area; the others keep
    // theirs.
    EXPECT_EQ(printing::FillerSteps::ItemNamed(layout("QuickRepJSGov"), "QRShape25").left, -500);

    // No phone when the dialog says so; a bill without a repair order leaves
    // the car lines empty.
    options.setChecked("cbNoneClientTel", true);
    // The phone is hidden by the dialog even though the repair order has one.
    run("TDBVar.PrintSettlementSheetTruck");
    EXPECT_EQ(caption(layout("QuickRepJSBig"), "lTel"), "");
    // This clears the repair order on every bill for the rest of this test.
    database.exec("update aOutMemo set Fix_No=''");
    // The phone is allowed again, so an empty lTel below comes only from the missing repair order.
    options.setChecked("cbNoneClientTel", false);
    run("TDBVar.PrintSettlementSheet");
    rpt::Report& noOrder = layout("QuickRepJS");
    // Without a repair order there is no car row, so every car label and the phone stay empty.
    for (const char* label : {"lCar_Type2", "lCar_No2", "lCar_Color", "lCar_KM2", "lTel"})
        EXPECT_EQ(caption(noOrder, label), "") << label;
    // The label's prefix still prints when the order number is empty.
    EXPECT_EQ(caption(noOrder, "lFix_No2"), "委托单号：");
}

// The amounts of the sheets: receivable and received, less every client
// rebate line when the dialog leaves rebates out.
TEST_F(SettlePrintsTest, TheSheetTotalsTakeOffEveryRebateLine) {
    // should and real are the bill's receivable and received amounts after the rebate lines are
    // taken off.
    const struct {
        const char* what;
        bool hideRebate;
        bool secondRebate;
        double should;
        double real;
    } cases[] = {
        {"rebate printed", false, false, 1000, 950},
        {"rebate left out", true, false, 1050, 1000},
        {"two rebate lines printed", false, true, 1000, 950},
        {"two rebate lines left out", true, true, 1080.3, 1030.3},
    };
    for (const auto& c : cases) {
        // This removes the extra rebate from the previous case, so each case starts from the six
        // seeded lines.
        database.exec("delete from aOutMemo where OutBase_No='JS1' and RowNo=7");
        // This adds a second R1 line of 3 × −10.1 = −30.3 to the outbound bill only.
        if (c.secondRebate)
            database.exec("insert into aOutMemo(ComUnit_ID,Order_ID,OutBase_No,RowNo,Material_ID,PerOut_Num,"
                          "Out_UnitPrice,PerOut_Date) values('01',99,'JS1',7,'R1',3,-10.1,'2024-05-02')");
        // Hiding rebates adds every rebate amount back: 1000 + 50 + 30.3 = 1080.3 receivable, and
        // 950 + 80.3 = 1030.3 received.
        options.setChecked("cbNotPrnClientPrice", c.hideRebate);
        for (const char* routine : {"TDBVar.PrintSettlementSheet", "TDBVar.PrintSettlementSheetTruck",
                                    "TDBVar.PrintSettlementSheetGov"}) {
            run(routine);
            // All three sheets must hand their forms the same amounts.
            EXPECT_DOUBLE_EQ(field("ShouldAmtTotal"), c.should) << c.what << " " << routine;
            EXPECT_DOUBLE_EQ(field("RealAmtTotal"), c.real) << c.what << " " << routine;
        }
    }
}

// Without settlement rows the sheets read the bill's lines; the government
// sheet lists those parts by their codes, the others by their first row.
TEST_F(SettlePrintsTest, TheSheetsFallBackToTheBill) {
    // For JS2 the sheets' service query finds FW01 and the parts query finds P3 and P1.
    for (const char* routine : {"TDBVar.PrintSettlementSheet", "TDBVar.PrintSettlementSheetTruck",
                                "TDBVar.PrintSettlementSheetGov"}) {
        run(routine, "JS2");
        EXPECT_EQ(last().queryRows.at("QSettle"), 1) << routine;
        EXPECT_EQ(last().queryRows.at("QSettleMate"), 2) << routine;
    }
    // The values are JS2 in unit 01, with the third flag false.
    const SettleBill bill{"JS2", "01", false};
    // This runs a built SQL text on the test database and returns the trimmed Material_ID of each
    // row in query order. A query that fails to open is reported and yields an empty list.
    const auto codes = [this](const QString& sql) {
        db::Dataset rows(database.copy.connection());
        rows.setSql(sql);
        EXPECT_TRUE(rows.open()) << rows.lastError().toStdString();
        QStringList read;
        for (rows.first(); !rows.eof(); rows.next())
            read << rows.text("Material_ID").trimmed();
        return read;
    };
    // Only the government sheet orders the fallback parts by code; the other two keep the bill's
    // row order.
    EXPECT_EQ(codes(printing::SheetOutPartsSql(SettleSheet::Gov, bill)), QStringList({"P1", "P3"}));
    EXPECT_EQ(codes(printing::SheetOutPartsSql(SettleSheet::Truck, bill)), QStringList({"P3", "P1"}));
    EXPECT_EQ(codes(printing::SheetOutPartsSql(SettleSheet::Sheet, bill)), QStringList({"P3", "P1"}));
}

// Continuous paper: the page is as long as the lines, the closing band
// prints once after them.
TEST_F(SettlePrintsTest, ContinuousPaperLengths) {
    // Three services and four parts.
    settle("01", "JS3",
           {{"FW01", 1, 100, 1},
            {"FW02", 1, 200, 1},
            {"FW09", 1, 50, 1},
            {"P1", 1, 30, 0},
            {"P2", 1, 400, 0},
            {"P3", 1, 20, 0},
            {"R1", 1, -5, 0}});
    // With continuous paper checked, the page length is computed from the lines instead of taken
    // from the layout.
    options.setChecked("cbLinkPage", true);
    // millimetres is the expected page length; report.page.length is kept in tenths of a
    // millimetre, hence the factor of 10.
    const struct {
        const char* routine;
        const char* layout;
        const char* summary;
        double millimetres;
    } cases[] = {
        // Rows of 6.3 mm (23.81 pixels), page header 1.6 mm (6.05), title
        // 40 mm (151.18), summary 26.2 mm (99.02):
        // round((9 × 23.81 + 6.05 + 151.18 + 99.02) / 3.77) + 5 + 5 + 38.
        {"TDBVar.PrintSettlementSheet", "QuickRepJS", "PageFooterBand2", 173},
        // Title 56.4 mm (213.17), summary 26.7 mm (100.91):
        // round((9 × 23.81 + 6.05 + 213.17 + 100.91) / 3.77) + 5 + 5 + 58.
        {"TDBVar.PrintSettlementSheetTruck", "QuickRepJSBig", "PageFooterBand2", 210},
        // Title 56.9 mm (215.06): round((9 × 23.81 + 6.05 + 215.06 + 100.91) / 3.77) + 5 + 5 + 58.
        {"TDBVar.PrintSettlementSheetGov", "QuickRepJSGov", "QRBand4", 210},
        // The repair-fee line is no line of the list: six lines of 23 pixels
        // and one more, round((7 × 23 + 140 + 227) / 3.77) + 5 + 10 + 8.
        {"TDBVar.PrintSettlementList", "QuickRepBan", "SummaryBand4", 163},
    };
    // The summary band is checked to be a Summary band, so the closing block prints once after the
    // lines.
    for (const auto& c : cases) {
        run(c.routine, "JS3");
        rpt::Report& report = layout(c.layout);
        // For the sheet, (9 × 23.81 + 6.05 + 151.18 + 99.02) / 3.77 = 124.81 rounds to 125, and
        // 125 + 48 = 173 mm, which is 1730 in layout units.
        EXPECT_DOUBLE_EQ(report.page.length, c.millimetres * 10) << c.routine;
        EXPECT_EQ(printing::FillerSteps::BandNamed(report, c.summary)->kind, rpt::BandKind::Summary)
            << c.routine;
    }
    // The print job's limit cuts the page.
    TPrnInfor.MaxPageLength = 150;
    // The computed 173 mm exceeds the 150 mm limit set just above, so the page is cut to 150 mm,
    // which is 1500.
    run("TDBVar.PrintSettlementSheet", "JS3");
    EXPECT_DOUBLE_EQ(layout("QuickRepJS").page.length, 1500);
}

TEST_F(SettlePrintsTest, DirectPrintPrintsAtOnce) {
    // Direct print sends each report straight to the printer without a preview.
    TDBVar::state().DirectPrint = true;
    for (const char* routine : {"TDBVar.PrintSettlementList", "TDBVar.PrintSettlementSheet",
                                "TDBVar.PrintSettlementSheetTruck", "TDBVar.PrintSettlementSheetGov"}) {
        // printed is cleared for each routine, so the count is that routine's jobs alone.
        printed.clear();
        run(routine);
        EXPECT_EQ(printed.size(), 1u) << routine;
        EXPECT_TRUE(last().previews.isEmpty()) << routine;
    }
}

TEST_F(SettlePrintsTest, WithoutTheRightNothingIsCreated) {
    // Refusing right B5 stops every settlement print before any form is created.
    refused << "B5";
    for (const char* routine : {"TDBVar.PrintSettlementList", "TDBVar.PrintSettlementSheet",
                                "TDBVar.PrintSettlementSheetTruck", "TDBVar.PrintSettlementSheetGov"}) {
        // An answer is queued before each run for the message the refusal shows.
        messages.port.answer(ui::AnswerOk);
        run(routine);
        EXPECT_TRUE(log.forms.empty()) << routine;
    }
    // The rights check asks once per routine, each time for B5.
    EXPECT_EQ(asked, QStringList({"B5", "B5", "B5", "B5"}));
}

// A settlement number is only ever a value; another unit's settlement never
// shows.
TEST_F(SettlePrintsTest, TheSettlementIsReadInTheCurrentUnitOnly) {
    // The list and the government sheet cover both SQL families against the quoted bill number.
    for (const char* routine : {"TDBVar.PrintSettlementList", "TDBVar.PrintSettlementSheetGov"}) {
        // Quoted as a value, this text matches no bill, so every recorded query must return zero
        // rows.
        run(routine, "JS1' or '1'='1");
        for (const auto& [query, rows] : last().queryRows)
            EXPECT_EQ(rows, 0) << routine << " " << query.toStdString();
    }
    // In unit 02, JS1 has one service with work time (FW01 at 999) and no parts, proving that unit
    // 01's JS1 is not read.
    TDBVar::state().CurComUnit_ID = "02";
    run("TDBVar.PrintSettlementSheetTruck");
    EXPECT_EQ(last().queryRows.at("QSettle"), 1);
    EXPECT_EQ(last().queryRows.at("QSettleMate"), 0);
}

// DateAsRead drops a midnight time and keeps any other time. DayOf keeps the day, and TimeOfDay
// gives hours and minutes, with 00:00 when no time is given. An empty text gives empty results.
TEST(SettleDates, AsTheHeadsPrintThem) {
    const struct {
        const char* text;
        const char* asRead;
        const char* day;
        const char* time;
    } cases[] = {
        {"2024-05-02 00:00:00", "2024-05-02", "2024-05-02", "00:00"},
        {"2024-05-02 14:35:10", "2024-05-02 14:35:10", "2024-05-02", "14:35"},
        {"2024-05-02", "2024-05-02", "2024-05-02", "00:00"},
        {"", "", "", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(printing::settleprints::DateAsRead(c.text), c.asRead) << c.text;
        EXPECT_EQ(printing::settleprints::DayOf(c.text), c.day) << c.text;
        EXPECT_EQ(printing::settleprints::TimeOfDay(c.text), c.time) << c.text;
    }
}

// Every settlement, bill, repair-order and unit number enters as a quoted
// value.
TEST(SettlePrintsSqlText, SqlServerText) {
    // The workstation guard restores the shared parameters when the test ends, including the
    // database kind changed below.
    TempWorkstation ws; // puts the parameters back afterwards
    // The texts are built in the SQL Server dialect, so the golden files hold that dialect's SQL.
    TrSetup.DBKind = "SQL";
    TDBVar::FillSqlLang();
    // The quote inside the numbers must come out doubled in each text for the value to stay one
    // literal.
    const SettleBill bill{"JS'1", "0'1", false};
    // The third flag set to true selects the builders' rebate-hiding variants.
    const SettleBill hidden{"JS1", "01", true};
    // Each key names one golden file under printing/settle-prints.
    std::map<QString, QString> texts;
    texts["list-lines"] = printing::SettleListLinesSql(hidden);
    texts["list-fee"] = printing::SettleListFeeSql(hidden);
    texts["list-total"] = printing::SettleListTotalSql(bill);
    texts["list-out-lines"] = printing::SettleListOutLinesSql(bill);
    texts["list-out-fee"] = printing::SettleListOutFeeSql(bill);
    texts["list-out-total"] = printing::SettleListOutTotalSql(hidden);
    texts["list-head"] = printing::SettleListHeadSql(bill);
    // The repair-order phone query takes its unit and order number as plain strings, each with a
    // quote inside.
    texts["repair-order-tel"] = printing::RepairOrderTelSql("0'1", "WX'1");
    texts["list-car"] = printing::SettleListCarSql(bill);
    texts["list-signer"] = printing::SettleListSignerSql(bill);
    texts["list-company"] = printing::SettleListCompanySql("0'1");
    const std::pair<const char*, SettleSheet> sheets[] = {
        {"sheet", SettleSheet::Sheet}, {"truck", SettleSheet::Truck}, {"gov", SettleSheet::Gov}};
    // Every sheet builder is called once for each of the three sheets, so each sheet's SQL gets
    // its own golden file.
    for (const auto& [name, sheet] : sheets) {
        const QString n = QString::fromLatin1(name);
        texts[n + "-services"] = printing::SheetServicesSql(sheet, hidden);
        texts[n + "-out-services"] = printing::SheetOutServicesSql(sheet, bill);
        texts[n + "-parts"] = printing::SheetPartsSql(sheet, bill);
        texts[n + "-out-parts"] = printing::SheetOutPartsSql(sheet, hidden);
        texts[n + "-head"] = printing::SheetHeadSql(sheet, bill);
        texts[n + "-car"] = printing::SheetCarSql(sheet, "0'1", "WX'1");
        texts[n + "-company"] = printing::SheetCompanySql(sheet, "0'1");
    }
    texts["sheet-client"] = printing::SheetClientSql(bill);
    texts["sheet-signer"] = printing::SheetSignerSql(bill);
    texts["sheet-amounts"] = printing::SheetAmountsSql(bill);
    texts["sheet-rebate"] = printing::SheetRebateSql(bill);
    // The texts are already built, so switching back to FB and refilling the language table
    // changes none of them; it only returns the shared table to the FB dialect.
    TrSetup.DBKind = "FB";
    TDBVar::FillSqlLang();
    // This compares each text with its reviewed file of the same name.
    ExpectGoldenFiles("printing/settle-prints", texts);
}

} // namespace settleprintstest
