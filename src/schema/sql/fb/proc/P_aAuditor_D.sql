create procedure P_AAUDITOR_D (FTYPE char(1), COMUNIT_ID varchar(15), LIST_NO integer, INWARE_NO varchar(15))
as
declare variable ACC_DEF varchar(20);
declare variable LINE_AMT double precision;
declare variable LINE_ORDER integer;
declare variable LINE_REAL double precision;
declare variable TOTAL double precision;
begin
  if (FTYPE <> 'L') then
  begin
    delete from aAuditor where ComUnit_ID = :COMUNIT_ID and InWare_No = :INWARE_NO;
    delete from aSupplierPay where ComUnit_ID = :COMUNIT_ID and InListNo = :INWARE_NO;
    exit;
  end
  select max(Para_Name) from sPaEx where Para_ID = 'AccDefAmt' into :ACC_DEF;
  ACC_DEF = coalesce(ACC_DEF, '');
  select aOrder_ID, coalesce(In_Num, 0) * coalesce(Unit_Price, 0), Real_Amt from aAuditor
  where ComUnit_ID = :COMUNIT_ID and List_No = :LIST_NO and InWare_No = :INWARE_NO
  into :LINE_ORDER, :LINE_AMT, :LINE_REAL;
  if (LINE_AMT is null) then
    exit;
  delete from aAuditor where ComUnit_ID = :COMUNIT_ID and List_No = :LIST_NO and InWare_No = :INWARE_NO;
  -- A bill without lines has nothing left to pay: its payables go as with
  -- the whole bill, and no empty total is written anywhere.
  if (not exists (select 1 from aAuditor where ComUnit_ID = :COMUNIT_ID and InWare_No = :INWARE_NO)) then
  begin
    delete from aSupplierPay where ComUnit_ID = :COMUNIT_ID and InListNo = :INWARE_NO;
    exit;
  end
  -- The bill's totals live on line 1: the line that takes its place takes
  -- over the paid amount before the deleted line's amount comes off it.
  if (not exists (select 1 from aAuditor
                  where ComUnit_ID = :COMUNIT_ID and InWare_No = :INWARE_NO and aOrder_ID = 1)) then
    update aAuditor set aOrder_ID = 1, Real_Amt = iif(:LINE_ORDER = 1, :LINE_REAL, Real_Amt)
    where ComUnit_ID = :COMUNIT_ID and InWare_No = :INWARE_NO
      and aOrder_ID = (select min(aOrder_ID) from aAuditor
                       where ComUnit_ID = :COMUNIT_ID and InWare_No = :INWARE_NO);
  select sum(coalesce(In_Num, 0) * coalesce(Unit_Price, 0)) from aAuditor
  where ComUnit_ID = :COMUNIT_ID and InWare_No = :INWARE_NO
  into :TOTAL;
  update aAuditor set Should_Amt = :TOTAL
  where ComUnit_ID = :COMUNIT_ID and InWare_No = :INWARE_NO and aOrder_ID = 1;
  update aSupplierPay set sPay_Amt = :TOTAL where ComUnit_ID = :COMUNIT_ID and InListNo = :INWARE_NO;
  -- Actual amounts entered by finance stay as finance entered them.
  if (ACC_DEF <> 'Y') then
  begin
    update aAuditor set Real_Amt = coalesce(Real_Amt, 0) - :LINE_AMT
    where ComUnit_ID = :COMUNIT_ID and InWare_No = :INWARE_NO and aOrder_ID = 1;
    update aSupplierPay set pReal_Amt = coalesce(pReal_Amt, 0) - :LINE_AMT
    where ComUnit_ID = :COMUNIT_ID and InListNo = :INWARE_NO;
  end
end
