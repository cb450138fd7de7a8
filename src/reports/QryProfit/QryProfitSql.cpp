/*
 * Builds the sales profit report's SQL and texts as plain strings from values, without touching
 * the database. ProfitWhere turns a ProfitFilter into one chain of conditions, each beginning with
 * " and ", so the chain can follow the " where 1=1 " of fromView. ProfitSql wraps that same chain
 * in one page's select: the Summary and Detail pages are written out, and the four keyed pages go
 * through keyedSum. All pages share the sum pieces above. A store code that is not a number
 * becomes a condition that matches nothing. The last functions map between the remembered date
 * mode, its stored digit and a proposed start date.
 */
#include "reports/QryProfit/QryProfitSql.h"

#include "core/sql/SqlLang.h"
#include "platform/db/SqlText.h"
#include "reports/BeginRpt/BeginRptSql.h"

namespace reports {

namespace qryprofit {

// Dates enter as "yyyy-MM-dd", whatever the workstation's own date format.
QString dayText(const QDate& date) {
    return date.toString(QStringLiteral("yyyy-MM-dd"));
}

// Each piece starts with " and " and ends with a space, so any number of them can be chained onto
// fromView. For example, ("Co_Seller", value) gives " and Co_Seller=<quoted value> ".
QString equalsText(const QString& column, const QString& value) {
    return QStringLiteral(" and ") + column + QLatin1Char('=') + db::quote(value) + QLatin1Char(' ');
}

// Stores are numbered: a code that is no number names no store, and compared
// with the number column it would fail the whole statement.
bool isStoreNumber(const QString& store) {
    // toLongLong reports failure for empty text, for letters and for values beyond the 64-bit
    // range, so "12" passes and "A1" does not.
    bool numbered = false;
    store.toLongLong(&numbered);
    return numbered;
}

// The alias repeats the column name, so the summed column keeps the name the detail rows use. For
// example, "In_Amt" becomes sum(<decimal In_Amt>) as In_Amt.
QString decimalSum(const QString& column) {
    return QStringLiteral("sum(") + Decimal(column) + QStringLiteral(") as ") + column;
}

// The quantity, then cost and sales.
QString quantityCostAndSales() {
    // The result ends without a comma, so callers add the separator before the next piece.
    return QStringLiteral("sum(PerOut_Num) as PerOut_Num,") + decimalSum(QStringLiteral("In_Amt")) +
           QLatin1Char(',') + decimalSum(QStringLiteral("CurOut_Amt"));
}

// The profit and the two fees, each followed by a comma.
QString feeAndProfitSums() {
    // The trailing comma lets the caller append the next column list directly.
    return decimalSum(QStringLiteral("Profit_Amt")) + QLatin1Char(',') +
           decimalSum(QStringLiteral("CardFee")) + QLatin1Char(',') +
           decimalSum(QStringLiteral("InvoiceFee")) + QLatin1Char(',');
}

// goodsColumns and partnerColumns go into the Summary's select and its group by alike, so a column
// added here also becomes part of the grouping key.
const QString goodsColumns =
    QStringLiteral("oBillType_Name,MaterialBigType_Name,MidType_Name,MaterialTinyType_Name,Material_ID,"
                   "Material_Name,Material_Pattern,MaterialUnit_Name,Create_Addr,Color_Name,Gen_Name,"
                   "ReagentType_Name");
const QString partnerColumns =
    QStringLiteral("ClientType_Name,Client_Property,Client_ID2,Client_Name,Co_Seller,SupplierCom_Name,"
                   "oBizType_Name");
// The always-true 1=1 lets every condition from ProfitWhere begin with " and ".
const QString fromView = QStringLiteral(" from V_aOutMemo where 1=1 ");

// A summary page: its key columns, the quantity and the money sums.
QString keyedSum(const QString& keys, const QString& where) {
    // keys is written into both the select and the group by, so it must be plain column names with
    // no aliases. For example, keys "Co_Seller" gives one row per salesman, with the quantity,
    // profit, both fees, cost and sales summed.
    return QStringLiteral("select ") + keys + QStringLiteral(",sum(PerOut_Num) as PerOut_Num,") +
           feeAndProfitSums() + decimalSum(QStringLiteral("In_Amt")) + QLatin1Char(',') +
           decimalSum(QStringLiteral("CurOut_Amt")) + fromView + where + QStringLiteral(" group by ") + keys;
}

} // namespace qryprofit

bool ProfitDatesRefused(const QDate& start, const QDate& end) {
    // Comparing "yyyy-MM-dd" texts follows date order because every field has a fixed, zero-padded
    // width. Only a start strictly later than the end is refused; equal dates pass.
    return qryprofit::dayText(start) > qryprofit::dayText(end);
}

QString ProfitWhere(const ProfitFilter& filter) {
    using namespace qryprofit;
    // The unit and the date range are always present, and between includes both the start day and
    // the end day.
    QString where = QStringLiteral(" and ComUnit_ID=") + db::quote(filter.unit) +
                    QStringLiteral(" and PerOut_Date between ") + db::quote(dayText(filter.start)) +
                    QStringLiteral(" and ") + db::quote(dayText(filter.end)) + QLatin1Char(' ');
    if (!filter.seller.isEmpty())
        where += equalsText(QStringLiteral("Co_Seller"), filter.seller);
    if (!filter.goods.isEmpty())
        where += equalsText(QStringLiteral("Material_ID"), filter.goods);
    // A store code that is not a number adds 1=0, so the page returns no rows.
    if (!filter.store.isEmpty())
        where += isStoreNumber(filter.store) ? equalsText(QStringLiteral("OStorePos_ID"), filter.store)
                                             : QStringLiteral(" and 1=0 ");
    if (filter.inPriceNotZero)
        where += QStringLiteral(" and Unit_Price<>0 ");
    if (filter.outPriceNotZero)
        where += QStringLiteral(" and Out_UnitPrice<>0 ");
    if (filter.noTransfers)
        where += QStringLiteral(" and oBillType_ID<>2 ");
    // A bill counts as paid when its row with RowNo=1 has OShould_Amt equal to OReal_Amt; every
    // line with that OutBase_No is then kept. The subquery repeats the unit condition.
    if (filter.paidBillsOnly)
        where +=
            QStringLiteral(" and OutBase_No in (select OutBase_No from aOutMemo where OShould_Amt=OReal_Amt"
                           " and RowNo=1 and ComUnit_ID=") +
            db::quote(filter.unit) + QStringLiteral(" ) ");
    if (filter.auditedOnly)
        where += QStringLiteral(" and Audit_State='通过' ");
    return where;
}

QString ProfitSql(ProfitPage page, const QString& where) {
    using namespace qryprofit;
    switch (page) {
    // The Summary groups by every goods and partner column, so two lines that differ in any one of
    // them, such as the salesman, land on separate rows.
    case ProfitPage::Summary:
        return QStringLiteral("select ") + goodsColumns + QLatin1Char(',') + quantityCostAndSales() +
               QLatin1Char(',') + feeAndProfitSums() + partnerColumns + fromView + where +
               QStringLiteral(" group by ") + goodsColumns + QLatin1Char(',') + partnerColumns;
    // Detail is the only page without a group by, so it returns one row per outbound line. For
    // example, an out price of 10 and an in price of 8 give Diff_Price 2 and Profit_Rate
    // (10-8)*100/10 = 20, while an out price of 0 gives a rate of 0 instead of a division by zero.
    case ProfitPage::Detail:
        // The rate is the line's own, from its two prices, even where its cost
        // is the dictionary's.
        return QStringLiteral("select ") + goodsColumns +
               QStringLiteral(",In_Date,PerOut_Date,Unit_Price,Out_UnitPrice,PerOut_Num,"
                              "Out_UnitPrice-Unit_Price as Diff_Price,In_Amt,CurOut_Amt,Profit_Amt,"
                              "case Out_UnitPrice when 0 then 0 else (Out_UnitPrice-Unit_Price)*100/"
                              "Out_UnitPrice end Profit_Rate,CardFee,InvoiceFee,") +
               partnerColumns + fromView + where;
    // The four keyed pages differ only in their grouping key. Client groups by four columns, so
    // one client name under two client types gives two rows.
    case ProfitPage::Seller:
        return keyedSum(QStringLiteral("Co_Seller"), where);
    case ProfitPage::Client:
        return keyedSum(QStringLiteral("ClientType_Name,Client_Property,Client_ID2,Client_Name"), where);
    case ProfitPage::Supplier:
        return keyedSum(QStringLiteral("SupplierCom_Name"), where);
    case ProfitPage::Day:
        return keyedSum(QStringLiteral("PerOut_Date"), where);
    }
    // Only a page value outside the enum reaches this line, and it gets empty text.
    return {};
}

QString ProfitStoreNameSql(const QString& unit, const QString& store) {
    // A code that is not a number gets empty text instead of a statement, in line with the 1=0
    // that ProfitWhere uses for the same code.
    if (!qryprofit::isStoreNumber(store))
        return {};
    return QStringLiteral(" select StorePos_Name from aStorePos where StorePos_ID=") + db::quote(store) +
           QStringLiteral(" and ComUnit_ID=") + db::quote(unit) + QLatin1Char(' ');
}

QString ProfitGoodsPickerWhere() {
    // This keeps only goods codes whose first two characters (start 1, length 2) differ from 'FW'.
    return QStringLiteral(" and substring(") +
           TDBVar::BuildSubstringArgs(QStringLiteral("Material_ID"), 1, 2) + QStringLiteral(")<>'FW' ");
}

QString ProfitGoodsRecordWhere(const QString& goods) {
    return qryprofit::equalsText(QStringLiteral("Material_ID"), goods);
}

QChar ProfitGoodsRecordKind(const QString& goods) {
    // startsWith is case-sensitive here, so "fw12" counts as goods ('M') while "FW12" is a service
    // item ('F').
    return goods.startsWith(QLatin1String("FW")) ? QLatin1Char('F') : QLatin1Char('M');
}

QString ProfitHelpText(const QString& goodsWord) {
    // goodsWord is the only variable part and lands in the first formula line; the lines are
    // separated by \r\n.
    return QStringLiteral("成本额＝入库单价×出库数量,(当入库单价=0时，用") + goodsWord +
           QStringLiteral("字典里的进货价代替入库单价)\r\n"
                          "销售额＝出库单价×出库数量\r\n"
                          "利润额＝销售额－成本额\r\n"
                          "毛利率%＝(利润额×100%)/销售额\r\n"
                          "注：为了保证利润额的精确，需要将出库单价不等于0设置为选中状态");
}

// Only the Seller title uses sellerWord; the other five titles are fixed texts.
QString ProfitExportTitle(ProfitPage page, const QString& sellerWord) {
    switch (page) {
    case ProfitPage::Summary:
        return QStringLiteral("销售利润汇总表");
    case ProfitPage::Detail:
        return QStringLiteral("销售利润明细表");
    case ProfitPage::Seller:
        return QStringLiteral("销售利润") + sellerWord + QStringLiteral("汇总表");
    case ProfitPage::Client:
        return QStringLiteral("销售利润客户汇总表");
    case ProfitPage::Supplier:
        return QStringLiteral("销售利润供应商汇总表");
    case ProfitPage::Day:
        return QStringLiteral("销售利润日期汇总表");
    }
    return {};
}

QString ProfitPrintLine(const QDate& start, const QDate& end, const QString& storeName) {
    QString line = QStringLiteral("统计日期：") + qryprofit::dayText(start) + QStringLiteral(" 至 ") +
                   qryprofit::dayText(end);
    // The store part is left out when storeName is empty, so a run without a chosen store prints
    // only the dates.
    if (!storeName.isEmpty())
        line += QStringLiteral(" 仓库：") + storeName;
    return line;
}

ProfitDateMode ProfitDateModeFromText(const QString& text) {
    // Matching is exact, so "1 " or "01" falls through to ThisMonth.
    if (text == QLatin1String("1"))
        return ProfitDateMode::Today;
    if (text == QLatin1String("2"))
        return ProfitDateMode::PriorMonth;
    return ProfitDateMode::ThisMonth;
}

// This reverses ProfitDateModeFromText: ThisMonth is written as "3", which reads back as ThisMonth
// through the default branch.
QString ProfitDateModeText(ProfitDateMode mode) {
    switch (mode) {
    case ProfitDateMode::Today:
        return QStringLiteral("1");
    case ProfitDateMode::PriorMonth:
        return QStringLiteral("2");
    case ProfitDateMode::ThisMonth:
        break;
    }
    return QStringLiteral("3");
}

QDate ProfitDefaultStart(ProfitDateMode mode, const QDate& today) {
    switch (mode) {
    case ProfitDateMode::Today:
        return today;
    case ProfitDateMode::PriorMonth: {
        // addMonths(-1) crosses into the previous year, so any day in January gives the first of
        // December of the year before. Because the day is then set to 1, it does not matter how
        // addMonths clamps day 31 in shorter months.
        const QDate prior = today.addMonths(-1);
        return QDate(prior.year(), prior.month(), 1);
    }
    case ProfitDateMode::ThisMonth:
        break;
    }
    return QDate(today.year(), today.month(), 1);
}

} // namespace reports
