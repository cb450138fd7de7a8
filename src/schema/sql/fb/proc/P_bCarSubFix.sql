create procedure P_bCarSubFix (COMUNIT_ID varchar(15), FIX_NO varchar(15), ROWNO integer,
  MATERIAL_ID varchar(15), WORK_ITEM varchar(100), FIX_MAN varchar(20), REMARK varchar(100),
  ISCONSIGN char(1), WORK_FEE double precision, KEEPFIX_PERIOD varchar(60))
as
declare variable FIX_ID integer;
begin
  select first 1 Fix_ID from bCarFix where ComUnit_ID = :COMUNIT_ID and Fix_No = :FIX_NO into :FIX_ID;
  -- One item per goods item: saving it again updates that item.
  if (not exists(select 1 from bCarSubFix
                 where ComUnit_ID = :COMUNIT_ID and Fix_ID = :FIX_ID and Material_ID = :MATERIAL_ID)) then
  begin
    if (ROWNO = -1) then
      select coalesce(max(RowNo), 0) + 1 from bCarSubFix where ComUnit_ID = :COMUNIT_ID and Fix_ID = :FIX_ID
      into :ROWNO;
    insert into bCarSubFix (ComUnit_ID, Fix_ID, RowNo, Material_ID, Work_Item, Fix_Man, Remark, IsConSign,
      Work_Fee, KeepFix_Period)
    values (:COMUNIT_ID, :FIX_ID, :ROWNO, :MATERIAL_ID, :WORK_ITEM, :FIX_MAN, :REMARK, :ISCONSIGN, :WORK_FEE,
      :KEEPFIX_PERIOD);
  end
  else
    update bCarSubFix set Work_Item = :WORK_ITEM, Fix_Man = :FIX_MAN, Remark = :REMARK,
      IsConSign = :ISCONSIGN, Work_Fee = :WORK_FEE, KeepFix_Period = :KEEPFIX_PERIOD
    where ComUnit_ID = :COMUNIT_ID and Fix_ID = :FIX_ID and Material_ID = :MATERIAL_ID;
end
