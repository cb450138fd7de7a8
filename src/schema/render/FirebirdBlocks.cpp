/*
 * Builds the Firebird upgrade steps as Step lists, each with an optional probe query and a
 * condition on the count it returns. Most blocks are gated on a marker column: they run only while
 * that column counts zero, and their last step adds it. After that, a later run skips the block.
 * Inside a block, views, procedures and keys are dropped before the columns they rest on change,
 * and nulls are filled before a not-null or key step. The table layouts come from the schema
 * model, so an upgraded database ends with the columns a new one starts with.
 */
#include "schema/render/FirebirdBlocks.h"

#include "core/records/Products.h"
#include "platform/db/SqlText.h"
#include "schema/render/InstalledProcedures.h"
#include "schema/render/Probes.h"
#include "schema/render/SeedSql.h"
#include "schema/render/TableSql.h"

namespace schema::firebird {

namespace {

using When = Step::When;

const QString today = QStringLiteral("CURRENT_DATE");

// Returns the probe counting that column; paired with CountIsZero, the step runs only while the
// column is absent.
QString columnMissing(const QString& table, const QString& column) {
    return probe::firebirdColumnCount(table, column);
}

// Takes the column definition from the model, so the added column gets the type a new database
// has. The column must exist in the model's table.
Step addModelColumn(const QString& tableName, const QString& columnName) {
    const Table& table = schema::table(tableName);
    return addColumn(table, *table.column(columnName), DbKind::Firebird);
}

// A step with no probe runs every time the chain reaches it. The updates passed here only touch
// null values, so repeating them changes nothing.
Step always(const QString& object, const QString& sql) {
    return {object, sql};
}

Step whenRows(const QString& object, const QString& sql, const QString& countSql) {
    return {object, sql, countSql, When::CountAboveZero};
}

// Guarded by the key's presence, so a database that never had the key, or already lost it, skips
// the drop instead of failing on it.
Step dropKeyWhenPresent(const QString& table, const QString& keyName) {
    return {table, "alter table " + table + " drop constraint " + keyName, probe::firebirdKeyCount(keyName),
            When::CountAboveZero};
}

Step dropViewWhenPresent(const QString& view) {
    return {view, "drop view " + view, probe::firebirdViewCount(view), When::CountAboveZero};
}

Step dropProcedureWhenPresent(const QString& procedure) {
    return {procedure, "drop procedure " + procedure, probe::firebirdProcedureCount(procedure),
            When::CountAboveZero};
}

// A bill-number column that older releases let be null becomes part of the key.
Steps billNumberNotNull(const QString& table, const QString& column) {
    // Nulls are set to '0' first, or the not-null change would fail. The second step's probe also
    // requires RDB$NULL_FLAG to be unset, so a column already not null counts zero and is skipped.
    return {always(table, "update " + table + " set " + column + " = '0' where " + column + " is NULL"),
            {table, "alter table " + table + " alter " + column + " set not null",
             probe::firebirdColumnCount(table, column) + " and coalesce(RDB$NULL_FLAG, 0) = 0",
             When::CountAboveZero}};
}

// Views that read the columns the SellerLow_Price block widens.
QStringList viewsOnWidenedColumns(QChar productKind) {
    // These views are dropped inside the SellerLow_Price block before widenedColumnSteps changes
    // the columns they read.
    QStringList views{"V_cSupplierCom", "V_aOutMemo",     "V_aClient",   "V_AAUDITOR",     "V_ACRAFT",
                      "V_AGOAMT",       "V_AINDENT",      "V_APACT",     "V_aReceipt",     "V_ASUPPLIERPAY",
                      "V_rResortDays",  "V_ASHOULDGET",   "V_ACOMEAMT",  "V_AHOLD",        "V_AMATEGROUP",
                      "V_AOUTPRICE",    "V_RSALEPRIZE",   "V_AMATERIAL", "V_ACHECK",       "V_AMATEREMAIN",
                      "V_aRemainNum",   "V_rJXCMemo",     "V_HaveNum",   "V_ASALEINVOICE", "V_HAVENUMMEMO",
                      "V_AMATESEL",     "V_HAVENUMINREC", "V_AMATEFLOW", "V_HAVESUPPLY"};
    // Drug products also have these prescription views reading the widened columns.
    if (DrugProducts.admits(productKind))
        views << "V_GMEDICARE"
              << "V_GNOTQUAMEDI"
              << "V_GRECICN"
              << "V_GRECIWEST"
              << "V_GRECIFEE";
    if (Products::IsCarKind(productKind))
        views << "V_BCARSUBFIX"
              << "V_bSettle"
              << "V_bSettleMemo";
    return views;
}

// The payment mode "储值卡刷卡" of older releases under another id moves to -1.
Steps cardPaymentMove() {
    // All three steps share one count probe. The delete comes last: it removes the rows the
    // subquery looks up, so bills updated after it would find no old ids.
    const QString oldIds =
        "(select AmtMode_ID from cAmtMode where AmtMode_Name='储值卡刷卡' and AmtMode_ID<>-1)";
    const QString count = probe::firebirdRowCount("cAmtMode", "AmtMode_Name='储值卡刷卡' and AmtMode_ID<>-1");
    return {whenRows("aOutMemo", "update aOutMemo set AmtMode_ID=-1 where AmtMode_ID in " + oldIds, count),
            whenRows("aIntegral", "update aIntegral set AmtMode_ID=-1 where AmtMode_ID in " + oldIds, count),
            whenRows("cAmtMode", "delete from cAmtMode where AmtMode_Name='储值卡刷卡' and AmtMode_ID<>-1",
                     count)};
}

// Owed (0) and stored-value card (-1) are payment modes every bill may name.
Steps reservedPaymentModes() {
    // A copy of the model table, so trimming its seeds leaves the model itself unchanged.
    Table amtMode = schema::table("cAmtMode");
    QList<SeedRow> reserved;
    for (const SeedRow& row : amtMode.seeds) {
        // Keeps rows whose first value is 0 or below, for example 0 and -1. A value that is not a
        // number also reads as 0 here and is kept.
        if (row.values.first().toInt() <= 0)
            reserved << row;
    }
    amtMode.seeds = reserved;
    return insertSeeds(amtMode, DbKind::Firebird, '0');
}

} // namespace

// The columns whose presence marks a block as done; each is added as the last step of its block.
ColumnSet blockMarkers() {
    return {columnKey("aOutMemo", "OutInWare_No"), columnKey("aMaterial", "SellerLow_Price"),
            columnKey("aCheck", "Batch_No"), columnKey("r_ShouldGet", "Get_ComID")};
}

Steps beforeColumnSteps() {
    // The bill-type rename runs only while aMaterial has no Pattern_Same column.
    return {{"coBillType", "update coBillType set oBillType_Name='库间调拨单' where oBillType_ID=2",
             columnMissing("aMaterial", "Pattern_Same"), When::CountIsZero},
            dropKeyWhenPresent("cMaterialTinyType", "PK_CMATERIALTINYTYPE_1")};
}

Steps keyRebuildSteps() {
    // Nulls are filled before the keys are rebuilt, because the bill number becomes part of each
    // key. Each old key is dropped under the model's key name and then added again from the model.
    Steps steps = billNumberNotNull("aOutMemo", "OutBase_No") + billNumberNotNull("aAuditor", "InWare_No") +
                  billNumberNotNull("aSaleInvoice", "OutBase_No");
    for (const char* name : {"aOutMemo", "aAuditor", "aSaleInvoice"}) {
        const Table& table = schema::table(name);
        steps.append(dropKeyWhenPresent(table.name, table.primaryKeyName(DbKind::Firebird)));
        steps.append(addFirebirdKey(table));
    }
    // Added last: if an earlier step fails, the marker stays absent and the whole block runs again
    // next time.
    steps.append(addModelColumn("aOutMemo", "OutInWare_No"));
    return onlyWhen(columnMissing("aOutMemo", "OutInWare_No"), When::CountIsZero, steps);
}

QString outInWareFillSql() {
    // Takes one matching aAuditor row per bill, found by list number and unit. Rows with no match
    // stay null.
    return "update aOutMemo set OutInWare_No=(select first 1 InWare_No from aAuditor a  where "
           "a.List_No=aOutMemo.OutList_No and a.ComUnit_ID=aOutMemo.ComUnit_ID)  where OutInWare_No is NULL ";
}

Steps keyAndClassSteps(QChar productKind) {
    // These steps run before firebirdNotNullSteps and firebirdKeySteps, so no null MidType_ID is
    // left when those steps run.
    Steps steps{
        always("cMaterialTinyType", "update cMaterialTinyType set MidType_ID='-' where MidType_ID is NULL"),
        always("aMaterial", "update aMaterial set MidType_ID='-' where MidType_ID is NULL")};
    // The two keys are dropped before Get_ComID is added. The block then counts as done once that
    // column exists.
    steps += onlyWhen(columnMissing("r_ShouldGet", "Get_ComID"), When::CountIsZero,
                      {dropKeyWhenPresent("r_ShouldGet", "PK_R_SHOULDGET_1"),
                       dropKeyWhenPresent("r_SupplierPay", "PK_R_SUPPLIERPAY_1"),
                       addModelColumn("r_ShouldGet", "Get_ComID")});
    return steps + firebirdNotNullSteps(productKind) + firebirdKeySteps(productKind);
}

Steps wideningSteps(QChar productKind) {
    Steps steps;
    if (DrugProducts.admits(productKind)) {
        // Runs only while gRecHis.Age is narrower than 20. It first removes the views and the
        // procedure that read it.
        steps += onlyWhen(probe::firebirdNarrowerColumnCount("gRecHis", "Age", 20), When::CountAboveZero,
                          {dropViewWhenPresent("V_GSTOREREC"), dropViewWhenPresent("V_GRECHIS"),
                           dropProcedureWhenPresent("P_gRecHis")});
    }
    Steps sellerLow;
    for (const QString& view : viewsOnWidenedColumns(productKind))
        sellerLow.append(dropViewWhenPresent(view));
    for (const char* procedure : {"P_CSUPPLIERCOM", "P_GRECHIS", "P_ACLIENT", "P_NEWMATERIAL_MINI"})
        sellerLow.append(dropProcedureWhenPresent(procedure));
    sellerLow += widenedColumnSteps(DbKind::Firebird, productKind);
    sellerLow.append(addModelColumn("aMaterial", "SellerLow_Price"));
    // The whole block runs only while aMaterial lacks SellerLow_Price, which its last step adds.
    steps += onlyWhen(columnMissing("aMaterial", "SellerLow_Price"), When::CountIsZero, sellerLow);
    // A database past that block may still hold a column narrower than now.
    steps += widenedColumnSteps(DbKind::Firebird, productKind) + installedFirebirdProcedureWideningSteps() +
             installedFirebirdProcedureRefreshSteps();
    // mtInput_Date nulls get today's date before Batch_No is added, which marks the block as done.
    steps += onlyWhen(
        columnMissing("aCheck", "Batch_No"), When::CountIsZero,
        {always("aMaterial", "update aMaterial set mtInput_Date=" + today + " where mtInput_Date is NULL"),
         addModelColumn("aCheck", "Batch_No")});
    return steps;
}

Steps repairSteps() {
    // The probe counts aAuditor rows with a null Back_Num. The four updates below share it.
    const QString backNumMissing = probe::firebirdRowCount("aAuditor", "Back_Num is NULL");
    Steps steps{
        always("cSupplierCom", "update cSupplierCom set Code_Status='使用' where Code_Status is NULL"),
        always("aClient", "update aClient set Code_Status='使用' where Code_Status is NULL"),
        always("cSupplierCom",
               "update cSupplierCom set ImPower_Date=" + today + " where ImPower_Date is NULL"),
        always("aClient", "update aClient set Card_Status='Y' where Card_Status is NULL"),
        always("aClient", "update aClient set CardAdd_Amt=0 where CardAdd_Amt is NULL"),
        always("aClient", "update aClient set CardRemain_Amt=0 where CardRemain_Amt is NULL"),
        always("aClient", "update aClient set Birth_Cal='阳历' where Birth_Cal is NULL"),
        whenRows("aAuditor", "update aAuditor set Back_Num=0 where Back_Num is NULL", backNumMissing),
        whenRows("aAuditor", "update aAuditor set Pre_RetailPrice=0 where Pre_RetailPrice is NULL",
                 backNumMissing),
        whenRows("aAuditor", "update aAuditor set Pre_JobPrice=0 where Pre_JobPrice is NULL", backNumMissing),
        whenRows("aMaterial", "update aMaterial set mtInput_Date=" + today + " where mtInput_Date is NULL",
                 backNumMissing),
        always("aShouldGet",
               "update aShouldGet set Cs_Seller=(select first 1 o.Co_Seller from aOutMemo o where "
               "o.OutBase_No=aShouldGet.OutListNo and o.ComUnit_ID=aShouldGet.ComUnit_ID and "
               "o.RowNo=1) where Cs_Seller is NULL and OutListNo is not NULL"),
    };
    // The old card mode is moved to -1 before the reserved modes are seeded.
    steps += cardPaymentMove();
    steps += reservedPaymentModes();
    const QString feeMissing = probe::firebirdRowCount("aOutMemo", "InvoiceFee is NULL");
    // The first step copies TrafficFee from aIntegral into the first row of each bill. The next
    // step zeroes any remaining nulls. Run in the other order, the zeroing would leave nothing for
    // the copy to fill.
    steps +=
        {whenRows("aOutMemo",
                  "update aOutMemo set TrafficFee=(select first 1 h.Traffic_Fee from aIntegral h where "
                  "h.ScoreOutBase_No=aOutMemo.OutBase_No and h.ComUnit_ID=aOutMemo.ComUnit_ID) where RowNo=1 "
                  "and TrafficFee is NULL",
                  feeMissing),
         whenRows("aOutMemo", "update aOutMemo set TrafficFee=0 where TrafficFee is NULL", feeMissing),
         whenRows("aOutMemo", "update aOutMemo set CardFee=0 where CardFee is NULL", feeMissing),
         whenRows("aOutMemo", "update aOutMemo set InvoiceFee=0 where InvoiceFee is NULL", feeMissing)};
    return steps;
}

} // namespace schema::firebird
