create view dbo.V_aComeAmt as
select
  aComeAmt.ComUnit_ID,
  aComeAmt.ComeNo,
  aComeAmt.Client_ID,
  aClient.Client_Name,
  aComeAmt.Come_Date,
  aComeAmt.Come_Amt,
  aComeAmt.CheQue_No,
  aComeAmt.Invoice_No,
  aComeAmt.Input_Man,
  aComeAmt.Input_Date,
  aComeAmt.Remark,
  aClient.C_Seller,
  cClientType.ClientType_Name,
  aClient.Client_Property,
  case aComeAmt.Come_Type when 'A' then '经营收入' when 'B' then '预收款' else '' end as Come_Type
from aComeAmt
  left join aClient on aClient.Client_ID = aComeAmt.Client_ID and aClient.ComUnit_ID = aComeAmt.ComUnit_ID
  left join cClientType on cClientType.ClientType_ID = aClient.ClientType_ID
GO
