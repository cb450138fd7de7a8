/*
 * Describes each kind of exchange file as a list of ExportStep values in export order, and derives
 * from those lists the table names a reader may accept. Small helpers give a whole table list one
 * key count. The page builders concatenate these lists and vary with category depth and product
 * kind. stepsOfKind joins all variants of a kind so that the check covers every export of it.
 * fileKindOfExtension picks the kind from an extension that depends on whether the database is
 * Firebird, and series-conversion files keep plain name lists of their own.
 */
#include "maint/Exchange/ExchangeTables.h"

#include "core/records/Products.h"
#include "core/records/TrSetup.h"
#include "platform/db/SqlText.h"

namespace exchange {

namespace {

// Every table gets the same key count, the default filter and no writtenAs, so its name() is the
// table itself.
QList<ExportStep> stepsOf(const QStringList& tables, int keyCount) {
    QList<ExportStep> steps;
    for (const QString& table : tables)
        steps.append({table, keyCount});
    return steps;
}

// Uses name(), so a step written under another name contributes that name: the sLog step of
// headFinanceSteps yields skLog, not sLog.
QStringList namesOf(const QList<ExportStep>& steps) {
    QStringList names;
    for (const ExportStep& step : steps)
        names << step.name();
    return names;
}

// The tiny type's key count follows the depth: with fourDir the list is cMaterialBigType(1),
// cMidType(2), cMaterialTinyType(4); without it, cMaterialBigType(1), cMaterialTinyType(2).
QList<ExportStep> categorySteps(bool fourDir) {
    QList<ExportStep> steps = {{"cMaterialBigType", 1}};
    if (fourDir)
        steps << ExportStep{"cMidType", 2} << ExportStep{"cMaterialTinyType", 4};
    else
        steps << ExportStep{"cMaterialTinyType", 2};
    return steps;
}

// Shared by the distribution and remote-warehouse lists, which both keep these four in this order.
const QStringList personTables = {"cEnrollment", "cEduDegree", "cMetier", "cFamilyStructrue"};

} // namespace

// Categories come first, then the unit, material and position tables, then twenty lookup tables
// with one key column each. cReagentType and cFixMode are here for every product kind, unlike in
// the upload and series lists.
QList<ExportStep> codePageSteps(bool fourDir) {
    return categorySteps(fourDir) +
           QList<ExportStep>{{"cMaterialUnit", 1}, {"aMaterial", 1},    {"aMateGroup", 1},
                             {"aStorePos", 2},     {"cReagentType", 1}, {"cFixMode", 1}} +
           stepsOf({"cClientType", "cBalanceMode", "cProvince",        "cCity",           "cEnrollment",
                    "cEduDegree",  "cMetier",      "cFamilyStructrue", "cFamilyMInclude", "cCardType",
                    "cColor",      "cAmtMode",     "cEarnType",        "cPayType",        "ciBillType",
                    "ciBizType",   "coBillType",   "coBizType",        "cSupplyType",     "cTrafficMode"},
                   1);
}

// sPara has key count 0, so BuildRowExchangeSql adds no key comparisons and its delete runs on the
// filter " where 1=1 " alone.
QList<ExportStep> systemPageSteps() {
    return {{"sPara", 0}, {"sPaEx", 1}, {"sGroup", 1}, {"sGroupPower", 2}, {"sOperator", 1}, {"sLog", 1}};
}

// The drug and repair groups are appended by two independent checks, so a kind for which both hold
// gets both groups, after the common bill tables.
QList<ExportStep> uploadPageSteps(QChar productKind) {
    QList<ExportStep> steps = {{"cComUnit", 1},     {"aStuff", 1},   {"aClient", 2},
                               {"cSupplierCom", 2}, {"aAuditor", 2}, {"aStorePos", 2}};
    steps += stepsOf({"aOutMemo", "aCheck", "aShouldGet", "aComeAmt", "aSupplierPay", "aGoAmt", "aIndent",
                      "aReceipt", "aOutPrice", "aHold", "aPact"},
                     2);
    if (Products::IsDrugKind(productKind))
        steps += stepsOf({"gStoreRec", "gTrainRec", "gEquipment", "gNotQuaMedi", "gMediCare"}, 2);
    if (Products::IsRepairKind(productKind))
        steps += QList<ExportStep>{{"bCarFix", 2}, {"bCarSubFix", 3}, {"bSettle", 3}, {"bCarPre", 2}};
    return steps;
}

// The unit filter goes into each row's delete as well as into the export select, so on the
// receiving side a row's delete only reaches rows of the target unit. cSupplierCom is narrowed
// further to rows whose supplier is ownUnit. withPower puts the group and operator tables between
// the category tables and the material tables.
QList<ExportStep> distributionSteps(const QString& targetUnit, const QString& ownUnit, bool withPower) {
    QList<ExportStep> steps = stepsOf(personTables, 1);
    steps << ExportStep{"cMaterialBigType", 1} << ExportStep{"cMaterialTinyType", 2};
    if (withPower)
        steps << ExportStep{"sGroup", 1} << ExportStep{"sGroupPower", 2} << ExportStep{"sOperator", 1};
    const QString unitFilter = " where ComUnit_ID=" + db::quote(targetUnit) + " ";
    steps << ExportStep{"aMaterial", 1} << ExportStep{"cMaterialUnit", 1}
          << ExportStep{"aAuditor", 2, unitFilter}
          << ExportStep{"cSupplierCom", 2,
                        " where ComUnit_ID=" + db::quote(targetUnit) +
                            " and SupplierCom_ID=" + db::quote(ownUnit) + " "}
          << ExportStep{"aStorePos", 2, unitFilter};
    return steps;
}

// Has no depth or product-kind variants, so stepsOfKind takes it as it is.
QList<ExportStep> remoteWarehouseSteps() {
    QList<ExportStep> steps = {{"cClientType", 1}, {"aClient", 2}};
    steps += stepsOf(QStringList{"cProvince", "cCity"} + personTables +
                         QStringList{"cFamilyMInclude", "cCardType", "cSupplyType"},
                     1);
    steps << ExportStep{"cSupplierCom", 2};
    steps += stepsOf({"aIndent", "aReceipt", "aOutPrice"}, 2);
    return steps;
}

// sLog must spell out the default filter to reach the fourth member, writtenAs, so its rows go out
// under skLog.
QList<ExportStep> headFinanceSteps(bool fourDir, QChar productKind) {
    QList<ExportStep> steps = categorySteps(fourDir);
    steps << ExportStep{"cMaterialUnit", 1} << ExportStep{"cColor", 1};
    if (Products::IsDrugKind(productKind))
        steps << ExportStep{"cReagentType", 1};
    steps << ExportStep{"aMaterial", 1} << ExportStep{"aStorePos", 2} << ExportStep{"cTrafficMode", 1}
          << ExportStep{"cAmtMode", 1} << ExportStep{"sLog", 1, QStringLiteral(" where 1=1 "), "skLog"};
    return steps;
}

ExportStep remainNumStep() {
    return {"aRemainNum", 3};
}

// The first three kinds add an f under Firebird, and the last two have distinct names; nothing is
// rejected here. Example: with a Firebird database, "dai" matches none of the tests and comes back
// as Series.
FileKind fileKindOfExtension(const QString& extension) {
    const QString suffix = IsFirebird() ? QStringLiteral("f") : QString();
    if (extension == "dai" + suffix)
        return FileKind::Code;
    if (extension == "ept" + suffix)
        return FileKind::BranchData;
    if (extension == "dtc" + suffix)
        return FileKind::Distribution;
    if (extension == (IsFirebird() ? "efk" : "ek"))
        return FileKind::RemoteWarehouse;
    if (extension == (IsFirebird() ? "efo" : "eo"))
        return FileKind::HeadFinance;
    return FileKind::Series;
}

// Joins the variants of a kind, so a name may repeat with different key counts: Code lists
// cMaterialTinyType with 4 keys and then with 2. In the BranchData line, + binds tighter than <<,
// so the stock step is appended once, after all three lists.
QList<ExportStep> stepsOfKind(FileKind kind) {
    switch (kind) {
    case FileKind::Code:
        return codePageSteps(true) + codePageSteps(false);
    case FileKind::BranchData:
        return systemPageSteps() + uploadPageSteps('1') + uploadPageSteps('4') << remainNumStep();
    case FileKind::Distribution:
        return distributionSteps({}, {}, true) << remainNumStep();
    case FileKind::RemoteWarehouse:
        return remoteWarehouseSteps();
    case FileKind::HeadFinance:
        return headFinanceSteps(true, '1') + headFinanceSteps(false, '4');
    case FileKind::Series:
        break;
    }
    return {};
}

// HeadFinance adds its two upsert tables, which its steps do not contain. Series joins the series
// lists for both product kinds passed here and keeps duplicates such as cComUnit.
QStringList tablesOfKind(FileKind kind) {
    switch (kind) {
    case FileKind::HeadFinance:
        return namesOf(stepsOfKind(kind)) << "aAuditor"
                                          << "aOutMemo";
    case FileKind::Series:
        return seriesBaseTables('1') + seriesBaseTables('4') + seriesPurchasingTables() +
               seriesSalesTables() + seriesFinanceTables();
    default:
        return namesOf(stepsOfKind(kind));
    }
}

// The common part is the same for every call; only the two appended groups depend on productKind.
QStringList seriesBaseTables(QChar productKind) {
    QStringList tables = {"cComUnit",        "cMaterialBigType",
                          "cMidType",        "cMaterialTinyType",
                          "cMaterialUnit",   "aMaterial",
                          "aMateGroup",      "aStorePos",
                          "cClientType",     "cBalanceMode",
                          "cProvince",       "cCity",
                          "cEnrollment",     "cEduDegree",
                          "cMetier",         "cFamilyStructrue",
                          "cFamilyMInclude", "cCardType",
                          "cColor",          "cAmtMode",
                          "cEarnType",       "cPayType",
                          "ciBillType",      "ciBizType",
                          "coBillType",      "coBizType",
                          "cSupplyType",     "cTrafficMode",
                          "sPara",           "sPaEx",
                          "sGroup",          "sGroupPower",
                          "sOperator",       "aStuff",
                          "aClient",         "cSupplierCom"};
    if (Products::IsDrugKind(productKind))
        tables << "cReagentType"
               << "gStoreRec"
               << "gTrainRec"
               << "gEquipment"
               << "gNotQuaMedi"
               << "gMediCare";
    if (Products::IsRepairKind(productKind))
        tables << "cFixMode"
               << "bCarFix"
               << "bCarSubFix"
               << "bSettle"
               << "bCarPre";
    return tables;
}

QStringList seriesPurchasingTables() {
    return {"aAuditor", "aIndent", "aReceipt", "aCheck"};
}

QStringList seriesSalesTables() {
    return {"aOutMemo", "aOutPrice", "aHold", "aPact"};
}

QStringList seriesFinanceTables() {
    return {"aShouldGet", "aComeAmt", "aSupplierPay", "aGoAmt"};
}

} // namespace exchange
