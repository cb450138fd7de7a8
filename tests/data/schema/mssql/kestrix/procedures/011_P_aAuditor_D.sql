CREATE PROCEDURE dbo.P_aAuditor_D
  @FTYPE char(1),
  @COMUNIT_ID varchar(15),
  @LIST_NO int,
  @INWARE_NO varchar(15)
AS
set nocount on
declare @AccDef varchar(20), @LineAmt float, @LineOrder int, @LineReal float, @Total float
begin tran
if @FTYPE <> 'L'
begin
  delete from aAuditor where ComUnit_ID = @COMUNIT_ID and InWare_No = @INWARE_NO
  delete from aSupplierPay where ComUnit_ID = @COMUNIT_ID and InListNo = @INWARE_NO
end
else
begin
  select @AccDef = isnull(max(Para_Name), '') from sPaEx where Para_ID = 'AccDefAmt'
  select @LineOrder = aOrder_ID, @LineAmt = isnull(In_Num, 0) * isnull(Unit_Price, 0), @LineReal = Real_Amt
  from aAuditor
  where ComUnit_ID = @COMUNIT_ID and List_No = @LIST_NO and InWare_No = @INWARE_NO
  if @LineAmt is not null
  begin
    delete from aAuditor where ComUnit_ID = @COMUNIT_ID and List_No = @LIST_NO and InWare_No = @INWARE_NO
    -- A bill without lines has nothing left to pay: its payables go as with
    -- the whole bill, and no empty total is written anywhere.
    if not exists (select * from aAuditor where ComUnit_ID = @COMUNIT_ID and InWare_No = @INWARE_NO)
      delete from aSupplierPay where ComUnit_ID = @COMUNIT_ID and InListNo = @INWARE_NO
    else
    begin
      -- The bill's totals live on line 1: the line that takes its place takes
      -- over the paid amount before the deleted line's amount comes off it.
      if not exists (select * from aAuditor
                     where ComUnit_ID = @COMUNIT_ID and InWare_No = @INWARE_NO and aOrder_ID = 1)
        update aAuditor set aOrder_ID = 1, Real_Amt = case when @LineOrder = 1 then @LineReal else Real_Amt end
        where ComUnit_ID = @COMUNIT_ID and InWare_No = @INWARE_NO
          and aOrder_ID = (select min(aOrder_ID) from aAuditor
                           where ComUnit_ID = @COMUNIT_ID and InWare_No = @INWARE_NO)
      select @Total = sum(isnull(In_Num, 0) * isnull(Unit_Price, 0)) from aAuditor
      where ComUnit_ID = @COMUNIT_ID and InWare_No = @INWARE_NO
      update aAuditor set Should_Amt = @Total
      where ComUnit_ID = @COMUNIT_ID and InWare_No = @INWARE_NO and aOrder_ID = 1
      update aSupplierPay set sPay_Amt = @Total where ComUnit_ID = @COMUNIT_ID and InListNo = @INWARE_NO
      -- Actual amounts entered by finance stay as finance entered them.
      if @AccDef <> 'Y'
      begin
        update aAuditor set Real_Amt = isnull(Real_Amt, 0) - @LineAmt
        where ComUnit_ID = @COMUNIT_ID and InWare_No = @INWARE_NO and aOrder_ID = 1
        update aSupplierPay set pReal_Amt = isnull(pReal_Amt, 0) - @LineAmt
        where ComUnit_ID = @COMUNIT_ID and InListNo = @INWARE_NO
      end
    end
  end
end
commit tran
select 0
GO
