create view dbo.V_aStorePos as
select
  aStorePos.ComUnit_ID,
  aStorePos.StorePos_ID,
  aStorePos.StorePos_Name,
  aStorePos.StorePos_Abbr,
  cComUnit.ComUnit_Name
from aStorePos
  left join cComUnit on cComUnit.ComUnit_ID = aStorePos.ComUnit_ID
GO
