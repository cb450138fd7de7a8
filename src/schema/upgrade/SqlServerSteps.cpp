/*
 * Builds the SQL Server side of the upgrade chain as T-SQL batches. These cover table creation
 * with seeds for the tables the chain adds, then key rebuilds, added and widened columns, removal
 * of old keys and data repairs. Most batches are if-guarded begin/end blocks whose guard reads a
 * column or row that the block itself adds or changes, so a rerun skips finished work.
 * upgradeSqlServerColumns runs them in order through Upgrade, with the outbound migration in
 * between, and sqlServerColumnBatches lists the same texts without the migration.
 */
#include "schema/upgrade/SqlServerSteps.h"

#include "core/ports/Progress.h"
#include "platform/db/SqlText.h"
#include "schema/render/ModelChanges.h"
#include "schema/render/Probes.h"
#include "schema/render/SeedSql.h"
#include "schema/render/TableSql.h"
#include "schema/upgrade/OutMemoMigration.h"

namespace schema {

namespace {

// The server's date without the time, as the repairs fill it in.
const QString today = QStringLiteral("cast(convert(varchar(10), getdate(), 120) as datetime)");

QString texts(const Steps& steps) {
    // Joins the step texts with newlines into a single batch text.
    QStringList sql;
    for (const Step& step : steps)
        sql << step.sql;
    return sql.join('\n');
}

QString columnMissing(const QString& table, const QString& column) {
    return probe::sqlServerColumnMissing(table, column);
}

QString addModelColumn(const QString& tableName, const QString& columnName) {
    // The column must exist in the model table, because the pointer that column() returns is
    // dereferenced.
    const Table& table = schema::table(tableName);
    return addColumn(table, *table.column(columnName), DbKind::SqlServer).sql;
}

QString block(const QString& condition, const QStringList& statements) {
    // For example, block("if X", {"a", "b"}) gives "if X\nbegin\n  a\n  b\nend".
    return condition + "\nbegin\n  " + statements.join("\n  ") + "\nend";
}

QString keyExists(const QString& keyName) {
    // Used as an if condition, this holds when a primary key constraint of that name exists.
    return "if (select count(*) from sysobjects where name = " + db::quote(keyName) + " and xtype='PK') <> 0";
}

// The columns the blocks below add themselves, last, as their markers.
ColumnSet blockMarkers() {
    return {columnKey("aOutMemo", "OutInWare_No"), columnKey("aCashFlow", "HoldAmt"),
            columnKey("aMaterial", "SellerLow_Price"), columnKey("cSupplierCom", "SupplySelf_ID")};
}

QStringList billNumberNotNull(const QString& table, const QString& column) {
    // NULL bill numbers become '0' first, because making a column not null fails while NULLs
    // remain in it.
    return {"update " + table + " set " + column + " = '0' where " + column + " is NULL",
            "alter table [dbo].[" + table + "] alter column [" + column + "] varchar(15) not null"};
}

QString keyRebuildBatch() {
    QStringList statements = billNumberNotNull("aOutMemo", "OutBase_No") +
                             billNumberNotNull("aAuditor", "InWare_No") +
                             billNumberNotNull("aSaleInvoice", "OutBase_No");
    // For each table, the key under the model's name is dropped if present and added again,
    // clustered, on the model's key columns.
    for (const char* name : {"aOutMemo", "aAuditor", "aSaleInvoice"}) {
        const Table& table = schema::table(name);
        const QString key = table.primaryKeyName(DbKind::SqlServer);
        statements << keyExists(key) + " alter table [dbo].[" + table.name + "] drop constraint [" + key +
                          "]";
        QStringList columns;
        for (const QString& column : table.key)
            columns << "[" + column + "]";
        statements << "alter table [dbo].[" + table.name + "] add constraint [" + key +
                          "] primary key clustered (" + columns.join(", ") + ")";
    }
    // OutInWare_No is added last and is the column the guard tests, so once the block completes, a
    // rerun skips it.
    statements << "alter table [dbo].[aOutMemo] add [OutInWare_No] varchar(15) null";
    return block(columnMissing("aOutMemo", "OutInWare_No"), statements);
}

// Keys of older releases that the model no longer has, or has on other columns.
QStringList oldKeyBatches() {
    // MidType_ID NULLs become '-' in both tables before the column is made not null and the key is
    // added on the model's key columns.
    const Table& tinyType = schema::table("cMaterialTinyType");
    QStringList tinyKey;
    for (const QString& column : tinyType.key)
        tinyKey << "[" + column + "]";
    return {
        block(keyExists("PK_cMaterialTinyType"),
              {"update cMaterialTinyType set MidType_ID='-' where MidType_ID is NULL",
               "update aMaterial set MidType_ID='-' where MidType_ID is NULL",
               "alter table [dbo].[cMaterialTinyType] drop constraint [PK_cMaterialTinyType]",
               "alter table [dbo].[cMaterialTinyType] alter column [MidType_ID] varchar(4) not null",
               "alter table [dbo].[cMaterialTinyType] add constraint [" +
                   tinyType.primaryKeyName(DbKind::SqlServer) + "] primary key clustered (" +
                   tinyKey.join(", ") + ")"}),
        block(keyExists("PK_dAnalysis"), {"alter table [dbo].[dAnalysis] drop constraint [PK_dAnalysis]"}),
        block(keyExists("PK_r_SupplierPay"),
              {"alter table [dbo].[r_SupplierPay] drop constraint [PK_r_SupplierPay]"}),
    };
}

QString columnBatch(QChar productKind) {
    // Every added column step (with blockMarkers passed along), every widened column step and
    // every index step for the product go into one batch.
    return texts(addedColumnSteps(DbKind::SqlServer, productKind, blockMarkers()) +
                 widenedColumnSteps(DbKind::SqlServer, productKind) +
                 indexSteps(DbKind::SqlServer, productKind));
}

// The repairs before the marker of the phase is read.
QStringList repairsBeforeMarker() {
    return {
        "update cSupplierCom set Code_Status='使用' where Code_Status is NULL",
        "update aClient set Code_Status='使用' where Code_Status is NULL",
        "update cSupplierCom set ImPower_Date=" + today + " where ImPower_Date is NULL",
        block("if (select count(*) from aAuditor where Back_Num is NULL) <> 0",
              {"update aAuditor set Back_Num=0 where Back_Num is NULL",
               "update aAuditor set Pre_RetailPrice=0 where Pre_RetailPrice is NULL",
               "update aAuditor set Pre_JobPrice=0 where Pre_JobPrice is NULL",
               "update aMaterial set mtInput_Date=" + today + " where mtInput_Date is NULL"}),
    };
}

QString inboundTypesBatch() {
    // The guard tests whether any row carries the name that row 4 is given here. The update
    // renames an existing row 4 and the guarded insert adds the row when it is absent, so row 4
    // ends up with that name either way.
    return block("if (select count(*) from ciBillType where iBillType_Name = '配货入库单') = 0",
                 {probe::sqlServerRowMissing("ciBillType", "iBillType_ID=3") +
                      " insert into ciBillType(iBillType_ID,iBillType_Name) values(3,'调拨入库单')",
                  "update ciBillType set iBillType_Name='配货入库单' where iBillType_ID=4",
                  probe::sqlServerRowMissing("ciBillType", "iBillType_ID=4") +
                      " insert into ciBillType(iBillType_ID,iBillType_Name) values(4,'配货入库单')",
                  "update aShouldGet set Rid_Amt=0 where Rid_Amt is NULL",
                  "update aShouldGet set RidMark='' where RidMark is NULL"});
}

QString holdAmtBatch() {
    // Runs while aCashFlow lacks HoldAmt. It adds that column first and then deletes earn type
    // 20's non-positive receivables and its named cEarnType row.
    return block(columnMissing("aCashFlow", "HoldAmt"),
                 {addModelColumn("aCashFlow", "HoldAmt"),
                  "delete from aShouldGet where EarnType_ID=20 and sReal_Amt<=0",
                  "delete from cEarnType where EarnType_ID=20 and EarnType_Name='客户返利'"});
}

QString sellerLowPriceBatch() {
    const QString oldIds =
        "(select AmtMode_ID from cAmtMode where AmtMode_Name='储值卡刷卡' and AmtMode_ID<>-1)";
    // Lines and points rows of the named card mode move to AmtMode_ID -1 before that mode's rows
    // are deleted, since the oldIds subquery reads cAmtMode. SellerLow_Price, the guard's column,
    // is added last.
    return block(
        columnMissing("aMaterial", "SellerLow_Price"),
        {"update aOutMemo set AmtMode_ID=-1 where AmtMode_ID in " + oldIds,
         "update aIntegral set AmtMode_ID=-1 where AmtMode_ID in " + oldIds,
         "delete from cAmtMode where AmtMode_Name='储值卡刷卡' and AmtMode_ID<>-1",
         "update aClient set Card_Status='Y' where Card_Status is NULL",
         "update aClient set CardAdd_Amt=0 where CardAdd_Amt is NULL",
         "update aClient set CardRemain_Amt=0 where CardRemain_Amt is NULL",
         "update aClient set Birth_Cal='阳历' where Birth_Cal is NULL",
         "update aOutMemo set OutInWare_No=(select top 1 InWare_No from aAuditor a where "
         "a.List_No=aOutMemo.OutList_No and a.ComUnit_ID=aOutMemo.ComUnit_ID) where OutInWare_No is NULL",
         "update aShouldGet set Cs_Seller=(select top 1 o.Co_Seller from aOutMemo o where "
         "o.OutBase_No=aShouldGet.OutListNo and o.ComUnit_ID=aShouldGet.ComUnit_ID and o.RowNo=1) where "
         "Cs_Seller is NULL and OutListNo is not NULL",
         "update aMaterial set IsAgentSale='否' where IsAgentSale is NULL",
         addModelColumn("aMaterial", "SellerLow_Price")});
}

QString feeBatch() {
    // The guard holds while any InvoiceFee is NULL. InvoiceFee is set last, so after a successful
    // run the block no longer runs.
    return block(
        "if (select count(*) from aOutMemo where InvoiceFee is NULL) <> 0",
        {"update aOutMemo set TrafficFee=(select top 1 h.Traffic_Fee from aIntegral h where "
         "h.ScoreOutBase_No=aOutMemo.OutBase_No and h.ComUnit_ID=aOutMemo.ComUnit_ID) where RowNo=1 and "
         "TrafficFee is NULL",
         "update aOutMemo set TrafficFee=0 where TrafficFee is NULL",
         "update aOutMemo set CardFee=0 where CardFee is NULL",
         "update aOutMemo set InvoiceFee=0 where InvoiceFee is NULL"});
}

// The blocks after the marker; the marker's own block comes last.
QStringList repairsAfterMarker() {
    // The SupplySelf_ID block comes last, and it is the column that upgradeSqlServerColumns reads
    // as its marker.
    return {sellerLowPriceBatch(), feeBatch(),
            block(columnMissing("cSupplierCom", "SupplySelf_ID"),
                  {addModelColumn("cSupplierCom", "SupplySelf_ID")})};
}

bool runEach(Upgrade& upgrade, const QStringList& batches) {
    // Stops at the first failing batch, and the remaining batches are not sent.
    for (const QString& batch : batches) {
        if (!upgrade.exec(batch))
            return false;
    }
    return true;
}

Steps named(const QString& object, const QStringList& batches) {
    Steps steps;
    // Every batch becomes one step under the same object name, in list order.
    for (const QString& batch : batches)
        steps.append({object, batch});
    return steps;
}

// Older databases lack the branch distribution bill and carry older names of
// some bill and business types.
QString billTypeNamesBlock() {
    // Runs only while bill type 5 is missing. It inserts that type and sets the names of other
    // bill and business types.
    return block("if (select count(*) from coBillType where oBillType_ID = '5') = 0",
                 {"insert into coBillType(oBillType_ID,oBillType_Name) values(5,'分店配货单')",
                  "update ciBillType set iBillType_Name='采购退货单' where iBillType_ID=2",
                  "update coBillType set oBillType_Name='销售退货单' where oBillType_ID=4",
                  "update coBizType set oBizType_Name='销售退货' where oBizType_ID=5",
                  "update coBillType set oBillType_Name='库间调拨单' where oBillType_ID=2"});
}

QStringList tableBatches(QChar productKind) {
    QStringList batches;
    for (const Step& step : sqlServerTableBatches(productKind))
        batches << step.sql;
    return batches;
}

} // namespace

Steps sqlServerTableBatches(QChar productKind) {
    Steps batches;
    for (const Table& table : tables()) {
        // Only tables that the chain creates on SQL Server, that the installed base lacks and that
        // are admitted for the product get a batch.
        if (contains(table.installedOn, DbKind::SqlServer) ||
            !contains(table.chainCreates, DbKind::SqlServer) || !table.gate.admits(productKind))
            continue;
        batches.append({table.name, texts(createTable(table, DbKind::SqlServer) +
                                          insertSeeds(table, DbKind::SqlServer, productKind))});
        // The names block follows coBizType's batch because it updates coBizType, which that batch
        // creates. When the chain does not create coBizType, the block is not added.
        if (table.name == "coBizType")
            batches.append({"bill_type_names", billTypeNamesBlock()});
    }
    return batches;
}

bool createSqlServerTables(Upgrade& upgrade) {
    TDBVar::StepLoginProgress(10);
    // Reads, before any batch runs, whether cSupplyType is already a user table. A count that
    // cannot be read is not above "0".
    const bool markerBefore = upgrade.runner.scalarText("select count(*) from dbo.sysobjects where id = "
                                                        "object_id(N'[dbo].[cSupplyType]') and "
                                                        "OBJECTPROPERTY(id, N'IsUserTable') = 1") > "0";
    // A failing batch stops the ones after it. The result is false unless cSupplyType existed
    // beforehand, in which case the result is still true.
    return runEach(upgrade, tableBatches(upgrade.productKind)) || markerBefore;
}

Steps sqlServerColumnBatches(QChar productKind) {
    // Follows the order of upgradeSqlServerColumns, without the outbound migration that it runs
    // between bill_keys and columns.
    return named("bill_keys", {keyRebuildBatch()}) + named("columns", {columnBatch(productKind)}) +
           named("old_keys", oldKeyBatches()) + named("repairs", repairsBeforeMarker()) +
           named("inbound_types", {inboundTypesBatch()}) + named("HoldAmt", {holdAmtBatch()}) +
           named("older_blocks", repairsAfterMarker());
}

bool upgradeSqlServerColumns(Upgrade& upgrade) {
    TDBVar::StepLoginProgress(1);
    // The key rebuild runs before the migration because stage two's stock match reads
    // aOutMemo.OutInWare_No, and that block adds it.
    if (!upgrade.exec(keyRebuildBatch()) || !migrateOutMemoColumns(upgrade) ||
        !upgrade.exec(columnBatch(upgrade.productKind)) || !runEach(upgrade, oldKeyBatches()) ||
        !runEach(upgrade, repairsBeforeMarker()))
        return false;
    TDBVar::StepLoginProgress(10);
    if (!upgrade.exec(inboundTypesBatch()))
        return false;
    TDBVar::StepLoginProgress(1);
    if (!upgrade.exec(holdAmtBatch()))
        return false;
    TDBVar::StepLoginProgress(1);
    // Read before the later blocks run. If SupplySelf_ID already existed, a failure in those
    // blocks still gives true.
    const bool markerBefore =
        upgrade.runner.scalarText("select count(*) from syscolumns where name = 'SupplySelf_ID' and id = "
                                  "object_id(N'[dbo].[cSupplierCom]')") > "0";
    return runEach(upgrade, repairsAfterMarker()) || markerBefore;
}

} // namespace schema
