create procedure P_NEWCOLOR (COLOR_NAME varchar(10))
returns (RLTID integer)
as
begin
  -- The colour of that name, created when missing.
  select first 1 Color_ID from cColor where Color_Name = :COLOR_NAME order by Color_ID into :RLTID;
  if (RLTID is null) then
  begin
    select coalesce(max(Color_ID), 0) + 1 from cColor into :RLTID;
    insert into cColor (Color_ID, Color_Name) values (:RLTID, :COLOR_NAME);
  end
  suspend;
end
