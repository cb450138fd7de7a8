#pragma once

#include "core/text/Money.h"
#include "documents/BillSave.h"

#include <QDate>
#include <QList>
#include <QString>

// The statements of a reservation slip's save (aHold, one row per line, the
// header repeated on every row, the total on the first), in the dialect of
// the current database kind; the check the save runs under the unit's lock
// so that two workstations never hold more than a store has; and the one
// all-or-nothing save request they make. Every value is quoted.
namespace ahold {

// A line that counts (goods id and name set), its number cells normalised by
// the checks.
struct HoldLine {
    QString goodsId;
    // The goods name and its pattern (规格), for the refusal that names the line.
    QString goodsName;
    QString goodsPattern;
    QString quantity;
    QString retailPrice; // the reference price
    QString agio;
    QString unitPrice;
    QString rowRemark;
    // The stored row's serial; empty for a line added since the slip was
    // opened, or of a new slip.
    QString listNo;
    // The grid row the line stands in, for the refusal's focus; 0 for none.
    int row = 0;

    bool stored() const { return !listNo.trimmed().isEmpty(); }
};

// A checked slip as the form holds it.
struct HoldSlip {
    QString unitId;
    bool isNew = true;
    // The stored slip's number (a modify); a new one draws its own.
    QString number;
    QDate date; // the server's date the slip was started on
    QString bizTypeId;
    QString clientTypeId;
    QString clientId;
    QString dutyName;
    QString storeId;
    int holdDays = 1;
    QString remark;
    TMVars::Money total;
    QString operatorName;
    QString inputDate; // the entry date fixed at login, "YYYY-MM-DD"
    QList<HoldLine> lines;
};

// Firebird: one row through P_aHold, "select … into RltNo"; an empty number
// lets the procedure draw it. totalSql is the Sum_Amt argument as SQL: the
// quoted total on a new slip's first line, '0' on its others, 0 for a line
// added by a modify.
QString BuildHoldProcedureSql(const HoldSlip& slip, const HoldLine& line, const QString& number,
                              const QString& totalSql);
// SQL Server: @RowNo after the slip's highest and @List_No after the unit's
// highest, then the row under @NewNo in state 'N' with nothing issued.
QString BuildRowInsertSql(const HoldSlip& slip, const HoldLine& line, const QString& total);
// A stored row rewritten from the header and its line; the issued quantity,
// total, number, line number and entry stamp stay.
QString BuildHoldUpdateSql(const HoldSlip& slip, const HoldLine& line);
// SQL Server: the slip's state from its issued and reserved quantities and
// the outbound rows naming it.
QString BuildHoldStateSql(const HoldSlip& slip);
// The total on the row with RowNo 1; on Firebird together with the state.
QString BuildHoldTotalSql(const HoldSlip& slip);

// The save's check, read on its transaction after the slip's rows are
// written. One grouped query over the slip's goods (service items left out)
// in its store, giving the first goods, in the slip's line order, whose
// stock on hand (as GetStockNum counts it) less what the unit's open slips
// hold of it (this one included; the others only with viewHold) is below 0
// while this slip holds some of it; no row when the slip fits, and no
// statement when it has no goods with stock.
QString BuildHoldShortageSql(const HoldSlip& slip, const QString& number, bool viewHold);
// The serial of the slip's first line whose reserved quantity is below what
// outbound bills have issued of it; no row when there is none.
QString BuildHoldIssuedAboveSql(const QString& unitId, const QString& number);

inline const QString HoldIssuedAboveText = QStringLiteral("预留数量不能小于已出库数量！");
// The refusals of the stock check, as the checks before the save word them:
// quantities already in the quantity format.
QString HoldStockShortText(int row, const QString& name, const QString& pattern);
QString HoldPartlyHeldText(const QString& held, const QString& name, const QString& pattern,
                           const QString& available);
QString HoldAllHeldText(const QString& name, const QString& pattern);

// The check itself, through the save's runner: empty when the slip may be
// committed, else the refusal naming the first line at fault (a read that
// fails refuses with the database's message).
TDBVar::BillSaveRefusal CheckHoldSave(const HoldSlip& slip, const QString& number,
                                      TDBVar::BillSaveRunner& runner);

// The whole slip as one save: stored whole or not at all, under one number
// no other workstation gets, refused inside the save when it would hold more
// than the store has. The check reads through runner, which must be the one
// the save runs on; without one, through the shared connection SaveBill
// uses.
TDBVar::BillSaveRequest BuildHoldSaveRequest(const HoldSlip& slip, TDBVar::BillSaveRunner* runner = nullptr);

} // namespace ahold
