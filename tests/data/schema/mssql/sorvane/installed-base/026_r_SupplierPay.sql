if not exists (select * from dbo.sysobjects where id = object_id(N'[dbo].[r_SupplierPay]') and OBJECTPROPERTY(id, N'IsUserTable') = 1)
begin
  create table [dbo].[r_SupplierPay] (
    [Supplier_Com] varchar(60) not null,
    [sShouldPay_Amt] float null,
    [sPay_Amt] float null,
    [sSurplus_Amt] float null,
    [SupplierCom_ID] varchar(12) null
  )
end
GO
