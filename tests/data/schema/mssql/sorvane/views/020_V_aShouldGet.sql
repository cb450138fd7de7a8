create view dbo.V_aShouldGet as
select
  aShouldGet.ComUnit_ID,
  aShouldGet.GetOrder_ID,
  aShouldGet.Get_ComName,
  aShouldGet.GetCheQue_No,
  aShouldGet.OutListNo,
  aShouldGet.Cs_Seller,
  aClient.Client_Property,
  case when aShouldGet.sGet_Date = '' then null else aShouldGet.sGet_Date end as sGet_Date,
  aShouldGet.Input_Date,
  aShouldGet.Input_Man,
  aShouldGet.sGet_Amt,
  aShouldGet.GetRemark,
  cComUnit.ComUnit_Name,
  aShouldGet.RidMark,
  aShouldGet.Rid_Amt,
  aShouldGet.ComeNo,
  case when aShouldGet.EarnType_ID = 4 then (aShouldGet.sReal_Amt - aShouldGet.Rid_Amt) else 0 end as Odd_Amt,
  cClientType.ClientType_Name,
  aShouldGet.EarnType_ID,
  cEarnType.EarnType_Name,
  aShouldGet.sReal_Amt,
  (aShouldGet.sGet_Amt - aShouldGet.sReal_Amt + aShouldGet.Rid_Amt) as Remain_Amt,
  aShouldGet.HandleMan,
  aClient.Client_Name
from aShouldGet
  left join cEarnType on cEarnType.EarnType_ID = aShouldGet.EarnType_ID
  left join aClient on aClient.Client_ID = aShouldGet.Get_ComName and aClient.ComUnit_ID = aShouldGet.ComUnit_ID
  left join cClientType on cClientType.ClientType_ID = aClient.ClientType_ID
  left join cComUnit on cComUnit.ComUnit_ID = aShouldGet.ComUnit_ID
GO
