if not exists (select * from dbo.sysobjects where id = object_id(N'[dbo].[cTrafficMode]') and OBJECTPROPERTY(id, N'IsUserTable') = 1)
begin
  create table [dbo].[cTrafficMode] (
    [TrafficMode_ID] int not null,
    [TrafficMode_Name] varchar(20) null
  )
  alter table [dbo].[cTrafficMode] add constraint [PK_cTrafficMode] primary key clustered ([TrafficMode_ID])
end
if (select count(*) from cTrafficMode where TrafficMode_ID=1) = 0 insert into cTrafficMode(TrafficMode_ID,TrafficMode_Name) values(1,'中铁快运')
GO
