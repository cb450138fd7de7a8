create procedure P_UPDATE_SUB_IN (I integer, COMUNIT_ID varchar(15), SUBCOMID varchar(15), INWARE_NO varchar(15),
  HEADOUTBASE_NO varchar(15), IN_DATE timestamp, MATERIAL_ID varchar(15), UNIT_PRICE double precision,
  AMTMODE_ID integer, SUPPLIER_COM varchar(12), SHOULD_AMT double precision, REAL_AMT double precision,
  Batch_No varchar(15), HANDLEMAN varchar(20))
as
declare variable TOTAL double precision;
declare variable ACC_DEF varchar(20);
begin
  -- The distribution may have spread one line over several stock entries
  -- of the head office: the branch received their sum.
  select coalesce(sum(PerOut_Num), 0) from aOutMemo
  where ComUnit_ID = :COMUNIT_ID and OutBase_No = :HEADOUTBASE_NO and Material_ID = :MATERIAL_ID
    and coalesce(Batch_No, '') = coalesce(:Batch_No, '')
  into :TOTAL;
  update aAuditor set In_Date = :IN_DATE, In_Num = :TOTAL, Unit_Price = :UNIT_PRICE, AmtMode_ID = :AMTMODE_ID
  where ComUnit_ID = :SUBCOMID and InWare_No = :INWARE_NO and Material_ID = :MATERIAL_ID
    and coalesce(Batch_No, '') = coalesce(:Batch_No, '') and Supplier_Com = :SUPPLIER_COM;
  -- The bill's totals are sent with its first line only.
  if (I = 1) then
  begin
    select max(Para_Name) from sPaEx where Para_ID = 'AccDefAmt' into :ACC_DEF;
    ACC_DEF = coalesce(ACC_DEF, '');
    update aAuditor set Should_Amt = :SHOULD_AMT, Real_Amt = iif(:ACC_DEF = 'Y', Real_Amt, :REAL_AMT)
    where ComUnit_ID = :SUBCOMID and InWare_No = :INWARE_NO and aOrder_ID = 1;
    update aSupplierPay set sPay_Date = :IN_DATE, HandleMan = :HANDLEMAN, sPay_Amt = :SHOULD_AMT,
      Supplier_Com = :SUPPLIER_COM, pReal_Amt = iif(:ACC_DEF = 'Y', pReal_Amt, :REAL_AMT)
    where ComUnit_ID = :SUBCOMID and InListNo = :INWARE_NO;
  end
end
