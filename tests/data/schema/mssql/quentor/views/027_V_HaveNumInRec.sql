create view dbo.V_HaveNumInRec as
select
  aAuditor.ComUnit_ID,
  aAuditor.InWare_No,
  aAuditor.List_No,
  aAuditor.In_Date,
  aAuditor.Unit_Price,
  aAuditor.StorePos_ID,
  aStorePos.StorePos_Name,
  cMaterialBigType.MaterialBigType_Name,
  cMidType.MidType_Name,
  cMaterialTinyType.MaterialTinyType_Name,
  cMaterialUnit.MaterialUnit_Name,
  aMaterial.Create_Addr,
  cColor.Color_Name,
  ciBillType.iBillType_Name,
  aMaterial.IsAgentSale,
  aMaterial.Ware_No,
  aMaterial.SelfDef_No,
  aAuditor.Material_ID,
  aMaterial.Material_Name,
  aMaterial.Material_Pattern,
  aMaterial.Use_Flag,
  aAuditor.Batch_No,
  aAuditor.Valid_Date,
  case when aAuditor.Create_Date = '' then null else aAuditor.Create_Date end as Create_Date,
  case aAuditor.Audit_State when 'V' then '通过' when 'U' then '不通过' when 'D' then '不需审' else '未审核' end as Audit_State,
  aAuditor.In_Num,
  (aAuditor.In_Num - aAuditor.Out_Num) as Remain_Num,
  aAuditor.Out_Num,
  (aAuditor.In_Num - aAuditor.Out_Num) * aAuditor.Unit_Price as Remain_Amt,
  (aAuditor.Unit_Price * aAuditor.In_Num) as In_Amt,
  (aAuditor.UnitPrice_Tax * aAuditor.In_Num) as InTax_Amt,
  aMaterial.Retail_Price,
  aMaterial.Retail_Price * (aAuditor.In_Num - aAuditor.Out_Num) as PreSell_Amt,
  (aMaterial.Retail_Price - aAuditor.Unit_Price) * (aAuditor.In_Num - aAuditor.Out_Num) as PreProfit_Amt,
  aMaterial.Job_Price,
  aMaterial.Job_Price * (aAuditor.In_Num - aAuditor.Out_Num) as PreJob_Amt,
  (aMaterial.Job_Price - aAuditor.Unit_Price) * (aAuditor.In_Num - aAuditor.Out_Num) as JobProfit_Amt,
  aAuditor.Pre_RetailPrice,
  aAuditor.Pre_RetailPrice * (aAuditor.In_Num - aAuditor.Out_Num) as InPreSell_Amt,
  (aAuditor.Pre_RetailPrice - aAuditor.Unit_Price) * (aAuditor.In_Num - aAuditor.Out_Num) as InPreProfit_Amt,
  aAuditor.Pre_JobPrice,
  aAuditor.Pre_JobPrice * (aAuditor.In_Num - aAuditor.Out_Num) as InPreJob_Amt,
  (aAuditor.Pre_JobPrice - aAuditor.Unit_Price) * (aAuditor.In_Num - aAuditor.Out_Num) as InJobProfit_Amt,
  aAuditor.Back_Num
from aAuditor
  left join aMaterial on aMaterial.Material_ID = aAuditor.Material_ID
  left join cMaterialBigType on cMaterialBigType.MaterialBigType_ID = aMaterial.Material_BigType
  left join cMaterialTinyType on cMaterialTinyType.MaterialBigType_ID = aMaterial.Material_BigType and cMaterialTinyType.MidType_ID = aMaterial.MidType_ID and cMaterialTinyType.MaterialTinyType_ID = aMaterial.Material_TinyType
  left join cMidType on cMidType.MaterialBigType_ID = aMaterial.Material_BigType and cMidType.MidType_ID = aMaterial.MidType_ID
  left join cMaterialUnit on cMaterialUnit.MaterialUnit_ID = aMaterial.Material_Unit
  left join aStorePos on aStorePos.StorePos_ID = aAuditor.StorePos_ID and aStorePos.ComUnit_ID = aAuditor.ComUnit_ID
  left join ciBillType on ciBillType.iBillType_ID = aAuditor.iBillType_ID
  left join cColor on cColor.Color_ID = aMaterial.Color_ID
GO
