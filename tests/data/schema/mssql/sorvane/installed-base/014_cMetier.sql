if not exists (select * from dbo.sysobjects where id = object_id(N'[dbo].[cMetier]') and OBJECTPROPERTY(id, N'IsUserTable') = 1)
begin
  create table [dbo].[cMetier] (
    [Metier_ID] varchar(5) not null,
    [Metier_Name] varchar(40) null
  )
  alter table [dbo].[cMetier] add constraint [PK_cMetier] primary key clustered ([Metier_ID])
end
GO
