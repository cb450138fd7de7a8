if not exists (select * from dbo.sysobjects where id = object_id(N'[dbo].[cProvince]') and OBJECTPROPERTY(id, N'IsUserTable') = 1)
begin
  create table [dbo].[cProvince] (
    [Province_ID] varchar(5) not null,
    [Province_Name] varchar(40) null,
    [Province_Abbr] varchar(40) null
  )
  alter table [dbo].[cProvince] add constraint [PK_cProvince] primary key clustered ([Province_ID])
end
GO

if (select count(*) from cProvince where Province_ID='01') = 0 insert into cProvince(Province_ID,Province_Name,Province_Abbr) values('01','本省','BS')
GO
