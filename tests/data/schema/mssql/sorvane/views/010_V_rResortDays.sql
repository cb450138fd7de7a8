create view dbo.V_rResortDays as
select
  rResortDays.ComUnit_ID,
  rResortDays.RDList_No,
  rResortDays.RDInWare_No,
  aStorePos.StorePos_Name,
  rResortDays.Material_ID,
  aMaterial.Material_Name,
  aMaterial.Material_Pattern,
  rResortDays.Remain_Num,
  rResortDays.SupplierCom_ID,
  cSupplierCom.SupplierCom_Name,
  rResortDays.In_Date,
  rResortDays.Resort_Days,
  rResortDays.Batch_No,
  rResortDays.Valid_Date,
  case when rResortDays.Create_Date = '' then null else rResortDays.Create_Date end as Create_Date,
  cMaterialBigType.MaterialBigType_Name,
  cMidType.MidType_Name,
  cMaterialTinyType.MaterialTinyType_Name
from rResortDays
  left join aMaterial on aMaterial.Material_ID = rResortDays.Material_ID
  left join cMaterialBigType on cMaterialBigType.MaterialBigType_ID = aMaterial.Material_BigType
  left join cMaterialTinyType on cMaterialTinyType.MaterialBigType_ID = aMaterial.Material_BigType and cMaterialTinyType.MidType_ID = aMaterial.MidType_ID and cMaterialTinyType.MaterialTinyType_ID = aMaterial.Material_TinyType
  left join cMidType on cMidType.MaterialBigType_ID = aMaterial.Material_BigType and cMidType.MidType_ID = aMaterial.MidType_ID
  left join aStorePos on aStorePos.StorePos_ID = rResortDays.StorePos_ID and aStorePos.ComUnit_ID = rResortDays.ComUnit_ID
  left join cSupplierCom on cSupplierCom.SupplierCom_ID = rResortDays.SupplierCom_ID and cSupplierCom.ComUnit_ID = rResortDays.ComUnit_ID
GO
