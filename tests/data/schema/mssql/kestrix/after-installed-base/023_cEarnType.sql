if not exists (select * from dbo.sysobjects where id = object_id(N'[dbo].[cEarnType]') and OBJECTPROPERTY(id, N'IsUserTable') = 1)
begin
  create table [dbo].[cEarnType] (
    [EarnType_ID] int not null,
    [EarnType_Name] varchar(20) null
  )
  alter table [dbo].[cEarnType] add constraint [PK_cEarnType] primary key clustered ([EarnType_ID])
end
if (select count(*) from cEarnType where EarnType_ID=0) = 0 insert into cEarnType(EarnType_ID,EarnType_Name) values(0,'期初应收款')
if (select count(*) from cEarnType where EarnType_ID=1) = 0 insert into cEarnType(EarnType_ID,EarnType_Name) values(1,'经营收入')
if (select count(*) from cEarnType where EarnType_ID=2) = 0 insert into cEarnType(EarnType_ID,EarnType_Name) values(2,'借入款项')
if (select count(*) from cEarnType where EarnType_ID=3) = 0 insert into cEarnType(EarnType_ID,EarnType_Name) values(3,'收回欠款')
if (select count(*) from cEarnType where EarnType_ID=4) = 0 insert into cEarnType(EarnType_ID,EarnType_Name) values(4,'预收款项')
if (select count(*) from cEarnType where EarnType_ID=5) = 0 insert into cEarnType(EarnType_ID,EarnType_Name) values(5,'应收欠款')
GO
