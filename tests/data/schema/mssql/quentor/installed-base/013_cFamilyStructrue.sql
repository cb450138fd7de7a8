if not exists (select * from dbo.sysobjects where id = object_id(N'[dbo].[cFamilyStructrue]') and OBJECTPROPERTY(id, N'IsUserTable') = 1)
begin
  create table [dbo].[cFamilyStructrue] (
    [FamilyStructrue_ID] varchar(5) not null,
    [FamilyStructrue_Name] varchar(30) null
  )
  alter table [dbo].[cFamilyStructrue] add constraint [PK_cFamilyStructrue] primary key clustered ([FamilyStructrue_ID])
end
GO
