/*
 * Builds the Firebird steps that create, widen and refresh the procedures a database holds before
 * the upgrade chain runs, all from the texts procedureText reads. The creation steps put the
 * refusal exception first, then each name of installedProcedures in list order, each run only when
 * its count query finds no procedure of that name. The widening and refresh steps rewrite a
 * procedure that already exists by turning its CREATE text into ALTER. The widening step runs only
 * when P_SLOG's OPERATOR_NAME parameter is narrower than the model's sLog.Operator_Name; the
 * refresh steps run wherever the procedure exists.
 */
#include "schema/render/InstalledProcedures.h"

#include "schema/model/Model.h"
#include "schema/render/Probes.h"
#include "schema/render/ProcedureText.h"

namespace schema {

namespace {

// In dependency order: Firebird refuses a procedure that calls a missing one.
const QStringList installedProcedures{"U_REPLICATE",
                                      "U_CharIndex",
                                      "U_NOSTEM",
                                      "U_NEXTNO",
                                      "P_GetMaxNo_Out",
                                      "P_GetMaxNo_In",
                                      "P_GETMAXNO_INDENT",
                                      "P_GetMaxNo_Receipt",
                                      "P_GetMaxNo_Price",
                                      "P_GetMaxNo_Pact",
                                      "P_GetMaxNo_PactClient",
                                      "P_GetMaxNo_Hold",
                                      "P_GETMAXNO_Chk",
                                      "P_GETMAXNO_CLIENT",
                                      "P_GetMaxNo_Supply",
                                      "P_GetMaxNo_SelfSupply",
                                      "P_GETMAXNO_Client_InvoiceNo",
                                      "P_SPAEX",
                                      "P_SLOG",
                                      "P_NEWCOLOR",
                                      "P_NewMaterialUnit",
                                      "P_AINDENT_STATE",
                                      "P_aReceipt_STATE",
                                      "P_aPact_STATE",
                                      "P_aHold_STATE",
                                      "P_AINDENT",
                                      "P_aReceipt",
                                      "P_aOutPrice",
                                      "P_aPact",
                                      "P_aHold",
                                      "P_ACOMEAMT",
                                      "P_aGoAmt",
                                      "P_aSupplierPay",
                                      "P_ASTUFF"};

// Installed procedures whose text changed after databases were made with
// them: 343 compares fractional quantities with a tolerance.
const QStringList refreshedProcedures{"P_AINDENT_STATE", "P_aReceipt_STATE", "P_aPact_STATE",
                                      "P_aHold_STATE"};

// Guarded by a count of zero, so a second run, or a database that already has the procedure, skips
// it and its stored body is left as it is.
Step createWhenMissing(const QString& name) {
    return {name, procedureText(DbKind::Firebird, name), probe::firebirdProcedureCount(name),
            Step::When::CountIsZero};
}

// Cuts as many characters as "create" has and puts "alter" in their place, e.g. "create procedure
// P_SLOG (...)" becomes "alter procedure P_SLOG (...)"; this relies on the stored text starting
// with that word, which the trimming in procedureText allows.
QString alterText(const QString& name) {
    const QString create = procedureText(DbKind::Firebird, name);
    return "alter" + create.mid(QStringLiteral("create").size());
}

} // namespace

const QStringList& installedFirebirdProcedures() {
    return installedProcedures;
}

Steps installedFirebirdProcedureSteps() {
    // The exception comes before every procedure so that the procedures raising it find it; it is
    // also created only when missing.
    Steps steps{{refusalException, createRefusalException(), probe::firebirdExceptionCount(refusalException),
                 Step::When::CountIsZero}};
    for (const QString& name : installedProcedures)
        steps.append(createWhenMissing(name));
    return steps;
}

Steps installedFirebirdProcedureWideningSteps() {
    // The width is read from the model, so the probe compares the installed parameter with today's
    // column: with a model width of 50 and a parameter of 30 characters the count is 1 and the
    // ALTER runs, while an equal or wider parameter counts 0.
    const int width = table("sLog").column("Operator_Name")->type.width;
    return {{"P_SLOG", alterText("P_SLOG"),
             probe::firebirdNarrowerParameterCount("P_SLOG", "OPERATOR_NAME", width),
             Step::When::CountAboveZero}};
}

// Runs on the count being above zero, the reverse of creation: a database lacking one of these
// procedures is left to installedFirebirdProcedureSteps, which already creates it from the current
// text.
Steps installedFirebirdProcedureRefreshSteps() {
    Steps steps;
    for (const QString& name : refreshedProcedures)
        steps.append(
            {name, alterText(name), probe::firebirdProcedureCount(name), Step::When::CountAboveZero});
    return steps;
}

} // namespace schema
