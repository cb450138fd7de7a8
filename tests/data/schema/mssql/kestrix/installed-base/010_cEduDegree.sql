if not exists (select * from dbo.sysobjects where id = object_id(N'[dbo].[cEduDegree]') and OBJECTPROPERTY(id, N'IsUserTable') = 1)
begin
  create table [dbo].[cEduDegree] (
    [EduDegree_ID] varchar(5) not null,
    [EduDegree_Name] varchar(30) null
  )
  alter table [dbo].[cEduDegree] add constraint [PK_cEduDegree] primary key clustered ([EduDegree_ID])
end
GO
