// Times printing the full-length settlement sheet of a settlement with 200
// service lines and 800 parts lines, prepared and not previewed, through the
// print routine over the installed layout: the form, the two statements, the
// heads, the table's step machine with its sums, the remark broken into its
// display lines and the prepared pages. Against it, in the same round: the
// bare two selects of those lines with every value read and one pass summing
// the fees and parts amounts. Rounds of 3 prints, the side going first taking
// turns; the figure is the median of the rounds' ratios. Aim: within three
// times the bare side.

#include "PrintBench.h"
#include "ViewBench.h"
#include "core/records/DBVarState.h"
#include "core/records/MVarsState.h"
#include "core/text/Money.h"
#include "platform/db/Dataset.h"
#include "platform/rpt/Document.h"
#include "printing/engine/PrintOptions.h"
#include "printing/engine/Routines.h"
#include "printing/routines/SettlePrints/SettlePrints.h"
#include "printing/routines/SettlePrints/SettlePrintsSql.h"

#include <QElapsedTimer>

#include <cstdio>
#include <functional>
#include <memory>

namespace {

constexpr int services = 200;
constexpr int parts = 800;
constexpr int printsPerRound = 3;
const QString unit = QStringLiteral("01");
const QString settleNo = QStringLiteral("JS000001");
const int rounds = viewbench::roundsOr(7);

const printing::SettleBill bill{settleNo, unit, false};

// The services "FW<n>" with an hour each, then the parts "M<n>", one row each;
// every row carries the settlement's remark, long enough to wrap.
bool fill(QSqlDatabase& connection) {
    return viewbench::fillUnitsStoresAndGoods(connection, parts) &&
           viewbench::run(connection,
                          QString("execute block as declare i integer = 0; begin while (i < %1) do begin "
                                  "insert into aMaterial(Material_ID,Material_Name,MidType_ID,mtInput_Date,"
                                  "Use_Flag) values('FW' || :i, '维修项目' || :i, '-', date '2024-01-01', "
                                  "'Y'); i = i + 1; end end")
                              .arg(services)) &&
           viewbench::run(
               connection,
               QString("execute block as declare i integer = 0; begin while (i < %1) do begin "
                       "insert into bSettle(ComUnit_ID,Settle_No,RowNo,Material_ID,Settle_Num,"
                       "UnitPrice,Work_Time,Settle_Remark) values('01', '%3', :i + 1, "
                       "iif(:i < %2, 'FW' || :i, 'M' || (:i - %2)), iif(:i < %2, 1, mod(:i, 5) + 1), "
                       "iif(:i < %2, 80 + mod(:i, 40), 12.5 + mod(:i, 30)), iif(:i < %2, 1.5, 0), "
                       "'三个月或五千公里内免费复检，请按时保养车辆，更换机油机滤，检查刹车片与轮胎磨损，"
                       "雨天注意行车安全，如有异响请及时回厂检查'); i = i + 1; end end")
                   .arg(services + parts)
                   .arg(services)
                   .arg(settleNo)) &&
           viewbench::run(connection, "insert into aOutMemo(ComUnit_ID,Order_ID,OutBase_No,RowNo,Material_ID,"
                                      "PerOut_Num,Out_UnitPrice,PerOut_Date,Out_Tax,OShould_Amt,OReal_Amt) "
                                      "values('01',1,'" +
                                          settleNo + "',1,'M0',1,1,'2024-05-02',13,50000,50000)");
}

printing::MemoryOptions& options() {
    static printing::MemoryOptions held;
    return held;
}

// One print through the routine; the pages' count, or -1.
int printOnce() {
    printbench::lastPages().reset();
    printing::PrintCall call{options(), {}, settleNo, {}};
    if (!printing::routines().run(QStringLiteral("TDBVar.PrintSettlementSheetTruck"), call) ||
        !printbench::lastPages())
        return -1;
    return printbench::lastPages()->pageCount();
}

// The bare side: the two selects, every value read, the fees and the parts
// amounts summed; the lines read.
int selectOnce() {
    int lines = 0;
    TMVars::Money sum;
    for (const QString& sql : {printing::SheetServicesSql(printing::SettleSheet::Truck, bill),
                               printing::SheetPartsSql(printing::SettleSheet::Truck, bill)}) {
        db::Dataset query;
        query.setConnection(TMVars::state().Connection);
        query.setSql(sql);
        if (!query.open())
            return -1;
        const QString amount = query.fieldIndex(QStringLiteral("Settle_Amt")) >= 0
                                   ? QStringLiteral("Settle_Amt")
                                   : QStringLiteral("CurOut_Amt");
        for (query.first(); !query.eof(); query.next(), ++lines) {
            for (int column = 0; column < query.fieldCount(); ++column)
                query.text(query.field(column).name);
            sum += TMVars::Money::fromText(query.text(amount));
        }
    }
    return sum.isZero() ? -1 : lines;
}

} // namespace

int main(int argc, char** argv) {
    printbench::PrintSession session(
        argc, argv,
        {QString("a settlement of %1 service and %2 parts lines").arg(services).arg(parts), fill, unit,
         testdb::Group::Repair, printing::RegisterSettlePrints, QStringLiteral("结算")});
    if (!session.ready())
        return 1;
    // The sheet's page count is what its first print gives: at least two.
    const int pages = printOnce();
    if (pages < 2) {
        std::printf("the sheet printed %d pages\n", pages);
        return 1;
    }
    const bool ok = printbench::compare(
        session.connection(),
        {QString("结算清单, %1 lines, %2 prints").arg(services + parts).arg(printsPerRound),
         rounds,
         printsPerRound,
         printOnce,
         selectOnce,
         pages,
         services + parts,
         {printing::SheetServicesSql(printing::SettleSheet::Truck, bill),
          printing::SheetPartsSql(printing::SettleSheet::Truck, bill)}});
    return ok ? 0 : 1;
}
