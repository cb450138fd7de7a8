if not exists (select * from dbo.sysobjects where id = object_id(N'[dbo].[cMateKind]') and OBJECTPROPERTY(id, N'IsUserTable') = 1)
begin
  create table [dbo].[cMateKind] (
    [MateKind_ID] int not null,
    [MateKind_Name] varchar(20) null
  )
  alter table [dbo].[cMateKind] add constraint [PK_cMateKind] primary key clustered ([MateKind_ID])
end
GO
