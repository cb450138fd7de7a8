if not exists (select * from dbo.sysobjects where id = object_id(N'[dbo].[aRemainNum]') and OBJECTPROPERTY(id, N'IsUserTable') = 1)
begin
  create table [dbo].[aRemainNum] (
    [ComUnit_ID] varchar(15) not null,
    [End_Date] datetime not null,
    [Material_ID] varchar(15) not null,
    [Remain_Num] float null,
    [Create_Man] varchar(20) null
  )
  alter table [dbo].[aRemainNum] add constraint [PK_aRemainNum] primary key clustered ([ComUnit_ID], [End_Date], [Material_ID])
end
GO
