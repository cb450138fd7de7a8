if not exists (select * from dbo.sysobjects where id = object_id(N'[dbo].[cSupplyType]') and OBJECTPROPERTY(id, N'IsUserTable') = 1)
begin
  create table [dbo].[cSupplyType] (
    [SupplyType_ID] varchar(5) not null,
    [SupplyType_Name] varchar(20) null
  )
  alter table [dbo].[cSupplyType] add constraint [PK_cSupplyType] primary key clustered ([SupplyType_ID])
end
GO
