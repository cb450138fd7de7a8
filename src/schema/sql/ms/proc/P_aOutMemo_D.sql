CREATE PROCEDURE dbo.P_aOutMemo_D
  @BUSKIND char(1),
  @FTYPE char(1),
  @COMUNIT_ID varchar(15),
  @ORDER_ID varchar(15),
  @OUTBASE_NO varchar(15)
AS
-- A whole bill's call passes an empty line number.
set nocount on
declare @Order int, @NeedAudit varchar(20), @AccDef varchar(20), @Fix_No varchar(15), @Amt float,
  @RowNo int, @Total float, @AmtMode_ID int, @Client_ID2 varchar(12), @OReal_Amt float, @Client_Prize float,
  @Individual_Integral float, @Product_AddCent float, @Enlist_AddCent float, @Halve_Enjoyment float,
  @Other_AddCent float, @Integral_Consume float, @Balance_Integral float, @Traffic_Fee float
set @Order = case when ltrim(rtrim(isnull(@ORDER_ID, ''))) = '' then 0 else convert(int, @ORDER_ID) end
set @NeedAudit = isnull((select Para_Name from sPaEx where Para_ID = 'NeedAudit'), '')
set @AccDef = isnull((select Para_Name from sPaEx where Para_ID = 'AccDefAmt'), '')
begin tran
select top 1 @Fix_No = Fix_No from aOutMemo
where ComUnit_ID = @COMUNIT_ID and OutBase_No = @OUTBASE_NO and isnull(Fix_No, '') <> ''
-- Row 1 carries the bill's own values; a card payment goes back to the card.
select @AmtMode_ID = AmtMode_ID, @Client_ID2 = Client_ID2, @OReal_Amt = OReal_Amt,
  @Client_Prize = Client_Prize, @Individual_Integral = Individual_Integral,
  @Product_AddCent = Product_AddCent, @Enlist_AddCent = Enlist_AddCent, @Halve_Enjoyment = Halve_Enjoyment,
  @Other_AddCent = Other_AddCent, @Integral_Consume = Integral_Consume, @Balance_Integral = Balance_Integral,
  @Traffic_Fee = Traffic_Fee
from aOutMemo
where ComUnit_ID = @COMUNIT_ID and OutBase_No = @OUTBASE_NO and RowNo = 1

-- Stock goes back to the entries the rows drew on, except for rows of an
-- unpassed bill when outbound bills need auditing: those never posted.
-- Rows on the same entry are summed first: an update through a join takes
-- one value per target row.
update a set Out_Num = isnull(a.Out_Num, 0) - g.Qty
from aAuditor a
join (select OutList_No, OutInWare_No, sum(isnull(PerOut_Num, 0)) as Qty
      from aOutMemo
      where ComUnit_ID = @COMUNIT_ID and OutBase_No = @OUTBASE_NO and (@FTYPE <> 'L' or Order_ID = @Order)
        and (@NeedAudit <> 'Y' or Audit_State = 'V')
      group by OutList_No, OutInWare_No) g
  on a.ComUnit_ID = @COMUNIT_ID and a.List_No = g.OutList_No and a.InWare_No = g.OutInWare_No

if @FTYPE = 'L'
begin
  select @RowNo = RowNo, @Amt = isnull(PerOut_Num, 0) * isnull(Out_UnitPrice, 0)
  from aOutMemo
  where ComUnit_ID = @COMUNIT_ID and OutBase_No = @OUTBASE_NO and Order_ID = @Order
  if @AccDef = 'Y' or @Amt is null
    set @Amt = 0
  delete from aOutMemo where ComUnit_ID = @COMUNIT_ID and OutBase_No = @OUTBASE_NO and Order_ID = @Order
  -- The row that becomes 1 takes over what only row 1 holds, so the bill
  -- keeps its paid amount, points and fees.
  if @RowNo = 1 and not exists (select 1 from aOutMemo
                                where ComUnit_ID = @COMUNIT_ID and OutBase_No = @OUTBASE_NO and RowNo = 1)
    update aOutMemo set RowNo = 1, OReal_Amt = @OReal_Amt, Client_Prize = @Client_Prize,
      Individual_Integral = @Individual_Integral, Product_AddCent = @Product_AddCent,
      Enlist_AddCent = @Enlist_AddCent, Halve_Enjoyment = @Halve_Enjoyment, Other_AddCent = @Other_AddCent,
      Integral_Consume = @Integral_Consume, Balance_Integral = @Balance_Integral, Traffic_Fee = @Traffic_Fee
    where ComUnit_ID = @COMUNIT_ID and OutBase_No = @OUTBASE_NO
      and RowNo = (select min(RowNo) from aOutMemo where ComUnit_ID = @COMUNIT_ID and OutBase_No = @OUTBASE_NO)
  select @Total = sum(isnull(PerOut_Num, 0) * isnull(Out_UnitPrice, 0)) from aOutMemo
  where ComUnit_ID = @COMUNIT_ID and OutBase_No = @OUTBASE_NO
  if @Total is not null
  begin
    update aOutMemo
    set OShould_Amt = @Total,
      OReal_Amt = case when isnull(OReal_Amt, 0) - @Amt < 0 then 0 else isnull(OReal_Amt, 0) - @Amt end
    where ComUnit_ID = @COMUNIT_ID and OutBase_No = @OUTBASE_NO and RowNo = 1
    update aShouldGet
    set sGet_Amt = @Total,
      sReal_Amt = case when isnull(sReal_Amt, 0) - @Amt < 0 then 0 else isnull(sReal_Amt, 0) - @Amt end
    where ComUnit_ID = @COMUNIT_ID and OutListNo = @OUTBASE_NO
  end
end
else
begin
  if @AmtMode_ID = -1
    update aClient set CardRemain_Amt = isnull(CardRemain_Amt, 0) + isnull(@OReal_Amt, 0)
    where ComUnit_ID = @COMUNIT_ID and Client_ID = @Client_ID2
  delete from aOutMemo where ComUnit_ID = @COMUNIT_ID and OutBase_No = @OUTBASE_NO
end

-- A bill without rows keeps no receivable and no repair order in settlement.
if not exists (select 1 from aOutMemo where ComUnit_ID = @COMUNIT_ID and OutBase_No = @OUTBASE_NO)
begin
  delete from aShouldGet where ComUnit_ID = @COMUNIT_ID and OutListNo = @OUTBASE_NO
  if @BUSKIND = '4' and @Fix_No is not null
    update bCarFix set CurState = 'I' where ComUnit_ID = @COMUNIT_ID and Fix_No = @Fix_No
end
commit tran
select 0
