create view dbo.V_aMateGroup as
select
  aMateGroup.List_No,
  aMateGroup.MateGroup_Name,
  aMateGroup.Material_ID,
  aMaterial.Material_Name,
  aMaterial.M_Abbr,
  aMaterial.M_Weight,
  aMaterial.Def_Num,
  aMaterial.Material_BigType,
  cMaterialBigType.MaterialBigType_Name,
  aMaterial.Gen_Abbr,
  aMaterial.Material_TinyType,
  cMaterialTinyType.MaterialTinyType_Name,
  aMaterial.MidType_ID,
  cMidType.MidType_Name,
  aMaterial.Material_Unit,
  cMaterialUnit.MaterialUnit_Name,
  aMaterial.SelfDef_No,
  aMaterial.Work_Price,
  aMaterial.Valid_Year,
  aMaterial.Reg_Mark,
  aMaterial.Pack_Num,
  aMaterial.MidPack_Num,
  aMaterial.First_Price,
  aMaterial.Material_Pattern,
  aMaterial.Cost_Price,
  aMaterial.Retail_Price,
  aMaterial.Job_Price,
  case aMaterial.IsAgentSale when '是' then '是' else '否' end as IsAgentSale,
  aMaterial.Lowest_Amt,
  aMaterial.mRemark,
  aMaterial.Lowest_Num,
  aMaterial.Top_Num,
  cColor.Color_ID,
  cColor.Color_Name,
  aMaterial.Bar_No,
  aMaterial.Create_Addr,
  aMaterial.Ware_No,
  aMaterial.Gen_Name,
  aMaterial.Authorize_No,
  cReagentType.ReagentType_Name,
  aMaterial.ReagentType_ID,
  case aMaterial.Use_Flag when 'Y' then '使用' when 'S' then '禁用' else '作废' end as Use_Flag,
  aMateGroup.Client_ID,
  aClient.Client_Name,
  aMateGroup.Flow_Dest,
  aMateGroup.Flow_Fee,
  aMateGroup.Duty_Man,
  aMateGroup.Mate_Num,
  aMaterial.mRemain_Num,
  aMaterial.Factory_Code
from aMateGroup
  left join aMaterial on aMaterial.Material_ID = aMateGroup.Material_ID
  left join cMaterialBigType on cMaterialBigType.MaterialBigType_ID = aMaterial.Material_BigType
  left join cMidType on cMidType.MaterialBigType_ID = aMaterial.Material_BigType and cMidType.MidType_ID = aMaterial.MidType_ID
  left join cMaterialTinyType on cMaterialTinyType.MaterialBigType_ID = aMaterial.Material_BigType and cMaterialTinyType.MidType_ID = aMaterial.MidType_ID and cMaterialTinyType.MaterialTinyType_ID = aMaterial.Material_TinyType
  left join cMaterialUnit on cMaterialUnit.MaterialUnit_ID = aMaterial.Material_Unit
  left join cColor on cColor.Color_ID = aMaterial.Color_ID
  left join cReagentType on cReagentType.ReagentType_ID = aMaterial.ReagentType_ID
  left join aClient on aClient.Client_ID = aMateGroup.Client_ID and aClient.ComUnit_ID = aMateGroup.ComUnit_ID
GO
