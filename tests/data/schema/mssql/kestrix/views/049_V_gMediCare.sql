create view dbo.V_gMediCare as
select
  gMediCare.ComUnit_ID,
  gMediCare.StorePos_ID,
  aStorePos.StorePos_Name,
  gMediCare.ListNo,
  gMediCare.Care_No,
  gMediCare.Care_Date,
  gMediCare.RowNo,
  gMediCare.Material_ID,
  gMediCare.Batch_No,
  gMediCare.Valid_Date,
  gMediCare.Care_Num,
  gMediCare.Face_Quali,
  gMediCare.Other_Quali,
  gMediCare.Do_Desc,
  gMediCare.Care_Man,
  gMediCare.Check_Man,
  gMediCare.Input_Date,
  gMediCare.Row_Remark,
  gMediCare.Remark,
  aMaterial.Gen_Name,
  aMaterial.Material_Name,
  aMaterial.Material_Pattern,
  aMaterial.Create_Addr,
  cMaterialBigType.MaterialBigType_Name,
  cMaterialTinyType.MaterialTinyType_Name,
  cMidType.MidType_Name,
  cMaterialUnit.MaterialUnit_Name
from gMediCare
  left join aMaterial on aMaterial.Material_ID = gMediCare.Material_ID
  left join aStorePos on aStorePos.StorePos_ID = gMediCare.StorePos_ID and aStorePos.ComUnit_ID = gMediCare.ComUnit_ID
  left join cMaterialBigType on cMaterialBigType.MaterialBigType_ID = aMaterial.Material_BigType
  left join cMidType on cMidType.MaterialBigType_ID = aMaterial.Material_BigType and cMidType.MidType_ID = aMaterial.MidType_ID
  left join cMaterialTinyType on cMaterialTinyType.MaterialBigType_ID = aMaterial.Material_BigType and cMaterialTinyType.MidType_ID = aMaterial.MidType_ID and cMaterialTinyType.MaterialTinyType_ID = aMaterial.Material_TinyType
  left join cMaterialUnit on cMaterialUnit.MaterialUnit_ID = aMaterial.Material_Unit
GO
