if not exists (select * from dbo.sysobjects where id = object_id(N'[dbo].[cPayType]') and OBJECTPROPERTY(id, N'IsUserTable') = 1)
begin
  create table [dbo].[cPayType] (
    [PayType_ID] int not null,
    [PayType_Name] varchar(20) null
  )
  alter table [dbo].[cPayType] add constraint [PK_cPayType] primary key clustered ([PayType_ID])
end
if (select count(*) from cPayType where PayType_ID=0) = 0 insert into cPayType(PayType_ID,PayType_Name) values(0,'期初应付款')
if (select count(*) from cPayType where PayType_ID=1) = 0 insert into cPayType(PayType_ID,PayType_Name) values(1,'经营支出')
if (select count(*) from cPayType where PayType_ID=2) = 0 insert into cPayType(PayType_ID,PayType_Name) values(2,'支付欠款')
if (select count(*) from cPayType where PayType_ID=3) = 0 insert into cPayType(PayType_ID,PayType_Name) values(3,'日常费用')
if (select count(*) from cPayType where PayType_ID=4) = 0 insert into cPayType(PayType_ID,PayType_Name) values(4,'借出款项')
if (select count(*) from cPayType where PayType_ID=5) = 0 insert into cPayType(PayType_ID,PayType_Name) values(5,'预付款')
GO
