create procedure P_NewMaterialUnit (MATERIALUNIT_NAME varchar(12))
returns (RLTID varchar(3))
as
declare variable LAST_ID integer;
begin
  -- The unit of that name, created when missing with the largest numeric id
  -- plus one as 2 digits; ids that are not numbers never count.
  select first 1 MaterialUnit_ID from cMaterialUnit where MaterialUnit_Name = :MATERIALUNIT_NAME
  order by MaterialUnit_ID into :RLTID;
  if (RLTID is null) then
  begin
    select max(cast(MaterialUnit_ID as integer)) from cMaterialUnit
    where MaterialUnit_ID similar to '[0-9]+' and char_length(MaterialUnit_ID) <= 3
    into :LAST_ID;
    select NEWNO from U_NEXTNO('', :LAST_ID, 2) into :RLTID;
    insert into cMaterialUnit (MaterialUnit_ID, MaterialUnit_Name) values (:RLTID, :MATERIALUNIT_NAME);
  end
  suspend;
end
