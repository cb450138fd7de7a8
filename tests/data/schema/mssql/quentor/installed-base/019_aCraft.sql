if not exists (select * from dbo.sysobjects where id = object_id(N'[dbo].[aCraft]') and OBJECTPROPERTY(id, N'IsUserTable') = 1)
begin
  create table [dbo].[aCraft] (
    [Material_ID] varchar(15) null
  )
end
GO

if (select count(*) from sysindexes where name = 'IDX_ACRAFT_MATERIAL') = 0
  create index [IDX_ACRAFT_MATERIAL] on [dbo].[aCraft] ([Material_ID])
GO
