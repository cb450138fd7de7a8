/*
 * Builds the SQL text that the client side of the outbound bill runs: the client picker's filters,
 * client and card lookups, points and debt queries, rebate and purchase sums, and the next paper
 * number. Each builder quotes its arguments with db::quote, and most of them add
 * TDBVar::UnitFilter() to keep the rows to the current unit. The functions share no state, so they
 * can be called in any order.
 */
#include "sales/OutMemo/OutMemoClientSql.h"

#include "core/records/TrSetup.h"
#include "core/sql/SqlLang.h"
#include "documents/Lookups.h"
#include "platform/db/SqlText.h"

namespace outmemo {

namespace {

// Opens a where clause on Client_ID2 and the unit, so that callers can append further " and ..."
// clauses.
QString clientFilter(const QString& clientId) {
    return " where Client_ID2=" + db::quote(clientId) + TDBVar::UnitFilter();
}

} // namespace

// 'D' keeps types 02 and 04, 'Y' keeps every type except 00, and any other state excludes 00, 02
// and 04.
QString BuildClientTypeFilter(QChar outState) {
    if (outState == 'D')
        return QStringLiteral(" and (ClientType_ID='02' or ClientType_ID='04') ");
    if (outState == 'Y')
        return QStringLiteral(" and ClientType_ID<>'00' ");
    return QStringLiteral(
        " and ((ClientType_ID<>'00') and (ClientType_ID<>'02') and (ClientType_ID<>'04')) ");
}

// The result has no "where" and begins with the unit filter. A hidden type column falls back to
// the out state's types. When the column is shown, a chosen type narrows the list unless pos is
// set; typeName decides whether a type is chosen, but typeId is the value matched.
QString BuildClientPickerWhere(const ClientPickerFilter& filter) {
    QString where = TDBVar::UnitFilter();
    if (!filter.typeShown)
        where += BuildClientTypeFilter(filter.outState);
    else if (!filter.pos && !filter.typeName.isEmpty())
        where += " and ClientType_ID=" + db::quote(filter.typeId) + " ";
    if (!filter.seller.isEmpty())
        where += " and C_Seller=" + db::quote(filter.seller) + " ";
    return where;
}

QString BuildClientReceiverSql(const QString& clientId) {
    return "select Receive_Man from aClient where Client_ID=" + db::quote(clientId) + TDBVar::UnitFilter();
}

QString BuildClientAgioRemarkSql(const QString& clientId) {
    return "select Agio_Rate,Remark from aClient where Client_ID=" + db::quote(clientId) +
           TDBVar::UnitFilter();
}

QString BuildClientPointsBalanceSql(const QString& clientId) {
    // RowNo=1 takes one row per bill, so each bill's balance is summed once however many lines it
    // has.
    return "select sum(Balance_Integral) from aOutMemo" + clientFilter(clientId) + " and RowNo=1 ";
}

// Rows with Card_Status 'Y' come first and then sort by Client_ID, which is the order LookUpCard
// reads.
QString BuildCardClientsSql(const QString& card) {
    return "select ClientType_ID,ClientType_Name,Client_ID,Client_Name,C_Seller,Card_Status from V_aClient "
           "where Leaguer_Card=" +
           db::quote(card) + TDBVar::UnitFilter() +
           "order by case when Card_Status='Y' then 0 else 1 end,Client_ID";
}

// Takes the newest top-up that has both a positive amount and a positive discount.
QString BuildCardAgioSql(const QString& card) {
    return "select " + TSQLLang.FirstRowsWord +
           " 1 Card_Agio from aCardInAmt where Leaguer_Card=" + db::quote(card) + TDBVar::UnitFilter() +
           " and ThisAdd_Amt>0 and Card_Agio>0 order by Input_Date desc";
}

QString BuildCardHolderSql(const QString& clientId) {
    return "select CardRemain_Amt,Sex,BirthDay,Tel,Mobile from aClient where Client_ID=" +
           db::quote(clientId) + TDBVar::UnitFilter();
}

QString BuildGoodsScoreSql(const QString& materialId) {
    return "select Mate_ScoreRate,Mate_ScoreFix from aMaterial where Material_ID=" + db::quote(materialId) +
           " ";
}

QString BuildClientOweBillsSql(const QString& clientId) {
    return "select "
           "ClientType_Name,Client_ID2,Client_Name,Client_Property,oBillType_Name,PerOut_Date,OutBase_No,"
           "Owe_Amt,Co_Seller,Out_Name from V_aOutMemo" +
           clientFilter(clientId) + " and RowNo=1 and Owe_Amt<>0 order by Owe_Amt,PerOut_Date";
}

QString BuildOweBillSql(const QString& outBaseNo) {
    return "select * from V_aOutMemo where OutBase_No=" + db::quote(outBaseNo) + TDBVar::UnitFilter();
}

QString BuildClientRebateSumSql(const QString& clientId) {
    // The rebate lines are found by the same name that rebateName holds.
    return "select sum(Out_UnitPrice) from V_aOutMemo" + clientFilter(clientId) +
           " and Material_Name=" + db::quote(QStringLiteral("客户返利")) + " ";
}

QString BuildClientBuySumSql(const QString& clientId) {
    return "select sum(PerOut_Num*Out_UnitPrice) from aOutMemo" + clientFilter(clientId);
}

QString BuildNextClientInvoiceNoSql(const QString& clientId, const QString& month) {
    if (IsFirebird())
        return "select NEWNO from P_GETMAXNO_Client_InvoiceNo(" + TDBVar::QuotedUnit() + "," +
               db::quote(clientId) + "," + db::quote(month) + ")";
    // Counts this client's distinct bills whose date text begins with month, adds one and pads to
    // three digits: 7 bills give "008".
    return "declare @No varchar(3) select @No=convert(varchar,count(distinct OutBase_No)+1) from aOutMemo "
           "where ComUnit_ID=" +
           TDBVar::QuotedUnit() + " and convert(varchar,PerOut_Date,21) like " + db::quote(month + "%") +
           " and Client_ID2=" + db::quote(clientId) + " select REPLICATE('0',3-len(@No))+@No";
}

} // namespace outmemo
