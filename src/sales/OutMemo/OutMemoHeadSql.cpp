/*
 * Builds the header part of an outbound bill's save as SQL text: one call of P_aOutMemo_SUM on
 * Firebird, and plain statements on SQL Server. UpdateOutHead chooses the set by database and
 * returns it in run order. On SQL Server the header goes onto every row with the sums zeroed, then
 * the client snapshot, then the sums onto row 1, then the repair order's state and the receivable.
 * Every value passes through headQ, numbers first through headNumber. The statements use @NewNo
 * and @List_No2, which the surrounding batch must declare.
 */
#include "sales/OutMemo/OutMemoHeadSql.h"

#include "core/records/TrSetup.h"
#include "core/sql/SqlLang.h"
#include "core/text/NumberText.h"
#include "platform/db/SqlText.h"

namespace outmemo {

namespace {

QString headQ(const QString& value) {
    return db::quote(value);
}

// Firebird's parameters and SQL Server's number columns take no blank and no
// separator.
QString headNumber(const QString& text) {
    // Example: a blank text gives "0", which headQn then quotes like any other value.
    const QString plain = TMVars::VariantToNumberText(text).trimmed();
    return plain.isEmpty() ? QStringLiteral("0") : plain;
}

QString headQn(const QString& text) {
    return headQ(headNumber(text));
}

QString headYes(bool on) {
    // Off is an empty string rather than "N". Only the auto-discount column uses "N".
    return on ? QStringLiteral("Y") : QString();
}

QString headAutoAgio(const OutHeadValues& values) {
    return values.autoAgio ? QStringLiteral("Y") : QStringLiteral("N");
}

QString headBillRows(const OutHeadValues& values) {
    // This matches every row of this bill in the unit. The surrounding spaces let callers append
    // further clauses directly.
    return " where ComUnit_ID=" + headQ(values.unit) + " and OutBase_No=@NewNo ";
}

QString headReceivables(const OutHeadValues& values) {
    // These are the bill's receivables of earn type 1. The clause serves both the count and sum
    // checks and the oldest-row subquery.
    return " from aShouldGet where EarnType_ID=1 and ComUnit_ID=" + headQ(values.unit) +
           " and OutListNo=@NewNo";
}

QString headOldestReceivable(const OutHeadValues& values) {
    // This narrows an update to the receivable with the smallest GetOrder_ID, the bill's first
    // one.
    return " and GetOrder_ID=(select min(GetOrder_ID)" + headReceivables(values) + ")";
}

} // namespace

QString OutHeadCurState(const OutHeadValues& values) {
    return values.fixNo.trimmed().isEmpty() ? QStringLiteral("L") : QStringLiteral("I");
}

QString BuildOutHeadProcedureSql(const OutHeadValues& values) {
    QStringList args{headQ(values.unit), headQ(values.clientId)};
    // The arguments are positional, so their order must match the procedure's parameter list: a
    // value added or moved shifts every later one. A missing points entry comes back empty and so
    // becomes "0".
    for (qsizetype i = 0; i < 7; ++i)
        args << headQn(values.points.value(i));
    args << headQ(values.billNo) << headQ(values.carType) << headQ(values.carNo) << headQn(values.carKm)
         << headQn(values.amtModeId) << headQ(values.coSeller) << headQ(OutHeadCurState(values))
         << headQ(values.fixNo)
         // No work man nor settlement date: the repair settlement writes them.
         << headQ(QString()) << headQ(TSQLLang.EmptyDate) << headQ(values.chkMan) << headQ(values.keepMan)
         << headQ(values.accMan) << headQ(values.checkMan) << headQn(values.trafficModeId)
         << headQn(values.trafficFee) << headQn(values.billTypeId) << headQn(values.bizTypeId)
         << headQ(values.priceNo) << headQ(values.pactNo) << headQ(values.holdNo)
         << headQ(headAutoAgio(values)) << headQ(values.auditMan)
         << headQ(TMVars::DateTextOrEmptyDate(values.auditDate)) << headQ(QString(values.auditLetter))
         << headQ(headYes(values.trafficToAmt)) << headQ(headYes(values.invoice))
         << headQn(values.clientPrize)
         // Head number and cash-rebate mark: a return's link is written by
         // the save after the header.
         << headQ(QString()) << headQ(QString()) << headQ(values.billDate) << headQn(values.shouldAmt)
         << headQn(values.realAmt) << headQ(values.handler) << headQ(values.operatorName)
         << headQ(values.serverDate) << headQ(values.saveTime) << headQ(values.drawMateMan)
         << headQ(values.mediFlowCode) << headQ(values.receiveMan) << headQn(values.getDays);
    return " EXECUTE PROCEDURE P_aOutMemo_SUM(" + args.join(',') + ") ";
}

QString BuildOutHeadRowsSql(const OutHeadValues& values) {
    // This sets the header columns on every row of the bill and zeroes the sum columns on all of
    // them, so that after BuildOutHeadSumsSql only row 1 carries sums.
    return " update aOutMemo set Car_Type=" + headQ(values.carType) + ",Car_No=" + headQ(values.carNo) +
           ",Car_KM=" + headQn(values.carKm) + ",Fix_No=" + headQ(values.fixNo) +
           ",CurState=" + headQ(OutHeadCurState(values)) + ",Price_No=" + headQ(values.priceNo) +
           ",Pact_No=" + headQ(values.pactNo) + ",Hold_No=" + headQ(values.holdNo) +
           ",Input_Datetime=" + headQ(values.saveTime) + ",AmtMode_ID=" + headQn(values.amtModeId) +
           ",oBizType_ID=" + headQn(values.bizTypeId) + ",TrafficMode_ID=" + headQn(values.trafficModeId) +
           ",Chk_Man=" + headQ(values.chkMan) + ",Keep_Man=" + headQ(values.keepMan) +
           ",Acc_Man=" + headQ(values.accMan) + ",Check_Man=" + headQ(values.checkMan) +
           ",oBillType_ID=" + headQn(values.billTypeId) + ",Co_Seller=" + headQ(values.coSeller) +
           ",Audit_State=" + headQ(QString(values.auditLetter)) + ",Audit_Man=" + headQ(values.auditMan) +
           ",Audit_Date=" + headQ(values.auditDate) + ",AutoAgio_State=" + headQ(headAutoAgio(values)) +
           ",IS_InVoice=" + headQ(headYes(values.invoice)) + ",DrawMate_Man=" + headQ(values.drawMateMan) +
           ",MediFlow_Code=" + headQ(values.mediFlowCode) + ",Receive_Man=" + headQ(values.receiveMan) +
           ",Get_Days=" + headQn(values.getDays) +
           ",Client_Prize=0,Individual_Integral=0,Product_AddCent=0,Enlist_AddCent=0,Halve_Enjoyment=0,"
           "Other_AddCent=0,Integral_Consume=0,Balance_Integral=0,Traffic_Fee=0,Traffic_ToAmt=" +
           headQ(headYes(values.trafficToAmt)) + ",OShould_Amt=0,OReal_Amt=0,CardFee=0,InvoiceFee=0 " +
           headBillRows(values);
}

QString BuildOutHeadSumsSql(const OutHeadValues& values) {
    // These follow the order of values.points: entry i is written to columns[i].
    static const char* const columns[] = {"Individual_Integral", "Product_AddCent", "Enlist_AddCent",
                                          "Halve_Enjoyment",     "Other_AddCent",   "Integral_Consume",
                                          "Balance_Integral"};
    QString sql = " update aOutMemo set Client_Prize=" + headQn(values.clientPrize);
    for (qsizetype i = 0; i < 7; ++i)
        sql += QStringLiteral(",%1=").arg(QLatin1String(columns[i])) + headQn(values.points.value(i));
    sql += ",Traffic_Fee=" + headQn(values.trafficFee) + ",OShould_Amt=" + headQn(values.shouldAmt);
    // Finance enters what was received: the save leaves it alone.
    if (!values.accDefAmt)
        sql += ",OReal_Amt=" + headQn(values.realAmt) + " ";
    // headBillRows ends with a space, so the row-1 filter can follow it directly.
    return sql + headBillRows(values) + "and RowNo=1 ";
}

QString BuildClientSnapshotSql(const QString& unit, const QString& clientId) {
    // The left join keeps a client without a city, whose City_Name then comes back null.
    // ClientSnapshotFromRow reads the ten columns back by position.
    return "select a.Client_Name,a.Leaguer_Card,a.Client_Property,a.Post_Addr,a.IDcard,a.Sex,a.Tel,a.Mobile,"
           "a.linkMan_Name,gc.City_Name from aClient a left join cCity gc on a.City_ID = gc.City_ID where "
           "a.Client_ID=" +
           headQ(clientId) + " and a.ComUnit_ID=" + headQ(unit) + " ";
}

OutClientSnapshot ClientSnapshotFromRow(const QStringList& row) {
    // A short or empty row gives empty strings for its missing fields.
    return {row.value(0), row.value(1), row.value(2), row.value(3), row.value(4),
            row.value(5), row.value(6), row.value(7), row.value(8), row.value(9)};
}

QString BuildClientSnapshotUpdateSql(const OutHeadValues& values) {
    // This is empty when no snapshot was read, and UpdateOutHead drops empty statements.
    if (!values.clientSnapshot)
        return {};
    const OutClientSnapshot& c = *values.clientSnapshot;
    return " update aOutMemo set Client_Name=" + headQ(c.clientName) +
           ",Leaguer_Card=" + headQ(c.leaguerCard) + ",Client_Property=" + headQ(c.clientProperty) +
           ",Post_Addr=" + headQ(c.postAddr) + ",IDcard=" + headQ(c.idCard) + ",Sex=" + headQ(c.sex) +
           ",Tel=" + headQ(c.tel) + ",Mobile=" + headQ(c.mobile) + ",linkMan_Name=" + headQ(c.linkManName) +
           ",City_Name=" + headQ(c.cityName) + " " + headBillRows(values);
}

QStringList BuildRepairOrderStateSql(const OutHeadValues& values) {
    const QString order = values.fixNo.trimmed();
    // Nothing is built unless car repair is on and the repair order number is not blank after
    // trimming.
    if (!values.carRepair || order.isEmpty())
        return {};
    // Settled apart, only an order still open ('I') moves on to issued.
    const QString state = values.storeFix ? "'O'" : "'S'";
    // Without storeFix the state becomes 'S' whatever it was. With storeFix only rows still at 'I'
    // change.
    const QString still = values.storeFix ? " and CurState='I' " : QString();
    const QString where =
        " where Fix_No =" + headQ(order) + " and ComUnit_ID=" + headQ(values.unit) + still + " ";
    // The same filter is applied to the repair order and to every aOutMemo row of that order in
    // the unit, not only to this bill's rows.
    return {" update bCarFix set CurState=" + state + where + TSQLLang.StmtSeparator,
            " update aOutMemo set CurState=" + state + where + TSQLLang.StmtSeparator};
}

QString BuildShouldGetSql(const OutHeadValues& values) {
    // A bill under audit gets its receivable when it is passed.
    if (values.needAudit && values.auditLetter != QChar('V'))
        return {};
    const QString unit = headQ(values.unit);
    const QString all = " where EarnType_ID=1 and ComUnit_ID=" + unit + " and OutListNo=@NewNo";
    const QString real = headQn(values.realAmt);
    // When the bill already has receivables and there is more than one, every sGet_Amt is zeroed
    // first, then the should amount goes onto the oldest. Example: with receivables 3 and 5, both
    // get 0, then 3 gets shouldAmt.
    QString sql = " if (select count(*) from aShouldGet where ComUnit_ID=" + unit +
                  " and OutListNo=@NewNo and EarnType_ID=1)<>0 begin  if (select count(*)" +
                  headReceivables(values) + ")>1  begin update aShouldGet set sGet_Amt=0" + all +
                  " end  update aShouldGet set sGet_Amt=" + headQn(values.shouldAmt) + all +
                  headOldestReceivable(values);
    // With AccDefAmt, the received amounts and the client and seller on the receivable are left as
    // they are.
    if (values.accDefAmt)
        return sql + " end ";
    // The client and seller are set on all of the bill's receivables. sReal_Amt is rewritten only
    // when its sum differs from realAmt; then all are zeroed and the whole amount goes onto the
    // oldest.
    sql += " update aShouldGet set Get_ComName=" + headQ(values.clientId) +
           ",Cs_Seller=" + headQ(values.coSeller) + all + " if (select sum(coalesce(sReal_Amt,0))" +
           headReceivables(values) + ")<>" + real + "  begin  update aShouldGet set sReal_Amt=0" + all +
           "  update aShouldGet set sReal_Amt=" + real + all + headOldestReceivable(values) + " end ";
    // When there is no receivable yet, the next GetOrder_ID is the unit's highest plus one, or 1
    // when the unit has none. A new row of earn type 1 is then inserted for this bill.
    sql += " end else begin  select @List_No2=max(GetOrder_ID)+1 from aShouldGet where ComUnit_ID=" + unit +
           "  if (@List_No2 is NULL) select @List_No2=1  insert into aShouldGet(ComUnit_ID,GetOrder_ID,"
           "Get_ComName,GetCheQue_No,sGet_Date,sGet_Amt,GetRemark,EarnType_ID,sReal_Amt,HandleMan,Input_Man,"
           "Input_Date,OutListNo,RidMark,Rid_Amt,Cs_Seller)  values(" +
           unit + ",@List_No2," + headQ(values.clientId) + "," + headQ(values.paperNo) + "," +
           headQ(values.billDate) + "," + headQn(values.shouldAmt) + "," + headQ(values.remark) + ",'1'," +
           real + "," + headQ(values.handler) + "," + headQ(values.operatorName) + "," +
           headQ(values.serverDate) + ",@NewNo,'',0," + headQ(values.coSeller) + ") ";
    return sql + " end ";
}

QStringList UpdateOutHead(const OutHeadValues& values) {
    QStringList sql;
    if (IsFirebird()) {
        // On Firebird the procedure takes every header and sum value at once. Appending an empty
        // repair list adds nothing.
        sql << BuildOutHeadProcedureSql(values) << BuildRepairOrderStateSql(values);
        return sql;
    }
    // The order matters: the rows statement zeroes the sums that the sums statement then writes
    // onto row 1.
    sql << BuildOutHeadRowsSql(values) << BuildClientSnapshotUpdateSql(values) << BuildOutHeadSumsSql(values)
        << BuildRepairOrderStateSql(values) << BuildShouldGetSql(values);
    // This drops the snapshot and receivable statements that came back empty.
    sql.removeAll(QString());
    return sql;
}

} // namespace outmemo
