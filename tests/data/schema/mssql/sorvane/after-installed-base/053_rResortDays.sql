if not exists (select * from dbo.sysobjects where id = object_id(N'[dbo].[rResortDays]') and OBJECTPROPERTY(id, N'IsUserTable') = 1)
begin
  create table [dbo].[rResortDays] (
    [ComUnit_ID] varchar(15) null,
    [Material_ID] varchar(15) null,
    [StorePos_ID] int null,
    [SupplierCom_ID] varchar(12) null,
    [Batch_No] varchar(15) null,
    [Valid_Date] varchar(20) null,
    [Create_Date] datetime null,
    [In_Date] datetime null,
    [Remain_Num] float null,
    [Resort_Days] int null,
    [RDList_No] int null,
    [RDInWare_No] varchar(15) null
  )
end
GO
