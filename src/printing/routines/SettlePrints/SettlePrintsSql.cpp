/*
 * Builds the SQL text of the settlement prints. Settlement statements read V_bSettle by Settle_No,
 * and outbound ones read V_aOutMemo or aOutMemo by OutBase_No; both are limited to the bill's unit
 * and take the bill number and unit id through db::quote. Services and parts are told apart by the
 * first two characters of Material_ID, 'FW' marking a service. When the bill hides rebates,
 * rebateCondition drops the rebate rows from each statement that appends it. The grouped
 * statements sum quantities and amounts over equal goods and keep the smallest RowNo, so ordering
 * by RowNo follows each group's first line.
 */
#include "printing/routines/SettlePrints/SettlePrintsSql.h"

#include "core/sql/SqlLang.h"
#include "platform/db/SqlText.h"

namespace printing {

namespace settlesql {

QString rebateCondition(const SettleBill& bill) {
    // Gives an empty string when rebates are shown, which leaves the statement unchanged.
    return bill.hideRebate ? QStringLiteral(" and (Material_Name<>'客户返利')") : QString();
}

// The goods code's first two characters in the database's dialect.
QString codeHead() {
    // Only the argument list is built here; isService and isPart wrap it in substring(...).
    return TDBVar::BuildSubstringArgs(QStringLiteral("Material_ID"), 1, 2);
}

QString isService() {
    // A null Material_ID makes the comparison unknown in SQL, so such a row is neither a service
    // nor a part.
    return " and substring(" + codeHead() + ")='FW' ";
}

QString isPart() {
    return " and substring(" + codeHead() + ")<>'FW' ";
}

// " … where 1=1 and Settle_No='…' and ComUnit_ID='…'" with the one or two
// spaces after "1=1" each statement has always had.
QString settleRows(const SettleBill& bill, const char* afterOne) {
    // afterOne must end in a space, or "1=1" runs straight into "and". With " " the text reads "
    // from V_bSettle where 1=1 and Settle_No='…' and ComUnit_ID='…'".
    return QStringLiteral(" from V_bSettle where 1=1") + QLatin1String(afterOne) +
           "and Settle_No=" + db::quote(bill.billNo) + " and ComUnit_ID=" + db::quote(bill.comUnitId);
}

QString outRows(const SettleBill& bill, const char* afterOne) {
    // The outbound twin of settleRows: V_aOutMemo filtered on OutBase_No.
    return QStringLiteral(" from V_aOutMemo where 1=1") + QLatin1String(afterOne) +
           "and OutBase_No=" + db::quote(bill.billNo) + " and ComUnit_ID=" + db::quote(bill.comUnitId);
}

// The sheets' statements up to their service condition.
QString sheetServicesHead(SettleSheet sheet, const SettleBill& bill) {
    // The government head selects quantity, unit price, work time and amount; the other sheets
    // select only the amount. Each drops lines with a zero quantity and leaves the service or part
    // condition and the grouping to the caller. The government parts statement reuses this head.
    if (sheet == SettleSheet::Gov)
        return " select min(RowNo) as RowNo,Material_ID,Material_Name,sum(Settle_Num) as "
               "Settle_Num,UnitPrice,"
               "sum(Work_Time) as Work_Time,sum(Settle_Num*UnitPrice) as Settle_Amt,Settle_Remark" +
               settleRows(bill, "  ") + " and Settle_Num<>0 ";
    return " select min(RowNo) as RowNo,Material_ID,Material_Name,sum(Settle_Num*UnitPrice) as CurOut_Amt,"
           "Settle_Remark" +
           settleRows(bill, "  ") + " and Settle_Num<>0 ";
}

// The plain sheet selects quantity and unit price; the truck sheet sums CurOut_Amt alone. The
// government sheet renames the outbound columns to Settle_Num, UnitPrice and Settle_Amt, with
// Work_Time set to 0, so outbound rows carry the settlement column names.
QString sheetOutServicesHead(SettleSheet sheet, const SettleBill& bill) {
    switch (sheet) {
    case SettleSheet::Sheet:
        return " select min(RowNo) as RowNo,Material_ID,Material_Name,sum(PerOut_Num) as PerOut_Num,"
               "Out_UnitPrice,sum(PerOut_Num*Out_UnitPrice) as CurOut_Amt,OutRemark as Settle_Remark" +
               outRows(bill, " ") + " and PerOut_Num<>0 ";
    case SettleSheet::Truck:
        return " select min(RowNo) as RowNo,Material_ID,Material_Name,sum(CurOut_Amt) as CurOut_Amt,"
               "OutRemark as Settle_Remark" +
               outRows(bill, "  ") + " and PerOut_Num<>0 ";
    case SettleSheet::Gov:
        break;
    }
    return " select min(RowNo) as RowNo,Material_ID,Material_Name,sum(PerOut_Num) as Settle_Num,"
           "Out_UnitPrice as UnitPrice,0 as Work_Time,sum(PerOut_Num*Out_UnitPrice) as Settle_Amt,"
           "OutRemark as Settle_Remark" +
           outRows(bill, "  ") + " and PerOut_Num<>0 ";
}

} // namespace settlesql

QString SettleListLinesSql(const SettleBill& bill) {
    // Leaves out the '维修费' lines and lines with a zero quantity. It renames the settlement columns
    // to the outbound names, so printList reads OutBase_No and OutRemark from either source.
    return " select min(RowNo) as RowNo,Material_ID,Material_Name,sum(Settle_Num) as PerOut_Num,"
           "UnitPrice as Out_UnitPrice, MaterialUnit_Name, Material_Pattern,sum(Settle_Num*UnitPrice) as "
           "CurOut_Amt,Row_Remark as OutRemark,Settle_No as OutBase_No" +
           settlesql::settleRows(bill, " ") + " and Material_Name<>'维修费' and Settle_Num<>0  " +
           settlesql::rebateCondition(bill) +
           " group by Material_ID,Material_Name,UnitPrice, MaterialUnit_Name, Material_Pattern,"
           "Row_Remark,Settle_No order by RowNo ";
}

QString SettleListFeeSql(const SettleBill& bill) {
    // Sums service rows only; with no such rows, SQL gives a null sum.
    return "select sum(Settle_Num*UnitPrice) from V_bSettle where Settle_No=" + db::quote(bill.billNo) +
           " and ComUnit_ID=" + db::quote(bill.comUnitId) + settlesql::isService() +
           settlesql::rebateCondition(bill);
}

QString SettleListTotalSql(const SettleBill& bill) {
    // The same sum over every row of the settlement, services and parts alike.
    return "select sum(Settle_Num*UnitPrice) from V_bSettle where Settle_No=" + db::quote(bill.billNo) +
           " and ComUnit_ID=" + db::quote(bill.comUnitId) + " " + settlesql::rebateCondition(bill);
}

QString SettleListOutLinesSql(const SettleBill& bill) {
    // The outbound lines already use the list's column names, so nothing is renamed; the
    // exclusions match SettleListLinesSql.
    return " select min(RowNo) as RowNo,Material_ID,Material_Name,sum(PerOut_Num) as PerOut_Num,"
           "Out_UnitPrice,MaterialUnit_Name, Material_Pattern,sum(PerOut_Num*Out_UnitPrice) as CurOut_Amt,"
           "OutRemark,OutBase_No" +
           settlesql::outRows(bill, " ") + " and Material_Name<>'维修费' and PerOut_Num<>0 " +
           settlesql::rebateCondition(bill) +
           " group by Material_ID,Material_Name,Out_UnitPrice,MaterialUnit_Name, Material_Pattern,"
           "OutRemark,OutBase_No order by RowNo ";
}

QString SettleListOutFeeSql(const SettleBill& bill) {
    return "select sum(PerOut_Num*Out_UnitPrice) from V_aOutMemo where OutBase_No=" + db::quote(bill.billNo) +
           " and ComUnit_ID=" + db::quote(bill.comUnitId) + settlesql::isService() +
           settlesql::rebateCondition(bill);
}

QString SettleListOutTotalSql(const SettleBill& bill) {
    return "select sum(PerOut_Num*Out_UnitPrice) from V_aOutMemo where OutBase_No=" + db::quote(bill.billNo) +
           " and ComUnit_ID=" + db::quote(bill.comUnitId) + " " + settlesql::rebateCondition(bill);
}

// printList reads these columns by position, so their order must not change; Settle_Date is
// renamed PerOut_Date.
QString SettleListHeadSql(const SettleBill& bill) {
    return "select Client_Name,Tel,ClientType_ID,Settle_Date as PerOut_Date,Out_Tax,Fix_No from V_aOutMemo "
           "where  OutBase_No=" +
           db::quote(bill.billNo) + " and ComUnit_ID=" + db::quote(bill.comUnitId) + " ";
}

QString RepairOrderTelSql(const QString& comUnitId, const QString& fixNo) {
    // Only consulted when the outbound Tel is empty.
    return "select Tel from bCarFix where ComUnit_ID=" + db::quote(comUnitId) +
           "  and Fix_No=" + db::quote(fixNo) + " ";
}

QString SettleListCarSql(const SettleBill& bill) {
    return "select Car_Type,Car_No,Car_KM,Settle_Date from aOutMemo where ComUnit_ID=" +
           db::quote(bill.comUnitId) + " and OutBase_No=" + db::quote(bill.billNo) + " ";
}

QString SettleListSignerSql(const SettleBill& bill) {
    // RowNo=1 takes the signer, input time and remark from the settlement's first row.
    return "select Settle_SignMan,Input_Date,Settle_Remark from bSettle where ComUnit_ID = " +
           db::quote(bill.comUnitId) + " and Settle_No=" + db::quote(bill.billNo) + " and RowNo=1 ";
}

QString SettleListCompanySql(const QString& comUnitId) {
    return "select Post_Addr,Mobile,Tel from cComUnit where ComUnit_ID=" + db::quote(comUnitId) + " ";
}

QString SheetServicesSql(SettleSheet sheet, const SettleBill& bill) {
    // A service row needs both the 'FW' code and a Work_Time above 0. The government sheet also
    // groups by UnitPrice, so one item at two prices prints as two lines.
    const QString groups =
        sheet == SettleSheet::Gov
            ? QStringLiteral(" and Work_Time>0 group by Material_ID,Material_Name,UnitPrice,"
                             "Settle_Remark order by RowNo ")
            : QStringLiteral(" and Work_Time>0 group by Material_ID,Material_Name,"
                             "Settle_Remark order by RowNo");
    return settlesql::sheetServicesHead(sheet, bill) + settlesql::isService() +
           settlesql::rebateCondition(bill) + groups;
}

QString SheetOutServicesSql(SettleSheet sheet, const SettleBill& bill) {
    QString groups;
    switch (sheet) {
    case SettleSheet::Sheet:
        // The plain and government sheets group by Out_UnitPrice, which their heads select. The
        // truck head does not select it and does not group by it.
        groups = QStringLiteral(" group by Material_ID,Material_Name,Out_UnitPrice,OutRemark order by RowNo");
        break;
    case SettleSheet::Truck:
        groups = QStringLiteral(" group by Material_ID,Material_Name,OutRemark order by RowNo");
        break;
    case SettleSheet::Gov:
        groups =
            QStringLiteral(" group by Material_ID,Material_Name,Out_UnitPrice,OutRemark order by RowNo ");
        break;
    }
    return settlesql::sheetOutServicesHead(sheet, bill) + settlesql::isService() +
           settlesql::rebateCondition(bill) + groups;
}

QString SheetPartsSql(SettleSheet sheet, const SettleBill& bill) {
    // Part statements add the part condition after the zero-quantity filter and group by unit
    // price. The plain sheet uses the outbound column names, the truck sheet the settlement names.
    switch (sheet) {
    case SettleSheet::Sheet:
        return " select min(RowNo) as RowNo,Material_ID,Material_Name,sum(Settle_Num) as PerOut_Num,"
               "UnitPrice as Out_UnitPrice,sum(Settle_Num*UnitPrice) as CurOut_Amt" +
               settlesql::settleRows(bill, "  ") + " and Settle_Num<>0 " + settlesql::isPart() +
               " group by Material_ID,Material_Name,UnitPrice order by RowNo ";
    case SettleSheet::Truck:
        return " select min(RowNo) as RowNo,Material_ID,Material_Name,sum(Settle_Num) as "
               "Settle_Num,UnitPrice,"
               "sum(Settle_Num*UnitPrice) as Settle_Amt " +
               settlesql::settleRows(bill, "  ") + " and Settle_Num<>0 " + settlesql::isPart() +
               " group by Material_ID,Material_Name,UnitPrice order by RowNo ";
    case SettleSheet::Gov:
        break;
    }
    // The government parts use the service head, so they carry work time and are also grouped by
    // Settle_Remark.
    return settlesql::sheetServicesHead(sheet, bill) + settlesql::isPart() +
           " group by Material_ID,Material_Name,UnitPrice,Settle_Remark order by RowNo ";
}

QString SheetOutPartsSql(SettleSheet sheet, const SettleBill& bill) {
    switch (sheet) {
    case SettleSheet::Sheet:
        // The plain sheet's outbound parts reuse its outbound service head with the part condition
        // instead of the service one.
        return settlesql::sheetOutServicesHead(sheet, bill) + settlesql::isPart() +
               " group by Material_ID,Material_Name,Out_UnitPrice,OutRemark order by RowNo ";
    case SettleSheet::Truck:
        return " select min(RowNo) as RowNo,Material_ID,Material_Name,sum(PerOut_Num) as Settle_Num,"
               "Out_UnitPrice as UnitPrice,sum(PerOut_Num*Out_UnitPrice) as Settle_Amt" +
               settlesql::outRows(bill, "  ") + " and PerOut_Num<>0 " + settlesql::isPart() +
               " group by Material_ID,Material_Name,Out_UnitPrice order by RowNo ";
    case SettleSheet::Gov:
        break;
    }
    // The government sheet lists its parts in the order of their codes.
    return settlesql::sheetOutServicesHead(sheet, bill) + settlesql::isPart() +
           " group by Material_ID,Material_Name,Out_UnitPrice,OutRemark order by Material_ID ";
}

QString SheetHeadSql(SettleSheet sheet, const SettleBill& bill) {
    // The plain sheet reads three columns from aOutMemo with no RowNo filter. The other sheets add
    // Client_Name and keep RowNo=1. Both skip rows with an empty Fix_No.
    if (sheet == SettleSheet::Sheet)
        return " select Fix_No,Work_Man,Settle_Date from aOutMemo where OutBase_No=" +
               db::quote(bill.billNo) + " and ComUnit_ID=" + db::quote(bill.comUnitId) + " and Fix_No<>'' ";
    return " select Fix_No,Work_Man,Client_Name,Settle_Date from V_aOutMemo where OutBase_No=" +
           db::quote(bill.billNo) + " and ComUnit_ID=" + db::quote(bill.comUnitId) +
           " and Fix_No<>'' and RowNo=1 ";
}

QString SheetClientSql(const SettleBill& bill) {
    return "select Client_Name from V_aOutMemo where  OutBase_No=" + db::quote(bill.billNo) +
           " and ComUnit_ID=" + db::quote(bill.comUnitId) + " ";
}

QString SheetSignerSql(const SettleBill& bill) {
    // Like SettleListSignerSql, but without the remark.
    return "select Settle_SignMan,Input_Date from bSettle where ComUnit_ID = " + db::quote(bill.comUnitId) +
           " and Settle_No=" + db::quote(bill.billNo) + " and RowNo=1 ";
}

QString SheetCarSql(SettleSheet sheet, const QString& comUnitId, const QString& fixNo) {
    // The plain sheet's list begins with Fix_No, which is why printSheet starts its car columns at
    // index 1 for that sheet.
    const QString columns = sheet == SettleSheet::Sheet
                                ? QStringLiteral("Fix_No,Car_Type,Car_No,Car_Color,Car_KM,Tel")
                                : QStringLiteral("Car_Type,Car_No,Car_Color,Car_KM,Tel,GetCar_Man,GoCar_Date,"
                                                 "GetCar_Date,FixYear_No");
    return "select " + columns + "  from bCarFix where ComUnit_ID=" + db::quote(comUnitId) +
           " and Fix_No=" + db::quote(fixNo) + " ";
}

QString SheetAmountsSql(const SettleBill& bill) {
    // Sums only the rows with RowNo=1, giving the receivable at column 0 and the received amount
    // at column 1.
    return " select sum(OShould_Amt) as OShould_Amt,sum(OReal_Amt) as OReal_Amt from aOutMemo where "
           "OutBase_No=" +
           db::quote(bill.billNo) + " and ComUnit_ID=" + db::quote(bill.comUnitId) + " and RowNo=1 ";
}

QString SheetRebateSql(const SettleBill& bill) {
    // Returns one amount per rebate line, quantity times price, without summing; rebateOf adds
    // them up.
    return "select PerOut_Num*Out_UnitPrice from V_aOutMemo where OutBase_No=" + db::quote(bill.billNo) +
           " and ComUnit_ID=" + db::quote(bill.comUnitId) +
           " and PerOut_Num<>0 and Material_Name='客户返利' ";
}

QString SheetCompanySql(SettleSheet sheet, const QString& comUnitId) {
    // Column order Post_Addr, Fax, Tel, E_Mail, Web_Addr is what printSheet's indexes 0 to 4
    // expect.
    const QString columns = sheet == SettleSheet::Sheet ? QStringLiteral("Post_Addr,Fax,Tel")
                                                        : QStringLiteral("Post_Addr,Fax,Tel,E_Mail,Web_Addr");
    return "select " + columns + " from cComUnit where ComUnit_ID=" + db::quote(comUnitId) + " ";
}

} // namespace printing
