if not exists (select * from dbo.sysobjects where id = object_id(N'[dbo].[cReagentType]') and OBJECTPROPERTY(id, N'IsUserTable') = 1)
begin
  create table [dbo].[cReagentType] (
    [ReagentType_ID] int not null,
    [ReagentType_Name] varchar(20) null
  )
  alter table [dbo].[cReagentType] add constraint [PK_cReagentType] primary key clustered ([ReagentType_ID])
end
GO
