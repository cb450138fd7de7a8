create view dbo.V_aSupplierPay as
select
  aSupplierPay.ListNo,
  aSupplierPay.Supplier_Com,
  cSupplierCom.SupplierCom_Name,
  aSupplierPay.GoNo,
  aSupplierPay.RidMark2,
  aSupplierPay.Rid_Amt2,
  case when aSupplierPay.Input_Date = '' then null else aSupplierPay.Input_Date end as Input_Date,
  aSupplierPay.Input_Man,
  case when aSupplierPay.sPay_Date = '' then null else aSupplierPay.sPay_Date end as sPay_Date,
  case when aSupplierPay.PayType_ID = 5 then (aSupplierPay.pReal_Amt - aSupplierPay.Rid_Amt2) else 0 end as Odd_Amt,
  aSupplierPay.CheQue_No,
  aSupplierPay.sPay_Amt,
  aSupplierPay.pReal_Amt,
  (aSupplierPay.sPay_Amt - aSupplierPay.pReal_Amt + aSupplierPay.Rid_Amt2) as Remain_Amt,
  aSupplierPay.ComUnit_ID,
  aSupplierPay.SupRemark,
  cComUnit.ComUnit_Name,
  aSupplierPay.PayType_ID,
  cPayType.PayType_Name,
  aSupplierPay.HandleMan,
  aSupplierPay.InListNo
from aSupplierPay
  left join cPayType on cPayType.PayType_ID = aSupplierPay.PayType_ID
  left join cSupplierCom on cSupplierCom.SupplierCom_ID = aSupplierPay.Supplier_Com and cSupplierCom.ComUnit_ID = aSupplierPay.ComUnit_ID
  left join cComUnit on cComUnit.ComUnit_ID = aSupplierPay.ComUnit_ID
GO
