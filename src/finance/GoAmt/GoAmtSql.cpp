/*
 * Builds the payment window's SQL fragments; every value passes through db::quote before it is
 * joined into the text.
 */
#include "finance/GoAmt/GoAmtSql.h"

#include "platform/db/SqlText.h"

namespace finance {

QString BuildSupplierPickWhere(const QString& unit) {
    // The unit itself is excluded from its own supplier list as well as the opening stock's
    // supplier.
    return " and ComUnit_ID=" + db::quote(unit) + " and SupplierCom_ID<>" + db::quote(unit) +
           " and SupplierCom_ID<>" + db::quote(OpeningStockSupplier) + " ";
}

QString BuildSupplierNameSql(const QString& supplier, const QString& unit) {
    return " select SupplierCom_Name from cSupplierCom where SupplierCom_ID=" + db::quote(supplier) +
           " and ComUnit_ID=" + db::quote(unit) + " ";
}

QString BuildPaymentKindSql(const QString& number, const QString& unit) {
    // Reads the kind of a saved payment by its number within the unit.
    return "select Go_Type from aGoAmt where ComUnit_ID=" + db::quote(unit) +
           " and GoNo=" + db::quote(number);
}

} // namespace finance
