if not exists (select * from dbo.sysobjects where id = object_id(N'[dbo].[sOperator]') and OBJECTPROPERTY(id, N'IsUserTable') = 1)
begin
  create table [dbo].[sOperator] (
    [Operator_ID] char(6) not null,
    [Operator_Name] varchar(16) null,
    [Pwd] varchar(128) null,
    [Group_ID] varchar(5) null,
    [IdentityType] varchar(30) null
  )
  alter table [dbo].[sOperator] add constraint [PK_sOperator] primary key clustered ([Operator_ID])
end
GO

if (select count(*) from sOperator where Operator_ID='ADMIN') = 0 insert into sOperator(Operator_ID,Operator_Name,Pwd) values('ADMIN','超级管理员','')
GO
