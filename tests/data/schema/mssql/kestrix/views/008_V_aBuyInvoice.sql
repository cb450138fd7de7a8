create view dbo.V_aBuyInvoice as
select
  aBuyInvoice.ComUnit_ID,
  aBuyInvoice.List_No,
  aBuyInvoice.RowNo,
  case aAuditor.InvoiceState when 'A' then '全部开票' when 'B' then '部分开票' else '未开票' end as InvoiceState,
  aBuyInvoice.InWare_No,
  aBuyInvoice.Material_ID,
  aBuyInvoice.InVoice_Date,
  aBuyInvoice.InVoice_Num * aAuditor.Unit_Price as Back_Amt,
  aBuyInvoice.InVoice_Num,
  aBuyInvoice.Remark,
  aBuyInvoice.InVoice_Man,
  aBuyInvoice.Sale_InVoiceNo,
  aBuyInvoice.Back_AmtDates,
  aBuyInvoice.InVoice_Type,
  aMaterial.Material_Name,
  aMaterial.Material_Pattern,
  aAuditor.In_Date,
  aAuditor.In_Num,
  aAuditor.Unit_Price,
  aAuditor.In_Num * aAuditor.Unit_Price as In_Amt,
  cSupplierCom.SupplierCom_ID,
  aAuditor.In_Name,
  cSupplierCom.SupplierCom_Name
from aBuyInvoice
  left join aMaterial on aMaterial.Material_ID = aBuyInvoice.Material_ID
  left join aAuditor on aAuditor.List_No = aBuyInvoice.List_No and aAuditor.InWare_No = aBuyInvoice.InWare_No and aAuditor.ComUnit_ID = aBuyInvoice.ComUnit_ID
  left join cSupplierCom on cSupplierCom.SupplierCom_ID = aAuditor.Supplier_Com and cSupplierCom.ComUnit_ID = aBuyInvoice.ComUnit_ID
GO
