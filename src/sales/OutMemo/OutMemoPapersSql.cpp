/*
 * Turns a paper kind into its take description and builds the two select statements over that
 * kind's view, both narrowed to one unit's paper number. PaperTakeOf supplies the view, columns
 * and captions; paperWhere joins them with the quoted unit and number, and BuildPaperTakeSql adds
 * the open-line test and the RowNo order that BuildPaperBrowseSql leaves out.
 */
#include "sales/OutMemo/OutMemoPapersSql.h"

#include "platform/db/SqlText.h"

namespace outmemo {

PaperTake PaperTakeOf(PaperLink link) {
    switch (link) {
    case PaperLink::Quotation:
        return {link,          "报价单号", "TOutPriceQry_F", "报价单查询", "点击浏览报价单详情", "BQ",
                "V_aOutPrice", "Price_No", "Price_Num",      {},           "Price_Name"};
    case PaperLink::Contract:
        return {link,      "合同编号", "TaPactQry_F", "合同查询",    "点击浏览合同详情", "VG",
                "V_aPact", "Pact_No",  "Pact_Num",    "Deliver_Num", "Duty_Name"};
    case PaperLink::Reservation:
        return {link,      "预留单号", "TaHoldQry_F", "预留查询", "点击浏览预留单详情", "VE",
                "V_aHold", "Hold_No",  "Hold_Num",    "OutH_Num", "Duty_Name"};
    case PaperLink::None:
        break;
    }
    // PaperLink::None, and any value outside the switch, give a description whose strings are all
    // empty.
    return {};
}

namespace papers_sql {

QString paperWhere(const PaperTake& take, const QString& unitId, const QString& number) {
    return "select * from " + take.view + " where ComUnit_ID = " + db::quote(unitId) + " and " +
           take.numberColumn + "=" + db::quote(number);
}

} // namespace papers_sql

QString BuildPaperTakeSql(const PaperTake& take, const QString& unitId, const QString& number) {
    // A contract gives " and Deliver_Num<Pact_Num"; a quotation has no taken column, so nothing is
    // added and every line is read.
    const QString open =
        take.takenColumn.isEmpty() ? QString() : " and " + take.takenColumn + "<" + take.orderedColumn;
    return papers_sql::paperWhere(take, unitId, number) + open + " order by RowNo ";
}

QString BuildPaperBrowseSql(const PaperTake& take, const QString& unitId, const QString& number) {
    return papers_sql::paperWhere(take, unitId, number) + " ";
}

} // namespace outmemo
