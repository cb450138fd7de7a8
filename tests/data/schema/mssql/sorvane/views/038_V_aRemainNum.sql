create view dbo.V_aRemainNum as
select
  aRemainNum.ComUnit_ID,
  aRemainNum.End_Date,
  aRemainNum.Material_ID,
  aRemainNum.Remain_Num,
  aRemainNum.Create_Man,
  aMaterial.Material_Name,
  cComUnit.ComUnit_Name
from aRemainNum
  left join aMaterial on aMaterial.Material_ID = aRemainNum.Material_ID
  left join cComUnit on cComUnit.ComUnit_ID = aRemainNum.ComUnit_ID
GO
