create procedure P_AOUTMEMO_D (BUSKIND char(1), FTYPE char(1), COMUNIT_ID varchar(15), ORDER_ID integer,
  OUTBASE_NO varchar(15))
as
declare variable NEED_AUDIT varchar(20);
declare variable ACC_DEF varchar(20);
declare variable FIX_NO varchar(15);
declare variable LOT_LIST integer;
declare variable LOT_INWARE varchar(15);
declare variable QTY double precision;
declare variable ROW_STATE char(1);
declare variable AMT double precision = 0;
declare variable ROW_NO integer;
declare variable TOTAL double precision;
declare variable AMTMODE_ID integer;
declare variable CLIENT_ID2 varchar(12);
declare variable OREAL_AMT double precision;
declare variable CLIENT_PRIZE double precision;
declare variable INDIVIDUAL_INTEGRAL double precision;
declare variable PRODUCT_ADDCENT double precision;
declare variable ENLIST_ADDCENT double precision;
declare variable HALVE_ENJOYMENT double precision;
declare variable OTHER_ADDCENT double precision;
declare variable INTEGRAL_CONSUME double precision;
declare variable BALANCE_INTEGRAL double precision;
declare variable TRAFFIC_FEE double precision;
begin
  -- The unit is never looked up by the key ("ComUnit_ID || ''"): its first
  -- column matches every row of the unit, which the engine would read in full
  -- beside the bill number index that finds the few rows wanted.
  NEED_AUDIT = coalesce((select Para_Name from sPaEx where Para_ID = 'NeedAudit'), '');
  ACC_DEF = coalesce((select Para_Name from sPaEx where Para_ID = 'AccDefAmt'), '');
  select first 1 Fix_No from aOutMemo
  where ComUnit_ID || '' = :COMUNIT_ID and OutBase_No = :OUTBASE_NO and coalesce(Fix_No, '') <> ''
  into :FIX_NO;
  -- Row 1 carries the bill's own values; a card payment goes back to the card.
  select AmtMode_ID, Client_ID2, OReal_Amt, Client_Prize, Individual_Integral, Product_AddCent,
    Enlist_AddCent, Halve_Enjoyment, Other_AddCent, Integral_Consume, Balance_Integral, Traffic_Fee
  from aOutMemo
  where ComUnit_ID || '' = :COMUNIT_ID and OutBase_No = :OUTBASE_NO and RowNo = 1
  into :AMTMODE_ID, :CLIENT_ID2, :OREAL_AMT, :CLIENT_PRIZE, :INDIVIDUAL_INTEGRAL, :PRODUCT_ADDCENT,
    :ENLIST_ADDCENT, :HALVE_ENJOYMENT, :OTHER_ADDCENT, :INTEGRAL_CONSUME, :BALANCE_INTEGRAL, :TRAFFIC_FEE;

  -- Stock goes back to the entries the rows drew on, except for rows of an
  -- unpassed bill when outbound bills need auditing: those never posted.
  for select OutList_No, OutInWare_No, coalesce(PerOut_Num, 0), Audit_State, RowNo,
        coalesce(PerOut_Num, 0) * coalesce(Out_UnitPrice, 0)
      from aOutMemo
      where ComUnit_ID || '' = :COMUNIT_ID and OutBase_No = :OUTBASE_NO and (:FTYPE <> 'L' or Order_ID = :ORDER_ID)
      into :LOT_LIST, :LOT_INWARE, :QTY, :ROW_STATE, :ROW_NO, :AMT
  do
    if (NEED_AUDIT <> 'Y' or ROW_STATE = 'V') then
      update aAuditor set Out_Num = coalesce(Out_Num, 0) - :QTY
      where ComUnit_ID = :COMUNIT_ID and List_No = :LOT_LIST and InWare_No = :LOT_INWARE;

  if (FTYPE = 'L') then
  begin
    if (ACC_DEF = 'Y') then
      AMT = 0;
    delete from aOutMemo where ComUnit_ID = :COMUNIT_ID and OutBase_No = :OUTBASE_NO and Order_ID = :ORDER_ID;
    -- The row that becomes 1 takes over what only row 1 holds, so the bill
    -- keeps its paid amount, points and fees.
    if (ROW_NO = 1 and not exists(select 1 from aOutMemo
                                  where ComUnit_ID || '' = :COMUNIT_ID and OutBase_No = :OUTBASE_NO and RowNo = 1)) then
      update aOutMemo set RowNo = 1, OReal_Amt = :OREAL_AMT, Client_Prize = :CLIENT_PRIZE,
        Individual_Integral = :INDIVIDUAL_INTEGRAL, Product_AddCent = :PRODUCT_ADDCENT,
        Enlist_AddCent = :ENLIST_ADDCENT, Halve_Enjoyment = :HALVE_ENJOYMENT, Other_AddCent = :OTHER_ADDCENT,
        Integral_Consume = :INTEGRAL_CONSUME, Balance_Integral = :BALANCE_INTEGRAL, Traffic_Fee = :TRAFFIC_FEE
      where ComUnit_ID || '' = :COMUNIT_ID and OutBase_No = :OUTBASE_NO
        and RowNo = (select min(RowNo) from aOutMemo where ComUnit_ID || '' = :COMUNIT_ID and OutBase_No = :OUTBASE_NO);
    TOTAL = (select sum(coalesce(PerOut_Num, 0) * coalesce(Out_UnitPrice, 0)) from aOutMemo
             where ComUnit_ID || '' = :COMUNIT_ID and OutBase_No = :OUTBASE_NO);
    if (TOTAL is not null) then
    begin
      update aOutMemo set OShould_Amt = :TOTAL, OReal_Amt = maxvalue(coalesce(OReal_Amt, 0) - :AMT, 0)
      where ComUnit_ID || '' = :COMUNIT_ID and OutBase_No = :OUTBASE_NO and RowNo = 1;
      update aShouldGet set sGet_Amt = :TOTAL, sReal_Amt = maxvalue(coalesce(sReal_Amt, 0) - :AMT, 0)
      where ComUnit_ID = :COMUNIT_ID and OutListNo = :OUTBASE_NO;
    end
  end
  else
  begin
    if (AMTMODE_ID = -1) then
      update aClient set CardRemain_Amt = coalesce(CardRemain_Amt, 0) + coalesce(:OREAL_AMT, 0)
      where ComUnit_ID = :COMUNIT_ID and Client_ID = :CLIENT_ID2;
    delete from aOutMemo where ComUnit_ID || '' = :COMUNIT_ID and OutBase_No = :OUTBASE_NO;
  end

  -- A bill without rows keeps no receivable and no repair order in
  -- settlement. Repair orders exist only in the repair product's database,
  -- hence the statement built at run time.
  if (not exists(select 1 from aOutMemo where ComUnit_ID || '' = :COMUNIT_ID and OutBase_No = :OUTBASE_NO)) then
  begin
    delete from aShouldGet where ComUnit_ID = :COMUNIT_ID and OutListNo = :OUTBASE_NO;
    if (BUSKIND = '4' and FIX_NO is not null) then
      execute statement ('update bCarFix set CurState = ''I'' where ComUnit_ID = ? and Fix_No = ?')
        (:COMUNIT_ID, :FIX_NO);
  end
end
