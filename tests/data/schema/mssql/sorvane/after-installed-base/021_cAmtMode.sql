if not exists (select * from dbo.sysobjects where id = object_id(N'[dbo].[cAmtMode]') and OBJECTPROPERTY(id, N'IsUserTable') = 1)
begin
  create table [dbo].[cAmtMode] (
    [AmtMode_ID] int not null,
    [AmtMode_Name] varchar(20) null
  )
  alter table [dbo].[cAmtMode] add constraint [PK_cAmtMode] primary key clustered ([AmtMode_ID])
end
if (select count(*) from cAmtMode where AmtMode_ID=-1) = 0 insert into cAmtMode(AmtMode_ID,AmtMode_Name) values(-1,'储值卡刷卡')
if (select count(*) from cAmtMode where AmtMode_ID=0) = 0 insert into cAmtMode(AmtMode_ID,AmtMode_Name) values(0,'欠款')
if (select count(*) from cAmtMode where AmtMode_ID=1) = 0 insert into cAmtMode(AmtMode_ID,AmtMode_Name) values(1,'现金')
if (select count(*) from cAmtMode where AmtMode_ID=2) = 0 insert into cAmtMode(AmtMode_ID,AmtMode_Name) values(2,'信用卡付')
if (select count(*) from cAmtMode where AmtMode_ID=3) = 0 insert into cAmtMode(AmtMode_ID,AmtMode_Name) values(3,'内部委托')
if (select count(*) from cAmtMode where AmtMode_ID=4) = 0 insert into cAmtMode(AmtMode_ID,AmtMode_Name) values(4,'支票')
if (select count(*) from cAmtMode where AmtMode_ID=5) = 0 insert into cAmtMode(AmtMode_ID,AmtMode_Name) values(5,'未付款')
if (select count(*) from cAmtMode where AmtMode_ID=6) = 0 insert into cAmtMode(AmtMode_ID,AmtMode_Name) values(6,'汇票')
if (select count(*) from cAmtMode where AmtMode_ID=7) = 0 insert into cAmtMode(AmtMode_ID,AmtMode_Name) values(7,'电汇')
if (select count(*) from cAmtMode where AmtMode_ID=8) = 0 insert into cAmtMode(AmtMode_ID,AmtMode_Name) values(8,'委托收款')
if (select count(*) from cAmtMode where AmtMode_ID=9) = 0 insert into cAmtMode(AmtMode_ID,AmtMode_Name) values(9,'异地托收承付')
GO
