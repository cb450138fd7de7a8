#include "schema/render/InstalledProcedures.h"

#include "schema/model/Model.h"
#include "schema/render/Probes.h"

namespace schema {

namespace {

// One sPaEx row per key: the parameter writer and the version write.
const char* const spaex = R"(procedure P_SPAEX (PARA_ID varchar(20), PARA_NAME varchar(20))
as
begin
  if (exists(select 1 from sPaEx where Para_ID = :PARA_ID)) then
    update sPaEx set Para_Name = :PARA_NAME where Para_ID = :PARA_ID;
  else
    insert into sPaEx (Para_ID, Para_Name) values (:PARA_ID, :PARA_NAME);
end)";

// One operation-log row, numbered after the largest so far. The date text is
// "yyyy-mm-dd hh:mm:ss"; the operator name is as wide as sLog's column.
const char* const slog = R"(procedure P_SLOG (OPR_DATE varchar(30), OPERATOR_NAME varchar(16),
  OPR_TEXT varchar(100))
as
declare variable NEW_ID integer;
begin
  select coalesce(max(LogID), 0) + 1 from sLog into :NEW_ID;
  insert into sLog (LogID, Opr_Date, Operator_Name, Opr_Text)
  values (:NEW_ID, cast(:OPR_DATE as timestamp), :OPERATOR_NAME, :OPR_TEXT);
end)";

// The texts leave out the verb: a procedure is created, or altered in place.
Step createWhenMissing(const QString& name, const char* procedure) {
    return {name, "create " + QString::fromUtf8(procedure), probe::firebirdProcedureCount(name),
            Step::When::CountIsZero};
}

} // namespace

Steps installedFirebirdProcedureSteps() {
    return {createWhenMissing("P_SPAEX", spaex), createWhenMissing("P_SLOG", slog)};
}

Steps installedFirebirdProcedureWideningSteps() {
    const int width = table("sLog").column("Operator_Name")->type.width;
    return {{"P_SLOG", "alter " + QString::fromUtf8(slog),
             probe::firebirdNarrowerParameterCount("P_SLOG", "OPERATOR_NAME", width),
             Step::When::CountAboveZero}};
}

} // namespace schema
