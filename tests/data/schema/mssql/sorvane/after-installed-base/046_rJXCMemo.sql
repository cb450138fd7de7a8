if not exists (select * from dbo.sysobjects where id = object_id(N'[dbo].[rJXCMemo]') and OBJECTPROPERTY(id, N'IsUserTable') = 1)
begin
  create table [dbo].[rJXCMemo] (
    [ListNo] int identity(1,1) not null,
    [Biz_Date] datetime null,
    [Material_ID] varchar(15) null,
    [BillType_Name] varchar(20) null,
    [Biz_Num] float null,
    [Ku_Num] float null,
    [Biz_Amt] float null,
    [Ku_Amt] float null
  )
  alter table [dbo].[rJXCMemo] add constraint [PK_rJXCMemo] primary key clustered ([ListNo])
end
GO
