#include "sales/OutMemo/OutMemoPaperStateSql.h"

#include "core/records/TrSetup.h"
#include "core/text/NumberText.h"
#include "documents/Allocation.h"
#include "platform/db/SqlText.h"
#include "sales/OutMemo/OutMemoSaveSql.h"

#include <algorithm>
#include <cmath>

namespace outmemo {

namespace paper_state_sql {

QString q(const QString& value) {
    return db::quote(value);
}

// The columns of a contract or a reservation.
struct PaperTable {
    QString table;      // aPact, aHold
    QString number;     // Pact_No, Hold_No: also the bill's link column
    QString ordered;    // Pact_Num, Hold_Num
    QString delivered;  // Deliver_Num, OutH_Num
    QString state;      // Pact_State, Hold_State
    QString kind;       // P_UPDATEPAPERNOSTATE's paper kind
    bool dated = false; // a delivery dates the lines that have no date
};

PaperTable paperTable(PaperLink link) {
    if (link == PaperLink::Reservation)
        return {"aHold", "Hold_No", "Hold_Num", "OutH_Num", "Hold_State", "4", false};
    return {"aPact", "Pact_No", "Pact_Num", "Deliver_Num", "Pact_State", "3", true};
}

// One goods of the bill: its summed quantity and the store of its first row.
struct GoodsQuantity {
    QString goods;
    QString store;
    double quantity = 0;
};

// Quantities as typed, without the binary noise of their sum (0.1 + 0.2).
double settled(double quantity) {
    return std::round(quantity * 1e6) / 1e6;
}

double quantityOf(const CheckLine& line) {
    return TMVars::TextToFloat(TMVars::VariantToNumberText(line.iNum));
}

// A goods on several rows is one quantity: the paper's lines are found by
// the goods alone, and a modify's old quantity is the bill's whole share.
QList<GoodsQuantity> goodsOf(const QList<CheckLine>& lines) {
    QList<GoodsQuantity> goods;
    for (const CheckLine& line : lines) {
        if (!IsStoredLine(line))
            continue;
        const QString id = line.iID.trimmed();
        auto same =
            std::find_if(goods.begin(), goods.end(), [&id](const GoodsQuantity& g) { return g.goods == id; });
        if (same == goods.end())
            goods << GoodsQuantity{id, line.iStorePos_ID.trimmed(), quantityOf(line)};
        else
            same->quantity += quantityOf(line);
    }
    for (GoodsQuantity& g : goods)
        g.quantity = settled(g.quantity);
    return goods;
}

double quantityTotal(const QList<CheckLine>& lines) {
    double total = 0;
    for (const CheckLine& line : lines)
        if (IsStoredLine(line))
            total += quantityOf(line);
    return settled(total);
}

QString billNoSql(const PaperStateBill& bill) {
    if (bill.billNo.trimmed().isEmpty() && !IsFirebird())
        return QStringLiteral("@NewNo");
    return q(bill.billNo.trimmed());
}

// A linked bill moves its paper, unless auditing holds it until its pass.
bool movesPaper(const PaperStateBill& bill) {
    return bill.link != PaperLink::None && !bill.paperNo.trimmed().isEmpty() &&
           !(bill.needAudit && !bill.passed);
}

// The paper's rows of the unit.
QString paperRows(const PaperStateBill& bill, const QString& numberColumn) {
    return " and ComUnit_ID=" + q(bill.unitId) + " and " + numberColumn + "=" + q(bill.paperNo.trimmed()) +
           " ";
}

QString literal(double quantity) {
    return TZwVar::QuantityLiteral(quantity);
}

QStringList quotationSql(const PaperStateBill& bill) {
    const QString W = paperRows(bill, "Price_No");
    QStringList sql{" update aOutPrice set Price_State='E' where 1=1" + W};
    if (quantityTotal(bill.lines) == 0)
        sql << " update aOutPrice set Price_State='N' where 1=1" + W;
    return sql;
}

QStringList firebirdSql(const PaperStateBill& bill, const PaperTable& t) {
    QStringList sql;
    for (const GoodsQuantity& g : goodsOf(bill.lines))
        sql << " EXECUTE PROCEDURE P_UPDATEPAPERNOSTATE(" + t.kind + "," + q(QString(bill.action)) + ", " +
                   q(bill.unitId) + ", " + q(bill.paperNo.trimmed()) + ", " + literal(g.quantity) + ", " +
                   q(g.store) + ", " + q(g.goods) + ", " + q(bill.billNo.trimmed()) + ")";
    return sql;
}

// The state rule: a line short of its quantity wins over one beyond it, and
// nothing delivered at all makes the paper open again (the bill's rows lose
// the link after the header, BuildPaperLinkDropSql).
QStringList stateRuleSql(const PaperStateBill& bill, const PaperTable& t) {
    const QString W = paperRows(bill, t.number);
    const QString state = "  update " + t.table + " set " + t.state + "=";
    return {" if exists (select * from " + t.table + " where " + t.delivered + "<" + t.ordered + W + ")" +
                state + "'G' where 1=1" + W + " else if exists (select * from " + t.table + " where " +
                t.delivered + ">" + t.ordered + W + ")" + state + "'L' where 1=1" + W + " else" + state +
                "'E' where 1=1" + W,
            " if (select sum(" + t.delivered + ") from " + t.table + " where 1=1 " + W + ")=0" + " update " +
                t.table + " set " + t.state + "='N' where 1=1" + W};
}

QStringList sqlServerSql(const PaperStateBill& bill, const PaperTable& t) {
    const QString W = paperRows(bill, t.number);
    const QChar action = bill.action;
    QStringList modified;
    QStringList added;
    for (const GoodsQuantity& g : goodsOf(bill.lines)) {
        const QString goods = " where Material_ID=" + q(g.goods) + " ";
        if (action == QChar('A') || action == QChar('V')) {
            added << " update " + t.table + " set " + t.delivered + "=" + t.delivered + "+" +
                         literal(g.quantity) + goods + W;
            if (t.dated)
                added << " update " + t.table + " set Deliver_Date=" + q(bill.billDate) + goods +
                             "and Deliver_Date='' " + W;
        } else if (action == QChar('E')) {
            // Only this bill's rows: the paper's other bills keep their share.
            modified << " select @OldOut_Num=sum(a.PerOut_Num) from aOutMemo a where a.Material_ID=" +
                            q(g.goods) + " and a." + t.number + "=" + q(bill.paperNo.trimmed()) +
                            " and a.ComUnit_ID=" + q(bill.unitId) + "  and a.OutBase_No=" + billNoSql(bill) +
                            " select @OldOut_Num=0 where @OldOut_Num is NULL " + " update " + t.table +
                            " set " + t.delivered + "=" + t.delivered + "+(" + literal(g.quantity) +
                            "-@OldOut_Num)" + goods + W;
        }
    }
    if (!modified.isEmpty())
        modified.prepend(" declare @OldOut_Num float ");
    return modified + added + stateRuleSql(bill, t);
}

} // namespace paper_state_sql

PaperLink PaperLinkOfCaption(const QString& caption) {
    const QString label = caption.trimmed();
    if (label == QStringLiteral("报价单号"))
        return PaperLink::Quotation;
    if (label == QStringLiteral("合同编号"))
        return PaperLink::Contract;
    if (label == QStringLiteral("预留单号"))
        return PaperLink::Reservation;
    return PaperLink::None;
}

QStringList UpdatePaperState(const PaperStateBill& bill) {
    using namespace paper_state_sql;
    if (!movesPaper(bill))
        return {};
    if (bill.link == PaperLink::Quotation)
        return quotationSql(bill);
    const PaperTable t = paperTable(bill.link);
    return IsFirebird() ? firebirdSql(bill, t) : sqlServerSql(bill, t);
}

QString BuildPaperLinkDropSql(const PaperStateBill& bill) {
    using namespace paper_state_sql;
    if (!movesPaper(bill))
        return {};
    const QString rows = " where ComUnit_ID=" + q(bill.unitId) + " and OutBase_No=" + billNoSql(bill);
    if (bill.link == PaperLink::Quotation)
        return quantityTotal(bill.lines) == 0 ? " update aOutMemo set Price_No=''" + rows + " " : QString();
    const PaperTable t = paperTable(bill.link);
    return " update aOutMemo set " + t.number + "=''" + rows + " and (select sum(" + t.delivered + ") from " +
           t.table + " where 1=1" + paperRows(bill, t.number) + ")=0 ";
}

} // namespace outmemo
