if not exists (select * from dbo.sysobjects where id = object_id(N'[dbo].[gTrainRec]') and OBJECTPROPERTY(id, N'IsUserTable') = 1)
begin
  create table [dbo].[gTrainRec] (
    [ComUnit_ID] varchar(15) not null,
    [ListNo] int not null,
    [Begin_Time] datetime null,
    [End_Time] datetime null,
    [Teach_Man] varchar(30) null,
    [Join_Man] varchar(100) null,
    [Train_Content] varchar(200) null,
    [Check_Result] varchar(100) null,
    [Remark] varchar(200) null,
    [Input_Man] varchar(20) null,
    [Input_Date] datetime null
  )
  alter table [dbo].[gTrainRec] add constraint [PK_gTrainRec] primary key clustered ([ComUnit_ID], [ListNo])
end
GO
