// System parameters, operators with their groups and rights, and the logs.

#include "schema/model/Families.h"

#include "core/records/Products.h"

namespace schema {

namespace {

// The one sPara row holds the product's goods word (none for an unknown
// product code); the other switches start empty. The parameter form replaces
// the row, it never adds a second.
QList<SeedRow> goodsWordRows() {
    QList<SeedRow> rows{{{QString()}, ProductGate::only('0')}};
    for (const QString& code : Products::Codes())
        rows.append({{Products::GoodsWord(code)}, ProductGate::only(Products::Kind(code))});
    return rows;
}

// skLog takes the sLog rows a remote warehouse exports, so both keep one
// layout. The operator name is as wide as sOperator's: older databases held
// 12 characters, and a longer name lost its log row.
QList<Column> logColumns() {
    return {
        {"LogID", Int, NotNull},
        {"Opr_Date", DateTime, NotNull},
        {"Operator_Name", varchar(16), NotNull, Change::Widened},
        {"Opr_Text", varchar(100), NotNull},
    };
}

QList<Table> tableList() {
    QList<Column> paraColumns;
    for (const char* name : {"PF1", "PF2", "PF3", "PF4", "PF5", "PF7", "PF8", "PF9", "PF10", "PF6"})
        paraColumns.append({name, varchar(20)});
    return {
        // Keyed in new databases: the writer keeps one row per key, and a
        // second row would make the value read back depend on row order.
        {.name = "sPaEx",
         .columns = {{"Para_ID", varchar(20), NotNull}, {"Para_Name", varchar(20)}},
         .key = {"Para_ID"},
         .installedOn = OnFirebird,
         .chainCreates = OnSqlServer,
         // The parameter form refuses a drug product without batch numbers
         // on stock-in, so its new database starts with them.
         .seedColumns = {"Para_ID", "Para_Name"},
         .seeds = idNames({{"ViewBatch_No", "Y"}}, DrugProducts)},
        {.name = "sPara",
         .columns = paraColumns,
         .installedOn = OnBoth,
         .chainCreates = OnNeither,
         .seedColumns = {"PF1"},
         .seeds = goodsWordRows()},
        // Pwd is wide enough for a salted hash.
        {.name = "sOperator",
         .columns = {{"Operator_ID", fixedChar(6), NotNull},
                     {"Operator_Name", varchar(16)},
                     {"Pwd", varchar(128)},
                     added("Group_ID", varchar(5)),
                     added("IdentityType", varchar(30))},
         .key = {"Operator_ID"},
         .installedOn = OnBoth,
         .chainCreates = OnNeither,
         .seedColumns = {"Operator_ID", "Operator_Name", "Pwd"},
         .seeds = {{{"ADMIN", "超级管理员", ""}}}},
        {.name = "sGroup",
         .columns = {{"Group_ID", varchar(5), NotNull}, {"Group_Name", varchar(50)}},
         .key = {"Group_ID"},
         .installedOn = OnFirebird,
         .chainCreates = OnSqlServer},
        {.name = "sGroupPower",
         .columns = {{"Group_ID", varchar(5), NotNull}, {"Function_ID", fixedChar(2), NotNull}},
         .key = {"Group_ID", "Function_ID"},
         .installedOn = OnFirebird,
         .chainCreates = OnSqlServer},
        {.name = "sLog",
         .columns = logColumns(),
         .key = {"LogID"},
         .installedOn = OnFirebird,
         .chainCreates = OnSqlServer},
        {.name = "skLog",
         .columns = logColumns(),
         .key = {"LogID"},
         .installedOn = OnNeither,
         .chainCreates = OnBoth},
        {.name = "sDebug",
         .columns = {{"ComUnit_ID", varchar(15), NotNull}, {"Err_Date", DateTime}, {"Remark", varchar(300)}},
         .installedOn = OnNeither,
         .chainCreates = OnBoth},
    };
}

View operatorView() {
    return {"V_sOperator",
            {"Operator_ID", "Operator_Name", "Group_ID", "Group_Name"},
            "select o.Operator_ID, o.Operator_Name, o.Group_ID, g.Group_Name\n"
            "from sOperator o left join sGroup g on g.Group_ID = o.Group_ID"};
}

} // namespace

Family systemTables() {
    return {tableList(), {operatorView()}};
}

} // namespace schema
