if not exists (select * from dbo.sysobjects where id = object_id(N'[dbo].[aSupplierPay]') and OBJECTPROPERTY(id, N'IsUserTable') = 1)
begin
  create table [dbo].[aSupplierPay] (
    [ComUnit_ID] varchar(15) null,
    [ListNo] int null,
    [Supplier_Com] varchar(12) null,
    [sPay_Date] datetime null,
    [sPay_Amt] float null,
    [CheQue_No] varchar(15) null,
    [SupRemark] varchar(200) null,
    [GoNo] int null,
    [Rid_Amt2] float null,
    [RidMark2] char(1) null,
    [InListNo] varchar(15) null,
    [Input_Man] varchar(20) null,
    [Input_Date] datetime null,
    [pReal_Amt] float null,
    [PayType_ID] int null,
    [HandleMan] varchar(20) null
  )
end
GO
