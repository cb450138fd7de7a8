if not exists (select * from dbo.sysobjects where id = object_id(N'[dbo].[aComeAmt]') and OBJECTPROPERTY(id, N'IsUserTable') = 1)
begin
  create table [dbo].[aComeAmt] (
    [ComUnit_ID] varchar(15) not null,
    [ComeNo] int not null,
    [Client_ID] varchar(12) null,
    [Come_Date] datetime null,
    [Come_Amt] float null,
    [CheQue_No] varchar(15) null,
    [Invoice_No] varchar(15) null,
    [Input_Man] varchar(20) null,
    [Input_Date] datetime null,
    [Remark] varchar(200) null,
    [Come_Type] char(1) null
  )
  alter table [dbo].[aComeAmt] add constraint [PK_aComeAmt] primary key clustered ([ComUnit_ID], [ComeNo])
end
GO
