CREATE PROCEDURE dbo.P_bSettle_D
  @FType char(1),
  @ComUnit_ID varchar(15),
  @RowNo int,
  @OutBase_No varchar(15)
AS
set nocount on
declare @Fix_No varchar(15), @Amt float, @Total float, @First_Row int
begin tran
select top 1 @Fix_No = Fix_No from aOutMemo
where ComUnit_ID = @ComUnit_ID and OutBase_No = @OutBase_No and isnull(Fix_No, '') <> ''
if @FType = 'L'
begin
  select @Amt = isnull(Settle_Num * UnitPrice, 0) from bSettle
  where ComUnit_ID = @ComUnit_ID and Settle_No = @OutBase_No and RowNo = @RowNo
  set @Amt = isnull(@Amt, 0)
  delete from bSettle where ComUnit_ID = @ComUnit_ID and Settle_No = @OutBase_No and RowNo = @RowNo
  select @Total = isnull(sum(Settle_Num * UnitPrice), 0), @First_Row = min(RowNo) from bSettle
  where ComUnit_ID = @ComUnit_ID and Settle_No = @OutBase_No
  if @First_Row is not null
  begin
    update aOutMemo set OShould_Amt = @Total,
      OReal_Amt = case when isnull(OReal_Amt, 0) - @Amt < 0 then 0 else isnull(OReal_Amt, 0) - @Amt end
    where ComUnit_ID = @ComUnit_ID and OutBase_No = @OutBase_No and RowNo = 1
    update aShouldGet set sGet_Amt = @Total,
      sReal_Amt = case when isnull(sReal_Amt, 0) - @Amt < 0 then 0 else isnull(sReal_Amt, 0) - @Amt end
    where ComUnit_ID = @ComUnit_ID and OutListNo = @OutBase_No
    -- Row 1 carries the bill's amounts, so one must remain.
    if not exists (select 1 from bSettle where ComUnit_ID = @ComUnit_ID and Settle_No = @OutBase_No and RowNo = 1)
      update bSettle set RowNo = 1
      where ComUnit_ID = @ComUnit_ID and Settle_No = @OutBase_No and RowNo = @First_Row
    commit tran
    select 0
    return 0
  end
end
-- The parts drawn stay on the outbound bill; only the settlement goes.
update bCarFix set CurState = 'O' where ComUnit_ID = @ComUnit_ID and Fix_No = @Fix_No
update aOutMemo set OReal_Amt = 0, OShould_Amt = 0, CurState = 'O', Settle_Date = ''
where ComUnit_ID = @ComUnit_ID and OutBase_No = @OutBase_No
delete from aShouldGet where ComUnit_ID = @ComUnit_ID and OutListNo = @OutBase_No
delete from bSettle where ComUnit_ID = @ComUnit_ID and Settle_No = @OutBase_No
commit tran
select 0
GO
