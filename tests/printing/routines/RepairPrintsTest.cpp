// The repair-order prints on the installed layouts over a repair database: the order's
// cells, items and titles per layout, the truck and car commissions, the
// accessory marks, the work fee shown or moved out, continuous paper, the
// closings and the right. The SQL Server texts as golden files.

#include "printing/routines/RepairPrints/RepairPrints.h"

#include "core/records/DBVarState.h"
#include "core/records/PrnInfor.h"
#include "core/records/SysPara.h"
#include "core/sql/SqlLang.h"
#include "platform/db/Dataset.h"
#include "platform/rpt/Document.h"
#include "platform/rpt/Report.h"
#include "printing/engine/PrintOptions.h"
#include "printing/engine/Routines.h"
#include "printing/layouts/LayoutFiles.h"
#include "printing/routines/FillerSteps.h"
#include "printing/routines/LayoutForms.h"
#include "printing/routines/RepairPrints/RepairPrintsSql.h"

#include "TestLayoutForm.h"
#include "printing/support/RoutinePrints.h"
#include "support/GoldenFiles.h"
#include "support/ServicesFixture.h"
#include "support/TempWorkstation.h"

#include <gtest/gtest.h>

namespace repairprintstest {

// Routine names under which the repair prints are registered and run.
const char* const repairOrder = "TDBVar.PrintRepairOrder";
const char* const commission = "TDBVar.PrintRepairCommission";
const char* const vehicle = "TDBVar.PrintVehicleRepairCommission";
const char* const outside = "TDBVar.PrintOutsideWorkOrder";
// Base query that each routine is given. The where 1=1 lets later conditions be appended with and.
const char* const baseSql = " select * from V_bCarFix where 1=1 ";

// Unit 01 "东方汽修". Order WX1 (id 11) of a car client, order WX2 (id 12) of
// a truck client ("大车"), each with the same five items, the third and
// fourth given out to another workshop, work fees 100 + 50 + 30.5 + 1000 +
// 200 = 1380.5. Unit 02 has an order WX1 (id 11) of its own with one item.
class RepairPrintsTest : public ServicesFixture, protected routineprints::PrintRegistries {
  protected:
    // Seeds unit 01's contact row, the client types, the materials, the orders and their items. It
    // then registers the recorded repair forms and the routines, and sets the title and tail
    // texts.
    RepairPrintsTest() : ServicesFixture(testdb::Group::Repair) {
        // Titles print the unit name followed by the dialog's title, as in lTitle's expected text.
        // The maker label fills the lWWW cells.
        TDBVar::state().CurComUnit_Name = "东方汽修";
        TDBVar::state().ReportMakerLabel = "[众商]";
        noteRights();
        // Unit 01's row supplies the address, phone, mobile, fax, mail and web cells. Client type
        // DC picks the truck commission and XC picks the car one.
        const char* const rows[] = {
            "update or insert into "
            "cComUnit(ComUnit_ID,ComUnit_Name,Tel,Mobile,Post_Addr,Fax,E_Mail,Web_Addr) "
            "values('01','东方汽修','0571-1111','13800000000','湖滨路1号','0571-2222','a@b.cn','www.b.cn')",
            "insert into cClientType(ClientType_ID,ClientType_Name) values('DC','大车客户')",
            "insert into cClientType(ClientType_ID,ClientType_Name) values('XC','轿车客户')",
        };
        // Each seed statement is read as UTF-8 so that its Chinese text is kept.
        for (const char* row : rows)
            database.exec(QString::fromUtf8(row));
        // These five names become materials FW01 to FW05. The repair order lists them one per line
        // in QRRichTextFix_Item.
        const char* const names[] = {"换机油", "换机滤", "补胎", "喷漆", "四轮定位"};
        for (int i = 0; i < 5; ++i)
            database.exec(
                QString("insert into aMaterial(Material_ID,Material_Name,MidType_ID,mtInput_Date,Use_Flag) "
                        "values('FW0%1','%2','-','2006-01-20','Y')")
                    .arg(i + 1)
                    .arg(QString::fromUtf8(names[i])));
        // FW09 belongs only to unit 02's single item. A print of unit 01 therefore never lists it.
        database.exec("insert into aMaterial(Material_ID,Material_Name,MidType_ID,mtInput_Date,Use_Flag) "
                      "values('FW09','别家项目','-','2006-01-20','Y')");
        // WX1 carries the accessory text 1010, which marks accessories 1 and 3. WX2 carries none.
        // Unit 02 reuses number WX1 and id 11, so a correct print must still find exactly one
        // QCarFix row.
        addOrder("01", 11, "WX1", "XC", "1010");
        addOrder("01", 12, "WX2", "DC", "");
        addOrder("02", 11, "WX1", "XC", "");
        // The fees sum to 1380.5. Rows 3 and 4 are flagged Y as consigned, so the outside work
        // order lists only those two.
        const double fees[] = {100, 50, 30.5, 1000, 200};
        for (int fixId : {11, 12})
            for (int row = 1; row <= 5; ++row)
                addItem("01", fixId, row, QString("FW0%1").arg(row), row == 3 || row == 4 ? "Y" : "N",
                        fees[row - 1]);
        // Unit 02's one item is also consigned, with a fee of 9 that must not enter unit 01's
        // totals.
        addItem("02", 11, 1, "FW09", "Y", 9);

        // The installed repair forms, recorded.
        testlayouts::registerRecordedForms({"TQRCarFix_F", "TQRCarFix1_F"}, log);
        printing::RegisterRepairPrints();
        options.setText("eTitleCarFix", "维修单");
        options.setText("eTail", "本单一式三联");
    }

    // Every order shares the same text fields. The order number fills %3 twice, once as Fix_No and
    // once in FixYear_No as N- followed by the number. The client type fills %4 and the accessory
    // text fills %5.
    void addOrder(const char* unit, int fixId, const char* number, const char* clientType,
                  const char* followSlave) {
        // The three-argument arg fills %3, %4 and %5, the lowest markers left after %1 and %2 are
        // filled. It does so regardless of where they stand in the text.
        database.exec(
            QString::fromUtf8(
                "insert into bCarFix(ComUnit_ID,Fix_ID,Fix_No,CarCom_Name,GetCar_Man,SendCar_Man,Send_Man,"
                "Work_Man,Tel,Mobile,Post_Addr,Car_No,Car_Type,Car_Color,Car_KM,Engine_No,VIN_No,"
                "Live_Oil,InnerFace,FollowSlave,Remark,FixYear_No,ClientType_ID,UpCar_Date,Input_Date,"
                "GoCar_Date,Return_Date) values('%1',%2,'%3','西湖物流','王平','李送','张派','赵工',"
                "'0571-3333','13900000000','文一路2号','浙A12345','解放J6','白',12345,'E100',"
                "'VIN200','半箱','左门划痕','%5','急修','N-%3','%4','2024-05-01',"
                "'2024-05-02 09:30:00','2024-05-01','2024-05-08')")
                .arg(unit)
                .arg(fixId)
                .arg(number, clientType, followSlave));
    }
    // The work item, fixer and remark of an item all derive from its row number. For example, row
    // 2 gives w2, m2 and r2.
    void addItem(const char* unit, int fixId, int row, const QString& goods, const char* consigned,
                 double fee) {
        // The consigned flag fills %5 and the fee fills %6 as a plain number.
        database.exec(QString("insert into bCarSubFix(ComUnit_ID,Fix_ID,RowNo,Material_ID,Work_Item,Fix_Man,"
                              "Remark,IsConSign,Work_Fee) values('%1',%2,%3,'%4','w%3','m%3','r%3','%5',%6)")
                          .arg(unit)
                          .arg(fixId)
                          .arg(row)
                          .arg(goods, consigned)
                          .arg(fee));
    }

    // The layout as installed, before a routine changed it.
    static rpt::Report installedLayout(const QString& formClass, const QString& name) {
        // A failed load fails the expectation and yields an empty Report, so comparisons against
        // it fail instead of crashing.
        auto loaded = printing::layouts::loadLayout(formClass, name);
        EXPECT_TRUE(std::holds_alternative<rpt::Report>(loaded)) << name.toStdString();
        return std::holds_alternative<rpt::Report>(loaded) ? std::get<rpt::Report>(loaded) : rpt::Report();
    }

    // The form the routine left; none when it created none.
    const testlayouts::FormRecord* run(const char* routine, const QString& fixNo) {
        // Forms are counted before and after the run. A routine that created none, for example
        // under a refused right, gives nullptr.
        const std::size_t before = log.forms.size();
        // The call carries the dialog options, the base query and the order number, with the last
        // member left empty.
        printing::PrintCall call{options, baseSql, fixNo, {}};
        EXPECT_TRUE(printing::routines().run(routine, call)) << routine;
        return log.forms.size() > before ? &log.last() : nullptr;
    }
    // The const_cast lets tests pass the recorded layout to text and ItemNamed, which take a
    // non-const report.
    static rpt::Report& layout(const testlayouts::FormRecord& form, const QString& name) {
        const auto found = form.reports.find(name);
        EXPECT_NE(found, form.reports.end()) << name.toStdString();
        return const_cast<rpt::Report&>(found->second);
    }
    // Returns the caption of a label, or the text of a rich text, for the first matching item of
    // either kind. A same-named item of another kind is passed over. No match records a failure
    // and gives an empty text.
    static QString text(rpt::Report& report, const QString& name) {
        for (rpt::Band& band : report.bands)
            for (rpt::Item& item : band.items)
                if (rpt::common(item).name == name) {
                    if (const auto* label = std::get_if<rpt::Label>(&item))
                        return label->caption;
                    if (const auto* rich = std::get_if<rpt::RichText>(&item))
                        return rich->text;
                }
        ADD_FAILURE() << "no item " << name.toStdString();
        return {};
    }

    // Holds every form the recorded layouts created, in creation order.
    testlayouts::Log log;
};

TEST_F(RepairPrintsTest, EachStyleFillsItsLayout) {
    // Capital-amount form of 1380.50, the seeded fee total.
    const QString capitals = "壹仟叁佰捌拾元伍角整";
    const struct {
        const char* routine;
        const char* fixNo;
        const char* form;
        const char* report;
        const char* itemsQuery; // empty: the items are read apart
        int items;
        std::vector<std::pair<QString, QString>> texts; // item name, text
    } cases[] = {
        {repairOrder,
         "WX1",
         "TQRCarFix_F",
         "QuickRepFix",
         "",
         0,
         {{"lTitle", "东方汽修维修单"},
          {"lUpCar_Date1", "2024-05-01 09:30"},
          {"QRRichTextFix_Item", "换机油\n换机滤\n补胎\n喷漆\n四轮定位"},
          {"lPost_Addr", "地址：湖滨路1号"},
          {"lService_Tel2", "电话：0571-1111"},
          {"lMobile", "手机：13800000000"},
          {"lTail1", "本单一式三联"},
          {"lWWW", "[众商]"}}},
        {commission,
         "WX1",
         "TQRCarFix_F",
         "QuickRepWTS",
         "QbCarSubFix",
         5,
         {{"lTitle1", "东方汽修维修单"},
          {"lCarCom_Name", "西湖物流"},
          {"lPost_Addr2", "文一路2号"},
          {"lGetCar_Man", "王平"},
          {"lMobile2", "13900000000"},
          {"lTel1", "0571-3333"},
          {"lWork_Man", "赵工"},
          {"lCar_No1", "浙A12345"},
          {"lCar_Type1", "解放J6"},
          {"lCar_KM", "12345KM"},
          {"lSend_Man", "张派"},
          {"lFix_No1", "WX1"},
          {"lFixYear_No", "N-WX1"},
          {"lUpCar_Date", "2024-05-01 09:30"},
          {"lPost_Addr1", "地址：湖滨路1号"},
          {"lWeb_Addr", "网址：www.b.cn"},
          {"lE_Mail", "E-mail：a@b.cn"},
          {"lService_Tel", "电话：0571-1111"},
          {"lMobile1", "传真：0571-2222"},
          {"lWork_FeeSum", "维修费合计：1,380.50 大写：" + capitals},
          {"lTail2", "本单一式三联"},
          {"lWWW2", "[众商]"}}},
        // The car client's commission with the car's identity and accessories.
        {vehicle,
         "WX1",
         "TQRCarFix1_F",
         "QuickRepWTS_X",
         "QbCarSubFix_X",
         5,
         {{"lTitle1", "东方汽修(机动车维修委托书)"},
          {"lSendCar_Man", "李送"},
          {"lPost_Addr2", "文一路2号"},
          {"lCar_KM", "12345KM"},
          {"lUpCar_Date", "2024-05-01 09:30"},
          {"lGoCar_Date1", "2024-05-01"},
          {"lEngine_No", "E100"},
          {"lVIN_No", "VIN200"},
          {"lLive_Oil", "半箱"},
          {"lCar_Color", "白"},
          {"lInnerFace", "左门划痕"},
          {"lCheckBox1", "O"},
          {"lCheckBox2", "X"},
          {"lCheckBox3", "O"},
          {"lCheckBox4", "X"},
          {"lCheckBox34", "X"},
          {"lPost_Addr1", "地址：湖滨路1号"},
          {"lService_Tel", "电话：0571-1111"},
          {"lFax", "传真：0571-2222"},
          {"lWorkFeeSum_X", "维修费合计：1,380.50 大写：" + capitals},
          {"lTail3", "本单一式三联"},
          {"lWWW1", "[众商]"}}},
        // A truck client's: the fixed title whatever the dialog's title.
        {vehicle,
         "WX2",
         "TQRCarFix1_F",
         "QuickRepWTS_D",
         "QbCarSubFix_D",
         5,
         {{"lTitle", "东方汽修(卡车维修委托书)"},
          {"lSendCar_Man1", "李送"},
          {"lFix_No", "WX2"},
          {"lCar_KM1", "12345  KM"},
          {"lUpCar_Date1", "2024-05-01 09:30"},
          {"lRemark", "急修"},
          {"lGoCar_Date", "2024-05-01"},
          {"lReturn_Date", "2024-05-08"},
          {"lPost_Addr3", "地址：湖滨路1号"},
          {"lService_Tel1", "电话：0571-1111"},
          {"lFax1", "传真：0571-2222"},
          {"lWorkFeeSum_D", "维修费合计：1,380.50 大写：" + capitals},
          {"lTailD", "本单一式三联"},
          {"lWWW", "[众商]"}}},
        // Only the consigned items, the date alone, the dialog's title alone.
        {outside,
         "WX1",
         "TQRCarFix1_F",
         "QuickRepSGD",
         "QSGD",
         2,
         {{"lTitle2", "维修单"},
          {"lUpCar_Date2", "2024-05-01"},
          {"lFix_No2", "WX1"},
          {"lSendCar_Man2", "李送"},
          {"lPost_Addr4", "文一路2号"},
          {"lWWW2", "[众商]"}}},
    };
    // The work fee box must be ticked here so that every commission prints its fee total.
    options.setChecked("cbPrnWorkFee", true);
    for (const auto& c : cases) {
        // Each routine is expected to create exactly one form, of the listed class, and to preview
        // only its own report.
        const testlayouts::FormRecord* form = run(c.routine, c.fixNo);
        ASSERT_TRUE(form) << c.report;
        EXPECT_EQ(form->className, c.form);
        EXPECT_EQ(form->previews, QStringList{c.report});
        rpt::Report& report = layout(*form, c.report);
        // The repair order keeps a single report and reads its items apart. The other cases check
        // their item query: five rows for all items, two for the consigned ones.
        if (QString(c.itemsQuery).isEmpty())
            EXPECT_EQ(form->reports.size(), 1u) << c.report;
        else
            EXPECT_EQ(form->queryRows.at(c.itemsQuery), c.items) << c.report;
        // One QCarFix row proves that unit 02's WX1 was not read as well.
        EXPECT_EQ(form->queryRows.at("QCarFix"), 1) << c.report;
        for (const auto& [name, expected] : c.texts)
            EXPECT_EQ(text(report, name), expected) << c.report << " " << name.toStdString();
        EXPECT_TRUE(report.missingNames().isEmpty())
            << c.report << ": " << report.missingNames().join(",").toStdString();
    }
    // Each of the five runs asks for the BW right exactly once.
    EXPECT_EQ(asked, QStringList(5, "BW"));
}

// Character k of the accessory text decides cell lCheckBoxk: 1 gives O and anything else gives X.
// Positions past the text's end give X, and characters beyond the 34th are ignored. For example,
// 1010 gives O X O X and then 30 X.
TEST(RepairAccessories, MarksByTheCharacterOfEachAccessory) {
    const struct {
        const char* followSlave;
        QString marks; // accessories 1 to 34
    } cases[] = {
        {"1010", "OXOX" + QString(30, 'X')},
        // Missing accessories of a short text count as not there.
        {"", QString(34, 'X')},
        {"0000000000000000000000000000000001", QString(33, 'X') + "O"},
        {"11111111111111111111111111111111111111", QString(34, 'O')},
    };
    for (const auto& c : cases) {
        rpt::Report report;
        report.bands.emplace_back();
        // Every cell starts as ? so that a cell the routine left untouched would show up in the
        // marks.
        for (int k = 1; k <= 34; ++k) {
            rpt::Label cell;
            cell.name = QString("lCheckBox%1").arg(k);
            cell.caption = "?";
            report.bands.back().items.push_back(cell);
        }
        printing::repairprints::MarkAttachmentChecks(report, c.followSlave);
        QString marks;
        // Marks are read back in cell order, 1 to 34.
        for (const rpt::Item& item : report.bands.back().items)
            marks += std::get<rpt::Label>(item).caption;
        EXPECT_EQ(marks, c.marks) << c.followSlave;
        EXPECT_TRUE(report.missingNames().isEmpty());
    }
    // A cell whose name carries no number is never "O".
    rpt::Label odd;
    // With no number after lCheckBox, no character of the text applies, so even an all-ones text
    // leaves X.
    odd.name = "lCheckBoxA";
    printing::repairprints::MarkAttachmentCheck(odd, "1111");
    EXPECT_EQ(odd.caption, "X");
}

// Three states over three layouts: only shown-and-ticked keeps the fee cells where the design put
// them.
TEST_F(RepairPrintsTest, WorkFeePrintsOnlyWhileTheBoxIsShownAndTicked) {
    const QString total = "维修费合计：1,380.50 大写：壹仟叁佰捌拾元伍角整";
    const struct {
        const char* what;
        bool shown;
        bool ticked;
    } states[] = {
        {"shown and ticked", true, true}, {"hidden though ticked", false, true}, {"not ticked", true, false}};
    const struct {
        const char* fixNo;
        const char* routine;
        const char* report;
        const char* sum;
        QStringList out;
        // Items that take another place: name, expected left (0: stays).
        std::vector<std::pair<QString, double>> moved;
    } layouts[] = {
        {"WX1",
         commission,
         "QuickRepWTS",
         "lWork_FeeSum",
         {"QRLabel47", "QRDBText16", "QRShape64", "QRShape43", "lWork_FeeSum"},
         {{"QRLabel26", 550}, {"QRDBText15", 489}}},
        {"WX2",
         vehicle,
         "QuickRepWTS_D",
         "lWorkFeeSum_D",
         {"QRDBText11", "QRLabel3", "QRShape6", "lWorkFeeSum_D", "QRShape22"},
         {{"QRLabel44", 590 - 10}, {"QRDBText8", 500 + 2}}},
        {"WX1",
         vehicle,
         "QuickRepWTS_X",
         "lWorkFeeSum_X",
         {"lWorkFeeSum_X", "QRDBText12", "QRLabel4", "QRShape84", "QRShape107"},
         {{"QRLabel91", 590}, {"QRDBText4", 500 + 2}}},
    };
    for (const auto& s : states)
        for (const auto& l : layouts) {
            // Both box states are reset before each run, because the options persist across the
            // loop.
            options.setShown("cbPrnWorkFee", s.shown);
            options.setChecked("cbPrnWorkFee", s.ticked);
            const std::string what = std::string(s.what) + " " + l.report;
            const testlayouts::FormRecord* form = run(l.routine, l.fixNo);
            ASSERT_TRUE(form) << what;
            rpt::Report& report = layout(*form, l.report);
            // The installed design gives the positions that a printed fee must keep.
            const rpt::Report design = installedLayout(form->className, l.report);
            const bool fee = s.shown && s.ticked;
            // Without the fee, the sum cell shows only the bare total label and no amount.
            EXPECT_EQ(text(report, l.sum), fee ? total : "合计") << what;
            // Fee cells keep their design left when printed. Otherwise they go to
            // FillerSteps::offPage.
            for (const QString& name : l.out)
                EXPECT_EQ(printing::FillerSteps::ItemNamed(report, name).left,
                          fee ? printing::FillerSteps::ItemNamed(const_cast<rpt::Report&>(design), name).left
                              : printing::FillerSteps::offPage)
                    << what << " " << name.toStdString();
            // Neighbouring cells keep their design left with the fee. Without it they take the
            // listed left.
            for (const auto& [name, left] : l.moved)
                EXPECT_EQ(printing::FillerSteps::ItemNamed(report, name).left,
                          fee ? printing::FillerSteps::ItemNamed(const_cast<rpt::Report&>(design), name).left
                              : left)
                    << what << " " << name.toStdString();
        }
    // The commission's tail takes the total's line: 17 higher, 17 taller.
    options.setShown("cbPrnWorkFee", false);
    // With the box hidden, the commission's tail moves from top 22 to 5 and grows from height 30
    // to 47.
    const rpt::ItemBase& tail =
        printing::FillerSteps::ItemNamed(layout(*run(commission, "WX1"), "QuickRepWTS"), "lTail2");
    EXPECT_EQ(tail.top, 22 - 17);
    EXPECT_EQ(tail.height, 30 + 17);
}

TEST_F(RepairPrintsTest, ContinuousPaperIsAsLongAsTheBands) {
    const struct {
        const char* routine;
        const char* fixNo;
        const char* report;
        qint32 limit;
        // For example, the commission's bands come to (5 + 1) × 6.9 + 29.6 + 28.6 + 27.5 = 127.1
        // mm, which rounds to 127. Adding 5 + 10 + 8 gives 150.
        double lengthMm;     // round(pixels / 3.77) + top + bottom + 8
        const char* summary; // the band that prints once after the items
    } cases[] = {
        // Header and body alone: 18.3 + 107.7 mm of bands.
        {repairOrder, "WX1", "QuickRepFix", 0, 126 + 5 + 10 + 8, ""},
        // (5 + 1) × 6.9 + 29.6 + 28.6 + 27.5 mm of bands.
        {commission, "WX1", "QuickRepWTS", 0, 127 + 5 + 10 + 8, "PageFooterBand1"},
        {commission, "WX1", "QuickRepWTS", 120, 120, "PageFooterBand1"},
        // (5 + 1) × 6.3 + 23.5 + 87.6 + 38.4 mm of bands.
        {vehicle, "WX1", "QuickRepWTS_X", 0, 188 + 5 + 10 + 8, "SummaryBand1"},
        // (5 + 1) × 7.4 + 23.5 + 87.6 + 38.4 mm of bands.
        {vehicle, "WX2", "QuickRepWTS_D", 0, 194 + 5 + 10 + 8, "QRBand3"},
        // Two consigned items: (2 + 1) × 6.3 + 43.7 + 24.1 mm of bands.
        {outside, "WX1", "QuickRepSGD", 0, 87 + 5 + 5 + 8, "PageFooterBand2"},
    };
    // Continuous paper is ticked, so each routine sizes a custom page to its bands.
    options.setChecked("cbLinkPage", true);
    for (const auto& c : cases) {
        // A limit of 0 leaves the length as the bands give it. A positive limit caps it, as the
        // 120 case shows.
        TPrnInfor.MaxPageLength = c.limit;
        const testlayouts::FormRecord* form = run(c.routine, c.fixNo);
        ASSERT_TRUE(form) << c.report;
        const rpt::Report& report = layout(*form, c.report);
        EXPECT_NEAR(report.page.lengthMm(), c.lengthMm, 0.05) << c.report << " limit " << c.limit;
        EXPECT_EQ(report.page.paper, QPageSize::Custom) << c.report;
        // The band printed once after the items must be of summary kind. The repair order names no
        // such band, so it checks none.
        for (const rpt::Band& band : report.bands) {
            if (band.name == c.summary) {
                EXPECT_EQ(band.kind, rpt::BandKind::Summary) << c.report;
            }
        }
    }
}

TEST_F(RepairPrintsTest, ClosingOnCustomPaperExceptTheWorkOrder) {
    const struct {
        const char* routine;
        const char* report;
        bool custom;
    } cases[] = {
        {repairOrder, "QuickRepFix", true},
        {commission, "QuickRepWTS", true},
        {vehicle, "QuickRepWTS_X", true},
        {outside, "QuickRepSGD", false},
    };
    // Each case is run both with and without direct printing, as set in the shared TDBVar state.
    for (bool direct : {false, true}) {
        TDBVar::state().DirectPrint = direct;
        for (const auto& c : cases) {
            // The printed list is cleared per case, so its size counts only this run's prints.
            printed.clear();
            const testlayouts::FormRecord* form = run(c.routine, "WX1");
            ASSERT_TRUE(form) << c.report;
            const rpt::Report& report = layout(*form, c.report);
            const rpt::Report design = installedLayout(form->className, c.report);
            // The work order keeps the paper of its layout.
            EXPECT_EQ(report.page.paper, c.custom ? QPageSize::Custom : design.page.paper) << c.report;
            // Every print, custom or not, keeps the page length of its installed layout.
            EXPECT_EQ(report.page.length, design.page.length) << c.report;
            // A direct print sends one print and shows no preview. Otherwise the report is
            // previewed and not printed.
            EXPECT_EQ(printed.size(), direct ? 1u : 0u) << c.report;
            EXPECT_EQ(form->previews, direct ? QStringList() : QStringList{c.report}) << c.report;
        }
    }
}

TEST_F(RepairPrintsTest, AnUnknownOrderPrintsEmptyCells) {
    options.setChecked("cbPrnWorkFee", true);
    // A quote in the number finds no order rather than breaking the statement.
    for (const char* routine : {repairOrder, commission, vehicle, outside}) {
        // A quote inside the order number must match no order and still produce a form.
        const testlayouts::FormRecord* form = run(routine, "WX'1");
        ASSERT_TRUE(form) << routine;
        // No query may report more than zero rows, so every cell is filled from an empty set.
        EXPECT_EQ(form->queryRows.at("QCarFix"), 0) << routine;
        for (const auto& [name, rows] : form->queryRows)
            EXPECT_LE(rows, 0) << routine << " " << name.toStdString();
        // Even with no order, each routine still previews its report once.
        EXPECT_EQ(form->previews.size(), 1) << routine;
    }
    // Forms 0, 1 and 2 come from the repair order, the commission and the vehicle commission, in
    // the loop's order.
    rpt::Report& order = layout(log.forms[0], "QuickRepFix");
    EXPECT_EQ(text(order, "QRRichTextFix_Item"), "");
    EXPECT_EQ(text(order, "lUpCar_Date1"), "");
    rpt::Report& commissionLayout = layout(log.forms[1], "QuickRepWTS");
    EXPECT_EQ(text(commissionLayout, "lCarCom_Name"), "");
    // An empty order still gets the KM suffix on a 0 reading. Its fee total reads 0.00 and the
    // capital amount is left empty.
    EXPECT_EQ(text(commissionLayout, "lCar_KM"), "0KM");
    EXPECT_EQ(text(commissionLayout, "lWork_FeeSum"), "维修费合计：0.00 大写：");
    // Without a client type the car's commission prints.
    EXPECT_TRUE(log.forms[2].reports.count("QuickRepWTS_X"));
}

TEST_F(RepairPrintsTest, RefusedRightCreatesNothing) {
    // Refusing BW makes each routine stop before creating any form.
    refused << "BW";
    for (const char* routine : {repairOrder, commission, vehicle, outside}) {
        // An OK answer is queued for the refusal message that each run shows.
        messages.port.answer(ui::AnswerOk);
        EXPECT_EQ(run(routine, "WX1"), nullptr) << routine;
    }
    // All four routines ask for BW, none creates a form, and each shows the same refusal message.
    EXPECT_EQ(asked, QStringList(4, "BW"));
    EXPECT_TRUE(log.forms.empty());
    ASSERT_EQ(messages.port.shown.size(), 4);
    EXPECT_EQ(messages.port.shown.back().text, "权限不够，请与超级管理员联系！");
}

TEST(RepairPrintsSqlText, SqlServerText) {
    TempWorkstation ws; // puts the parameters back afterwards
    // With the SQL Server dialect loaded, each builder's text is captured. The quoted arguments
    // show how quotes appear in the final statements.
    TrSetup.DBKind = "SQL";
    TDBVar::FillSqlLang();
    std::map<QString, QString> texts;
    texts["order"] = printing::RepairOrderSql(baseSql, "WX'1", "0'1");
    texts["order-id"] = printing::RepairOrderIdSql("0'1", "WX'1");
    texts["items"] = printing::RepairItemsSql("1'1", "0'1");
    texts["item-names"] = printing::RepairItemNamesSql("1'1", "0'1");
    texts["consigned-items"] = printing::RepairConsignedItemsSql("1'1", "0'1");
    texts["work-fee-sum"] = printing::RepairWorkFeeSumSql("1'1", "0'1");
    texts["client-type"] = printing::RepairClientTypeSql("0'1", "WX'1");
    texts["order-com-unit"] = printing::RepairOrderComUnitSql("0'1");
    texts["commission-com-unit"] = printing::RepairCommissionComUnitSql("0'1");
    texts["vehicle-com-unit"] = printing::VehicleCommissionComUnitSql("0'1");
    // The FB dialect is set back and its texts rebuilt before the comparison.
    TrSetup.DBKind = "FB";
    TDBVar::FillSqlLang();
    ExpectGoldenFiles("printing/repair-prints", texts);
}

} // namespace repairprintstest
