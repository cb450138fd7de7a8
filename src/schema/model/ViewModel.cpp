/*
 * Supplies the shared pieces the view families build on: goods joins, the shared state-word lists
 * and shorthands for computed columns. It also gathers every family's view descriptions into one
 * list, which is built once on first use. A lookup by name scans that list and stops the program
 * when the name is absent.
 */
#include "schema/model/ViewModel.h"

namespace schema {

// An empty match value means the base column of the same name, so this joins on
// aMaterial.Material_ID = the base table's Material_ID.
ViewJoin goodsJoin() {
    return {"aMaterial", {{"Material_ID"}}};
}

ViewJoin goodsBigClassJoin() {
    // The match value is qualified with aMaterial, so the query must already hold aMaterial,
    // either as goodsJoin or as the base table.
    return {"cMaterialBigType", {{"MaterialBigType_ID", "aMaterial.Material_BigType"}}};
}

ViewJoin goodsMidClassJoin() {
    // A mid class is matched on big class and mid class together, so the same mid code under two
    // big classes never picks up the wrong name.
    return {"cMidType",
            {{"MaterialBigType_ID", "aMaterial.Material_BigType"}, {"MidType_ID", "aMaterial.MidType_ID"}}};
}

ViewJoin goodsTinyClassJoin() {
    return {"cMaterialTinyType",
            {{"MaterialBigType_ID", "aMaterial.Material_BigType"},
             {"MidType_ID", "aMaterial.MidType_ID"},
             {"MaterialTinyType_ID", "aMaterial.Material_TinyType"}}};
}

ViewJoin goodsUnitJoin() {
    return {"cMaterialUnit", {{"MaterialUnit_ID", "aMaterial.Material_Unit"}}};
}

ViewJoin goodsColourJoin() {
    return {"cColor", {{"Color_ID", "aMaterial.Color_ID"}}};
}

QList<Word> auditStateWords() {
    return {{"V", "通过"}, {"U", "不通过"}, {"D", "不需审"}};
}

QList<Word> yesWhenYesCharacter() {
    return {{"是", "是"}};
}

Computed yearText(const QString& column, const QString& dateColumn) {
    return {column, dateColumn, Computed::Kind::YearText};
}

Computed monthText(const QString& column, const QString& dateColumn) {
    return {column, dateColumn, Computed::Kind::MonthText};
}

Computed dateOf(const QString& column, const QString& textColumn) {
    return {column, textColumn, Computed::Kind::DateOf};
}

// Built once, on the first call, as a function-local static. Family order sets the list order, and
// a name described twice resolves to the first entry.
const QList<ViewDescription>& viewDescriptions() {
    static const QList<ViewDescription> all = goodsViews() + stockViews() + partnerViews() + moneyViews() +
                                              billViews() + clinicViews() + repairViews();
    return all;
}

const ViewDescription& viewDescription(const QString& name) {
    for (const ViewDescription& each : viewDescriptions()) {
        if (each.name == name)
            return each;
    }
    // qFatal ends the program, so control never leaves this function without a description.
    qFatal("schema: no view %s is described", qPrintable(name));
}

} // namespace schema
