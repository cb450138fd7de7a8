if not exists (select * from dbo.sysobjects where id = object_id(N'[dbo].[sGroup]') and OBJECTPROPERTY(id, N'IsUserTable') = 1)
begin
  create table [dbo].[sGroup] (
    [Group_ID] varchar(5) not null,
    [Group_Name] varchar(50) null
  )
  alter table [dbo].[sGroup] add constraint [PK_sGroup] primary key clustered ([Group_ID])
end
GO
