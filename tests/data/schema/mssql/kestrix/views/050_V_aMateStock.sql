create view dbo.V_aMateStock as
select
  aAuditor.ComUnit_ID,
  aAuditor.Material_ID,
  aMaterial.Material_Name,
  aMaterial.M_Abbr,
  aMaterial.Gen_Name,
  aMaterial.Gen_Abbr,
  aMaterial.Material_Pattern,
  aMaterial.Create_Addr,
  cMaterialUnit.MaterialUnit_Name,
  aMaterial.Cost_Price,
  aMaterial.Retail_Price,
  aMaterial.Job_Price,
  aMaterial.Lowest_Amt,
  aMaterial.Bar_No,
  aMaterial.SelfDef_No,
  aMaterial.Use_Flag,
  aAuditor.StorePos_ID,
  aStorePos.StorePos_Name,
  cColor.Color_Name,
  aAuditor.Total1 as Remain_Num,
  aMaterial.Factory_Code,
  aMaterial.Pack_Num,
  aMaterial.MidPack_Num,
  aMaterial.mFix_Per
from (select
    aAuditor.ComUnit_ID,
    aAuditor.Material_ID,
    aAuditor.StorePos_ID,
    sum(aAuditor.In_Num - aAuditor.Out_Num) as Total1
  from aAuditor
  group by
    aAuditor.ComUnit_ID,
    aAuditor.Material_ID,
    aAuditor.StorePos_ID) aAuditor
  left join aMaterial on aMaterial.Material_ID = aAuditor.Material_ID
  left join aStorePos on aStorePos.StorePos_ID = aAuditor.StorePos_ID and aStorePos.ComUnit_ID = aAuditor.ComUnit_ID
  left join cMaterialUnit on cMaterialUnit.MaterialUnit_ID = aMaterial.Material_Unit
  left join cColor on cColor.Color_ID = aMaterial.Color_ID
GO
