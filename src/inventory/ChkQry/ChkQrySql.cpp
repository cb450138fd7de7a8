/*
 * Builds the line query's base statement, the column rules driven by the system parameters, and
 * the delete statements, passing every value through db::quote. It also wraps a delete in a bill
 * save request.
 */
#include "inventory/ChkQry/ChkQrySql.h"

#include "core/records/SysPara.h"
#include "platform/db/SqlText.h"

namespace inventory {

QString ChkQryBaseSql() {
    return QStringLiteral("select * from V_aCheck where 1=1");
}

QList<ChkColumnRule> ChkColumnRules(const TSysParaRecord& para) {
    // Cost_Price and Cost_Amt share one switch. Color_Name is shown only while PF7 is off, and
    // Batch_No's rule hides only its grid column.
    const bool cost = isOn(para.ChkCostPrice);
    return {
        {"MidType_Name", isOn(para.FourDir)},
        {"IsAgentSale", isOn(para.AgentSale)},
        {"Color_Name", !isOn(para.PF7)},
        {"Cost_Price", cost},
        {"Cost_Amt", cost},
        {"Retail_Price", isOn(para.ChkRetailPrice)},
        {"Batch_No", isOn(para.ViewBatch_No), true},
    };
}

QString BuildChkDeleteSql(const QString& chkNo, const QString& unit) {
    return "delete from aCheck where Chk_No=" + db::quote(chkNo) + " and ComUnit_ID=" + db::quote(unit) + " ";
}

QString BuildChkLineDeleteSql(const QString& chkNo, const QString& listNo, const QString& unit) {
    return "delete from aCheck where Chk_No=" + db::quote(chkNo) + " and List_No=" + db::quote(listNo) +
           " and ComUnit_ID=" + db::quote(unit) + " ";
}

TDBVar::BillSaveRequest BuildChkDeleteRequest(const QString& chkNo, const QString& listNo,
                                              const QString& unit) {
    TDBVar::BillSaveRequest request;
    request.unitId = unit;
    // Nothing is numbered: the save's number is the sheet's own, and the
    // statement names it itself (SQL Server builds a modify's statements
    // with an empty number).
    request.modifyNumber = chkNo;
    // Values are captured by copy, and the number the save passes in is ignored. An empty listNo
    // selects the whole-sheet delete.
    request.statements = [chkNo, listNo, unit](const QString&) {
        return QStringList{listNo.isEmpty() ? BuildChkDeleteSql(chkNo, unit)
                                            : BuildChkLineDeleteSql(chkNo, listNo, unit)};
    };
    return request;
}

} // namespace inventory
