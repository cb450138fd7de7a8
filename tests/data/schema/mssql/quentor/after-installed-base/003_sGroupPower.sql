if not exists (select * from dbo.sysobjects where id = object_id(N'[dbo].[sGroupPower]') and OBJECTPROPERTY(id, N'IsUserTable') = 1)
begin
  create table [dbo].[sGroupPower] (
    [Group_ID] varchar(5) not null,
    [Function_ID] char(2) not null
  )
  alter table [dbo].[sGroupPower] add constraint [PK_sGroupPower] primary key clustered ([Group_ID], [Function_ID])
end
GO
