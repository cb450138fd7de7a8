if not exists (select * from dbo.sysobjects where id = object_id(N'[dbo].[cFixMode]') and OBJECTPROPERTY(id, N'IsUserTable') = 1)
begin
  create table [dbo].[cFixMode] (
    [FixMode_ID] int not null,
    [FixMode_Name] varchar(20) null
  )
  alter table [dbo].[cFixMode] add constraint [PK_cFixMode] primary key clustered ([FixMode_ID])
end
GO
