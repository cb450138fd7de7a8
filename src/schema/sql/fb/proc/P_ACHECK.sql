create procedure P_ACHECK (FACTION char(1), COMUNIT_ID varchar(15), LIST_NO integer, CHK_NO varchar(15),
  CHK_DATE char(10), STOREPOS_ID integer, CHK_MAN varchar(20), INPUT_MAN varchar(20), INPUT_DATE timestamp,
  REMARK varchar(200), ROW_NO integer, MATERIAL_ID varchar(15), REMAIN_NUM double precision,
  CHK_NUM double precision, ROW_REMARK varchar(100), Batch_No varchar(15), Valid_Date varchar(20))
returns (CUR_NO varchar(15))
as
begin
  if (FACTION = 'A') then
  begin
    -- The first line of a new stocktaking asks for the number; the caller
    -- passes it back with every later line.
    if (coalesce(CHK_NO, '') = '') then
      select NEWNO from P_GETMAXNO_Chk(:COMUNIT_ID, :CHK_DATE) into :CHK_NO;
    -- Both maxima walk their descending index from the top; a condition on
    -- the unit through the key would read every line of the unit first.
    select coalesce(max(Row_No), 0) + 1 from aCheck where ComUnit_ID || '' = :COMUNIT_ID and Chk_No = :CHK_NO
    into :ROW_NO;
    select coalesce(max(List_No), 0) + 1 from aCheck where ComUnit_ID || '' = :COMUNIT_ID into :LIST_NO;
    insert into aCheck (ComUnit_ID, List_No, Chk_No, Chk_Date, StorePos_ID, Chk_Man, Input_Man, Input_Date,
      Remark, Row_No, Material_ID, Remain_Num, Chk_Num, Row_Remark, Batch_No, Valid_Date)
    values (:COMUNIT_ID, :LIST_NO, :CHK_NO, :CHK_DATE, :STOREPOS_ID, :CHK_MAN, :INPUT_MAN, :INPUT_DATE,
      :REMARK, :ROW_NO, :MATERIAL_ID, :REMAIN_NUM, :CHK_NUM, :ROW_REMARK, :Batch_No, :Valid_Date);
  end
  CUR_NO = CHK_NO;
  suspend;
end
