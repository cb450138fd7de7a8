create view dbo.V_aGoAmt as
select
  aGoAmt.ComUnit_ID,
  aGoAmt.GoNo,
  aGoAmt.SupplierCom_ID,
  cSupplierCom.SupplierCom_Name,
  aGoAmt.Go_Date,
  aGoAmt.Go_Amt,
  aGoAmt.CheQue_No,
  aGoAmt.Invoice_No,
  aGoAmt.Input_Man,
  aGoAmt.Input_Date,
  aGoAmt.Remark,
  cSupplierCom.S_Seller,
  cSupplyType.SupplyType_Name,
  case when aGoAmt.Modify_Date = '' then null else aGoAmt.Modify_Date end as Modify_Date,
  case aGoAmt.Go_Type when 'A' then '经营支出' when 'B' then '预付款' else '' end as Go_Type
from aGoAmt
  left join cSupplierCom on cSupplierCom.SupplierCom_ID = aGoAmt.SupplierCom_ID and cSupplierCom.ComUnit_ID = aGoAmt.ComUnit_ID
  left join cSupplyType on cSupplyType.SupplyType_ID = cSupplierCom.SupplyType_ID
GO
