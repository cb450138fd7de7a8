if not exists (select * from dbo.sysobjects where id = object_id(N'[dbo].[gMediCare]') and OBJECTPROPERTY(id, N'IsUserTable') = 1)
begin
  create table [dbo].[gMediCare] (
    [ComUnit_ID] varchar(15) not null,
    [ListNo] int not null,
    [Care_No] varchar(15) not null,
    [Care_Date] datetime null,
    [RowNo] int null,
    [Material_ID] varchar(15) null,
    [StorePos_ID] int null,
    [Batch_No] varchar(15) null,
    [Valid_Date] varchar(20) null,
    [Care_Num] float null,
    [Face_Quali] varchar(20) null,
    [Other_Quali] varchar(40) null,
    [Do_Desc] varchar(20) null,
    [Care_Man] varchar(20) null,
    [Check_Man] varchar(20) null,
    [Input_Date] datetime null,
    [Row_Remark] varchar(100) null,
    [Remark] varchar(200) null
  )
  alter table [dbo].[gMediCare] add constraint [PK_gMediCare] primary key clustered ([ComUnit_ID], [ListNo])
end
GO
