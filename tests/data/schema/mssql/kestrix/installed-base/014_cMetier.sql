if not exists (select * from dbo.sysobjects where id = object_id(N'[dbo].[cMetier]') and OBJECTPROPERTY(id, N'IsUserTable') = 1)
begin
  create table [dbo].[cMetier] (
    [Metier_ID] varchar(5) not null,
    [Metier_Name] varchar(40) null
  )
  alter table [dbo].[cMetier] add constraint [PK_cMetier] primary key clustered ([Metier_ID])
end
GO

if (select count(*) from cMetier where Metier_ID='01') = 0 insert into cMetier(Metier_ID,Metier_Name) values('01','职员')
if (select count(*) from cMetier where Metier_ID='02') = 0 insert into cMetier(Metier_ID,Metier_Name) values('02','工人')
if (select count(*) from cMetier where Metier_ID='03') = 0 insert into cMetier(Metier_ID,Metier_Name) values('03','个体经营')
if (select count(*) from cMetier where Metier_ID='04') = 0 insert into cMetier(Metier_ID,Metier_Name) values('04','学生')
if (select count(*) from cMetier where Metier_ID='05') = 0 insert into cMetier(Metier_ID,Metier_Name) values('05','退休')
if (select count(*) from cMetier where Metier_ID='06') = 0 insert into cMetier(Metier_ID,Metier_Name) values('06','其他')
GO
