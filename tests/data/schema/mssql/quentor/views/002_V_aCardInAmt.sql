create view dbo.V_aCardInAmt as
select
  aCardInAmt.ListNo,
  aCardInAmt.ComUnit_ID,
  aCardInAmt.Leaguer_Card,
  aCardInAmt.ThisAdd_Amt,
  aCardInAmt.Card_Agio,
  aCardInAmt.Input_Date,
  aCardInAmt.Input_Man,
  aCardInAmt.Remark,
  aClient.Client_Name
from aCardInAmt
  left join aClient on aClient.Leaguer_Card = aCardInAmt.Leaguer_Card and aClient.ComUnit_ID = aCardInAmt.ComUnit_ID
GO
