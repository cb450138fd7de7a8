create procedure P_gReciFee (FACTION char(1), COMUNIT_ID varchar(15), LIST_NO integer, FEE_NO varchar(20),
  ROWNO integer, MATERIAL_ID varchar(15), FEE_AMT double precision, REMARK varchar(100))
returns (RLTNO varchar(20))
as
begin
  if (FACTION = 'A') then
  begin
    select coalesce(max(List_No), 0) + 1 from gReciFee where ComUnit_ID = :COMUNIT_ID into :LIST_NO;
    insert into gReciFee (ComUnit_ID, List_No, Fee_No, RowNo, Material_ID, Fee_Amt, Remark)
    values (:COMUNIT_ID, :LIST_NO, :FEE_NO, :ROWNO, :MATERIAL_ID, :FEE_AMT, :REMARK);
  end
  else if (FACTION = 'E') then
    update gReciFee set RowNo = :ROWNO, Material_ID = :MATERIAL_ID, Fee_Amt = :FEE_AMT, Remark = :REMARK
    where ComUnit_ID = :COMUNIT_ID and List_No = :LIST_NO;
  RLTNO = FEE_NO;
  suspend;
end
