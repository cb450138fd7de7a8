if not exists (select * from dbo.sysobjects where id = object_id(N'[dbo].[sPaEx]') and OBJECTPROPERTY(id, N'IsUserTable') = 1)
begin
  create table [dbo].[sPaEx] (
    [Para_ID] varchar(20) not null,
    [Para_Name] varchar(20) null
  )
  alter table [dbo].[sPaEx] add constraint [PK_sPaEx] primary key clustered ([Para_ID])
end
if (select count(*) from sPaEx where Para_ID='ViewBatch_No') = 0 insert into sPaEx(Para_ID,Para_Name) values('ViewBatch_No','Y')
GO
