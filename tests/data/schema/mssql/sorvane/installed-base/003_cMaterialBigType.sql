if not exists (select * from dbo.sysobjects where id = object_id(N'[dbo].[cMaterialBigType]') and OBJECTPROPERTY(id, N'IsUserTable') = 1)
begin
  create table [dbo].[cMaterialBigType] (
    [MaterialBigType_ID] varchar(4) not null,
    [MaterialBigType_Name] varchar(60) null,
    [No_Agio] char(1) null
  )
  alter table [dbo].[cMaterialBigType] add constraint [PK_cMaterialBigType] primary key clustered ([MaterialBigType_ID])
end
GO
