create procedure U_CharIndex (SOUGHT varchar(255), SEARCHED varchar(1000))
returns (IRLT integer)
as
begin
  -- As CHARINDEX: an empty or missing text is found nowhere.
  IRLT = 0;
  if (coalesce(SOUGHT, '') <> '' and SEARCHED is not null) then
    IRLT = position(SOUGHT in SEARCHED);
  suspend;
end
