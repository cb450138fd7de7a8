if not exists (select * from dbo.sysobjects where id = object_id(N'[dbo].[ciBillType]') and OBJECTPROPERTY(id, N'IsUserTable') = 1)
begin
  create table [dbo].[ciBillType] (
    [iBillType_ID] int not null,
    [iBillType_Name] varchar(20) null
  )
  alter table [dbo].[ciBillType] add constraint [PK_ciBillType] primary key clustered ([iBillType_ID])
end
if (select count(*) from ciBillType where iBillType_ID=1) = 0 insert into ciBillType(iBillType_ID,iBillType_Name) values(1,'入库单')
if (select count(*) from ciBillType where iBillType_ID=2) = 0 insert into ciBillType(iBillType_ID,iBillType_Name) values(2,'采购退货单')
if (select count(*) from ciBillType where iBillType_ID=3) = 0 insert into ciBillType(iBillType_ID,iBillType_Name) values(3,'调拨入库单')
if (select count(*) from ciBillType where iBillType_ID=4) = 0 insert into ciBillType(iBillType_ID,iBillType_Name) values(4,'配货入库单')
if (select count(*) from ciBillType where iBillType_ID=5) = 0 insert into ciBillType(iBillType_ID,iBillType_Name) values(5,'订货单入库')
if (select count(*) from ciBillType where iBillType_ID=6) = 0 insert into ciBillType(iBillType_ID,iBillType_Name) values(6,'回执单入库')
if (select count(*) from ciBillType where iBillType_ID=7) = 0 insert into ciBillType(iBillType_ID,iBillType_Name) values(7,'系统生成')
if (select count(*) from ciBillType where iBillType_ID=8) = 0 insert into ciBillType(iBillType_ID,iBillType_Name) values(8,'盘点自动找平')
GO
