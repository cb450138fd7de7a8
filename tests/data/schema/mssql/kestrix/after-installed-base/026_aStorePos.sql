if not exists (select * from dbo.sysobjects where id = object_id(N'[dbo].[aStorePos]') and OBJECTPROPERTY(id, N'IsUserTable') = 1)
begin
  create table [dbo].[aStorePos] (
    [ComUnit_ID] varchar(15) not null,
    [StorePos_ID] int not null,
    [StorePos_Name] varchar(40) null,
    [StorePos_Abbr] varchar(10) null
  )
  alter table [dbo].[aStorePos] add constraint [PK_aStorePos] primary key clustered ([ComUnit_ID], [StorePos_ID])
end
GO
