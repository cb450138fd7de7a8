if not exists (select * from dbo.sysobjects where id = object_id(N'[dbo].[rKCMemo]') and OBJECTPROPERTY(id, N'IsUserTable') = 1)
begin
  create table [dbo].[rKCMemo] (
    [Biz_Date] datetime not null,
    [Material_ID] varchar(15) not null,
    [Ku_Num] float null,
    [Ku_Amt] float null
  )
  alter table [dbo].[rKCMemo] add constraint [PK_rKCMemo] primary key clustered ([Biz_Date], [Material_ID])
end
GO
