create view dbo.V_aHold as
select
  aHold.ComUnit_ID,
  aHold.List_No,
  aHold.Hold_No,
  aHold.oBizType_ID,
  coBizType.oBizType_Name,
  aHold.ClientType_ID,
  aHold.Client_ID2,
  aHold.Retail_Price - aHold.UnitPrice as FitPrice,
  aHold.RowNo,
  aHold.Material_ID,
  aHold.Hold_Num,
  aHold.Retail_Price,
  aHold.Hold_Num * aHold.UnitPrice as CurOut_Amt,
  aHold.Out_Agio,
  aHold.UnitPrice,
  aHold.Row_Remark,
  aHold.Duty_Name,
  aHold.Sum_Amt,
  aHold.Input_Man,
  aHold.Remark,
  case when aHold.Hold_Date = '' then null else aHold.Hold_Date end as Hold_Date,
  case when aHold.Input_Date = '' then null else aHold.Input_Date end as Input_Date,
  aMaterial.Material_Pattern,
  aMaterial.Material_Name,
  aMaterial.Create_Addr,
  aHold.Hold_Num * aHold.Retail_Price as Sell_Amt,
  aHold.OutH_Num,
  (aHold.Hold_Num - aHold.OutH_Num) as Odd_Num,
  aHold.Hold_Days,
  aHold.StorePos_ID,
  aStorePos.StorePos_Name,
  cMaterialBigType.MaterialBigType_Name,
  cMaterialTinyType.MaterialTinyType_Name,
  aHold.Retail_Price as RefPrice,
  aMaterial.Lowest_Amt,
  case aHold.Hold_State when 'L' then '超额出库' when 'E' then '全部出库' when 'G' then '部分出库' when 'C' then '失效' else '未出库' end as Hold_State,
  cMidType.MidType_Name,
  cClientType.ClientType_Name,
  cMaterialUnit.MaterialUnit_Name,
  aClient.Client_Name,
  cColor.Color_Name,
  aClient.C_Seller,
  aMaterial.Bar_No,
  aMaterial.SelfDef_No
from aHold
  left join aMaterial on aMaterial.Material_ID = aHold.Material_ID
  left join cMaterialBigType on cMaterialBigType.MaterialBigType_ID = aMaterial.Material_BigType
  left join cMaterialTinyType on cMaterialTinyType.MaterialBigType_ID = aMaterial.Material_BigType and cMaterialTinyType.MidType_ID = aMaterial.MidType_ID and cMaterialTinyType.MaterialTinyType_ID = aMaterial.Material_TinyType
  left join cMidType on cMidType.MaterialBigType_ID = aMaterial.Material_BigType and cMidType.MidType_ID = aMaterial.MidType_ID
  left join cClientType on cClientType.ClientType_ID = aHold.ClientType_ID
  left join cMaterialUnit on cMaterialUnit.MaterialUnit_ID = aMaterial.Material_Unit
  left join aClient on aClient.Client_ID = aHold.Client_ID2 and aClient.ComUnit_ID = aHold.ComUnit_ID
  left join coBizType on coBizType.oBizType_ID = aHold.oBizType_ID
  left join aStorePos on aStorePos.StorePos_ID = aHold.StorePos_ID and aStorePos.ComUnit_ID = aHold.ComUnit_ID
  left join cColor on cColor.Color_ID = aMaterial.Color_ID
GO
