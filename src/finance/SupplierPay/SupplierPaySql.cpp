#include "finance/SupplierPay/SupplierPaySql.h"

#include "core/sql/SqlExec.h"
#include "documents/BillSave.h"
#include "platform/db/Connection.h"
#include "platform/db/SqlText.h"

namespace finance {

namespace {

QString payText(const QString& text) {
    return db::quote(text);
}

QString payAmount(const TMVars::Money& amount) {
    return payText(amount.toSqlText());
}

QString payRowKey(const SupplierPayRow& row) {
    return " where ListNo=" + payText(row.listNo) + " and ComUnit_ID=" + payText(row.unit) + " ";
}

QString payBillKey(const SupplierPayRow& row) {
    return " where InWare_No=" + payText(row.inListNo.trimmed()) + " and ComUnit_ID=" + payText(row.unit) +
           " ";
}

} // namespace

bool SupplierPayRow::ofStockInBill() const {
    const QString bill = inListNo.trimmed();
    return !bill.isEmpty() && bill != "-1";
}

QString SupplierPayInsertSql(const SupplierPayRow& row) {
    if (IsFirebird())
        return " EXECUTE PROCEDURE P_aSupplierPay('A', " + payText(row.unit) + ", 0," +
               payText(row.supplier) + "," + payText(row.cheque) + "," + payText(row.date) + "," +
               payAmount(row.payable) + "," + payText(row.remark) + ", " + payText(row.kind) + "," +
               payText(row.handler) + "," + payAmount(row.paid) + "," + payText(row.operatorName) + ", " +
               payText(row.entryDate) + ", '-1', 0, '', -1)";
    return "declare @List_No int select @List_No=max(ListNo)+1 from aSupplierPay where ComUnit_ID=" +
           payText(row.unit) +
           "  if (@List_No is NULL) select @List_No=1  insert into "
           "aSupplierPay(ComUnit_ID,ListNo,Supplier_Com,"
           "CheQue_No,sPay_Date,sPay_Amt,SupRemark,PayType_ID,HandleMan,pReal_Amt,Input_Man,Input_Date,"
           "InListNo,"
           "Rid_Amt2)  values(" +
           payText(row.unit) + ",@List_No," + payText(row.supplier) + "," + payText(row.cheque) + "," +
           payText(row.date) + "," + payAmount(row.payable) + "," + payText(row.remark) + "," +
           payText(row.kind) + "," + payText(row.handler) + "," + payAmount(row.paid) + "," +
           payText(row.operatorName) + "," + payText(row.entryDate) + ",'-1',0)";
}

QString SupplierPayDeleteSql(const SupplierPayRow& row) {
    return " delete from aSupplierPay " + payRowKey(row);
}

QStringList SupplierPayModifySql(const SupplierPayRow& row) {
    QStringList sql{" update aSupplierPay set sPay_Date = " + payText(row.date) +
                    ",sPay_Amt = " + payAmount(row.payable) + ",pReal_Amt=" + payAmount(row.paid) +
                    ",SupRemark = " + payText(row.remark) + ",PayType_ID = " + payText(row.kind) +
                    ",CheQue_No = " + payText(row.cheque) + ",Supplier_Com = " + payText(row.supplier) +
                    ",HandleMan = " + payText(row.handler) + payRowKey(row)};
    if (!row.ofStockInBill())
        return sql;
    // Summed in decimal and rounded to the cent, so the parts of a bill paid
    // in full compare equal to what is due.
    const QString paidSum =
        "(select cast(coalesce(sum(cast(pReal_Amt as numeric(18,4))),0) as numeric(18,2)) "
        "from aSupplierPay where PayType_ID=1 and InListNo=" +
        payText(row.inListNo.trimmed()) + " and ComUnit_ID=" + payText(row.unit) + ")";
    sql << " update aAuditor set Real_Amt=" + paidSum + payBillKey(row) + " and aOrder_ID=1 ";
    // The rules of the pay state, over the figures now on the bill's first row.
    const QString first = "(select %1 from aAuditor" + payBillKey(row) + " and aOrder_ID=1)";
    const QString paid = first.arg("cast(Real_Amt as numeric(18,2))");
    const QString due = first.arg("cast(Should_Amt as numeric(18,2))");
    sql << " update aAuditor set AmtMode_ID=case when " + paid + "<>" + due + " and " + paid +
               "<>0 then 0 when " + paid +
               "<=0 then 5 when AmtMode_ID=0 or AmtMode_ID=5 then 1 else AmtMode_ID end" + payBillKey(row);
    return sql;
}

QString DuplicateChequeSql(const SupplierPayRow& row) {
    return " select count(*) from aSupplierPay where Supplier_Com =" + payText(row.supplier) +
           " and  CheQue_No = " + payText(row.cheque.trimmed()) + " ";
}

TDBVar::BillSaveRequest BuildSupplierPaySaveRequest(char mode, const SupplierPayRow& row) {
    TDBVar::BillSaveRequest request;
    request.unitId = row.unit;
    request.statements = [mode, row](const QString&) {
        if (mode == 'A')
            return QStringList{SupplierPayInsertSql(row)};
        if (mode == 'D')
            return QStringList{SupplierPayDeleteSql(row)};
        return SupplierPayModifySql(row);
    };
    if (mode == 'A' && !row.cheque.trimmed().isEmpty())
        request.check = [row](const QString&) {
            return TMVars::QueryScalarText(DuplicateChequeSql(row)).toInt() > 1
                       ? TDBVar::BillSaveRefusal(DuplicateChequeText, ui::BoxKind::Error, "eSupplier_Com")
                       : TDBVar::BillSaveRefusal{};
        };
    return request;
}

} // namespace finance
