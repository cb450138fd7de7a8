create procedure P_SLOG (OPR_DATE varchar(30), OPERATOR_NAME varchar(16),
  OPR_TEXT varchar(100))
as
declare variable NEW_ID integer;
begin
  -- Numbered after the largest so far. The date text is "yyyy-mm-dd
  -- hh:mm:ss"; the operator name is as wide as sLog's column.
  select coalesce(max(LogID), 0) + 1 from sLog into :NEW_ID;
  insert into sLog (LogID, Opr_Date, Operator_Name, Opr_Text)
  values (:NEW_ID, cast(:OPR_DATE as timestamp), :OPERATOR_NAME, :OPR_TEXT);
end
