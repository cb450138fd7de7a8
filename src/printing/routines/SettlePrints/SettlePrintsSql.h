#pragma once

#include <QString>

// The statements of the settlement prints. A settlement is booked as an
// outbound bill whose number is also the settlement's number; its priced rows
// sit in the settlement table. Every print reads the settlement rows first
// and the outbound rows of the bill only when the settlement has none. Each
// reads the current company unit only.
namespace printing {

struct SettleBill {
    QString billNo;
    QString comUnitId;
    // "不打印客户返利": the client-rebate line stays out of the lines, the
    // repair fee and the total.
    bool hideRebate = false;
};

// The four prints: the settlement list and the three sheets.
enum class SettleSheet { Sheet, Truck, Gov };

// The settlement list: the lines without the repair-fee line, the service
// fee (goods codes beginning "FW") and the total, from the settlement rows
// or from the outbound rows.
QString SettleListLinesSql(const SettleBill& bill);
QString SettleListFeeSql(const SettleBill& bill);
QString SettleListTotalSql(const SettleBill& bill);
QString SettleListOutLinesSql(const SettleBill& bill);
QString SettleListOutFeeSql(const SettleBill& bill);
QString SettleListOutTotalSql(const SettleBill& bill);
// The list's header: client, phone, client type, date, tax rate, repair order.
QString SettleListHeadSql(const SettleBill& bill);
// The phone of the repair order.
QString RepairOrderTelSql(const QString& comUnitId, const QString& fixNo);
// Car type, plate, mileage and date of the bill.
QString SettleListCarSql(const SettleBill& bill);
// Signer, entry time and remark of the settlement's first row.
QString SettleListSignerSql(const SettleBill& bill);
// Address, mobile and phone of the unit.
QString SettleListCompanySql(const QString& comUnitId);

// The sheets' service lines and parts lines, from the settlement and from
// the outbound bill. The rebate choice applies to the service lines only.
QString SheetServicesSql(SettleSheet sheet, const SettleBill& bill);
QString SheetOutServicesSql(SettleSheet sheet, const SettleBill& bill);
QString SheetPartsSql(SettleSheet sheet, const SettleBill& bill);
QString SheetOutPartsSql(SettleSheet sheet, const SettleBill& bill);
// The bill's repair order, repairer and date (the truck and government
// sheets with the client).
QString SheetHeadSql(SettleSheet sheet, const SettleBill& bill);
// The client of the bill ("样式二").
QString SheetClientSql(const SettleBill& bill);
// Signer and entry time of the settlement's first row.
QString SheetSignerSql(const SettleBill& bill);
// The car lines of the repair order.
QString SheetCarSql(SettleSheet sheet, const QString& comUnitId, const QString& fixNo);
// Amount receivable and amount received of the bill.
QString SheetAmountsSql(const SettleBill& bill);
// The client-rebate lines' amounts, one row per line.
QString SheetRebateSql(const SettleBill& bill);
// The unit's company lines.
QString SheetCompanySql(SettleSheet sheet, const QString& comUnitId);

} // namespace printing
