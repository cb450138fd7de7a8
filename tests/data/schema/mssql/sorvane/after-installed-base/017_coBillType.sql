if not exists (select * from dbo.sysobjects where id = object_id(N'[dbo].[coBillType]') and OBJECTPROPERTY(id, N'IsUserTable') = 1)
begin
  create table [dbo].[coBillType] (
    [oBillType_ID] int not null,
    [oBillType_Name] varchar(20) null
  )
  alter table [dbo].[coBillType] add constraint [PK_coBillType] primary key clustered ([oBillType_ID])
end
if (select count(*) from coBillType where oBillType_ID=1) = 0 insert into coBillType(oBillType_ID,oBillType_Name) values(1,'出库单')
if (select count(*) from coBillType where oBillType_ID=2) = 0 insert into coBillType(oBillType_ID,oBillType_Name) values(2,'库间调拨单')
if (select count(*) from coBillType where oBillType_ID=3) = 0 insert into coBillType(oBillType_ID,oBillType_Name) values(3,'报损单')
if (select count(*) from coBillType where oBillType_ID=4) = 0 insert into coBillType(oBillType_ID,oBillType_Name) values(4,'销售退货单')
if (select count(*) from coBillType where oBillType_ID=5) = 0 insert into coBillType(oBillType_ID,oBillType_Name) values(5,'分店配货单')
if (select count(*) from coBillType where oBillType_ID=6) = 0 insert into coBillType(oBillType_ID,oBillType_Name) values(6,'盘点自动找平')
GO
