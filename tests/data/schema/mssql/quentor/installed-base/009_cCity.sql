if not exists (select * from dbo.sysobjects where id = object_id(N'[dbo].[cCity]') and OBJECTPROPERTY(id, N'IsUserTable') = 1)
begin
  create table [dbo].[cCity] (
    [City_ID] varchar(5) not null,
    [City_Name] varchar(40) null,
    [Province_ID] varchar(5) null,
    [City_Abbr] varchar(40) null
  )
  alter table [dbo].[cCity] add constraint [PK_cCity] primary key clustered ([City_ID])
end
GO
