#include "purchasing/InMemo/OpeningStockSupplier.h"

#include "core/records/TrSetup.h"
#include "core/sql/SqlExec.h"
#include "platform/db/SqlText.h"

namespace TDBVar {

QString BuildOpeningStockSupplierSql(const QString& unitId) {
    const QString unit = db::quote(unitId);
    const QString where = " where SupplierCom_ID='qch001' and ComUnit_ID=" + unit;
    const QString insert =
        "insert into cSupplierCom(ComUnit_ID,SupplierCom_ID,SupplierCom_Name,Supplier_Level,"
        "S_Abbr,SupplySelf_ID,Code_Status)";
    const QString values = unit + ",'qch001','期初库存','00','QCKC','0101001','使用'";
    if (IsFirebird())
        // Another workstation's row, committed while this insert waited on
        // its key, is the row this one wanted: not an error.
        return "EXECUTE BLOCK AS begin " + insert + " select " + values +
               " from rdb$database where not exists (select 1 from cSupplierCom" + where +
               "); when gdscode unique_key_violation do begin end end";
    // The range lock keeps the key free until this transaction inserts it.
    return "if not exists (select 1 from cSupplierCom with (updlock,holdlock)" + where + ") " + insert +
           " values(" + values + ")";
}

void EnsureOpeningStockSupplier(const QString& unitId) {
    const QString sql = BuildOpeningStockSupplierSql(unitId);
    // The Firebird text is a block already: run as it stands, in a
    // transaction of its own.
    if (IsFirebird())
        TMVars::ExecSQLNoTransaction(sql);
    else
        TMVars::ExecSQL(sql);
}

} // namespace TDBVar
