// Times printing the stocktaking sheet of a whole store, 5,000 lines at 17 a
// page (295 pages, the last padded with blank rows), prepared and not
// previewed, through the print routine over the installed layout, on an
// embedded database of 300,000 goods: the form, the sheet's statement, the
// header labels, the column arrangement, the paging and the prepared pages
// with their sums. Against it, in the same round: the bare select of the
// sheet from V_aCheck with every value read. Rounds of 3 prints, the side
// going first taking turns; the figure is the median of the rounds' ratios.
// Aim: within three times the bare side.

#include "PrintBench.h"
#include "ViewBench.h"
#include "core/records/DBVarState.h"
#include "core/records/MVarsState.h"
#include "core/records/Operator.h"
#include "core/records/SysPara.h"
#include "platform/db/Dataset.h"
#include "platform/rpt/Document.h"
#include "printing/engine/PrintOptions.h"
#include "printing/engine/Routines.h"
#include "printing/routines/DirectPrints/DirectPrints.h"
#include "printing/routines/DirectPrints/DirectPrintsSql.h"

#include <QElapsedTimer>

#include <functional>
#include <memory>

namespace {

constexpr int goods = 300000;
constexpr int lines = 5000;
constexpr int pagesOfSheet =
    (lines + printing::directprints::stockCheckRows - 1) / printing::directprints::stockCheckRows;
constexpr int printsPerRound = 3;
const QString unit = QStringLiteral("01");
const QString sheetNo = QStringLiteral("PD000001");
const int rounds = viewbench::roundsOr(7);

// The sheet counts every 60th goods item of store 1, one more than the book.
bool fill(QSqlDatabase& connection) {
    return viewbench::fillUnitsStoresAndGoods(connection, goods) &&
           viewbench::run(connection,
                          QString("execute block as declare i integer = 0; begin while (i < %1) do begin "
                                  "insert into aCheck(ComUnit_ID,List_No,Chk_No,Chk_Date,StorePos_ID,Chk_Man,"
                                  "Input_Man,Input_Date,Remark,Row_No,Material_ID,Remain_Num,Chk_Num,"
                                  "Batch_No) values('01', :i + 1, '%2', date '2024-01-01', 1, '老王', "
                                  "'店长', date '2024-01-01', '年末', :i + 1, 'M' || (:i * 60), "
                                  "mod(:i, 40), mod(:i, 40) + 1, 'B' || mod(:i, 7)); i = i + 1; end end")
                              .arg(lines)
                              .arg(sheetNo));
}

printing::MemoryOptions& options() {
    static printing::MemoryOptions held;
    return held;
}

// One print through the routine; the pages' count, or -1.
int printOnce() {
    printbench::lastPages().reset();
    printing::PrintCall call{options(), {}, sheetNo, {}};
    if (!printing::routines().run(QStringLiteral("TDBVar.PrintStockCheckList"), call) ||
        !printbench::lastPages())
        return -1;
    return printbench::lastPages()->pageCount();
}

// The bare side: the sheet's select, every value of every line read; the
// pages the lines fill.
int selectOnce() {
    const int rows = viewbench::readEveryValue(printing::StockCheckListSql(sheetNo, unit, false)).rows;
    if (rows < 0)
        return -1;
    return (rows + printing::directprints::stockCheckRows - 1) / printing::directprints::stockCheckRows;
}

} // namespace

int main(int argc, char** argv) {
    printbench::PrintSession session(
        argc, argv,
        {QString("%1 goods and a stocktaking sheet of %2 lines").arg(goods).arg(lines), fill, unit,
         testdb::Group::General, printing::directprints::RegisterDirectPrints, QStringLiteral("盘点")});
    if (!session.ready())
        return 1;
    TSysPara.ChkCostPrice = QStringLiteral("Y");
    TSysPara.ChkRetailPrice = QStringLiteral("Y");
    TSysPara.ListByBatNo = QStringLiteral("Y");
    TsOperator.P1 = true;
    TsOperator.P2 = true;
    const bool ok = printbench::compare(
        session.connection(), {QString("盘点清单, %1 lines, %2 prints").arg(lines).arg(printsPerRound),
                               rounds,
                               printsPerRound,
                               printOnce,
                               selectOnce,
                               pagesOfSheet,
                               pagesOfSheet,
                               {printing::StockCheckListSql(sheetNo, unit, false)}});
    return ok ? 0 : 1;
}
