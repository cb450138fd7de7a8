if not exists (select * from dbo.sysobjects where id = object_id(N'[dbo].[cFamilyMInclude]') and OBJECTPROPERTY(id, N'IsUserTable') = 1)
begin
  create table [dbo].[cFamilyMInclude] (
    [FamilyMInclude_ID] varchar(5) not null,
    [FamilyMInclude_Name] varchar(30) null
  )
  alter table [dbo].[cFamilyMInclude] add constraint [PK_cFamilyMInclude] primary key clustered ([FamilyMInclude_ID])
end
GO

if (select count(*) from cFamilyMInclude where FamilyMInclude_ID='01') = 0 insert into cFamilyMInclude(FamilyMInclude_ID,FamilyMInclude_Name) values('01','3000元以下')
if (select count(*) from cFamilyMInclude where FamilyMInclude_ID='02') = 0 insert into cFamilyMInclude(FamilyMInclude_ID,FamilyMInclude_Name) values('02','3000-6000元')
if (select count(*) from cFamilyMInclude where FamilyMInclude_ID='03') = 0 insert into cFamilyMInclude(FamilyMInclude_ID,FamilyMInclude_Name) values('03','6000-10000元')
if (select count(*) from cFamilyMInclude where FamilyMInclude_ID='04') = 0 insert into cFamilyMInclude(FamilyMInclude_ID,FamilyMInclude_Name) values('04','10000元以上')
GO
