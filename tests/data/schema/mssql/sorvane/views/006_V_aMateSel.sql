create view dbo.V_aMateSel as
select
  aMateSel.SelType_ID,
  aMateSel.RowNo,
  aMateSel.Material_ID,
  aMaterial.Material_Name,
  aMaterial.M_Abbr,
  cMaterialBigType.MaterialBigType_Name,
  aMaterial.Gen_Abbr,
  cMaterialTinyType.MaterialTinyType_Name,
  cMidType.MidType_Name,
  cMaterialUnit.MaterialUnit_Name,
  aMaterial.SelfDef_No,
  aMaterial.Material_Pattern,
  aMaterial.Retail_Price,
  aMaterial.Job_Price,
  aMaterial.Bar_No,
  aMaterial.Create_Addr,
  aMaterial.Ware_No,
  aMaterial.Gen_Name
from aMateSel
  left join aMaterial on aMaterial.Material_ID = aMateSel.Material_ID
  left join cMaterialBigType on cMaterialBigType.MaterialBigType_ID = aMaterial.Material_BigType
  left join cMidType on cMidType.MaterialBigType_ID = aMaterial.Material_BigType and cMidType.MidType_ID = aMaterial.MidType_ID
  left join cMaterialTinyType on cMaterialTinyType.MaterialBigType_ID = aMaterial.Material_BigType and cMaterialTinyType.MidType_ID = aMaterial.MidType_ID and cMaterialTinyType.MaterialTinyType_ID = aMaterial.Material_TinyType
  left join cMaterialUnit on cMaterialUnit.MaterialUnit_ID = aMaterial.Material_Unit
GO
