/*
 * Answers stock-ledger questions by building SQL text from the current unit and the system
 * parameters, running it once on the shared connection and turning the result into display text.
 * The public Build*Sql functions hold the query text, and the Get* functions run it and format the
 * answer. The anonymous helpers supply the pieces they share: the service-item test, the
 * audited-lot filter, the index-neutral unit and date columns, and the blank-to-"0" rule.
 * Pay-state updates are only built here, never run. Every query is scoped by QuotedUnit, which
 * reads the current unit from the shared state at call time.
 */
#include "documents/Lookups.h"

#include "core/records/DBVarState.h"
#include "core/records/MVarsState.h"
#include "core/records/SysPara.h"
#include "core/records/TrSetup.h"
#include "core/sql/SqlExec.h"
#include "core/sql/SqlLang.h"
#include "core/text/DisplayFormats.h"
#include "core/text/NumberText.h"
#include "platform/db/SqlText.h"

#include <cmath>

namespace TDBVar {

namespace {

// Differences below this are rounding, not money.
constexpr double lookupEpsilon = 0.000001;

// Callers test this before building any SQL, so a service item never reaches the ledger and its
// answers are "0".
bool isServiceItem(const QString& materialId) {
    return materialId.startsWith(QLatin1String("FW"));
}

// When inbound audit is required, only lots whose Audit_State is 'V' count. The alias prefixes the
// column for joined queries, as in "a.". Otherwise the filter is empty.
QString passedLotsFilter(const QString& alias = {}) {
    return TSysPara.Need_InAudit == "Y" ? " and " + alias + "Audit_State='V' " : QString();
}

// Turns the blank that a failed query or a zero-blanking format yields into "0", so the form
// always shows a number.
QString zeroWhenBlank(const QString& text) {
    return text.isEmpty() ? QStringLiteral("0") : text;
}

// FormatQuantity may blank a zero, so the result passes through zeroWhenBlank. GetStockNumAtDate
// skips this step, which is why its quantity can stay blank.
QString quantityText(const QString& value) {
    return zeroWhenBlank(TMVars::FormatQuantity(value));
}

// A date range likewise walks most of the date index; "+0" keeps it out.
QString dateColumn(const QString& column) {
    return IsFirebird() ? column + "+0" : column;
}

// The shared body of the stock look-ups. It sums In_Num-Out_Num over the matching ledger rows; an
// empty batch or condition adds no filter.
QString stockQuantity(const QString& materialId, const QString& storeId, const QString& batchNo,
                      const QString& condition) {
    if (isServiceItem(materialId))
        return "0";
    return quantityText(TMVars::QueryScalarText(
        BuildStockSql("sum(In_Num-Out_Num)", materialId, storeId, batchNo, condition)));
}

// Maps a bill's total and its received amount to AmtMode_ID. For example, total 100 and received
// 40 gives 0 (owing), received 0 gives 5 (unpaid), and received 100 gives 1 (paid).
QString payStateSql(const QString& table, const QString& keyColumn, const QString& billNo,
                    const QVariant& total, const QVariant& received) {
    // Both values go through text so that totals carrying thousands separators convert the same
    // way.
    const double totalValue = TMVars::TextToFloat(TMVars::VariantToNumberText(total));
    const double receivedValue = TMVars::TextToFloat(TMVars::VariantToNumberText(received));
    const QString head = " update " + table + " set AmtMode_ID=";
    // The bill is found by its key and the current unit, with the unit column in its Firebird
    // index-neutral form.
    const QString key =
        " where " + keyColumn + " =" + db::quote(billNo) + " and " + UnitColumn() + "=" + QuotedUnit();
    // Parts that add up to the total in floating point are paid, not owing.
    if (std::fabs(totalValue - receivedValue) > lookupEpsilon && std::fabs(receivedValue) > lookupEpsilon)
        return head + "0" + key + ";";
    // Only reached when received equals the total or is near zero; a received amount within the
    // epsilon counts as nothing paid.
    if (receivedValue <= lookupEpsilon)
        return head + "5" + key + ";";
    // The paid mark only replaces an owing or unpaid state, so any other AmtMode_ID the bill
    // already has is left as it is.
    return head + "1" + key + " and (AmtMode_ID=0 or AmtMode_ID=5);";
}

} // namespace

// Reads the current unit at each call, so the text follows a unit switch.
QString QuotedUnit() {
    return db::quote(state().CurComUnit_ID);
}

// Uses the plain column, not UnitColumn's index-neutral form, with blanks on both sides so it can
// be appended to any condition.
QString UnitFilter() {
    return " and ComUnit_ID=" + QuotedUnit() + " ";
}

// The alias goes in front of the column, as in "a.ComUnit_ID||''" on Firebird.
QString UnitColumn(const QString& alias) {
    return alias + (IsFirebird() ? QStringLiteral("ComUnit_ID||''") : QStringLiteral("ComUnit_ID"));
}

// The filter order is fixed: goods, unit, the caller's condition, the audit filter, then store and
// batch. A condition must therefore begin with " and ".
QString BuildStockSql(const QString& select, const QString& materialId, const QString& storeId,
                      const QString& batchNo, const QString& condition) {
    QString sql = " select " + select + " from aAuditor where Material_ID=" + db::quote(materialId) +
                  " and " + UnitColumn() + "=" + QuotedUnit() + " " + condition + passedLotsFilter();
    // A blank store or batch means every store or batch, so the test trims the value. The quoted
    // value itself is the untrimmed one.
    if (!storeId.trimmed().isEmpty())
        sql += " and StorePos_ID=" + db::quote(storeId) + " ";
    if (!batchNo.trimmed().isEmpty())
        sql += " and Batch_No=" + db::quote(batchNo) + " ";
    return sql;
}

QString GetStockNum(const QString& materialId, const QString& storeId) {
    return stockQuantity(materialId, storeId, {}, {});
}

// One query returns both sums: the quantity, and the cost value as quantity times unit price.
StockAndAmount GetStockNumAndAmt(const QString& materialId, const QString& storeId) {
    if (isServiceItem(materialId))
        return {"0", "0"};
    TMVars::QueryRowToList(
        BuildStockSql("sum(In_Num-Out_Num),sum((In_Num-Out_Num)*Unit_Price)", materialId, storeId, {}, {}));
    // QueryRowToList leaves its row in the shared RowValues, and this reads the two sums from
    // there. A missing value reads as empty and becomes "0".
    const QStringList& row = TMVars::state().RowValues;
    return {quantityText(row.value(0)), zeroWhenBlank(TMVars::FormatAmount(row.value(1)))};
}

QString GetBatchStockNum(const QString& materialId, const QString& storeId, const QString& batchNo) {
    return stockQuantity(materialId, storeId, batchNo, {});
}

QString GetBatchStockNumWhere(const QString& materialId, const QString& storeId, const QString& batchNo,
                              const QString& condition) {
    return stockQuantity(materialId, storeId, batchNo, condition);
}

// Builds two queries, one for inbound and one for outbound, because the two sides live in
// different tables with their own date and store columns.
StockAtDateSql BuildStockAtDateSql(bool withValue, const QString& dateText, const QString& materialId,
                                   const QString& storeId, const QString& listNo, const QString& inWareNo,
                                   const QString& batchNo) {
    const QString inFilter = passedLotsFilter("a.");
    // The outbound side follows NeedAudit, while the inbound side follows Need_InAudit through
    // passedLotsFilter.
    const QString outFilter =
        TSysPara.NeedAudit == "Y" ? QStringLiteral(" and a.Audit_State='V' ") : QString();
    QString inLot, outLot;
    // A lot is named by the pair of its list number and stock-in number. Without a list number the
    // filters are empty and every lot of the store counts.
    if (!listNo.isEmpty()) {
        inLot = " and a.List_No=" + db::quote(listNo) + " and a.InWare_No=" + db::quote(inWareNo) + " ";
        outLot =
            " and a.OutList_No=" + db::quote(listNo) + " and a.OutInWare_No=" + db::quote(inWareNo) + " ";
    }
    const QString batch = batchNo.trimmed();
    const QString batchFilter = batch.isEmpty() ? QString() : " and a.Batch_No=" + db::quote(batch) + " ";
    const QString unitAndFilters = " and " + UnitColumn("a.") + "=" + QuotedUnit() + " ";
    const QString item = " and a.Material_ID=" + db::quote(materialId);

    // With withValue each side also sums quantity times unit price, which gives the cost value
    // moved.
    const QString inSelect = withValue
                                 ? " select sum(a.In_Num),sum(a.In_Num*a.Unit_Price) from aAuditor a where "
                                 : " select sum(a.In_Num) from aAuditor a where ";
    const QString outSelect =
        withValue ? " select sum(a.PerOut_Num),sum(a.PerOut_Num*a.Unit_Price) from aOutMemo a  where "
                  : " select sum(a.PerOut_Num) from aOutMemo a  where ";
    // The comparison is "<=", so movements dated on dateText itself count, which gives the stock
    // as of the end of that day.
    return {inSelect + dateColumn("a.In_Date") + "<=" + db::quote(dateText) + " and a.StorePos_ID=" +
                db::quote(storeId) + unitAndFilters + inFilter + inLot + batchFilter + item,
            outSelect + dateColumn("a.PerOut_Date") + "<=" + db::quote(dateText) + " and a.OStorePos_ID=" +
                db::quote(storeId) + unitAndFilters + outFilter + outLot + batchFilter + item};
}

StockAtDate GetStockNumAtDate(bool withValue, const QString& dateText, const QString& materialId,
                              const QString& storeId, const QString& listNo, const QString& inWareNo,
                              const QString& batchNo) {
    const StockAtDateSql sql =
        BuildStockAtDateSql(withValue, dateText, materialId, storeId, listNo, inWareNo, batchNo);
    // Each side is queried separately and the two are subtracted here, not in SQL.
    const QStringList in = TMVars::QueryRow(sql.in);
    const QStringList out = TMVars::QueryRow(sql.out);
    // Leaves the outbound row in the shared RowValues for callers that read it after this call.
    TMVars::state().RowValues = out;
    const double quantity = TMVars::TextToFloat(in.value(0)) - TMVars::TextToFloat(out.value(0));
    StockAtDate result{TMVars::FormatQuantity(quantity), std::nullopt};
    if (withValue) {
        // A quantity within the epsilon shows amount "0", so leftover rounding value is not shown
        // for empty stock. For example, in 10 at value 50 and out 4 at value 20 gives quantity 6
        // and amount 30.
        result.amount =
            std::fabs(quantity) <= lookupEpsilon
                ? QStringLiteral("0")
                : TMVars::FormatAmount(TMVars::TextToFloat(in.value(1)) - TMVars::TextToFloat(out.value(1)));
    }
    return result;
}

QString GetLotRemainNum(const QString& materialId, const QString& listNo, const QString& inWareNo) {
    if (isServiceItem(materialId))
        return "0";
    return quantityText(TMVars::QueryScalarText(BuildLotRemainSql(listNo, inWareNo)));
}

// Sums over the whole lot by its two numbers and the unit, with no goods or store filter.
QString BuildLotRemainSql(const QString& listNo, const QString& inWareNo) {
    return " select sum(In_Num-Out_Num) from aAuditor where List_No=" + db::quote(listNo) +
           " and InWare_No=" + db::quote(inWareNo) + " and ComUnit_ID=" + QuotedUnit() + " " +
           passedLotsFilter();
}

QString GetLotIssuedNum(const QString& materialId, const QString& listNo, const QString& inWareNo) {
    // Without a list number no lot is named, so the answer is "0" and no query runs. Unlike the
    // remainder, this look-up has no service-item test.
    if (listNo.trimmed().isEmpty())
        return "0";
    // Reads the lot row's Out_Num column as it is, not a sum.
    return quantityText(
        TMVars::QueryScalarText(" select Out_Num from aAuditor where Material_ID=" + db::quote(materialId) +
                                " and ComUnit_ID=" + QuotedUnit() + " and List_No=" + db::quote(listNo) +
                                " and InWare_No=" + db::quote(inWareNo) + " " + passedLotsFilter()));
}

std::optional<QString> GetHeldNum(const QString& materialId, const QString& storeId,
                                  const QString& documentNo, const QString& documentCaption) {
    // Reservations are only tracked while ViewHold is "Y". Otherwise the caller gets no value, not
    // "0".
    if (TSysPara.ViewHold != "Y")
        return std::nullopt;
    if (isServiceItem(materialId))
        return QStringLiteral("0");
    return zeroWhenBlank(
        TMVars::QueryScalarText(BuildHeldNumSql(materialId, storeId, documentNo, documentCaption)));
}

QString BuildHeldNumSql(const QString& materialId, const QString& storeId, const QString& documentNo,
                        const QString& documentCaption) {
    QString sql = " select sum(Hold_Num-OutH_Num) from aHold where Material_ID=" + db::quote(materialId) +
                  " and " + UnitColumn() + "=" + QuotedUnit() + " ";
    // The own reservation is only left out when the caption matches and a number is given. A new
    // reservation with no number yet leaves nothing out.
    if (documentCaption == QStringLiteral("预留单号") && !documentNo.trimmed().isEmpty())
        sql += " and Hold_No<>" + db::quote(documentNo) + " ";
    if (!storeId.trimmed().isEmpty())
        sql += " and StorePos_ID=" + db::quote(storeId) + " ";
    // Only reservation states 'N' and 'G' count as holding stock. The held amount is Hold_Num less
    // what has already gone out of it (OutH_Num).
    return sql + " and ((Hold_State='N') or (Hold_State='G')) ";
}

std::optional<QString> GetLastSalePrice(const QString& clientId, const QString& materialId) {
    if (materialId.isEmpty())
        return std::nullopt;
    return TMVars::FormatAmount(
        TMVars::TextToFloat(TMVars::QueryScalarText(BuildLastSalePriceSql(clientId, materialId))));
}

// FirstRowsWord followed by " 1" limits the result to the newest row in the engine's own syntax.
// Only sales with oBillType_ID 1 count.
QString BuildLastSalePriceSql(const QString& clientId, const QString& materialId) {
    // A blank client id leaves the client filter out, so the price is the item's last sale to
    // anyone.
    QString sql = "select " + TSQLLang.FirstRowsWord +
                  " 1 Out_UnitPrice from aOutMemo where Material_ID=" + db::quote(materialId) + " ";
    if (!clientId.trimmed().isEmpty())
        sql += " and Client_ID2 = " + db::quote(clientId) + " ";
    // The later sale settles a tie on one date.
    return sql + "  and oBillType_ID=1  and " + UnitColumn() + "=" + QuotedUnit() +
           "  order by PerOut_Date DESC, Order_ID DESC ";
}

void LapseOverdueHolds() {
    if (TSysPara.ViewHold != "Y")
        return;
    // There is no unit filter. States 'C', 'L' and 'E' are left alone, and every other state
    // becomes 'C'. A reservation held on day D for 5 days lapses once the current date is past
    // D+5.
    TMVars::ExecSQL(" update aHold set Hold_State='C' where Hold_State<>'C' and Hold_State<>'L' and "
                    "Hold_State<>'E' " +
                    QString(IsFirebird() ? " and CURRENT_DATE>(Hold_Date+Hold_Days) "
                                         : " and getdate()>dateadd(day,Hold_Days,Hold_Date) "));
}

// Outbound bills are keyed by OutBase_No in aOutMemo, and inbound bills by InWare_No in aAuditor.
QString MakeOutBillPayStateSql(const QString& billNo, const QVariant& total, const QVariant& received) {
    return payStateSql("aOutMemo", "OutBase_No", billNo, total, received);
}

QString MakeInBillPayStateSql(const QString& billNo, const QVariant& total, const QVariant& paid) {
    return payStateSql("aAuditor", "InWare_No", billNo, total, paid);
}

} // namespace TDBVar
