if not exists (select * from dbo.sysobjects where id = object_id(N'[dbo].[cFamilyStructrue]') and OBJECTPROPERTY(id, N'IsUserTable') = 1)
begin
  create table [dbo].[cFamilyStructrue] (
    [FamilyStructrue_ID] varchar(5) not null,
    [FamilyStructrue_Name] varchar(30) null
  )
  alter table [dbo].[cFamilyStructrue] add constraint [PK_cFamilyStructrue] primary key clustered ([FamilyStructrue_ID])
end
GO

if (select count(*) from cFamilyStructrue where FamilyStructrue_ID='01') = 0 insert into cFamilyStructrue(FamilyStructrue_ID,FamilyStructrue_Name) values('01','单身')
if (select count(*) from cFamilyStructrue where FamilyStructrue_ID='02') = 0 insert into cFamilyStructrue(FamilyStructrue_ID,FamilyStructrue_Name) values('02','两口之家')
if (select count(*) from cFamilyStructrue where FamilyStructrue_ID='03') = 0 insert into cFamilyStructrue(FamilyStructrue_ID,FamilyStructrue_Name) values('03','三口之家')
if (select count(*) from cFamilyStructrue where FamilyStructrue_ID='04') = 0 insert into cFamilyStructrue(FamilyStructrue_ID,FamilyStructrue_Name) values('04','三代同堂')
GO
