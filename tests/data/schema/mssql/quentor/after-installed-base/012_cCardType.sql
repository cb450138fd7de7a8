if not exists (select * from dbo.sysobjects where id = object_id(N'[dbo].[cCardType]') and OBJECTPROPERTY(id, N'IsUserTable') = 1)
begin
  create table [dbo].[cCardType] (
    [CardType_ID] int not null,
    [CardType_Name] varchar(20) not null
  )
  alter table [dbo].[cCardType] add constraint [PK_cCardType] primary key clustered ([CardType_ID])
end
if (select count(*) from cCardType where CardType_ID=1) = 0 insert into cCardType(CardType_ID,CardType_Name) values(1,'普通卡')
GO
