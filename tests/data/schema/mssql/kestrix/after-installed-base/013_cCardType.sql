if not exists (select * from dbo.sysobjects where id = object_id(N'[dbo].[cCardType]') and OBJECTPROPERTY(id, N'IsUserTable') = 1)
begin
  create table [dbo].[cCardType] (
    [CardType_ID] int not null,
    [CardType_Name] varchar(20) not null
  )
  alter table [dbo].[cCardType] add constraint [PK_cCardType] primary key clustered ([CardType_ID])
end
GO
