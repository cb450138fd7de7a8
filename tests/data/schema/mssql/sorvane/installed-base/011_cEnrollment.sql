if not exists (select * from dbo.sysobjects where id = object_id(N'[dbo].[cEnrollment]') and OBJECTPROPERTY(id, N'IsUserTable') = 1)
begin
  create table [dbo].[cEnrollment] (
    [Enrollment_ID] varchar(5) not null,
    [Enrollment_Name] varchar(20) null
  )
  alter table [dbo].[cEnrollment] add constraint [PK_cEnrollment] primary key clustered ([Enrollment_ID])
end
GO

if (select count(*) from cEnrollment where Enrollment_ID='01') = 0 insert into cEnrollment(Enrollment_ID,Enrollment_Name) values('01','新入会')
if (select count(*) from cEnrollment where Enrollment_ID='02') = 0 insert into cEnrollment(Enrollment_ID,Enrollment_Name) values('02','续会')
if (select count(*) from cEnrollment where Enrollment_ID='03') = 0 insert into cEnrollment(Enrollment_ID,Enrollment_Name) values('03','退会')
GO
