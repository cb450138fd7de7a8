create procedure P_AAUDITOR_SUM (COMUNIT_ID varchar(15), IN_DATE timestamp, INWARE_NO varchar(15),
  SUPPLIER_COM varchar(12), IN_NAME varchar(20), SHOULD_AMT double precision, REAL_AMT double precision,
  INPUT_MAN varchar(20), INPUT_DATE timestamp)
as
declare variable ACC_DEF varchar(20);
declare variable PAYABLES integer;
declare variable FIRST_NO integer;
declare variable PAID double precision;
begin
  update aAuditor set Should_Amt = :SHOULD_AMT
  where ComUnit_ID = :COMUNIT_ID and InWare_No = :INWARE_NO and aOrder_ID = 1;
  select max(Para_Name) from sPaEx where Para_ID = 'AccDefAmt' into :ACC_DEF;
  ACC_DEF = coalesce(ACC_DEF, '');
  select count(*), min(ListNo), coalesce(sum(pReal_Amt), 0) from aSupplierPay
  where ComUnit_ID = :COMUNIT_ID and InListNo = :INWARE_NO and PayType_ID = 1
  into :PAYABLES, :FIRST_NO, :PAID;
  if (PAYABLES > 0) then
  begin
    -- Several payables of one bill collapse onto the first.
    if (PAYABLES > 1) then
      update aSupplierPay set sPay_Amt = 0
      where ComUnit_ID = :COMUNIT_ID and InListNo = :INWARE_NO and PayType_ID = 1;
    update aSupplierPay set sPay_Amt = :SHOULD_AMT
    where ComUnit_ID = :COMUNIT_ID and InListNo = :INWARE_NO and PayType_ID = 1 and ListNo = :FIRST_NO;
    if (ACC_DEF <> 'Y') then
    begin
      update aAuditor set Real_Amt = :REAL_AMT
      where ComUnit_ID = :COMUNIT_ID and InWare_No = :INWARE_NO and aOrder_ID = 1;
      update aSupplierPay set Supplier_Com = :SUPPLIER_COM
      where ComUnit_ID = :COMUNIT_ID and InListNo = :INWARE_NO and PayType_ID = 1;
      if (PAID <> REAL_AMT) then
      begin
        update aSupplierPay set pReal_Amt = 0
        where ComUnit_ID = :COMUNIT_ID and InListNo = :INWARE_NO and PayType_ID = 1;
        update aSupplierPay set pReal_Amt = :REAL_AMT
        where ComUnit_ID = :COMUNIT_ID and InListNo = :INWARE_NO and PayType_ID = 1 and ListNo = :FIRST_NO;
      end
    end
  end
  -- With the actual amounts left to finance, finance also makes the payable.
  else if (ACC_DEF <> 'Y') then
  begin
    update aAuditor set Real_Amt = :REAL_AMT
    where ComUnit_ID = :COMUNIT_ID and InWare_No = :INWARE_NO and aOrder_ID = 1;
    insert into aSupplierPay (ComUnit_ID, ListNo, Supplier_Com, sPay_Date, sPay_Amt, PayType_ID, HandleMan,
      pReal_Amt, Input_Man, Input_Date, InListNo)
    select :COMUNIT_ID, coalesce(max(ListNo), 0) + 1, :SUPPLIER_COM, :IN_DATE, :SHOULD_AMT, 1, :IN_NAME,
      :REAL_AMT, :INPUT_MAN, :INPUT_DATE, :INWARE_NO
    from aSupplierPay where ComUnit_ID = :COMUNIT_ID;
  end
end
