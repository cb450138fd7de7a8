if not exists (select * from dbo.sysobjects where id = object_id(N'[dbo].[cClientType]') and OBJECTPROPERTY(id, N'IsUserTable') = 1)
begin
  create table [dbo].[cClientType] (
    [ClientType_ID] varchar(5) not null,
    [ClientType_Name] varchar(20) null,
    [ClientType_CAbbr] varchar(4) null,
    [ClientType_IsDE] char(1) null
  )
  alter table [dbo].[cClientType] add constraint [PK_cClientType] primary key clustered ([ClientType_ID])
end
GO

if (select count(*) from cClientType where ClientType_ID='00') = 0 insert into cClientType(ClientType_ID,ClientType_Name) values('00','本单位')
if (select count(*) from cClientType where ClientType_ID='01') = 0 insert into cClientType(ClientType_ID,ClientType_Name) values('01','个人')
if (select count(*) from cClientType where ClientType_ID='02') = 0 insert into cClientType(ClientType_ID,ClientType_Name) values('02','下属单位')
if (select count(*) from cClientType where ClientType_ID='03') = 0 insert into cClientType(ClientType_ID,ClientType_Name) values('03','往来单位')
if (select count(*) from cClientType where ClientType_ID='04') = 0 insert into cClientType(ClientType_ID,ClientType_Name) values('04','上级/平级单位')
GO
