if not exists (select * from dbo.sysobjects where id = object_id(N'[dbo].[cMaterialUnit]') and OBJECTPROPERTY(id, N'IsUserTable') = 1)
begin
  create table [dbo].[cMaterialUnit] (
    [MaterialUnit_ID] varchar(3) not null,
    [MaterialUnit_Name] varchar(12) null
  )
  alter table [dbo].[cMaterialUnit] add constraint [PK_cMaterialUnit] primary key clustered ([MaterialUnit_ID])
end
GO
