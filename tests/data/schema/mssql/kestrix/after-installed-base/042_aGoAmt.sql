if not exists (select * from dbo.sysobjects where id = object_id(N'[dbo].[aGoAmt]') and OBJECTPROPERTY(id, N'IsUserTable') = 1)
begin
  create table [dbo].[aGoAmt] (
    [ComUnit_ID] varchar(15) not null,
    [GoNo] int not null,
    [SupplierCom_ID] varchar(12) null,
    [Go_Date] datetime null,
    [Go_Amt] float null,
    [CheQue_No] varchar(15) null,
    [Invoice_No] varchar(15) null,
    [Input_Man] varchar(20) null,
    [Input_Date] datetime null,
    [Remark] varchar(200) null,
    [Go_Type] char(1) null,
    [Modify_Date] datetime null
  )
  alter table [dbo].[aGoAmt] add constraint [PK_aGoAmt] primary key clustered ([ComUnit_ID], [GoNo])
end
GO
