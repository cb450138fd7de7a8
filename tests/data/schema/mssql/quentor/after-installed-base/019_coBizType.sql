if not exists (select * from dbo.sysobjects where id = object_id(N'[dbo].[coBizType]') and OBJECTPROPERTY(id, N'IsUserTable') = 1)
begin
  create table [dbo].[coBizType] (
    [oBizType_ID] int not null,
    [oBizType_Name] varchar(20) null
  )
  alter table [dbo].[coBizType] add constraint [PK_coBizType] primary key clustered ([oBizType_ID])
end
if (select count(*) from coBizType where oBizType_ID=1) = 0 insert into coBizType(oBizType_ID,oBizType_Name) values(1,'批发')
if (select count(*) from coBizType where oBizType_ID=2) = 0 insert into coBizType(oBizType_ID,oBizType_Name) values(2,'零售')
if (select count(*) from coBizType where oBizType_ID=3) = 0 insert into coBizType(oBizType_ID,oBizType_Name) values(3,'直销')
if (select count(*) from coBizType where oBizType_ID=4) = 0 insert into coBizType(oBizType_ID,oBizType_Name) values(4,'内部委托')
if (select count(*) from coBizType where oBizType_ID=5) = 0 insert into coBizType(oBizType_ID,oBizType_Name) values(5,'销售退货')
GO
