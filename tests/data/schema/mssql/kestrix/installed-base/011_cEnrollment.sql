if not exists (select * from dbo.sysobjects where id = object_id(N'[dbo].[cEnrollment]') and OBJECTPROPERTY(id, N'IsUserTable') = 1)
begin
  create table [dbo].[cEnrollment] (
    [Enrollment_ID] varchar(5) not null,
    [Enrollment_Name] varchar(20) null
  )
  alter table [dbo].[cEnrollment] add constraint [PK_cEnrollment] primary key clustered ([Enrollment_ID])
end
GO
