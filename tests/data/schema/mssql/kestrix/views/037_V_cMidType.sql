create view dbo.V_cMidType as
select
  cMidType.MidType_ID,
  cMidType.MidType_Name,
  cMidType.MaterialBigType_ID,
  cMaterialBigType.MaterialBigType_Name,
  cMidType.No_Agio
from cMidType
  left join cMaterialBigType on cMaterialBigType.MaterialBigType_ID = cMidType.MaterialBigType_ID
GO
