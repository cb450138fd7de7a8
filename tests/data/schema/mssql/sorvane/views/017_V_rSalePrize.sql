create view dbo.V_rSalePrize as
select
  rSalePrize.ComUnit_ID,
  rSalePrize.ListNo,
  rSalePrize.C_Seller,
  rSalePrize.PerOut_Date,
  rSalePrize.sGet_Date,
  rSalePrize.Client_ID,
  rSalePrize.Material_ID,
  rSalePrize.PerOut_Num,
  rSalePrize.Out_UnitPrice,
  rSalePrize.Out_UnitPrice * rSalePrize.PerOut_Num as SellAmt,
  rSalePrize.Tax_Amt,
  rSalePrize.Cost_Amt,
  rSalePrize.DeDuct_Amt,
  rSalePrize.Award_Amt,
  rSalePrize.Forfeit_Amt,
  rSalePrize.Real_Amt,
  rSalePrize.Back_Amt,
  rSalePrize.Pay_Amt,
  rSalePrize.Seller_Sign,
  rSalePrize.Leader_Sign,
  case when rSalePrize.Give_Date = '' then null else rSalePrize.Give_Date end as Give_Date,
  rSalePrize.IsFixAmt,
  rSalePrize.Deposit_Amt,
  rSalePrize.Remark,
  rSalePrize.Input_Man,
  rSalePrize.Input_Date,
  aMaterial.Material_Name,
  aClient.Client_Name,
  cMaterialUnit.MaterialUnit_Name,
  aMaterial.Material_Pattern,
  rSalePrize.Mate_PrizePer,
  rSalePrize.Mate_PrizeFix
from rSalePrize
  left join aMaterial on aMaterial.Material_ID = rSalePrize.Material_ID
  left join aClient on aClient.Client_ID = rSalePrize.Client_ID and aClient.ComUnit_ID = rSalePrize.ComUnit_ID
  left join cMaterialUnit on cMaterialUnit.MaterialUnit_ID = aMaterial.Material_Unit
GO
