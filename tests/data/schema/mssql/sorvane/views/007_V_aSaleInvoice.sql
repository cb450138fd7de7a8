create view dbo.V_aSaleInvoice as
select
  aSaleInvoice.ComUnit_ID,
  aSaleInvoice.Order_ID,
  aSaleInvoice.RowNo,
  case aOutMemo.InvoiceState when 'A' then '全部开票' when 'B' then '部分开票' else '未开票' end as InvoiceState,
  aSaleInvoice.OutBase_No,
  aSaleInvoice.Material_ID,
  aSaleInvoice.InVoice_Date,
  aSaleInvoice.InVoice_Num * aOutMemo.Out_UnitPrice as Back_Amt,
  aSaleInvoice.InVoice_Num,
  aSaleInvoice.Remark,
  aSaleInvoice.InVoice_Man,
  aSaleInvoice.Sale_InVoiceNo,
  aSaleInvoice.Back_AmtDates,
  aSaleInvoice.InVoice_Type,
  aMaterial.Material_Name,
  aMaterial.Material_Pattern,
  aOutMemo.PerOut_Date,
  aOutMemo.PerOut_Num,
  aOutMemo.Out_UnitPrice,
  aOutMemo.PerOut_Num * aOutMemo.Out_UnitPrice as CurOut_Amt,
  aClient.Client_ID,
  aOutMemo.Out_Name,
  aOutMemo.Co_Seller,
  aClient.Client_Name,
  aClient.Client_Property,
  cClientType.ClientType_Name
from aSaleInvoice
  left join aMaterial on aMaterial.Material_ID = aSaleInvoice.Material_ID
  left join aOutMemo on aOutMemo.Order_ID = aSaleInvoice.Order_ID and aOutMemo.OutBase_No = aSaleInvoice.OutBase_No and aOutMemo.ComUnit_ID = aSaleInvoice.ComUnit_ID
  left join aClient on aClient.Client_ID = aOutMemo.Client_ID2 and aClient.ComUnit_ID = aSaleInvoice.ComUnit_ID
  left join cClientType on cClientType.ClientType_ID = aOutMemo.ClientType_ID
GO
