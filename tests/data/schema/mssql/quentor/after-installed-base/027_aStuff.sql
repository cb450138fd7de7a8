if not exists (select * from dbo.sysobjects where id = object_id(N'[dbo].[aStuff]') and OBJECTPROPERTY(id, N'IsUserTable') = 1)
begin
  create table [dbo].[aStuff] (
    [Stuff_ID] int not null,
    [Stuff_Name] varchar(20) null,
    [Stuff_Abbr] varchar(10) null,
    [Stuff_No] varchar(15) null,
    [Duty] varchar(16) null,
    [Tel] varchar(30) null,
    [Stuff_Addr] varchar(100) null,
    [Remark] varchar(100) null
  )
  alter table [dbo].[aStuff] add constraint [PK_aStuff] primary key clustered ([Stuff_ID])
end
GO
