// Times the lookup popup and the pickers on an embedded database of 300,000
// goods, 100,000 clients, 1,000,000 stock lots and 1,000,000 outbound rows in
// two units, each against a bare statement of the same run: the goods
// popup's first rows and its count, a rare-match search, the abbreviation
// look-up of a typed name, the goods-with-stock list and one goods item's
// stock-out history. Then prints the plans of the statements it timed.

#include "ViewBench.h"
#include "codes/GoodsPickers/GoodsPickersSql.h"
#include "codes/Histories/HistoriesSql.h"
#include "codes/PopCode/PopCode.h"
#include "codes/PopCode/PopCodeSql.h"
#include "codes/PopCode/PopupSeam.h"
#include "core/records/CodeResult.h"
#include "core/records/MVarsState.h"
#include "core/records/SysPara.h"
#include "core/sql/SqlExec.h"
#include "platform/db/Dataset.h"
#include "platform/grid/DataGrid.h"
#include "support/db/TestDatabase.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>

#include <cstdio>

namespace {

// Each fill statement below maps its loop index onto these counts: lot or outbound row i names
// goods 'M' || (i mod 300,000) and lies in unit '01' when i is even and '02' when odd, so each
// goods item gets three or four lots and three or four outbound rows.
constexpr int goods = 300000;
constexpr int clients = 100000;
constexpr int lots = 1000000;
constexpr int outbound = 1000000;

// Abbreviations follow the key's digits: 'M123456' gets 'SP123456'. Each lot takes in 2 and gives
// out 1, so it leaves a stock of 1; ten lots share one 'RK' number, and ten outbound rows share
// one 'XS' number with RowNo 1 to 10.
bool fill(QSqlDatabase& connection) {
    return viewbench::fillUnitsStoresAndGoods(connection, goods) &&
           viewbench::run(connection,
                          "update aMaterial set M_Abbr = 'SP' || substring(Material_ID from 2)") &&
           viewbench::run(connection,
                          QString("execute block as declare i integer = 0; begin while (i < %1) do begin "
                                  "insert into aClient(ComUnit_ID,Client_ID,Client_Name,C_Abbr,ClientType_ID,"
                                  "Code_Status) values('0' || (1 + mod(:i, 2)), 'C' || :i, '客户' || :i, "
                                  "'KH' || :i, '01', '使用'); i = i + 1; end end")
                              .arg(clients)) &&
           viewbench::run(
               connection,
               QString("execute block as declare i integer = 0; begin while (i < %1) do begin "
                       "insert into aAuditor(ComUnit_ID,List_No,InWare_No,aOrder_ID,Material_ID,"
                       "StorePos_ID,In_Date,Unit_Price,In_Num,Out_Num,Back_Num,Audit_State,"
                       "Batch_No,iBillType_ID) values('0' || (1 + mod(:i, 2)), :i, 'RK' || (:i / 10), 1, "
                       "'M' || mod(:i, %2), 1 + mod(:i, 5), date '2024-01-01', 7, 2, 1, 0, 'V', '', 1); "
                       "i = i + 1; end end")
                   .arg(lots)
                   .arg(goods)) &&
           viewbench::run(
               connection,
               QString("execute block as declare i integer = 0; begin while (i < %1) do begin "
                       "insert into aOutMemo(ComUnit_ID,Order_ID,OutBase_No,RowNo,Material_ID,PerOut_Num,"
                       "PerOut_Date,Out_UnitPrice,OStorePos_ID,Client_ID2,Audit_State) values("
                       "'0' || (1 + mod(:i, 2)), :i, 'XS' || (:i / 10), 1 + mod(:i, 10), 'M' || mod(:i, %2), "
                       "1, date '2024-03-01', 11, 1 + mod(:i, 5), 'C' || mod(:i, %3), 'V'); "
                       "i = i + 1; end end")
                   .arg(outbound)
                   .arg(goods)
                   .arg(clients));
}

using viewbench::bestOfThree;
using viewbench::bestOwnOfThree;
using viewbench::msSince;
using viewbench::readAll;
using viewbench::report;

// The statement of a list's first page, as the popup reads it.
QString firstPage(const QString& sql) {
    // The first page of 500 rows keyed on Material_ID, the same size as the bare 'first 500' reads
    // it is set against.
    return PopupKeyPaging(SqlDialect::Firebird, sql, "Material_ID")->page({}, {}, false, 500);
}

// The column count is taken from the field list, so a list with more fields shows more columns.
PopupRequest goodsRequest(const codes::GoodsListSql& list) {
    return PopupRequest{list.sql, list.fields, list.captions, int(list.fields.size()), list.searchColumn, {}};
}

// The goods popup up to its first rows on screen, its count, and a search.
void goodsPopup() {
    const codes::GoodsListSql list = codes::BuildPickGoodsSql('M', " and 1=1 ", codes::GoodsPickSettings{});
    int rowsHeld = 0;
    // rowsHeld is read after the first paint, so the line printed below shows how many of the
    // 300,000 goods the popup had fetched to put its first rows on screen.
    const double shown = bestOfThree([&] {
        TCodeResult.crTable = "aMaterial";
        TPopCode_F form(true, goodsRequest(list));
        form.Prepare();
        form.show();
        // The forced repaint makes the timing cover the grid actually drawn, not just the query
        // opened.
        form.DBGrid_Code->repaint();
        rowsHeld = form.Query->recordCount();
    });
    // The same rows bare: every column the list reads from aMaterial itself
    // (its four joined names aside), by the key's index.
    const double bareFirst = bestOfThree([] {
        readAll(
            "select first 500 Material_ID,Material_Name,M_Abbr,Gen_Name,Gen_Abbr,Material_Pattern,"
            "Create_Addr,Cost_Price,Retail_Price,Job_Price,Bar_No,SelfDef_No,Pack_Num,MidPack_Num,mFix_Per,"
            "Factory_Code,mRemain_Num from aMaterial order by Material_ID");
    });
    // The popup reads four joined names besides these columns, so it is given a looser aim of 3
    // than the 1.5 given to the counts.
    report("goods popup 'M': first rows", shown, "bare first 500, same columns", bareFirst, 3);
    const double bareThree = bestOfThree([] {
        readAll("select first 500 Material_ID,Material_Name,M_Abbr from aMaterial order by Material_ID");
    });
    // The blank label indents these lines under the figure reported above; they add context and
    // are not compared with an aim.
    std::printf("%-34s three of its columns bare: %.2f ms\n", "", bareThree);
    const double ownPage = bestOfThree([&] { readAll(firstPage(list.sql)); });
    std::printf("%-34s its first page read bare: %.2f ms\n", "", ownPage);
    std::printf("%-34s %d rows held of %d\n", "", rowsHeld, goods);

    // The count a fresh popup runs once its first page is on screen.
    const double counted = bestOwnOfThree([&] {
        TCodeResult.crTable = "aMaterial";
        TPopCode_F fresh(true, goodsRequest(list));
        fresh.Prepare();
        QElapsedTimer timer;
        timer.start();
        fresh.totalCount();
        return msSince(timer);
    });
    // The whole table counted, while the count below applies the list's own filters; the popup is
    // reported against both.
    const double bareCount = bestOfThree([] { TMVars::QueryScalarText("select count(*) from aMaterial"); });
    report("goods popup 'M': count", counted, "bare count(*)", bareCount, 1.5);
    // The same rows counted bare: the list's conditions on aMaterial itself,
    // its goods in use by their letter.
    const double bareSame = bestOfThree([] {
        TMVars::QueryScalarText("select count(*) from aMaterial where Material_Name<>'客户返利' and "
                                "Material_Name<>'运输费用' and Use_Flag='Y'");
    });
    report("goods popup 'M': count", counted, "bare count of the same rows", bareSame, 1.5);
    // The list's statement wrapped as a derived table, to show what counting it costs apart from
    // the popup's own handling.
    const double ownCount =
        bestOfThree([&] { TMVars::QueryScalarText("select count(*) from (" + list.sql + ")"); });
    std::printf("%-34s count(*) of its own statement: %.2f ms\n", "", ownCount);

    // A rare match (one goods item's abbreviation): its rows and its count,
    // against the count of the same search statement.
    TCodeResult.crTable = "aMaterial";
    // One form serves every round. Each round first clears the edit and flushes, so the timed
    // search for "SP299" always starts from the unfiltered list.
    TPopCode_F form(true, goodsRequest(list));
    form.Prepare();
    form.show();
    QString searchSql;
    const double searched = bestOwnOfThree([&] {
        form.Edit_Code->clear();
        form.flushSearch();
        QElapsedTimer timer;
        timer.start();
        form.Edit_Code->setText("SP299");
        form.flushSearch();
        form.totalCount();
        // Captured after the search so that the bare count runs the very statement the popup ran.
        searchSql = form.Query->sql();
        return msSince(timer);
    });
    const double bareSearch =
        bestOfThree([&] { TMVars::QueryScalarText("select count(*) from (" + searchSql + ")"); });
    report("rare-match search with count", searched, "bare count(*) of the search", bareSearch, 1.5);
    // This totalCount is outside any timer and only feeds the printed row count.
    std::printf("%-34s %d rows; the search: %s\n", "", form.totalCount(), qPrintable(searchSql));
}

void abbreviationLookup() {
    // The look-up by name is set against reading the abbreviation by the goods key that the same
    // digits give, 'M123456', with an aim of 2.
    const QString lookup = codes::BuildGoodsAbbrLookupSql("商品123456");
    const double looked = bestOfThree([&] { TMVars::QueryScalarText(lookup); });
    const double bare = bestOfThree(
        [] { TMVars::QueryScalarText("select M_Abbr from aMaterial where Material_ID='M123456'"); });
    report("abbreviation look-up by name", looked, "one row by key", bare, 2);
}

void goodsWithStock() {
    // Kind 'A' limited to unit '01'. In the bare group by, every goods and store pair with a lot
    // in unit '01' nets a positive stock, since each lot nets 1, so the having clause drops none
    // of them.
    const codes::GoodsListSql list =
        codes::BuildPickGoodsSql('A', " and ComUnit_ID='01' ", codes::GoodsPickSettings{});
    const double shown = bestOfThree([&] {
        TCodeResult.crTable = "aMaterial";
        TPopCode_F form(true, goodsRequest(list));
        form.Prepare();
        form.show();
        form.DBGrid_Code->repaint();
    });
    const double bare = bestOfThree([] {
        readAll("select Material_ID,StorePos_ID,sum(In_Num - Out_Num) as Remain_Num from aAuditor "
                "where ComUnit_ID='01' group by Material_ID,StorePos_ID having sum(In_Num - Out_Num)<>0");
    });
    report("goods popup 'A': first rows", shown, "bare group by over aAuditor", bare, 1.5);
}

void stockOutHistory() {
    // For M124 the outbound rows are i = 124, 300124, 600124 and 900124, all even, so the bare
    // read finds four rows, all in unit '01'. The printed counts show whether the history's filter
    // gives the same number.
    const HistoryList list = BuildStockOutLinesList(CurrentHistoryContext(),
                                                    BuildStockOutHistoryFilter("M124", "", false, false, ""));
    int rows = 0;
    const double listed = bestOfThree([&] { rows = readAll(list.sql); });
    int bareRows = 0;
    const double bare = bestOfThree(
        [&] { bareRows = readAll("select * from aOutMemo where ComUnit_ID='01' and Material_ID='M124'"); });
    report("one goods' stock-out history", listed, "bare aOutMemo by goods", bare, 2);
    std::printf("%-34s %d rows, bare %d rows\n", "", rows, bareRows);
}

void printPlans(const QSqlDatabase& connection) {
    // Plans are taken for the first page the popup reads rather than the full list statement,
    // together with the other three statements timed above.
    const QStringList statements = {
        firstPage(codes::BuildPickGoodsSql('M', " and 1=1 ", codes::GoodsPickSettings{}).sql),
        codes::BuildGoodsAbbrLookupSql("商品123456"),
        firstPage(codes::BuildPickGoodsSql('A', " and ComUnit_ID='01' ", codes::GoodsPickSettings{}).sql),
        BuildStockOutLinesList(CurrentHistoryContext(),
                               BuildStockOutHistoryFilter("M124", "", false, false, ""))
            .sql,
    };
    // This runs before the connection is closed in main, because the plans are read through it.
    std::printf("plans:%s\n", viewbench::plans(connection, statements).constData());
}

} // namespace

int main(int argc, char** argv) {
    viewbench::Session session(argc, argv);
    if (!session.ready())
        return 1;
    TestDatabase& database = session.database();
    QSqlDatabase connection = database.connection();
    if (!viewbench::filled("", [&] { return fill(connection); }))
        return 1;
    // The benches below take unit '01' from this call, and the fill depends on it: each unit holds
    // about half of the lots and outbound rows.
    viewbench::useConnection(connection, "01");
    TSysPara.DigitNumOfNum = "2";
    goodsPopup();
    abbreviationLookup();
    goodsWithStock();
    stockOutHistory();
    printPlans(connection);
    // Closed only after every bench and the plans have used it.
    connection.close();
    return 0;
}
