create procedure P_ASTUFF (STUFF_NAME varchar(20), STUFF_ABBR varchar(10), STUFF_NO varchar(15),
  DUTY varchar(16), TEL varchar(30), STUFF_ADDR varchar(100), REMARK varchar(100))
as
declare variable STUFF_ID integer;
begin
  -- Employees are numbered over the whole table, not per unit.
  select coalesce(max(Stuff_ID), 0) + 1 from aStuff into :STUFF_ID;
  insert into aStuff (Stuff_ID, Stuff_Name, Stuff_Abbr, Stuff_No, Duty, Tel, Stuff_Addr, Remark)
  values (:STUFF_ID, :STUFF_NAME, :STUFF_ABBR, :STUFF_NO, :DUTY, :TEL, :STUFF_ADDR, :REMARK);
end
