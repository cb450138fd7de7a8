create view dbo.V_aIntegral as
select
  aOutMemo.ComUnit_ID,
  aOutMemo.Order_ID,
  aOutMemo.Client_ID2,
  aOutMemo.Individual_Integral,
  aOutMemo.Enlist_AddCent,
  aOutMemo.Product_AddCent,
  aOutMemo.Halve_Enjoyment,
  aOutMemo.Other_AddCent,
  aOutMemo.Integral_Consume,
  aOutMemo.Balance_Integral,
  aOutMemo.Client_Name,
  aOutMemo.Tel,
  aOutMemo.Sex,
  aOutMemo.Leaguer_Card,
  aOutMemo.IDcard,
  aOutMemo.Post_Addr,
  aOutMemo.OutBase_No,
  aOutMemo.PerOut_Num,
  case when aOutMemo.PerOut_Date = '' then null else aOutMemo.PerOut_Date end as PerOut_Date,
  cClientType.ClientType_Name,
  aOutMemo.Co_Seller,
  aOutMemo.Out_Agio,
  aOutMemo.Out_Name,
  aOutMemo.Car_Type,
  aOutMemo.Car_No,
  aOutMemo.Car_KM
from aOutMemo
  left join cClientType on cClientType.ClientType_ID = aOutMemo.ClientType_ID
where aOutMemo.RowNo = 1
GO
