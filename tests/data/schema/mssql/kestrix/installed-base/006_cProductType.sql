if not exists (select * from dbo.sysobjects where id = object_id(N'[dbo].[cProductType]') and OBJECTPROPERTY(id, N'IsUserTable') = 1)
begin
  create table [dbo].[cProductType] (
    [ProductType_ID] varchar(20) not null,
    [ProductType_Name] varchar(60) null
  )
  alter table [dbo].[cProductType] add constraint [PK_cProductType] primary key clustered ([ProductType_ID])
end
GO
