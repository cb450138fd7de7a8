if not exists (select * from dbo.sysobjects where id = object_id(N'[dbo].[rUnSalableWarn]') and OBJECTPROPERTY(id, N'IsUserTable') = 1)
begin
  create table [dbo].[rUnSalableWarn] (
    [In_Date] datetime null,
    [SupplierCom_ID] varchar(12) null,
    [Material_ID] varchar(15) null,
    [Batch_No] varchar(15) null,
    [Valid_Date] varchar(20) null,
    [Create_Date] datetime null,
    [Remain_Num] float null,
    [Sale_Num] float null,
    [Sale_Percent] float null,
    [StorePos_ID] int null
  )
end
GO
