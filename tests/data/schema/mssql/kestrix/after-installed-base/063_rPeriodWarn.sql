if not exists (select * from dbo.sysobjects where id = object_id(N'[dbo].[rPeriodWarn]') and OBJECTPROPERTY(id, N'IsUserTable') = 1)
begin
  create table [dbo].[rPeriodWarn] (
    [Material_ID] varchar(15) null,
    [Batch_No] varchar(15) null,
    [Valid_Date] varchar(20) null,
    [Create_Date] datetime null,
    [Owe_Num] float null
  )
end
GO
