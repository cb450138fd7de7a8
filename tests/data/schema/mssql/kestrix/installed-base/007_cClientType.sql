if not exists (select * from dbo.sysobjects where id = object_id(N'[dbo].[cClientType]') and OBJECTPROPERTY(id, N'IsUserTable') = 1)
begin
  create table [dbo].[cClientType] (
    [ClientType_ID] varchar(5) not null,
    [ClientType_Name] varchar(20) null,
    [ClientType_CAbbr] varchar(4) null,
    [ClientType_IsDE] char(1) null
  )
  alter table [dbo].[cClientType] add constraint [PK_cClientType] primary key clustered ([ClientType_ID])
end
GO
