if not exists (select * from dbo.sysobjects where id = object_id(N'[dbo].[gReciCn]') and OBJECTPROPERTY(id, N'IsUserTable') = 1)
begin
  create table [dbo].[gReciCn] (
    [ComUnit_ID] varchar(15) not null,
    [List_No] int not null,
    [Recipe_No] varchar(20) null,
    [RowNo] int null,
    [Material_ID] varchar(15) null,
    [Do_Num] float null,
    [Usage] varchar(1000) null,
    [Remark] varchar(100) null,
    [Unit_Price] float null,
    [Ji_Num] int null
  )
  alter table [dbo].[gReciCn] add constraint [PK_gReciCn] primary key clustered ([ComUnit_ID], [List_No])
end
GO
