if not exists (select * from dbo.sysobjects where id = object_id(N'[dbo].[aMateFlow]') and OBJECTPROPERTY(id, N'IsUserTable') = 1)
begin
  create table [dbo].[aMateFlow] (
    [ComUnit_ID] varchar(15) not null,
    [List_No] int not null,
    [Flow_Date] datetime null,
    [Client_ID] varchar(12) null,
    [Material_ID] varchar(15) null,
    [Flow_Dest] varchar(70) null,
    [NumOfDate] varchar(100) null,
    [Flow_Num] float null,
    [Flow_Fee] float null,
    [Duty_Man] varchar(20) null,
    [Flow_Status] char(1) null,
    [Input_Man] varchar(20) null,
    [Input_Date] datetime null,
    [Remark] varchar(200) null
  )
  alter table [dbo].[aMateFlow] add constraint [PK_aMateFlow] primary key clustered ([ComUnit_ID], [List_No])
end
GO
