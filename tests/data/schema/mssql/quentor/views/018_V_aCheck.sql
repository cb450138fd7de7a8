create view dbo.V_aCheck as
select
  aCheck.ComUnit_ID,
  aCheck.List_No,
  aCheck.Chk_No,
  case when aCheck.Chk_Date = '' then null else aCheck.Chk_Date end as Chk_Date,
  aCheck.StorePos_ID,
  aCheck.Chk_Man,
  aCheck.Input_Man,
  aCheck.Remark,
  aCheck.Row_Remark,
  case aMaterial.IsAgentSale when '是' then '是' else '否' end as IsAgentSale,
  case when aCheck.Input_Date = '' then null else aCheck.Input_Date end as Input_Date,
  aCheck.Row_No,
  aCheck.Material_ID,
  aCheck.Remain_Num,
  aCheck.Chk_Num,
  (aCheck.Chk_Num - aCheck.Remain_Num) as Odd_Num,
  cMaterialBigType.MaterialBigType_Name,
  cMaterialTinyType.MaterialTinyType_Name,
  cMidType.MidType_Name,
  cComUnit.ComUnit_Name,
  cMaterialUnit.MaterialUnit_Name,
  aMaterial.Retail_Price,
  aMaterial.Material_Pattern,
  aMaterial.M_Abbr,
  aStorePos.StorePos_Name,
  aMaterial.Material_Name,
  aMaterial.Lowest_Num,
  aMaterial.Cost_Price,
  aCheck.Remain_Num * aMaterial.Cost_Price as Cost_Amt,
  cColor.Color_Name,
  aMaterial.Create_Addr,
  (aCheck.Chk_Num - aCheck.Remain_Num) * aMaterial.Cost_Price as Odd_Amt,
  aCheck.Batch_No,
  aCheck.Valid_Date,
  aCheck.Chk_Man as Chk_Name
from aCheck
  left join aMaterial on aMaterial.Material_ID = aCheck.Material_ID
  left join cMaterialBigType on cMaterialBigType.MaterialBigType_ID = aMaterial.Material_BigType
  left join cMidType on cMidType.MaterialBigType_ID = aMaterial.Material_BigType and cMidType.MidType_ID = aMaterial.MidType_ID
  left join cMaterialTinyType on cMaterialTinyType.MaterialBigType_ID = aMaterial.Material_BigType and cMaterialTinyType.MidType_ID = aMaterial.MidType_ID and cMaterialTinyType.MaterialTinyType_ID = aMaterial.Material_TinyType
  left join cMaterialUnit on cMaterialUnit.MaterialUnit_ID = aMaterial.Material_Unit
  left join aStorePos on aStorePos.StorePos_ID = aCheck.StorePos_ID and aStorePos.ComUnit_ID = aCheck.ComUnit_ID
  left join cColor on cColor.Color_ID = aMaterial.Color_ID
  left join cComUnit on cComUnit.ComUnit_ID = aCheck.ComUnit_ID
GO
