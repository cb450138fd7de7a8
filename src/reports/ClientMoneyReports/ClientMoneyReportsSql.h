#pragma once

#include <QChar>
#include <QString>

// The statements of the client reports, the monthly money table and the
// where texts handed to the quantity tables, each built from the report
// run's shared texts (every user value already quoted there) or from quoted
// values, for the current database kind. Ledger `a` is the outbound lines
// (aOutMemo) or the receipts and payments; money is summed in decimals, so
// a total equals the sum of its printed rows to the cent.
namespace reports {

struct RunTexts;

namespace clientmoney {

// "客户购物排行榜": per client name (lines without one form one row), by
// quantity or by amount descending. seller: that salesman's lines only
// (empty: every salesman); noService leaves out goods ids beginning "FW";
// nonZero leaves out clients whose quantities net to 0.
struct ClientRankingOptions {
    QString seller;
    bool noService = false;
    bool nonZero = false;
    bool byAmount = false;
};
QString ClientRankingSql(const RunTexts& texts, const ClientRankingOptions& options);

// "客户购物汇总表": per client and goods item, lines of quantity 0 left out.
QString ClientSummarySql(const RunTexts& texts);

// "客户购物明细表": per store, goods item, invoice, contract, day and price,
// by date or by invoice number; nonZero leaves out lines of quantity 0.
QString ClientDetailSql(const RunTexts& texts, bool nonZero, bool byInvoice);

// "客户购物数量表": the outbound lines the client table counts.
QString ClientQuantityWhere(const RunTexts& texts);

// One row per month (yyyy-MM) of `year` with a receipt or a payment of the
// unit: MoneyMonth, Get_Amt (receipts not marked 'Y'), Pay_Amt (every
// payment) and Remain_Amt, in month order.
QString MonthlyMoneySql(const QString& unit, int year);
// One row: the receipts not marked 'Y', the payments and their difference,
// of every day up to the end of `year`.
QString MoneyTotalsSql(const QString& unit, int year);

// The where and period texts of the store quantity table of the kind
// ('A'..'F'): the period's condition on the ledger the kind reads; the stock
// on hand and the reservations have no period.
QString StoreTableWhere(QChar kind, const RunTexts& texts);
QString StoreTablePeriod(QChar kind, const RunTexts& texts);

} // namespace clientmoney

} // namespace reports
