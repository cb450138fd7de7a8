CREATE PROCEDURE dbo.P_aCardInAmt
  @ListNo int,
  @ComUnit_ID varchar(15),
  @Leaguer_Card varchar(20),
  @ThisAdd_Amt float,
  @Card_Agio float,
  @Input_Date datetime,
  @Input_Man varchar(20),
  @Remark varchar(80)
AS
-- A top-up must land on exactly one balance: a card nobody holds would keep
-- money that no one can spend, a card held twice would be paid twice. The
-- holders stay locked until the commit, so no other workstation disables or
-- replaces the card between the count and the update.
set nocount on
declare @Holders int, @Usable int
begin tran
select @Holders = count(*), @Usable = count(case when Card_Status = 'Y' then 1 end)
from aClient with (UPDLOCK, HOLDLOCK) where ComUnit_ID = @ComUnit_ID and Leaguer_Card = @Leaguer_Card
if @Holders = 0
begin
  rollback tran
  raiserror(N'会员卡号不正确！', 16, 1)
  return
end
if @Usable = 0
begin
  rollback tran
  raiserror(N'此会员卡已禁用！', 16, 1)
  return
end
if @Usable > 1
begin
  rollback tran
  raiserror(N'会员卡号重复，不能充值！', 16, 1)
  return
end
select @ListNo = isnull(max(ListNo), 0) + 1 from aCardInAmt
insert into aCardInAmt (ListNo, ComUnit_ID, Leaguer_Card, ThisAdd_Amt, Card_Agio, Input_Date, Input_Man,
  Remark)
values (@ListNo, @ComUnit_ID, @Leaguer_Card, @ThisAdd_Amt, @Card_Agio, @Input_Date, @Input_Man, @Remark)
update aClient set CardAdd_Amt = isnull(CardAdd_Amt, 0) + @ThisAdd_Amt,
  CardRemain_Amt = isnull(CardRemain_Amt, 0) + @ThisAdd_Amt
where ComUnit_ID = @ComUnit_ID and Leaguer_Card = @Leaguer_Card and Card_Status = 'Y'
if @@rowcount = 0
begin
  rollback tran
  raiserror(N'此会员卡已禁用！', 16, 1)
  return
end
commit tran
GO
