create procedure P_Back_Num_U (COMUNIT_ID varchar(15), MATERIAL_ID varchar(15), STOREPOS_ID integer,
  BATCH_NO varchar(15), RID_NUM double precision)
as
declare variable REST double precision;
declare variable TAKE double precision;
declare variable PASS integer;
declare variable LIST_NO integer;
declare variable INWARE_NO varchar(15);
begin
  -- The goods' lots are found by the goods index; the unit's stretch of the
  -- key would read every lot of the unit.
  -- Pass 1 keeps to the named batch, pass 2 takes any batch. A rest left
  -- after both is dropped: the caller's save never fails on a shortfall.
  REST = abs(RID_NUM);
  PASS = iif(coalesce(BATCH_NO, '') = '', 2, 1);
  while (PASS <= 2 and REST > 0) do
  begin
    if (RID_NUM > 0) then
      for select List_No, InWare_No, coalesce(In_Num, 0) - coalesce(Out_Num, 0) - coalesce(Back_Num, 0)
      from aAuditor
      where ComUnit_ID || '' = :COMUNIT_ID and Material_ID = :MATERIAL_ID and StorePos_ID = :STOREPOS_ID
        and (:PASS = 2 or Batch_No = :BATCH_NO)
        and coalesce(In_Num, 0) - coalesce(Back_Num, 0) > coalesce(Out_Num, 0)
      order by In_Date, List_No
      into :LIST_NO, :INWARE_NO, :TAKE
      do
      begin
        TAKE = minvalue(TAKE, REST);
        update aAuditor set Back_Num = coalesce(Back_Num, 0) + :TAKE
        where ComUnit_ID = :COMUNIT_ID and List_No = :LIST_NO and InWare_No = :INWARE_NO;
        REST = REST - TAKE;
        if (REST <= 0) then
          leave;
      end
    else
      for select List_No, InWare_No, Back_Num
      from aAuditor
      where ComUnit_ID || '' = :COMUNIT_ID and Material_ID = :MATERIAL_ID and StorePos_ID = :STOREPOS_ID
        and (:PASS = 2 or Batch_No = :BATCH_NO)
        and Back_Num > 0
      order by List_No desc
      into :LIST_NO, :INWARE_NO, :TAKE
      do
      begin
        TAKE = minvalue(TAKE, REST);
        update aAuditor set Back_Num = Back_Num - :TAKE
        where ComUnit_ID = :COMUNIT_ID and List_No = :LIST_NO and InWare_No = :INWARE_NO;
        REST = REST - TAKE;
        if (REST <= 0) then
          leave;
      end
    PASS = PASS + 1;
  end
end
