if not exists (select * from dbo.sysobjects where id = object_id(N'[dbo].[cBalanceMode]') and OBJECTPROPERTY(id, N'IsUserTable') = 1)
begin
  create table [dbo].[cBalanceMode] (
    [BalanceMode_ID] int not null,
    [BalanceMode_Name] varchar(20) null
  )
  alter table [dbo].[cBalanceMode] add constraint [PK_cBalanceMode] primary key clustered ([BalanceMode_ID])
end
GO
