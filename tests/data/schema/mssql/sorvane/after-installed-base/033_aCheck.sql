if not exists (select * from dbo.sysobjects where id = object_id(N'[dbo].[aCheck]') and OBJECTPROPERTY(id, N'IsUserTable') = 1)
begin
  create table [dbo].[aCheck] (
    [ComUnit_ID] varchar(15) not null,
    [List_No] int not null,
    [Chk_No] varchar(15) null,
    [Chk_Date] datetime null,
    [StorePos_ID] int null,
    [Chk_Man] varchar(20) null,
    [Input_Man] varchar(20) null,
    [Input_Date] datetime null,
    [Remark] varchar(200) null,
    [Row_No] int null,
    [Material_ID] varchar(15) null,
    [Remain_Num] float null,
    [Chk_Num] float null,
    [Batch_No] varchar(15) null,
    [Valid_Date] varchar(20) null,
    [Row_Remark] varchar(100) null
  )
  alter table [dbo].[aCheck] add constraint [PK_aCheck] primary key clustered ([ComUnit_ID], [List_No])
end
GO
