create procedure P_UPDATEPAPERNOSTATE (PAPER_TYPE integer, FACTION char(1), COMUNIT_ID varchar(15),
  PAPER_NO varchar(15), RNUM double precision, STOREPOS_ID integer, MATERIAL_ID varchar(15),
  MASTER_NO varchar(15))
as
declare variable OLD_NUM double precision;
declare variable CHANGE double precision;
declare variable FULFILLED double precision;
-- Quantities are doubles, so 0.1 + 0.2 is not 0.3: as in the views, a
-- quantity within a millionth of 0 is 0, and a fulfilled quantity that ends
-- that close to nothing or to the whole line is stored as exactly that.
declare function SETTLED (QUANTITY double precision, WHOLE double precision) returns double precision as
begin
  return iif(abs(QUANTITY) < 0.000001, 0, iif(abs(WHOLE - QUANTITY) < 0.000001, WHOLE, QUANTITY));
end
begin
  -- Bills and papers are found by their number's index: "ComUnit_ID || ''"
  -- keeps the unit's stretch of the key, every row of the unit, out of the plan.
  -- A modified line replaces what this bill itself carried of the goods on
  -- the document; the document's other bills keep their share. The callers
  -- run before the bill's rows are rewritten, so those rows still hold it.
  CHANGE = 0;
  if (FACTION in ('A', 'V')) then
    CHANGE = RNUM;
  else if (FACTION = 'E') then
  begin
    if (PAPER_TYPE = 1) then
      select sum(In_Num) from aAuditor
      where ComUnit_ID || '' = :COMUNIT_ID and InWare_No = :MASTER_NO and Indent_No = :PAPER_NO
        and Material_ID = :MATERIAL_ID and StorePos_ID = :STOREPOS_ID
      into :OLD_NUM;
    else if (PAPER_TYPE = 2) then
      select sum(In_Num) from aAuditor
      where ComUnit_ID || '' = :COMUNIT_ID and InWare_No = :MASTER_NO and Receipt_No = :PAPER_NO
        and Material_ID = :MATERIAL_ID and StorePos_ID = :STOREPOS_ID
      into :OLD_NUM;
    else if (PAPER_TYPE = 3) then
      select sum(PerOut_Num) from aOutMemo
      where ComUnit_ID || '' = :COMUNIT_ID and OutBase_No = :MASTER_NO and Pact_No = :PAPER_NO
        and Material_ID = :MATERIAL_ID
      into :OLD_NUM;
    else if (PAPER_TYPE = 4) then
      select sum(PerOut_Num) from aOutMemo
      where ComUnit_ID || '' = :COMUNIT_ID and OutBase_No = :MASTER_NO and Hold_No = :PAPER_NO
        and Material_ID = :MATERIAL_ID
      into :OLD_NUM;
    CHANGE = RNUM - coalesce(OLD_NUM, 0);
  end

  if (PAPER_TYPE = 1) then
  begin
    update aIndent set InI_Num = SETTLED(InI_Num + :CHANGE, In_Num)
    where ComUnit_ID || '' = :COMUNIT_ID and InDent_No = :PAPER_NO and Material_ID = :MATERIAL_ID
      and StorePos_ID = :STOREPOS_ID;
    execute procedure P_AINDENT_STATE('I', :COMUNIT_ID, :PAPER_NO, 0);
    select sum(InI_Num) from aIndent where ComUnit_ID || '' = :COMUNIT_ID and InDent_No = :PAPER_NO into :FULFILLED;
    if (abs(FULFILLED) < 0.000001) then
      update aAuditor set Indent_No = '' where ComUnit_ID || '' = :COMUNIT_ID and InWare_No = :MASTER_NO;
  end
  else if (PAPER_TYPE = 2) then
  begin
    update aReceipt set InI_Num = SETTLED(InI_Num + :CHANGE, In_Num)
    where ComUnit_ID || '' = :COMUNIT_ID and Receipt_No = :PAPER_NO and Material_ID = :MATERIAL_ID
      and StorePos_ID = :STOREPOS_ID;
    execute procedure P_aReceipt_STATE('I', :COMUNIT_ID, :PAPER_NO, 0);
    select sum(InI_Num) from aReceipt where ComUnit_ID || '' = :COMUNIT_ID and Receipt_No = :PAPER_NO into :FULFILLED;
    if (abs(FULFILLED) < 0.000001) then
      update aAuditor set Receipt_No = '' where ComUnit_ID || '' = :COMUNIT_ID and InWare_No = :MASTER_NO;
  end
  else if (PAPER_TYPE = 3) then
  begin
    update aPact set Deliver_Num = SETTLED(Deliver_Num + :CHANGE, Pact_Num)
    where ComUnit_ID = :COMUNIT_ID and Pact_No = :PAPER_NO and Material_ID = :MATERIAL_ID;
    -- A delivery gives the goods' lines that have no delivery date the
    -- bill's date: the date of its first row, today for a bill that has none
    -- written yet.
    if (FACTION in ('A', 'V')) then
      update aPact
      set Deliver_Date = coalesce((select first 1 PerOut_Date from aOutMemo
                                   where ComUnit_ID || '' = :COMUNIT_ID and OutBase_No = :MASTER_NO
                                   order by RowNo), cast(current_date as timestamp))
      where ComUnit_ID = :COMUNIT_ID and Pact_No = :PAPER_NO and Material_ID = :MATERIAL_ID
        and (Deliver_Date is null or Deliver_Date = '1900-01-01');
    execute procedure P_aPact_STATE('I', :COMUNIT_ID, :PAPER_NO, 0);
    select sum(Deliver_Num) from aPact where ComUnit_ID = :COMUNIT_ID and Pact_No = :PAPER_NO into :FULFILLED;
    if (abs(FULFILLED) < 0.000001) then
      update aOutMemo set Pact_No = '' where ComUnit_ID || '' = :COMUNIT_ID and OutBase_No = :MASTER_NO;
  end
  else if (PAPER_TYPE = 4) then
  begin
    update aHold set OutH_Num = SETTLED(OutH_Num + :CHANGE, Hold_Num)
    where ComUnit_ID = :COMUNIT_ID and Hold_No = :PAPER_NO and Material_ID = :MATERIAL_ID;
    execute procedure P_aHold_STATE('I', :COMUNIT_ID, :PAPER_NO, 0);
    select sum(OutH_Num) from aHold where ComUnit_ID = :COMUNIT_ID and Hold_No = :PAPER_NO into :FULFILLED;
    if (abs(FULFILLED) < 0.000001) then
      update aOutMemo set Hold_No = '' where ComUnit_ID || '' = :COMUNIT_ID and OutBase_No = :MASTER_NO;
  end
end
