#pragma once

#include "sales/OutMemo/OutMemoLineChecks.h"

#include <QList>
#include <QString>
#include <QStringList>

// The outbound bill's links to a repair order and to the receiving side's
// stock-in rows. The repair links are statements of the save's transaction;
// the batch copy runs after the commit, one receiving row at a time. Every
// value enters through db::quote.
namespace outmemo {

// What the repair links read of a bill: its header and its lines.
struct RepairLinkBill {
    QString unitId = {};
    QString number = {};    // the saved bill's number (the settlement's)
    bool carRepair = false; // product kind '4'
    bool storeFix = false;  // Store_Fix: materials are settled with the order
    // A saved bill already settled with its repair order.
    bool settled = false;
    QString fixNo = {};
    QString carType = {};
    QString carNo = {};
    QString carKm = {};
    QString workMan = {}; // who drew the materials
    QString clientId = {};
    QString handler = {}; // signs the settlement
    QString operatorName = {};
    QString saveTime = {}; // "YYYY-MM-DD HH:MM:SS"
    QString outDate = {};  // "YYYY-MM-DD"
    QString amtModeId = {};
    QList<CheckLine> lines = {};
};

// A stored-procedure call in the current dialect, its arguments as given;
// like the other statements of a save it has no separator (the save adds it).
QString ProcedureCallSql(const QString& name, const QStringList& arguments);

// A service line (goods code "FW…") becomes an item of the bill's repair
// order; empty for any other line, without an order or when materials are
// settled with the order.
QString BuildCarSubFixSql(const RepairLinkBill& bill, const CheckLine& line);

// The line's settlement row: a saved line's row is updated ('E'), an added
// line gets one ('A'). Empty unless the bill is settled with its order.
QString BuildSettleSql(const RepairLinkBill& bill, const CheckLine& line);

// The links of all stored lines, in grid order.
QStringList BuildRepairLinksSql(const RepairLinkBill& bill);

// How many settlement rows carry the bill's number.
QString BuildSettledCountSql(const QString& unit, const QString& number);

// The receiving stock-in rows made from the bill that lack a batch, a
// production date or a validity date.
QString BuildReceivingRowsLackingBatchSql(const QString& number, const QString& receivingUnit);
// The outbound line of a goods and batch: its lot's row and bill.
QString BuildIssuedLotSql(const QString& unit, const QString& number, const QString& goods,
                          const QString& batch);
// The batch data of a lot.
QString BuildLotBatchSql(const QString& unit, const QString& listNo, const QString& inWareNo,
                         const QString& goods);

// A stock-in row's batch data: batch, production date, validity, look and
// check conclusion.
struct BatchData {
    QString batchNo = {};
    QString createDate = {};
    QString validDate = {};
    QString faceQuali = {};
    QString chkConclu = {};
};

// The updates that fill what the receiving row lacks from its lot; empty
// when it lacks nothing the lot has.
QStringList BuildBatchCopySql(const QString& receivingUnit, const QString& listNo, const QString& inWareNo,
                              const QString& goods, const BatchData& row, const BatchData& lot);

} // namespace outmemo
