/*
 * Reads one outbound line from a dataset into an OutboundRow and runs the shared actions on it.
 * These cover look-ups on its goods, its stock-in link and its repair links, its sales invoice
 * entry, and prints of its bill through the print dialog. Every action takes its values from the
 * OutboundRow, so a caller reads the row first and fills any field its dataset lacks.
 */
#include "sales/OutboundQuery/OutboundRowActions.h"

#include "codes/GoodsPickers/GoodsPickers.h"
#include "codes/Histories/Histories.h"
#include "codes/Openers/Openers.h"
#include "core/records/DBVarState.h"
#include "core/services/InvoiceServices.h"
#include "core/services/LaterServices.h"
#include "core/services/PrintServices.h"
#include "core/services/RepairServices.h"
#include "core/sql/SqlExec.h"
#include "documents/BillEntry/BillEntryForm.h"
#include "platform/db/Dataset.h"
#include "platform/db/SqlText.h"
#include "platform/text/Trim.h"
#include "purchasing/QryBillIn/QryBillInSql.h"
#include "shell/Menu/Openers.h"

namespace sales {

OutboundRow ReadOutboundRow(const db::Dataset& rows, int record) {
    // Looks each field up by name on every call; a column the dataset lacks yields an empty string
    // instead of an error.
    const auto text = [&rows, record](const char* field) {
        const int at = rows.fieldIndex(QLatin1String(field));
        return at < 0 ? QString() : text::trim(rows.textAt(record, at));
    };
    OutboundRow row;
    row.billNo = text("OutBase_No");
    row.lineNo = text("Order_ID");
    row.goodsId = text("Material_ID");
    row.goodsName = text("Material_Name");
    row.pattern = text("Material_Pattern");
    // The price goes through db::displayText on the raw value rather than the trimmed text helper.
    // A missing column leaves the price empty.
    const int price = rows.fieldIndex(QStringLiteral("Out_UnitPrice"));
    if (price >= 0)
        row.unitPrice = db::displayText(rows.valueAt(record, price));
    row.inListNo = text("outList_No");
    row.inBillNo = text("OutInWare_No");
    row.fixNo = text("Fix_No");
    return row;
}

void RunOutboundLookUp(OutboundLookUp lookUp, const OutboundRow& row, const QString& store) {
    switch (lookUp) {
    case OutboundLookUp::StockOnHand:
        // Name and pattern are joined with no separator, so "Bolt" and "M8" are shown as "BoltM8".
        TDBVar::ShowGoodsStockOnHand(row.goodsId, row.goodsName + row.pattern);
        break;
    case OutboundLookUp::HeldQuantity:
        TDBVar::ShowGoodsHeldQuantity(row.goodsId, row.goodsName + row.pattern);
        break;
    case OutboundLookUp::GoodsRecord:
        // The where clause and the record kind are both derived from the goods id alone.
        TDBVar::EditGoodsRecord(QLatin1Char('E'), purchasing::BuildGoodsRecordWhere(row.goodsId),
                                purchasing::GoodsRecordKind(row.goodsId));
        break;
    case OutboundLookUp::SamePattern:
        // The filter keeps goods of the same pattern and excludes the line's own goods.
        TDBVar::PickGoods(QString(), BuildSamePatternFilter(row.pattern, row.goodsId), QLatin1Char('K'));
        break;
    case OutboundLookUp::LinkedInbound:
        TDBVar::ShowLinkedInboundRows(row.goodsName, row.inListNo, row.inBillNo);
        break;
    case OutboundLookUp::InOutHistory:
        // A caller that keeps to the line's own store passes ReadOutboundRowStore(row) here.
        TDBVar::ShowItemInOutHistory(row.goodsId, row.goodsName, store);
        break;
    case OutboundLookUp::InHistory:
        TDBVar::ShowGoodsStockInHistory(row.goodsId, row.goodsName, store);
        break;
    case OutboundLookUp::OutHistory:
        TDBVar::ShowGoodsStockOutHistory(row.goodsId, row.goodsName, store);
        break;
    case OutboundLookUp::RepairOrder:
        TDBVar::ShowLinkedRepairOrder(row.fixNo);
        break;
    case OutboundLookUp::Settlement:
        TDBVar::ShowLinkedSettlement(row.billNo);
        break;
    }
}

// All three values are quoted but not trimmed here; ReadOutboundRow has already trimmed them.
QString BuildOutboundRowStoreSql(const QString& lineNo, const QString& billNo, const QString& unit) {
    return QStringLiteral("select OStorePos_ID from aOutMemo where Order_ID=") + db::quote(lineNo) +
           QStringLiteral(" and OutBase_No=") + db::quote(billNo) + QStringLiteral(" and ComUnit_ID=") +
           db::quote(unit) + QStringLiteral(" ");
}

QString ReadOutboundRowStore(const OutboundRow& row) {
    return TMVars::QueryScalarText(
        BuildOutboundRowStoreSql(row.lineNo, row.billNo, TDBVar::state().CurComUnit_ID));
}

QString BuildSamePatternFilter(const QString& pattern, const QString& goodsId) {
    // Matches every goods record with an equal pattern except the line's own goods id.
    return QStringLiteral(" and Material_Pattern = ") + db::quote(pattern) +
           QStringLiteral(" and Material_ID<>") + db::quote(goodsId) + QStringLiteral(" ");
}

bool EnterLineInvoice(const QString& caption, const OutboundRow& row) {
    // Cleared first, so the value read after the entry closes reflects this entry alone and not an
    // earlier save.
    TDBVar::BillSaved = false;
    TDBVar::SalesInvoiceEntryRequest request;
    request.caption = caption;
    request.goodsId = row.goodsId;
    request.lineNo = row.lineNo;
    request.billNo = row.billNo;
    request.unitPrice = row.unitPrice;
    request.entryAllowed = true;
    TDBVar::OpenSalesInvoiceEntry(request);
    return TDBVar::BillSaved;
}

namespace {

void printBill(const QString& kind, const QString& baseSql, const QString& billNo) {
    TDBVar::PrintRequest request;
    request.kind = kind;
    request.baseSql = baseSql;
    request.billNo = billNo;
    request.mode = QLatin1Char('V');
    TDBVar::PrintDocument(request);
}

} // namespace

void PrintOutboundBill(const QString& billNo) {
    printBill(QStringLiteral("出库单"), QString(), billNo);
}

void PrintSettlementSheet(const QString& baseSql, const QString& billNo) {
    printBill(QStringLiteral("结算单"), baseSql, billNo);
}

QString BuildBillNumberList(const QStringList& billNos) {
    // Every number, including the last, is followed by a comma; for example two numbers give two
    // quoted entries and two commas. An empty list gives an empty string.
    QString list;
    for (const QString& billNo : billNos)
        list += db::quote(billNo) + QLatin1Char(',');
    return list;
}

void PrintOutboundBillList(const QStringList& billNos) {
    // The whole quoted list goes in the bill number slot of a single print request.
    printBill(QStringLiteral("出库单"), QString(), BuildBillNumberList(billNos));
}

} // namespace sales
