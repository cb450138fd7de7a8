create procedure P_gReciCn (FACTION char(1), COMUNIT_ID varchar(15), LIST_NO integer, RECIPE_NO varchar(20),
  ROWNO integer, MATERIAL_ID varchar(15), DO_NUM double precision, USAGE varchar(1000), REMARK varchar(100),
  UNIT_PRICE double precision, JI_NUM integer)
returns (RLTNO varchar(20))
as
begin
  if (FACTION = 'A') then
  begin
    select coalesce(max(List_No), 0) + 1 from gReciCn where ComUnit_ID = :COMUNIT_ID into :LIST_NO;
    insert into gReciCn (ComUnit_ID, List_No, Recipe_No, RowNo, Material_ID, Do_Num, Usage, Remark,
      Unit_Price, Ji_Num)
    values (:COMUNIT_ID, :LIST_NO, :RECIPE_NO, :ROWNO, :MATERIAL_ID, :DO_NUM, :USAGE, :REMARK, :UNIT_PRICE,
      :JI_NUM);
  end
  else if (FACTION = 'E') then
    update gReciCn set RowNo = :ROWNO, Material_ID = :MATERIAL_ID, Do_Num = :DO_NUM, Usage = :USAGE,
      Remark = :REMARK, Unit_Price = :UNIT_PRICE, Ji_Num = :JI_NUM
    where ComUnit_ID = :COMUNIT_ID and List_No = :LIST_NO;
  RLTNO = RECIPE_NO;
  suspend;
end
