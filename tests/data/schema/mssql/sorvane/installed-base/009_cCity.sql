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

if (select count(*) from cCity where City_ID='01001') = 0 insert into cCity(City_ID,City_Name,Province_ID,City_Abbr) values('01001','本市','01','BS')
GO
