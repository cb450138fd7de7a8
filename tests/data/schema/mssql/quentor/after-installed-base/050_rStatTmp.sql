if not exists (select * from dbo.sysobjects where id = object_id(N'[dbo].[rStatTmp]') and OBJECTPROPERTY(id, N'IsUserTable') = 1)
begin
  create table [dbo].[rStatTmp] (
    [ComUnit_ID] varchar(15) null,
    [List_No] int null,
    [Item_ID] varchar(15) null,
    [Amt_1] float null,
    [Amt_2] float null,
    [Amt_3] float null,
    [Amt_4] float null,
    [Amt_5] float null,
    [Amt_6] float null,
    [Amt_7] float null,
    [Amt_8] float null,
    [Amt_9] float null
  )
end
GO
