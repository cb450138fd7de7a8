if not exists (select * from dbo.sysobjects where id = object_id(N'[dbo].[rInDateWarn]') and OBJECTPROPERTY(id, N'IsUserTable') = 1)
begin
  create table [dbo].[rInDateWarn] (
    [Material_ID] varchar(15) null,
    [Batch_No] varchar(15) null,
    [Valid_Date] varchar(20) null,
    [Create_Date] datetime null,
    [In_Date] datetime null,
    [Owe_Num] float null,
    [iwUnit_Price] float null,
    [iwIn_Amt] float null
  )
end
GO
