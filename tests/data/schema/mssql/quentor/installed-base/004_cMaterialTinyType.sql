if not exists (select * from dbo.sysobjects where id = object_id(N'[dbo].[cMaterialTinyType]') and OBJECTPROPERTY(id, N'IsUserTable') = 1)
begin
  create table [dbo].[cMaterialTinyType] (
    [MaterialBigType_ID] varchar(4) not null,
    [MaterialTinyType_ID] varchar(4) not null,
    [MidType_ID] varchar(4) not null,
    [MaterialTinyType_Name] varchar(60) null,
    [No_Agio] char(1) null
  )
  alter table [dbo].[cMaterialTinyType] add constraint [PK_cMaterialTinyType_Class] primary key clustered ([MaterialBigType_ID], [MidType_ID], [MaterialTinyType_ID])
end
GO
