#pragma once

#include <QChar>
#include <QString>
#include <QStringList>

#include <optional>

// The bill-wide part of an outbound save: the header columns every row of
// the bill carries, the sums on row 1, the client's receivable and the
// linked repair order. The statements belong to the save's transaction:
// none runs by itself. Every value enters through db::quote; on SQL Server
// the bill is @NewNo (and a new receivable's number @List_No2), which the
// batch's head declares and fills.
namespace outmemo {

// What the client's record holds when the bill is saved (aClient, its city
// from cCity).
struct OutClientSnapshot {
    QString clientName = {};
    QString leaguerCard = {};
    QString clientProperty = {};
    QString postAddr = {};
    QString idCard = {};
    QString sex = {};
    QString tel = {};
    QString mobile = {};
    QString linkManName = {};
    QString cityName = {};
};

// The header of the bill as the checks leave it. Numbers may carry thousands
// separators; a blank number counts as 0, a blank date as none.
struct OutHeadValues {
    QString unit = {};
    // The bill's number: passed on Firebird; SQL Server uses @NewNo.
    QString billNo = {};
    QString clientId = {};
    QString billDate = {}; // "YYYY-MM-DD"
    // Individual_Integral, Product_AddCent, Enlist_AddCent, Halve_Enjoyment,
    // Other_AddCent, Integral_Consume, Balance_Integral.
    QStringList points = QStringList(7, QString());
    QString carType = {};
    QString carNo = {};
    QString carKm = {};
    QString fixNo = {}; // the repair order
    QString amtModeId = {};
    QString coSeller = {}; // salesman
    QString chkMan = {};
    QString keepMan = {};
    QString accMan = {};
    QString checkMan = {};
    QString trafficModeId = {};
    QString trafficFee = {};
    QString billTypeId = {};
    QString bizTypeId = {};
    // The linked quotation, contract or reservation; at most one is set.
    QString priceNo = {};
    QString pactNo = {};
    QString holdNo = {};
    bool autoAgio = false;     // "自动算折扣"
    bool invoice = false;      // "开票"
    bool trafficToAmt = false; // "算应收"
    // 'V' passed, 'U' not passed, 'I' not audited, 'D' auditing off.
    QChar auditLetter = 'D';
    QString auditMan = {};
    QString auditDate = {};
    QString clientPrize = {}; // rebate
    QString shouldAmt = {};
    QString realAmt = {};
    QString handler = {}; // Out_Name
    QString operatorName = {};
    QString serverDate = {}; // read at login
    QString saveTime = {};   // "YYYY-MM-DD HH:MM:SS"
    QString drawMateMan = {};
    QString mediFlowCode = {};
    QString receiveMan = {};
    QString getDays = {};
    // Written into a receivable that SQL Server makes.
    QString paperNo = {};
    QString remark = {};
    // SQL Server: the client as read while the batch is built
    // (BuildClientSnapshotSql); none leaves the rows' snapshot as it was.
    std::optional<OutClientSnapshot> clientSnapshot = {};

    // The switches the statements follow.
    bool needAudit = false; // NeedAudit
    bool accDefAmt = false; // AccDefAmt: received amounts are finance's to enter
    bool carRepair = false; // product kind '4'
    bool storeFix = false;  // Store_Fix: repair orders are settled apart
};

// "I" with a repair order number, else "L".
QString OutHeadCurState(const OutHeadValues& values);

// The header, the snapshot, the sums, the repair order and (SQL Server) the
// receivable, in the order the save runs them.
QStringList UpdateOutHead(const OutHeadValues& values);

// Firebird: P_aOutMemo_SUM with its fifty values.
QString BuildOutHeadProcedureSql(const OutHeadValues& values);

// SQL Server: the header on every row, sums zeroed.
QString BuildOutHeadRowsSql(const OutHeadValues& values);
// SQL Server: the sums on row 1.
QString BuildOutHeadSumsSql(const OutHeadValues& values);
// The client's record as the snapshot, one row or none.
QString BuildClientSnapshotSql(const QString& unit, const QString& clientId);
OutClientSnapshot ClientSnapshotFromRow(const QStringList& row);
// SQL Server: the snapshot onto every row; empty without one.
QString BuildClientSnapshotUpdateSql(const OutHeadValues& values);

// The linked repair order and the bill's rows of it move on: to 'S' when
// issue and settlement are one step, else from 'I' to 'O'. Empty unless
// car repair with a repair order number.
QStringList BuildRepairOrderStateSql(const OutHeadValues& values);

// SQL Server: the bill's receivable made or brought in line; its amounts on
// the oldest of its rows, so finance's later receipts stay. Empty for a bill
// under audit not saved as passed.
QString BuildShouldGetSql(const OutHeadValues& values);

} // namespace outmemo
