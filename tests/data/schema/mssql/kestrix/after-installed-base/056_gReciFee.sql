if not exists (select * from dbo.sysobjects where id = object_id(N'[dbo].[gReciFee]') and OBJECTPROPERTY(id, N'IsUserTable') = 1)
begin
  create table [dbo].[gReciFee] (
    [ComUnit_ID] varchar(15) not null,
    [List_No] int not null,
    [Fee_No] varchar(20) null,
    [RowNo] int null,
    [Material_ID] varchar(15) null,
    [Fee_Amt] float null,
    [Remark] varchar(100) null
  )
  alter table [dbo].[gReciFee] add constraint [PK_gReciFee] primary key clustered ([ComUnit_ID], [List_No])
end
GO
