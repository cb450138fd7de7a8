if not exists (select * from dbo.sysobjects where id = object_id(N'[dbo].[ciBizType]') and OBJECTPROPERTY(id, N'IsUserTable') = 1)
begin
  create table [dbo].[ciBizType] (
    [iBizType_ID] int not null,
    [iBizType_Name] varchar(20) null
  )
  alter table [dbo].[ciBizType] add constraint [PK_ciBizType] primary key clustered ([iBizType_ID])
end
if (select count(*) from ciBizType where iBizType_ID=1) = 0 insert into ciBizType(iBizType_ID,iBizType_Name) values(1,'市场采购')
if (select count(*) from ciBizType where iBizType_ID=2) = 0 insert into ciBizType(iBizType_ID,iBizType_Name) values(2,'厂家采购')
if (select count(*) from ciBizType where iBizType_ID=3) = 0 insert into ciBizType(iBizType_ID,iBizType_Name) values(3,'返厂退货')
GO
