if not exists (select * from dbo.sysobjects where id = object_id(N'[dbo].[cEduDegree]') and OBJECTPROPERTY(id, N'IsUserTable') = 1)
begin
  create table [dbo].[cEduDegree] (
    [EduDegree_ID] varchar(5) not null,
    [EduDegree_Name] varchar(30) null
  )
  alter table [dbo].[cEduDegree] add constraint [PK_cEduDegree] primary key clustered ([EduDegree_ID])
end
GO

if (select count(*) from cEduDegree where EduDegree_ID='01') = 0 insert into cEduDegree(EduDegree_ID,EduDegree_Name) values('01','研究生')
if (select count(*) from cEduDegree where EduDegree_ID='02') = 0 insert into cEduDegree(EduDegree_ID,EduDegree_Name) values('02','本科')
if (select count(*) from cEduDegree where EduDegree_ID='03') = 0 insert into cEduDegree(EduDegree_ID,EduDegree_Name) values('03','大专')
if (select count(*) from cEduDegree where EduDegree_ID='04') = 0 insert into cEduDegree(EduDegree_ID,EduDegree_Name) values('04','高中')
if (select count(*) from cEduDegree where EduDegree_ID='05') = 0 insert into cEduDegree(EduDegree_ID,EduDegree_Name) values('05','初中及以下')
GO
