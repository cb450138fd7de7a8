/*
 * Gives the seller test files a fixture that prints any of four operator and salesman layouts over
 * the three fixture rows. The cases table pairs each layout with the columns its rows select.
 * sellerCase looks a layout up in that table, and sellerLayouts lists the names in table order for
 * parameterised suites. The SellerTables constructor sets the goods word and both price rights and
 * creates one form, which every print call then reuses. print opens the layout's query over those
 * columns, fills the header and footer labels and prepares the report.
 */
#include "reports/RptStatSellerSupport.h"

#include "core/records/Operator.h"
#include "core/records/SysPara.h"
#include "platform/db/Dataset.h"
#include "platform/rpt/Prepare.h"
#include "printing/layouts/LayoutFormBase.h"
#include "reports/StatLayouts/StatLayoutItems.h"

#include <gtest/gtest.h>

namespace rptstatsellertest {

namespace {

const QString formClass = QStringLiteral("TRptStatSeller_F");

const std::vector<SellerCase> cases = {
    {"QuickRepSeller",
     {"Input_Man", "Input_Date", "MaterialBigType_Name", "PerOut_Num", "CurIn_Amt", "CurOut_Amt"}},
    {"QuickRepSellerDay",
     {"Input_Man", "Input_Time", "Input_Date", "Material_Name", "MaterialBigType_Name", "PerOut_Num",
      "CurIn_Amt", "CurOut_Amt"}},
    {"QuickRepSell",
     {"Material_Name", "Client_Name", "PerOut_Date", "PerOut_Num", "Retail_Price", "Out_Agio", "Sell_Amt",
      "CurOut_Amt"}},
    {"QuickRepsellSum", {"Co_Seller", "CurIn_Amt", "PerOut_Num", "CurOut_Amt", "TrafficFee"}},
};

} // namespace

// An unknown layout records a test failure and falls back to the first case, so the caller still
// gets a valid reference.
const SellerCase& sellerCase(const QString& layout) {
    for (const SellerCase& one : cases)
        if (one.layout == layout)
            return one;
    ADD_FAILURE() << "no case " << layout.toStdString();
    return cases.front();
}

const QStringList& sellerLayouts() {
    // Built once on the first call, from the cases table.
    static const QStringList names = [] {
        QStringList all;
        for (const SellerCase& one : cases)
            all << one.layout;
        return all;
    }();
    return names;
}

SellerTables::SellerTables() {
    TSysPara.GoodsWord = "药品";
    TsOperator.P1 = true;
    TsOperator.P2 = true;
    form = printing::layoutForms().create(formClass);
}

SellerTables::~SellerTables() {
    form.reset();
}

std::shared_ptr<const rpt::Document> SellerTables::print(const QString& layout,
                                                         const QHash<QString, QStringList>& values) {
    const reports::StatLayoutItems* items = reports::statLayoutItemsOf(formClass, layout);
    // With no form or no items row, an empty pointer comes back, which callers check before using
    // the pages.
    if (!form || !items) {
        ADD_FAILURE() << "no form or no items for " << layout.toStdString();
        return {};
    }
    db::Dataset& rows = form->query(items->query);
    rows.setSql(statfixture::statRowsSql(sellerCase(layout).columns, values));
    EXPECT_TRUE(rows.open()) << rows.lastError().toStdString();
    rpt::Report& report = form->report(layout);
    using printing::layouts::setItemText;
    setItemText(report, items->unit, "单位名称：东方大药房");
    setItemText(report, items->maker, "制表人：张敏");
    setItemText(report, items->date, "制表日期：2026-12-16");
    setItemText(report, items->period, "2026-12-01 至 2026-12-03");
    setItemText(report, items->pageCount, " / 共 1 页");
    if (layout == "QuickRepSell")
        setItemText(report, "lC_Seller", "业务员：王芳");
    return rpt::prepare(report);
}

} // namespace rptstatsellertest
