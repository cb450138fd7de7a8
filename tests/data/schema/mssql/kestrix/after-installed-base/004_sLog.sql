if not exists (select * from dbo.sysobjects where id = object_id(N'[dbo].[sLog]') and OBJECTPROPERTY(id, N'IsUserTable') = 1)
begin
  create table [dbo].[sLog] (
    [LogID] int not null,
    [Opr_Date] datetime not null,
    [Operator_Name] varchar(16) not null,
    [Opr_Text] varchar(100) not null
  )
  alter table [dbo].[sLog] add constraint [PK_sLog] primary key clustered ([LogID])
end
GO
