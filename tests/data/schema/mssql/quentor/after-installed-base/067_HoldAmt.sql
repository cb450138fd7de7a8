if (select count(*) from syscolumns where name = 'HoldAmt' and id = object_id(N'[dbo].[aCashFlow]')) = 0
begin
  if (select count(*) from syscolumns where name = 'HoldAmt' and id = object_id(N'[dbo].[aCashFlow]')) = 0
  alter table [dbo].[aCashFlow] add [HoldAmt] float null
  delete from aShouldGet where EarnType_ID=20 and sReal_Amt<=0
  delete from cEarnType where EarnType_ID=20 and EarnType_Name='客户返利'
end
GO
