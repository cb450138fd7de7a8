/*
 * Gathers the form's state for a bill's repair-shop links, and copies batch data onto the rows
 * that a receiving unit booked from this bill. RepairLinkStatements only builds statements and
 * leaves running them to its caller. IsSettledRepairBill looks the bill up in bSettle.
 * CopyBatchToReceivingRows queries and updates one receiving row at a time.
 */
#include "sales/OutMemo/OutMemo.h"

#include "core/controls/ComboSMEdit.h"
#include "core/controls/SMEdit.h"
#include "core/records/Operator.h"
#include "core/records/SysPara.h"
#include "core/sql/SqlExec.h"
#include "platform/grid/StringGrid.h"
#include "platform/sys/Clock.h"
#include "platform/ui/WaitCursor.h"
#include "sales/OutMemo/OutMemoLinksSql.h"

#include <QDateEdit>

namespace links_form {

// Takes five consecutive columns starting at from, in the order the batch queries select them:
// batch, production date, valid date, face quality and check conclusion. Missing columns come back
// empty from QStringList::value.
outmemo::BatchData batchOf(const QStringList& row, int from) {
    return {row.value(from), row.value(from + 1), row.value(from + 2), row.value(from + 3),
            row.value(from + 4)};
}

} // namespace links_form

QStringList TOutMemo_F::RepairLinkStatements(const QString& number, bool settled) {
    outmemo::RepairLinkBill bill;
    bill.unitId = unitId();
    bill.number = number;
    bill.carRepair = TSysPara.ProductKind == '4';
    bill.storeFix = paraOn(TSysPara.Store_Fix);
    bill.settled = settled;
    bill.fixNo = eFix_No->text();
    bill.carType = eCar_Type->text();
    bill.carNo = eCar_No->text();
    bill.carKm = eCar_KM->text();
    bill.workMan = eDrawMate_Man->text();
    bill.clientId = eClient_ID2->text().trimmed();
    bill.handler = eOut_Name->text();
    bill.operatorName = TsOperator.Operator_Name;
    bill.saveTime = sys::clock().now().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    bill.outDate = eOut_Date->date().toString(QStringLiteral("yyyy-MM-dd"));
    bill.amtModeId = eAmtMode_ID->text();
    // The grid lines are copied raw, and the link builder reads only the lines that IsStoredLine
    // accepts.
    bill.lines = outmemo::LinesOfGrid(*StringGrid1);
    return outmemo::BuildRepairLinksSql(bill);
}

bool TOutMemo_F::IsSettledRepairBill(const QString& number) {
    // Applies only to the car-repair product kind with Store_Fix on and a bill number given. In
    // any other case it answers false without a query.
    if (TSysPara.ProductKind != '4' || !paraOn(TSysPara.Store_Fix) || number.trimmed().isEmpty())
        return false;
    const QString count = TMVars::QueryScalarText(outmemo::BuildSettledCountSql(unitId(), number));
    // An empty answer counts as not settled.
    return !count.isEmpty() && count != QLatin1String("0");
}

void TOutMemo_F::CopyBatchToReceivingRows(const QString& number, const QString& receivingUnit) {
    if (!paraOn(TSysPara.ViewBatch_No) || number.trimmed().isEmpty())
        return;
    ui::showWaitCursor();
    // Restores the cursor on every return path, including the early return after a failed update.
    struct Restore {
        ~Restore() { ui::restoreCursor(); }
    } restore;
    const QString unit = unitId();
    const auto rows =
        TMVars::OpenQueryRows(outmemo::BuildReceivingRowsLackingBatchSql(number, receivingUnit.trimmed()));
    for (const QStringList& row : rows) {
        const QString goods = row.value(0);
        const QStringList issued =
            TMVars::QueryRow(outmemo::BuildIssuedLotSql(unit, number, goods, row.value(3)));
        // A line with no list number or no in-ware number has no lot to copy from.
        if (issued.value(0).isEmpty() || issued.value(1).isEmpty())
            continue;
        const QStringList lot =
            TMVars::QueryRow(outmemo::BuildLotBatchSql(unit, issued[0], issued[1], goods));
        if (lot.isEmpty())
            continue;
        const QStringList updates =
            outmemo::BuildBatchCopySql(receivingUnit.trimmed(), row.value(1), row.value(2), goods,
                                       links_form::batchOf(row, 3), links_form::batchOf(lot, 0));
        // Each row is its own transaction; the first failure (shown) ends
        // the copy.
        if (!TMVars::ExecSQLStatements(updates))
            return;
    }
}
