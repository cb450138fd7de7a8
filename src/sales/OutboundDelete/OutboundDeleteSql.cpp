#include "sales/OutboundDelete/OutboundDeleteSql.h"

#include "core/records/MVarsState.h"
#include "core/records/SysPara.h"
#include "core/records/TrSetup.h"
#include "core/services/OperationLog.h"
#include "platform/db/SqlText.h"
#include "schema/upgrade/OutMemoMigration.h"

#include <memory>

namespace outbound {

namespace {

bool isLine(const OutboundDeleteTarget& target) {
    return !target.orderId.trimmed().isEmpty();
}

QString billCondition(const QString& unit, const QString& billNo) {
    return " ComUnit_ID=" + db::quote(unit) + " and OutBase_No=" + db::quote(billNo.trimmed()) + " ";
}

// The refusal as the save reports it: a code it could not read proves
// nothing, and tells the database's message instead.
struct ReadRefusal {
    bool read = false;
    MoneyRefusal refusal = MoneyRefusal::None;
    QString error;
};

ReadRefusal readRefusal(TDBVar::BillSaveRunner* runner, const QString& sql) {
    TDBVar::ConnectionBillSaveRunner shared(TMVars::state().Connection);
    TDBVar::BillSaveRunner& run = runner ? *runner : shared;
    QString code;
    if (!run.exec(sql, &code))
        return {false, MoneyRefusal::None, run.lastError()};
    const int value = code.trimmed().toInt();
    if (value < int(MoneyRefusal::None) || value > int(MoneyRefusal::ReceiptLines))
        return {false, MoneyRefusal::None, code};
    return {true, MoneyRefusal(value), {}};
}

TDBVar::BillSaveRefusal refusalOf(const ReadRefusal& read) {
    if (!read.read)
        return TDBVar::BillSaveRefusal(read.error, ui::BoxKind::Error);
    if (read.refusal == MoneyRefusal::None)
        return {};
    return TDBVar::BillSaveRefusal(MoneyRefusalText(read.refusal));
}

} // namespace

bool IsDeletableOutboundKind(const QString& kindName) {
    const QString kind = kindName.trimmed();
    return kind.isEmpty() || kind == "报损单" || kind == "出库单" || kind == "销售退货单";
}

QString OutboundTargetRowSql(const QString& unit, const OutboundDeleteTarget& target) {
    QString sql = "select oBillType_Name,AmtMode_ID,Hold_No,Pact_No,OShould_Amt,OReal_Amt,PerOut_Num,"
                  "Out_UnitPrice,RowNo from V_aOutMemo where" +
                  billCondition(unit, target.billNo);
    if (isLine(target))
        sql += "and Order_ID=" + db::quote(target.orderId.trimmed()) + " ";
    return sql + "order by RowNo";
}

QString OutboundMoneyRefusalSql(const QString& unit, const QString& billNo, MoneyRules rules) {
    const QString bill = billCondition(unit, billNo);
    QString cases;
    if (rules.finance)
        cases += " when exists (select 1 from aOutMemo where" + bill + "and RowNo=1 and OReal_Amt<>0) then " +
                 QString::number(int(MoneyRefusal::FinanceSettled));
    if (rules.repair)
        cases += " when exists (select 1 from aOutMemo where" + bill + "and CurState='S') then " +
                 QString::number(int(MoneyRefusal::RepairSettled));
    // A client receipt's lines name the bill in aShouldGet; the procedure
    // would take them with the bill's receivable.
    cases += " when exists (select 1 from aShouldGet where ComUnit_ID=" + db::quote(unit) +
             " and OutListNo=" + db::quote(billNo.trimmed()) + " and ComeNo>0) then " +
             QString::number(int(MoneyRefusal::ReceiptLines));
    return "select case" + cases + " else 0 end" + (IsFirebird() ? " from RDB$DATABASE" : "") + " ";
}

QString MoneyRefusalText(MoneyRefusal refusal) {
    switch (refusal) {
    case MoneyRefusal::FinanceSettled:
        return QStringLiteral("此单据已被财务结算，不能删除");
    case MoneyRefusal::RepairSettled:
        return QStringLiteral("此单据已结算，不能删除");
    case MoneyRefusal::ReceiptLines:
        return QStringLiteral("此单据已有来款录入的收款，不能删除！请先修改来款录入");
    case MoneyRefusal::None:
        break;
    }
    return {};
}

QString BuildOutboundDeleteCallSql(QChar productKind, const QString& unit,
                                   const OutboundDeleteTarget& target) {
    const bool line = isLine(target);
    const QString billNo = db::quote(target.billNo.trimmed());
    const QString kind = db::quote(QString(productKind));
    const QString type = db::quote(line ? "L" : "A");
    if (IsFirebird())
        return " EXECUTE PROCEDURE P_aOutMemo_D(" + kind + "," + type + "," + db::quote(unit) + "," +
               (line ? db::quote(target.orderId.trimmed()) : QStringLiteral("0")) + "," + billNo + "); ";
    // Not the batch's first statement: the call needs its exec.
    return " exec P_aOutMemo_D " + kind + "," + type + "," + db::quote(unit) + "," +
           db::quote(line ? target.orderId.trimmed() : QString()) + "," + billNo + " ";
}

QStringList BuildOutboundDeleteSql(QChar productKind, const QString& unit, const OutboundDeleteTarget& target,
                                   MoneyRules rules, const DeleteLog& log, const QString& logDateTime) {
    QStringList sql{BuildOutboundDeleteCallSql(productKind, unit, target)};
    sql << TDBVar::BuildLogRowsSql(log.action, {log.line}, logDateTime);
    if (IsFirebird())
        return sql;
    return {" declare @OutDelRefusal int select @OutDelRefusal=(" +
                OutboundMoneyRefusalSql(unit, target.billNo, rules).trimmed() + ") ",
            " if (@OutDelRefusal=0) begin" + sql.join(QString()) + " end "};
}

TDBVar::BillSaveRequest BuildOutboundDeleteRequest(QChar productKind, const QString& unit,
                                                   const OutboundDeleteTarget& target, MoneyRules rules,
                                                   const DeleteLog& log, TDBVar::BillSaveRunner* runner) {
    TDBVar::BillSaveRequest request;
    request.unitId = unit;
    // A delete draws no number: its statements name the bill itself, also on
    // SQL Server, where the save builds them with an empty number.
    request.modifyNumber = target.billNo.trimmed();
    const QString refusalSql = OutboundMoneyRefusalSql(unit, target.billNo, rules);
    // The procedure takes the receivable and the rows these refusals read:
    // they are read before it, under the lock. Firebird reads them here, on
    // the save's transaction, and builds nothing to run when one holds.
    auto readBefore = std::make_shared<ReadRefusal>();
    const QString dateTime = TDBVar::LogDateTimeNow();
    request.statements = [=](const QString&) {
        if (IsFirebird()) {
            *readBefore = readRefusal(runner, refusalSql);
            if (!readBefore->read || readBefore->refusal != MoneyRefusal::None)
                return QStringList();
        }
        return BuildOutboundDeleteSql(productKind, unit, target, rules, log, dateTime);
    };
    request.check = [=](const QString&) {
        if (IsFirebird())
            return refusalOf(*readBefore);
        // The batch skipped the delete exactly when its head read a refusal,
        // so the same read on its still open transaction, under the lock it
        // holds, sees what the head saw.
        return refusalOf(readRefusal(runner, refusalSql));
    };
    return request;
}

QStringList BuildPointsConversionSql() {
    QStringList columns;
    if (isOn(TSysPara.ViewSeller))
        columns << "Co_Seller";
    if (isOn(TSysPara.ViewTraffic))
        columns << "TrafficMode_ID";
    columns << "AmtMode_ID"
            << "oBillType_ID"
            << "oBizType_ID";
    if (TSysPara.ProductKind == '4')
        columns << "Fix_No";
    return schema::BuildOutMemoPointsFillSql(
        IsFirebird() ? schema::DbKind::Firebird : schema::DbKind::SqlServer, columns);
}

} // namespace outbound
