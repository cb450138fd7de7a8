// The statements of the other units' stock, receipt line, drug maintenance
// and goods flow queries: each window's search is its builders' text, and
// the SQL Server texts are golden files.

#include "documents/BillSave.h"
#include "documents/QueryWindow/QueryWindowSql.h"
#include "inventory/MateFlowQry/MateFlowQry.h"
#include "inventory/MateFlowQry/MateFlowQrySql.h"
#include "inventory/MediCareQry/MediCareQry.h"
#include "inventory/MediCareQry/MediCareQrySql.h"
#include "inventory/QryRemainNum/QryRemainNum.h"
#include "inventory/QryRemainNum/QryRemainNumSql.h"
#include "inventory/ReceiptMemoQry/ReceiptMemoQry.h"
#include "inventory/ReceiptMemoQry/ReceiptMemoQrySql.h"
#include "purchasing/QryAuditor/QryAuditorSql.h"
#include "shell/Menu/Openers.h"
#include "support/FakeMainWindow.h"
#include "support/GoldenFiles.h"

#include "../documents/DocumentsFixture.h"
#include "StockListsFixture.h"

#include <QApplication>
#include <QCheckBox>
#include <QPushButton>

#include <gtest/gtest.h>

namespace {

using namespace inventory;

// The window's date range, then a condition with a quote in its value.
QStringList conditions(const QString& dateColumn) {
    // The date range is the window's own; the second value is written already escaped, a quote
    // doubled inside the literal, as the condition panel hands it over.
    return {" and (" + dateColumn + " between '2006-01-01' and '2006-01-20')",
            " and (Material_ID like '%G''1%')"};
}

TEST(StockListsSql, SqlServerTexts) {
    // This object is not used by name, so only its lifetime matters: it stays in scope while every
    // builder below makes its text.
    SqlServerTexts sqlServer;
    // Each pair names a golden file under inventory/stock-lists and the text it must equal; the
    // unit "0'1" and the operator "O'Brien" carry a raw quote, so the files record how the tail,
    // the own-rows limit and the month delete escape it.
    ExpectGoldenFiles(
        "inventory/stock-lists",
        {
            {"remain-search",
             BuildAllUnitsQueryWindowSql(RemainNumBaseSql(), {" and (Material_ID like '%G''1%')"}, {},
                                         BuildRemainNumTail("0'1"))},
            {"receipt-search-own",
             BuildQueryWindowSql(ReceiptMemoBaseSql(), "01", conditions("Receipt_Date"),
                                 purchasing::BuildOwnRowsLimit(true, "O'Brien"), ReceiptMemoServiceFilter())},
            {"care-search", BuildQueryWindowSql(MediCareBaseSql(), "01", conditions("Care_Date"), {}, {})},
            {"flow-search", BuildQueryWindowSql(MateFlowBaseSql(), "01", conditions("Input_Date"), {}, {})},
            {"flow-month-delete",
             TDBVar::BillSaveBatchSql(BuildFlowMonthDeleteRequest(FlowMonthDate("2024", "3"), "0'1"), true)},
        });
}

// A flow month becomes the first day of that month as yyyy-MM-dd, so "2024" and "3" give
// "2024-03-01"; a blank year and month, month 13 or a month that is not a number give no date at
// all.
TEST(StockListsSql, AFlowRowsMonthIsItsFirstDay) {
    const struct {
        const char* year;
        const char* month;
        const char* date;
    } cases[] = {{"2024", "3", "2024-03-01"},
                 {"2024", "12", "2024-12-01"},
                 {"", "", ""},
                 {"2024", "13", ""},
                 {"2024", "x", ""}};
    // The year and month are streamed on failure, so a failing case can be told from the others.
    for (const auto& c : cases)
        EXPECT_EQ(FlowMonthDate(c.year, c.month), c.date) << c.year << "-" << c.month;
}

class StockListsSqlTest : public StockListsFixture {};

// With no condition but the operator's own lines: each window's search.
TEST_F(StockListsSqlTest, EachWindowSearchesWithItsBuildersText) {
    // VT is set before any window opens, matching the true passed to the receipt window's own-rows
    // limit below.
    TsOperator.VT = true;
    const std::pair<const char*, QString> cases[] = {
        {"QryRemainNum_F", BuildAllUnitsQueryWindowSql(RemainNumBaseSql(), {}, {}, BuildRemainNumTail("01"))},
        {"ReceiptMemoQry_F",
         BuildQueryWindowSql(ReceiptMemoBaseSql(), "01", {}, purchasing::BuildOwnRowsLimit(true, "店长"),
                             ReceiptMemoServiceFilter())},
        {"MediCareQry_F", BuildQueryWindowSql(MediCareBaseSql(), "01", {}, {}, {})},
        {"MateFlowQry_F", BuildQueryWindowSql(MateFlowBaseSql(), "01", {}, {}, {})},
    };
    // Each window is made by its instance name through the bindings and searched once; its open
    // dataset's text must equal the builders' text exactly.
    for (const auto& [name, sql] : cases) {
        SCOPED_TRACE(name);
        std::unique_ptr<QueryWindow> form = open<QueryWindow>(name);
        ASSERT_TRUE(form);
        // With the date box cleared no date range joins the conditions, which is why each expected
        // text passes none.
        form->cbDate->setChecked(false);
        form->bAppend->click();
        // The open state is checked apart from the text, so a search that fails to run is reported
        // as such.
        EXPECT_TRUE(form->QSearch.isOpen());
        EXPECT_EQ(form->QSearch.sql(), sql);
    }
}

// A quote in the unit is a value like any other: the month of that unit
// goes, and no other.
TEST_F(StockListsSqlTest, TheMonthsDeleteQuotesItsUnit) {
    // The stored unit ID is 0'1: the quote is part of the key.
    database.exec("insert into cComUnit (ComUnit_ID, ComUnit_Name) values ('0''1', '引号店')");
    for (const char* unit : {"'0''1'", "'01'"})
        database.exec("insert into aMateFlow (ComUnit_ID, List_No, Flow_Date) values (" + QString(unit) +
                      ", 1, '2024-03-01')");
    // The request gets the raw unit 0'1; two rows share the month, one for 0'1 and one for 01.
    EXPECT_TRUE(TDBVar::SaveBill(BuildFlowMonthDeleteRequest("2024-03-01", "0'1")));
    // The list() aggregate joins what is left; only "01" remains, so the delete matched the quoted
    // unit exactly and spared the other.
    EXPECT_EQ(committedText("select list(ComUnit_ID) from aMateFlow"), "01");
}

} // namespace

namespace {

// The menu and the entry forms' buttons open one window of each list under
// its instance name and caption, empty until 查询&Q.
TEST_F(StockListsSqlTest, TheOpenersOpenOneWindowOfEachList) {
    FakeMainWindow main;
    // Each opener is paired with the instance name its window registers under and the caption that
    // window must show.
    const struct {
        void (*opener)(QWidget*);
        const char* instance;
        const char* caption;
    } cases[] = {
        {TDBVar::OpenOtherUnitsStockQuery, "QryRemainNum_F", "其他单位库存查询"},
        {TDBVar::OpenSupplierReceiptDetailQuery, "ReceiptMemoQry_F", "回执单明细查询"},
        {TDBVar::OpenDrugCareQuery, "MediCareQry_F", "药品养护查询"},
        {TDBVar::OpenGoodsFlowQuery, "MateFlowQry_F", "商品流向查询"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.instance);
        // The opener runs twice, and the count over every widget must still be one, so a second
        // call reuses the first window.
        c.opener(nullptr);
        c.opener(nullptr);
        int windows = 0;
        // QApplication::allWidgets reaches every widget whatever its parent, so a second window
        // would be counted even if it were hidden.
        for (QWidget* widget : QApplication::allWidgets()) {
            if (auto* form = qobject_cast<ChildForm*>(widget); form && form->instanceName() == c.instance)
                ++windows;
        }
        EXPECT_EQ(windows, 1);
        auto* form = qobject_cast<inventory::LineQueryWindow*>(TMVars::FindChildForm(c.instance));
        ASSERT_TRUE(form);
        EXPECT_EQ(form->windowTitle(), c.caption);
        // A freshly opened window holds no rows until its search is run.
        EXPECT_FALSE(form->hasRows());
        form->close();
    }
}

} // namespace
