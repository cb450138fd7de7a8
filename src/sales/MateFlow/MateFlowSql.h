#pragma once

#include "core/text/Money.h"
#include "documents/BillSave.h"

#include <QList>
#include <QString>
#include <QStringList>

// The statements of the goods flow sheet, in the dialect of the current
// database kind; every value is quoted.
namespace mateflow {

// The sheet's date, the first day of its month: "YYYY-MM-01".
QString FlowDateText(int year, int month);
// The month a sheet was opened under: "YYYY-MM".
QString FlowMonthText(int year, int month);

// The goods of a group, with their client, destination, fee and person in
// charge: the rows of a new sheet.
QString BuildGoodsGroupSql(const QString& groupName);
// The unit's rows of a month, the month as the spin box shows it (no
// leading zero), in the order they were saved.
QString BuildFlowRowsSql(const QString& unit, const QString& year, const QString& month);

// One row of the sheet as it is saved; quantity and fee already normalised.
struct FlowRow {
    QString clientId;
    QString goodsId;
    QString destination;
    QString dates;
    QString quantity;
    QString fee;
    QString duty;
    QString status;
    QString remark;
};

struct FlowSheet {
    QString unitId;
    // "YYYY-MM-01"
    QString date;
    // The month the sheet was opened under for modify ("YYYY-MM"); empty for
    // a new sheet.
    QString openedMonth;
    bool isNew = true;
    QList<FlowRow> rows;
    QString operatorName;
    QString inputDate;
};

// The sheet may only fill an empty month: a new one, or one moved away
// from the month it was opened under. Empty when no month guards it.
QString MonthTakenText(const FlowSheet& sheet);

QString BuildMonthCountSql(const QString& unit, const QString& date);
QString BuildFlowDeleteSql(const QString& unit, const QString& date);
QString BuildFlowInsertSql(const FlowSheet& sheet, const FlowRow& row);
// The month's delete and one insert per row.
QStringList BuildFlowWriteSql(const FlowSheet& sheet);

// The whole month in one transaction under the unit's lock, with the
// sheet's date as the save's number. A guarded month is counted under the
// lock before anything is written: Firebird counts it while building the
// statements and builds none when it has rows; on SQL Server the batch
// counts it at its head and writes only when it is empty. The check then
// refuses, after the rollback, with the month's text. runner: the save's
// own (null: the shared connection's).
TDBVar::BillSaveRequest BuildFlowSaveRequest(const FlowSheet& sheet,
                                             TDBVar::BillSaveRunner* runner = nullptr);

// The status update: how many rows of the goods and person in charge the
// unit holds after the month, and the status written onto the month's row.
QString BuildLaterBusinessCountSql(const QString& unit, const QString& date, const QString& goodsId,
                                   const QString& duty);
QString BuildStatusUpdateSql(const QString& unit, const QString& date, const QString& goodsId,
                             const QString& duty, const QString& status);

// A row's amount: fee × quantity, rounded to the money decimals.
TMVars::Money FlowAmount(const QString& quantity, const QString& fee);

} // namespace mateflow
