/*
 * Registers the views and stored procedures that the upgrade chain creates, each tagged with the
 * chain step that creates it and the product group it belongs to, and binds the schema's entry
 * points into bindings(). Views are looked up by name and rendered for the database kind of their
 * step. Procedure text is fetched per kind, and Firebird text is wrapped by firebirdScript. Within
 * each step, the order of the calls here is the order of registration, and registerSchema does the
 * bindings, then the views, then the procedures.
 */
#include "schema/Register.h"

#include "core/ports/Bindings.h"
#include "schema/render/ProcedureText.h"
#include "schema/render/ViewText.h"
#include "schema/upgrade/ChainRegistry.h"
#include "schema/upgrade/FirebirdFile.h"
#include "schema/upgrade/StructureCheck.h"

namespace {

using schema::ProductGroup;
using schema::ViewStep;

// Only ViewStep::SqlServer renders for SQL Server; FbStock, FbExtra and FbMain all render for
// Firebird, so one description yields different column lists and selects on the two kinds. Names
// are registered in the order of the list.
void registerViews(ViewStep step, ProductGroup products, const QStringList& names) {
    const schema::DbKind kind =
        step == ViewStep::SqlServer ? schema::DbKind::SqlServer : schema::DbKind::Firebird;
    for (const QString& name : names) {
        // Each name is looked up for its description; the clinic names, for instance, match the
        // descriptions clinicViews builds.
        const schema::ViewDescription& view = schema::viewDescription(name);
        schema::registerView(
            {name, step, products, schema::viewColumns(view, kind), schema::viewSelect(view, kind)});
    }
}

// SQL Server creates every view in one list, after one batch drops them all.
void registerSqlServerViews() {
    // The views every product gets on SQL Server come first, so a repair or clinic database
    // receives them before its own views.
    registerViews(
        ViewStep::SqlServer, ProductGroup::All,
        {"V_aCardInAmt",   "V_aMateFlow",   "V_aOtherAmtMode", "V_aClientVisit", "V_aMateSel",
         "V_aSaleInvoice", "V_aBuyInvoice", "V_aMaterial",     "V_rResortDays",  "V_aMateRemain",
         "V_aMateGroup",   "V_aAuditor",    "V_aOutMemo",      "V_aIntegral",    "V_aClient",
         "V_rSalePrize",   "V_aCheck",      "V_cSupplierCom",  "V_aShouldGet",   "V_aSupplierPay",
         "V_aPact",        "V_aHold",       "V_HaveNum",       "V_HaveSupply",   "V_HaveNumMemo",
         "V_HaveNumInRec", "V_r_ShouldGet", "V_rJXCMemo",      "V_aComeAmt",     "V_aGoAmt",
         "V_aIndent",      "V_aReceipt",    "V_aOutPrice",     "V_aStorePos",    "V_cMaterialTinyType",
         "V_cMidType",     "V_aRemainNum",  "V_cComUnit"});
    // Registered for ProductGroup::Repair only, unlike the common list above.
    registerViews(ViewStep::SqlServer, ProductGroup::Repair,
                  {"V_bCarFix", "V_bCarSubFix", "V_bSettle", "V_bSettleMemo", "V_bCarPre"});
    registerViews(ViewStep::SqlServer, ProductGroup::Clinic,
                  {"V_gReciCn", "V_gReciWest", "V_gReciFee", "V_gRecHis", "V_gRecipe", "V_gStoreRec",
                   "V_gNotQuaMedi", "V_gEquipment", "V_gTrainRec", "V_gMediCare"});
    // Added after the others, so the older views keep their places.
    registerViews(ViewStep::SqlServer, ProductGroup::All, {"V_aMateStock"});
}

// Firebird brings V_aStorePos with its installed base.
void registerFirebirdViews() {
    // Firebird spreads its views over three steps, FbStock, FbExtra and FbMain, in an order
    // different from SQL Server's; within each step the list order here is the registration order.
    registerViews(ViewStep::FbStock, ProductGroup::All,
                  {"V_aMateFlow", "V_HaveNum", "V_HaveSupply", "V_HaveNumMemo", "V_HaveNumInRec"});
    registerViews(ViewStep::FbExtra, ProductGroup::All,
                  {"V_aOtherAmtMode", "V_aCardInAmt", "V_aClientVisit", "V_aMateSel", "V_aSaleInvoice",
                   "V_aBuyInvoice", "V_rResortDays", "V_cMaterialTinyType", "V_cMidType"});
    // FbMain takes the remaining common views, including V_aMateStock, which SQL Server registers
    // last on its own.
    registerViews(ViewStep::FbMain, ProductGroup::All,
                  {"V_aMaterial",    "V_aOutMemo", "V_aAuditor",   "V_aShouldGet",   "V_aMateRemain",
                   "V_aMateStock",   "V_aCheck",   "V_aClient",    "V_aComeAmt",     "V_aGoAmt",
                   "V_aHold",        "V_aIndent",  "V_aIntegral",  "V_aMateGroup",   "V_aOutPrice",
                   "V_aPact",        "V_aReceipt", "V_aRemainNum", "V_aSupplierPay", "V_cComUnit",
                   "V_cSupplierCom", "V_rJXCMemo", "V_rSalePrize", "V_r_ShouldGet"});
    // Clinic and repair views on Firebird both go to FbMain, after that step's common views.
    registerViews(ViewStep::FbMain, ProductGroup::Clinic,
                  {"V_gReciCn", "V_gReciWest", "V_gReciFee", "V_gRecHis", "V_gRecipe", "V_gEquipment",
                   "V_gMediCare", "V_gNotQuaMedi", "V_gStoreRec", "V_gTrainRec"});
    registerViews(ViewStep::FbMain, ProductGroup::Repair,
                  {"V_bCarFix", "V_bCarPre", "V_bCarSubFix", "V_bSettle", "V_bSettleMemo"});
}

// SQL Server procedures take the kind's text as it is and list no dependents to drop first; their
// drop order is registered on its own instead.
void registerSqlServerProcedure(const QString& name, ProductGroup products = ProductGroup::All) {
    schema::registerProcedure({name,
                               schema::ProcedureStep::SqlServer,
                               products,
                               {},
                               schema::procedureText(schema::DbKind::SqlServer, name)});
}

// A Firebird procedure's text goes through firebirdScript before registration, and dropFirst lists
// its dependents; each Dependent here names another procedure, some with further names.
void registerFirebirdProcedure(const QString& name, schema::ProcedureStep step, ProductGroup products,
                               const QList<schema::Dependent>& dropFirst = {}) {
    schema::registerProcedure(
        {name, step, products, dropFirst,
         schema::firebirdScript(schema::procedureText(schema::DbKind::Firebird, name))});
}

} // namespace

void registerSchemaProcedures() {
    using schema::ProcedureStep;
    // The drop order is a separate list and differs from the creation calls below: P_aClientVisit
    // leads the drops, while P_aCardInAmt is created first.
    schema::registerSqlServerDropOrder(
        {"P_aClientVisit", "P_aAuditor_D", "P_aOutMemo_D", "P_GetMaxNo_Out", "P_GetMaxNo_In", "P_aAuditor_I",
         "P_aShouldGet",   "P_aClient",    "P_aMateFlow",  "P_Back_Num_U",   "P_aCardInAmt",  "P_gRecipe",
         "P_gRecModal",    "P_gRecHis",    "P_gReciCn",    "P_gReciWest",    "P_gReciFee",    "P_bCarPre",
         "P_bSettle",      "P_bCarSubFix", "P_bSettle_D"});
    // SQL Server creation follows these calls: eleven common procedures, then the clinic ones,
    // then the repair ones.
    registerSqlServerProcedure("P_aCardInAmt");
    registerSqlServerProcedure("P_Back_Num_U");
    registerSqlServerProcedure("P_aMateFlow");
    registerSqlServerProcedure("P_aClientVisit");
    registerSqlServerProcedure("P_aClient");
    registerSqlServerProcedure("P_aShouldGet");
    registerSqlServerProcedure("P_aAuditor_I");
    registerSqlServerProcedure("P_GetMaxNo_In");
    registerSqlServerProcedure("P_GetMaxNo_Out");
    registerSqlServerProcedure("P_aAuditor_D");
    registerSqlServerProcedure("P_aOutMemo_D");
    for (const char* name :
         {"P_gReciFee", "P_gReciCn", "P_gReciWest", "P_gRecHis", "P_gRecModal", "P_gRecipe"})
        registerSqlServerProcedure(name, ProductGroup::Clinic);
    for (const char* name : {"P_bCarSubFix", "P_bSettle", "P_bSettle_D", "P_bCarPre"})
        registerSqlServerProcedure(name, ProductGroup::Repair);
    // Firebird procedures go to four steps: FbProcedures, FbAuditor, FbOutMemoSupport and
    // FbOutMemo.
    registerFirebirdProcedure("P_UPDATEPAPERNOSTATE", ProcedureStep::FbProcedures, ProductGroup::All);
    registerFirebirdProcedure("P_Back_Num_U", ProcedureStep::FbProcedures, ProductGroup::All);
    // P_aClient is registered for every product, yet lists the clinic procedure P_gRecHis as a
    // dependent; P_aShouldGet below does the same with the repair procedures P_bSettle and
    // P_BCARPRE.
    registerFirebirdProcedure("P_aClient", ProcedureStep::FbProcedures, ProductGroup::All,
                              {{"P_gRecHis", {"pavlune", "kestrix", "zentavo"}}});
    registerFirebirdProcedure("P_CSUPPLIERCOM", ProcedureStep::FbProcedures, ProductGroup::All);
    registerFirebirdProcedure("P_ACHECK", ProcedureStep::FbProcedures, ProductGroup::All);
    registerFirebirdProcedure("P_aMateFlow", ProcedureStep::FbProcedures, ProductGroup::All);
    registerFirebirdProcedure("P_AMATEGROUP", ProcedureStep::FbProcedures, ProductGroup::All);
    registerFirebirdProcedure("P_GETMAXNO_CARD", ProcedureStep::FbProcedures, ProductGroup::All);
    registerFirebirdProcedure("P_aClientVisit", ProcedureStep::FbProcedures, ProductGroup::All);
    registerFirebirdProcedure("P_aShouldGet", ProcedureStep::FbProcedures, ProductGroup::All,
                              {{"P_bSettle", {"quentor", "ombrant"}}, {"P_BCARPRE", {"quentor", "ombrant"}}});
    for (const char* name :
         {"P_gRecHis", "P_gReciFee", "P_gReciCn", "P_gReciWest", "P_gRecModal", "P_gRecipe"})
        registerFirebirdProcedure(name, ProcedureStep::FbProcedures, ProductGroup::Clinic);
    // P_GETMAXNO_MEDICARE lists P_GMEDICARE, registered on the next call, as its dependent; the
    // two repair number procedures likewise list P_BCARFIX, registered just after them.
    registerFirebirdProcedure("P_GETMAXNO_MEDICARE", ProcedureStep::FbProcedures, ProductGroup::Clinic,
                              {{"P_GMEDICARE"}});
    registerFirebirdProcedure("P_GMEDICARE", ProcedureStep::FbProcedures, ProductGroup::Clinic);
    registerFirebirdProcedure("P_GETMAXNO_YEARFIX", ProcedureStep::FbProcedures, ProductGroup::Repair,
                              {{"P_BCARFIX"}});
    registerFirebirdProcedure("P_GETMAXNO_FIX", ProcedureStep::FbProcedures, ProductGroup::Repair,
                              {{"P_BCARFIX"}});
    for (const char* name : {"P_BCARFIX", "P_bCarPre", "P_bCarSubFix", "P_bSettle", "P_bSettle_D"})
        registerFirebirdProcedure(name, ProcedureStep::FbProcedures, ProductGroup::Repair);
    registerFirebirdProcedure("P_aAuditor_D", ProcedureStep::FbProcedures, ProductGroup::All);
    // P_aAuditor_I lists P_AOUTMEMO_I and P_AOUTMEMO_E as dependents, although both are registered
    // later, in the FbOutMemo step.
    registerFirebirdProcedure("P_aAuditor_I", ProcedureStep::FbAuditor, ProductGroup::All,
                              {{"P_AOUTMEMO_I"}, {"P_AOUTMEMO_E"}});
    registerFirebirdProcedure("P_AAUDITOR_SUM", ProcedureStep::FbAuditor, ProductGroup::All);
    registerFirebirdProcedure("P_NEWMATERIAL_MINI", ProcedureStep::FbAuditor, ProductGroup::All);
    registerFirebirdProcedure("P_aOutMemo_D", ProcedureStep::FbOutMemoSupport, ProductGroup::All);
    registerFirebirdProcedure("P_AOUTMEMO_SUM", ProcedureStep::FbOutMemoSupport, ProductGroup::All);
    registerFirebirdProcedure("P_RSALEPRIZE", ProcedureStep::FbOutMemoSupport, ProductGroup::All);
    registerFirebirdProcedure("P_aCardInAmt", ProcedureStep::FbOutMemoSupport, ProductGroup::All);
    registerFirebirdProcedure("P_UPDATE_SUB_IN", ProcedureStep::FbOutMemoSupport, ProductGroup::All);
    registerFirebirdProcedure("P_AOUTMEMO_I", ProcedureStep::FbOutMemo, ProductGroup::All);
    registerFirebirdProcedure("P_AOUTMEMO_E", ProcedureStep::FbOutMemo, ProductGroup::All);
}

// SQL Server views are registered before the Firebird ones; the two kinds use different steps.
void registerSchemaViews() {
    registerSqlServerViews();
    registerFirebirdViews();
}

// The three bindings are set before anything is registered.
void registerSchema() {
    Bindings& b = bindings();
    b.structureCheck = schema::ensureDatabaseStructure;
    b.structureUpgrade = schema::upgradeDatabaseStructure;
    b.databaseFileMaker = schema::createFirebirdFile;
    registerSchemaViews();
    registerSchemaProcedures();
}
