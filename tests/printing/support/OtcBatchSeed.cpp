/*
 * Marks the seeded goods, supplier and out-bill lines with the values the OTC batch prints need.
 * The statements run one by one, in order, with no transaction around them. The first failing
 * statement is returned with the driver's message, and an empty string means all succeeded.
 */
#include "printing/support/OtcBatchSeed.h"

#include "printing/support/PrintSeed.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>

namespace printseed {

QString seedOtcBatchDetails(const QSqlDatabase& connection) {
    // The out bill's number, quoted as an SQL literal and pasted into the last statement.
    const QString bill = "'" + outBill + "'";
    // The last update skips lines whose Material_ID starts with 'F' (Firebird's "starting with"),
    // such as a service line.
    const QStringList statements = {
        "update aMaterial set IsODC = 'Y' where Material_ID in ('G002', 'G003', 'G008', 'G012')",
        "update aMaterial set Gen_Name = '西湖龙井', Authorize_No = '国药准字Z33020001' where Material_ID = "
        "'G001'",
        "update aMaterial set Gen_Name = '祁门红茶', Authorize_No = 'Z34020002' where Material_ID = 'G002'",
        "update aMaterial set Gen_Name = '白毫银针白茶饼', Authorize_No = '闽食准字3502' where Material_ID = "
        "'G004'",
        "update aMaterial set Authorize_No = '云食准字5300028' where Material_ID = 'G005'",
        "update cSupplierCom set Permit_No = '浙AA5710001' where SupplierCom_ID = '" + supplierId + "'",
        "update aOutMemo set Supplier_Com = '" + supplierId +
            "', Face_Quali = '合格', Valid_Date = "
            "'2026-04-30' where OutBase_No = " +
            bill + " and Material_ID not starting with 'F'",
    };
    // Each statement gets a fresh query, and a failure stops the loop at once.
    for (const QString& sql : statements) {
        QSqlQuery query(connection);
        if (!query.exec(sql))
            return sql + "\n" + query.lastError().text();
    }
    return {};
}

} // namespace printseed
