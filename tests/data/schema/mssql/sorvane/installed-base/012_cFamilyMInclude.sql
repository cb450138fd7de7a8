if not exists (select * from dbo.sysobjects where id = object_id(N'[dbo].[cFamilyMInclude]') and OBJECTPROPERTY(id, N'IsUserTable') = 1)
begin
  create table [dbo].[cFamilyMInclude] (
    [FamilyMInclude_ID] varchar(5) not null,
    [FamilyMInclude_Name] varchar(30) null
  )
  alter table [dbo].[cFamilyMInclude] add constraint [PK_cFamilyMInclude] primary key clustered ([FamilyMInclude_ID])
end
GO
