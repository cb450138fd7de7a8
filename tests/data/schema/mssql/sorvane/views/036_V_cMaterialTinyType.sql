create view dbo.V_cMaterialTinyType as
select
  cMaterialTinyType.MaterialTinyType_ID,
  cMaterialTinyType.MidType_ID,
  cMaterialTinyType.MaterialTinyType_Name,
  cMidType.MidType_Name,
  cMaterialTinyType.MaterialBigType_ID,
  cMaterialBigType.MaterialBigType_Name,
  cMaterialTinyType.No_Agio
from cMaterialTinyType
  left join cMaterialBigType on cMaterialBigType.MaterialBigType_ID = cMaterialTinyType.MaterialBigType_ID
  left join cMidType on cMidType.MaterialBigType_ID = cMaterialTinyType.MaterialBigType_ID and cMidType.MidType_ID = cMaterialTinyType.MidType_ID
GO
