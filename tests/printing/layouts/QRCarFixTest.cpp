// The repair forms on their installed layouts over seeded repair orders: the
// item tables numbered from 1 for every document, the work fee in the amount
// format, a commission without items, the outside work order's empty columns
// and the preview titles.

#include "printing/layouts/QRCarFix/QRCarFix.h"
#include "printing/layouts/QRCarFix1/QRCarFix1.h"

#include "core/records/SysPara.h"
#include "platform/db/Dataset.h"
#include "platform/db/SqlText.h"
#include "platform/rpt/Document.h"
#include "platform/rpt/Output.h"
#include "platform/rpt/Prepare.h"
#include "printing/layouts/Register.h"
#include "printing/routines/LayoutForms.h"

#include "printing/support/PrintSeed.h"
#include "printing/support/RepairSeed.h"
#include "printing/support/RoutinePrints.h"
#include "printing/support/ShownPreviews.h"
#include "support/ServicesFixture.h"

#include <gtest/gtest.h>

namespace qrcarfixtest {

// A layout of an item table: its form, its bound query, its row-number and
// fee items (no fee on the work order).
struct Table {
    const char* form;
    const char* layout;
    const char* query;
    const char* rowNumber;
    const char* fee;
};

const Table commissions[] = {
    {"TQRCarFix_F", "QuickRepWTS", "QbCarSubFix", "lxh1", "QRDBText16"},
    {"TQRCarFix1_F", "QuickRepWTS_X", "QbCarSubFix_X", "QRLabel147", "QRDBText12"},
    {"TQRCarFix1_F", "QuickRepWTS_D", "QbCarSubFix_D", "QRLabel15", "QRDBText11"},
};
const Table workOrder{"TQRCarFix1_F", "QuickRepSGD", "QSGD", "QRLabel2", ""};

// The print records (ZeroAmtToNull among them) start afresh with every test.
class RepairForms : public ServicesFixture, protected routineprints::PrintRegistries {
  protected:
    RepairForms() : ServicesFixture(testdb::Group::Repair) {
        EXPECT_EQ(printseed::seedPrintBills(database.copy.connection()), QString());
        EXPECT_EQ(repairseed::seedRepairOrders(database.copy.connection()), QString());
        printing::layouts::registerPrintLayouts();
    }

    // The table's layout over the items of the order, as its routine opens
    // them (the consigned ones alone on the work order).
    std::shared_ptr<const rpt::Document> print(printing::LayoutForm& form, const Table& table,
                                               const QString& fixNo) {
        db::Dataset& items = form.query(table.query);
        items.close();
        items.setSql(QString("select * from V_bCarSubFix where ComUnit_ID = '01' and Fix_ID = "
                             "(select Fix_ID from bCarFix where ComUnit_ID = '01' and Fix_No = %1)%2 "
                             "order by RowNo")
                         .arg(db::quote(fixNo), QString(table.fee).isEmpty() ? " and IsConSign = 'Y'" : ""));
        EXPECT_TRUE(items.open()) << items.lastError().toStdString();
        return rpt::prepare(form.report(table.layout));
    }
    std::unique_ptr<printing::LayoutForm> create(const Table& table) {
        std::unique_ptr<printing::LayoutForm> form = printing::layoutForms().create(table.form);
        EXPECT_NE(form, nullptr) << table.form;
        return form;
    }
};

TEST_F(RepairForms, ItemRowsAreNumberedFromOneWithTheirFeeInTheAmountFormat) {
    const struct {
        const char* zeroAmtToNull;
        QStringList fees; // the car order's six items; an empty cell prints no text
    } cases[] = {
        {"N", {"180.00", "0.00", "35.50", "1200.00", "60.00", "88.00"}},
        {"Y", {"180.00", "35.50", "1200.00", "60.00", "88.00"}},
    };
    for (const auto& c : cases)
        for (const Table& table : commissions) {
            TSysPara.ZeroAmtToNull = c.zeroAmtToNull;
            const std::string what = std::string(table.layout) + " ZeroAmtToNull " + c.zeroAmtToNull;
            std::unique_ptr<printing::LayoutForm> form = create(table);
            ASSERT_TRUE(form);
            const auto pages = print(*form, table, repairseed::carOrder);
            ASSERT_EQ(pages->pageCount(), 1) << what;
            EXPECT_EQ(rpt::itemText(*pages, 1, table.rowNumber), QStringList({"1", "2", "3", "4", "5", "6"}))
                << what;
            EXPECT_EQ(rpt::itemText(*pages, 1, table.fee).join("|"), c.fees.join("|")) << what;
            EXPECT_TRUE(form->report(table.layout).missingNames().isEmpty()) << what;
        }
}

// Each document starts at 1: the next order on the same form, and the same
// order laid out again.
TEST_F(RepairForms, RowNumbersRestartForEveryDocument) {
    for (const Table& table : commissions) {
        std::unique_ptr<printing::LayoutForm> form = create(table);
        ASSERT_TRUE(form);
        EXPECT_EQ(rpt::itemText(*print(*form, table, repairseed::carOrder), 1, table.rowNumber).size(), 6)
            << table.layout;
        const QStringList three{"1", "2", "3"};
        EXPECT_EQ(rpt::itemText(*print(*form, table, repairseed::truckOrder), 1, table.rowNumber), three)
            << table.layout;
        EXPECT_EQ(rpt::itemText(*rpt::prepare(form->report(table.layout)), 1, table.rowNumber), three)
            << table.layout;
    }
}

// The bands that print on the one page, by kind.
QStringList bandKinds(const rpt::Document& pages) {
    QStringList kinds;
    for (const rpt::BandText& band : rpt::bandTexts(pages, 1))
        kinds << band.bandKind;
    return kinds;
}

TEST_F(RepairForms, ACommissionWithoutItemsPrintsItsHeaderTitleAndSummary) {
    for (const Table& table : commissions) {
        std::unique_ptr<printing::LayoutForm> form = create(table);
        ASSERT_TRUE(form);
        const auto pages = print(*form, table, repairseed::emptyOrder);
        ASSERT_EQ(pages->pageCount(), 1) << table.layout;
        EXPECT_EQ(bandKinds(*pages), QStringList({"pageHeader", "title", "summary"})) << table.layout;
        EXPECT_TRUE(rpt::itemText(*pages, 1, table.rowNumber).isEmpty()) << table.layout;
    }
}

// The quantity, amount and remark columns have no cells and the total line no
// value: a row prints its number, item and repairer alone.
TEST_F(RepairForms, TheOutsideWorkOrderPrintsNoQuantityAmountOrRemark) {
    std::unique_ptr<printing::LayoutForm> form = create(workOrder);
    ASSERT_TRUE(form);
    const auto pages = print(*form, workOrder, repairseed::carOrder);
    ASSERT_EQ(pages->pageCount(), 1);
    QStringList details;
    QStringList summary;
    for (const rpt::BandText& band : rpt::bandTexts(*pages, 1)) {
        if (band.bandKind == "detail")
            details << band.texts.join("|");
        if (band.bandKind == "summary")
            summary = band.texts;
    }
    EXPECT_EQ(details, QStringList({"1|钣金喷漆|外协厂", "2|自动变速箱维修|外协厂"}));
    EXPECT_EQ(summary, QStringList({"合计金额", "制单员：", "维修工：", "施工方签字：", "主管：", "核准："}));
}

// The preview is titled by the layout's title label.
TEST_F(RepairForms, ThePreviewIsTitledByTheTitleLabel) {
    const struct {
        const char* form;
        const char* layout;
        const char* titleLabel;
    } cases[] = {
        {"TQRCarFix_F", "QuickRepFix", "lTitle"},          {"TQRCarFix_F", "QuickRepWTS", "lTitle1"},
        {"TQRCarFix_F", "QuickRepCarPre", "lTitleCarPre"}, {"TQRCarFix1_F", "QuickRepWTS_X", "lTitle1"},
        {"TQRCarFix1_F", "QuickRepWTS_D", "lTitle"},       {"TQRCarFix1_F", "QuickRepSGD", "lTitle2"},
    };
    for (const auto& c : cases) {
        std::unique_ptr<printing::LayoutForm> form = printing::layoutForms().create(c.form);
        ASSERT_TRUE(form);
        printing::layouts::setItemText(form->report(c.layout), c.titleLabel, QString("标题") + c.layout);
        form->preview(c.layout);
        EXPECT_EQ(shownpreviews::takeShownPreviews(), QStringList{QString("标题") + c.layout}) << c.layout;
    }
}

} // namespace qrcarfixtest
