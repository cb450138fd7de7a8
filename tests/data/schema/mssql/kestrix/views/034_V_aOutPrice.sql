create view dbo.V_aOutPrice as
select
  aOutPrice.ComUnit_ID,
  aOutPrice.List_No,
  aOutPrice.Price_No,
  aOutPrice.oBizType_ID,
  coBizType.oBizType_Name,
  aOutPrice.ClientType_ID,
  aOutPrice.Client_ID2,
  aOutPrice.Retail_Price - aOutPrice.UnitPrice as FitPrice,
  aOutPrice.RowNo,
  aOutPrice.Material_ID,
  aOutPrice.Price_Num,
  aOutPrice.Retail_Price,
  aOutPrice.Price_Num * aOutPrice.UnitPrice as CurOut_Amt,
  aOutPrice.Out_Agio,
  aOutPrice.UnitPrice,
  aOutPrice.Row_Remark,
  aOutPrice.Price_Name,
  aOutPrice.Sum_Amt,
  aOutPrice.Input_Man,
  aOutPrice.Remark,
  case when aOutPrice.Price_Date = '' then null else aOutPrice.Price_Date end as Price_Date,
  case when aOutPrice.Input_Date = '' then null else aOutPrice.Input_Date end as Input_Date,
  aMaterial.Material_Pattern,
  aMaterial.Material_Name,
  aMaterial.Create_Addr,
  aOutPrice.Price_Num * aOutPrice.Retail_Price as Sell_Amt,
  cMaterialBigType.MaterialBigType_Name,
  cMaterialTinyType.MaterialTinyType_Name,
  aOutPrice.Retail_Price as RefPrice,
  aMaterial.Lowest_Amt,
  case aOutPrice.Price_State when 'E' then '已出库' else '未出库' end as Price_State,
  cMidType.MidType_Name,
  cClientType.ClientType_Name,
  cMaterialUnit.MaterialUnit_Name,
  aClient.Client_Name,
  cColor.Color_Name,
  aClient.C_Seller,
  aMaterial.Bar_No,
  aMaterial.SelfDef_No
from aOutPrice
  left join aMaterial on aMaterial.Material_ID = aOutPrice.Material_ID
  left join cMaterialBigType on cMaterialBigType.MaterialBigType_ID = aMaterial.Material_BigType
  left join cMaterialTinyType on cMaterialTinyType.MaterialBigType_ID = aMaterial.Material_BigType and cMaterialTinyType.MidType_ID = aMaterial.MidType_ID and cMaterialTinyType.MaterialTinyType_ID = aMaterial.Material_TinyType
  left join cMidType on cMidType.MaterialBigType_ID = aMaterial.Material_BigType and cMidType.MidType_ID = aMaterial.MidType_ID
  left join cClientType on cClientType.ClientType_ID = aOutPrice.ClientType_ID
  left join cMaterialUnit on cMaterialUnit.MaterialUnit_ID = aMaterial.Material_Unit
  left join aClient on aClient.Client_ID = aOutPrice.Client_ID2 and aClient.ComUnit_ID = aOutPrice.ComUnit_ID
  left join coBizType on coBizType.oBizType_ID = aOutPrice.oBizType_ID
  left join cColor on cColor.Color_ID = aMaterial.Color_ID
GO
