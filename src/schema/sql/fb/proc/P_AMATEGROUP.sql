create procedure P_AMATEGROUP (MATEGROUP_NAME varchar(20), MATERIAL_ID varchar(15), ComUnit_ID varchar(15),
  Client_ID varchar(12), Flow_Dest varchar(70), Flow_Fee double precision, Duty_Man varchar(20),
  Mate_Num double precision)
as
declare variable LIST_NO integer;
begin
  select coalesce(max(List_No), 0) + 1 from aMateGroup into :LIST_NO;
  insert into aMateGroup (List_No, MateGroup_Name, Material_ID, ComUnit_ID, Client_ID, Flow_Dest, Flow_Fee,
    Duty_Man, Mate_Num)
  values (:LIST_NO, :MATEGROUP_NAME, :MATERIAL_ID, :ComUnit_ID, :Client_ID, :Flow_Dest, :Flow_Fee, :Duty_Man,
    :Mate_Num);
end
