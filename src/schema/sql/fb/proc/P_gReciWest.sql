create procedure P_gReciWest (FACTION char(1), COMUNIT_ID varchar(15), LIST_NO integer,
  WRECIPE_NO varchar(20), ROWNO integer, MATERIAL_ID varchar(15), DO_NUM varchar(15),
  SUM_NUM double precision, USAGE varchar(1000), UNIT_PRICE double precision, REMARK varchar(100),
  DONUM_UNIT varchar(10))
returns (RLTNO varchar(20))
as
begin
  -- The dose comes as the text the form holds; a dose that is no number fails
  -- the save with the engine's conversion message.
  if (FACTION = 'A') then
  begin
    select coalesce(max(List_No), 0) + 1 from gReciWest where ComUnit_ID = :COMUNIT_ID into :LIST_NO;
    insert into gReciWest (ComUnit_ID, List_No, wRecipe_No, RowNo, Material_ID, Do_Num, Sum_Num, Usage,
      Unit_Price, Remark, DoNum_Unit)
    values (:COMUNIT_ID, :LIST_NO, :WRECIPE_NO, :ROWNO, :MATERIAL_ID, cast(:DO_NUM as double precision),
      :SUM_NUM, :USAGE, :UNIT_PRICE, :REMARK, :DONUM_UNIT);
  end
  else if (FACTION = 'E') then
    update gReciWest set RowNo = :ROWNO, Material_ID = :MATERIAL_ID,
      Do_Num = cast(:DO_NUM as double precision), Usage = :USAGE, Remark = :REMARK, Sum_Num = :SUM_NUM,
      Unit_Price = :UNIT_PRICE, DoNum_Unit = :DONUM_UNIT
    where ComUnit_ID = :COMUNIT_ID and List_No = :LIST_NO;
  RLTNO = WRECIPE_NO;
  suspend;
end
