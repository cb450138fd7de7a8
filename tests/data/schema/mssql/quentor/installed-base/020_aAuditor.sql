if not exists (select * from dbo.sysobjects where id = object_id(N'[dbo].[aAuditor]') and OBJECTPROPERTY(id, N'IsUserTable') = 1)
begin
  create table [dbo].[aAuditor] (
    [ComUnit_ID] varchar(15) not null,
    [List_No] int not null,
    [In_Date] datetime null,
    [Material_ID] varchar(15) null,
    [Invoice_No] varchar(10) null,
    [aOrder_ID] int null,
    [InWare_No] varchar(15) not null,
    [In_Num] float null,
    [Unit_Price] float null,
    [Tax_Rate] float null,
    [UnitPrice_Tax] float null,
    [sPay_EndDays] int null,
    [ShouldPay_Date] datetime null,
    [ChangePrice_No] varchar(15) null,
    [Out_Num] float null,
    [Out_Date] datetime null,
    [Supplier_Com] varchar(12) null,
    [InRemark] varchar(200) null,
    [In_Name] varchar(20) null,
    [StorePos_ID] int null,
    [Should_Amt] float null,
    [Real_Amt] float null,
    [Batch_No] varchar(15) null,
    [Valid_Date] varchar(20) null,
    [Input_Man] varchar(20) null,
    [Input_Date] datetime null,
    [Input_Time] tinyint null,
    [AmtMode_ID] int null,
    [Create_Date] datetime null,
    [Face_Quali] varchar(20) null,
    [Chk_Conclu] varchar(20) null,
    [HeadOutBase_No] varchar(15) null,
    [iBillType_ID] int null,
    [iBizType_ID] int null,
    [Row_Remark] varchar(100) null,
    [Chk_Man] varchar(20) null,
    [Keep_Man] varchar(20) null,
    [Acc_Man] varchar(20) null,
    [Buy_Man] varchar(20) null,
    [Audit_Man] varchar(20) null,
    [Audit_Date] datetime null,
    [Audit_State] char(1) null,
    [InDent_No] varchar(15) null,
    [Pact_No] varchar(15) null,
    [Receipt_No] varchar(15) null,
    [Head_No] varchar(15) null,
    [Pre_RetailPrice] float null,
    [Pre_JobPrice] float null,
    [Back_Num] float null,
    [InvoiceState] char(1) null,
    [OldIn_Price] float null
  )
  alter table [dbo].[aAuditor] add constraint [PK_aAuditor] primary key clustered ([ComUnit_ID], [List_No], [InWare_No])
end
GO

if (select count(*) from sysindexes where name = 'IDX_AAUDITOR1') = 0
  create index [IDX_AAUDITOR1] on [dbo].[aAuditor] ([Material_ID])
GO
