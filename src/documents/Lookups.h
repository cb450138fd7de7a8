#pragma once

#include <QString>
#include <QVariant>

#include <optional>

// The stock-ledger questions of the entry forms, the openers and the
// allocation, each one query on the shared connection answered as display
// text; and the pay-state statements of a payment's save. A goods id that
// begins with "FW" is a service item: it has no stock. A failed query reads
// as empty and the answer becomes "0".
namespace TDBVar {

QString GetStockNum(const QString& materialId, const QString& storeId);

struct StockAndAmount {
    QString quantity;
    QString amount;
};
StockAndAmount GetStockNumAndAmt(const QString& materialId, const QString& storeId);

QString GetBatchStockNum(const QString& materialId, const QString& storeId, const QString& batchNo);
// The caller's condition text goes first among the filters.
QString GetBatchStockNumWhere(const QString& materialId, const QString& storeId, const QString& batchNo,
                              const QString& condition);

// The stock of a store (dateText "YYYY-MM-DD") as of the end of that day:
// the quantity, and with withValue its cost value (else no amount). The
// quantity stays blank when the quantity format blanks zero.
struct StockAtDate {
    QString quantity;
    std::optional<QString> amount;
};
StockAtDate GetStockNumAtDate(bool withValue, const QString& dateText, const QString& materialId,
                              const QString& storeId, const QString& listNo, const QString& inWareNo,
                              const QString& batchNo);

// What a lot (List_No, InWare_No) still holds and what has been issued from
// it; the goods id serves only for the service test of the remainder.
QString GetLotRemainNum(const QString& materialId, const QString& listNo, const QString& inWareNo);
QString GetLotIssuedNum(const QString& materialId, const QString& listNo, const QString& inWareNo);

// The quantity held by open reservations (as read, not formatted); nothing
// unless ViewHold is "Y". With the caption "预留单号" the reservation of that
// number is left out: it is the one being edited.
std::optional<QString> GetHeldNum(const QString& materialId, const QString& storeId,
                                  const QString& documentNo, const QString& documentCaption);

// The price of the item's last sale (to the client when one is given), as
// money text; nothing for an empty item id.
std::optional<QString> GetLastSalePrice(const QString& clientId, const QString& materialId);

// The unit column as a condition on the current unit names it: on Firebird
// kept out of the index choice ("||''"), since the keys it leads hold every
// row of the unit and the engine would read that whole range beside the
// goods or bill index that finds the few rows wanted. SQL Server picks one
// index.
QString UnitColumn(const QString& alias = {});
// The current company unit as an SQL literal, for the conditions and rows of
// the unit's own statements.
QString QuotedUnit();
// " and ComUnit_ID=<the current unit> ", for a list's or picker's condition.
QString UnitFilter();

// The statements of the look-ups above. Each finds its rows by the goods
// (or the lot) index: the unit column and a date range never steer the
// Firebird engine to a wider range of another index.
QString BuildStockSql(const QString& select, const QString& materialId, const QString& storeId,
                      const QString& batchNo, const QString& condition);
struct StockAtDateSql {
    QString in;
    QString out;
};
StockAtDateSql BuildStockAtDateSql(bool withValue, const QString& dateText, const QString& materialId,
                                   const QString& storeId, const QString& listNo, const QString& inWareNo,
                                   const QString& batchNo);
QString BuildLotRemainSql(const QString& listNo, const QString& inWareNo);
QString BuildHeldNumSql(const QString& materialId, const QString& storeId, const QString& documentNo,
                        const QString& documentCaption);
QString BuildLastSalePriceSql(const QString& clientId, const QString& materialId);

// Lapses the reservations whose days have run out, over every unit; run at
// login. Nothing unless ViewHold is "Y".
void LapseOverdueHolds();

// The update that marks a bill owing (0), unpaid (5) or paid (1), ending in
// ";". Totals may carry thousands separators.
QString MakeOutBillPayStateSql(const QString& billNo, const QVariant& total, const QVariant& received);
QString MakeInBillPayStateSql(const QString& billNo, const QVariant& total, const QVariant& paid);

} // namespace TDBVar
