create view dbo.V_rJXCMemo as
select
  rJXCMemo.ListNo,
  rJXCMemo.Biz_Date,
  rJXCMemo.Material_ID,
  rJXCMemo.Biz_Num,
  rJXCMemo.Biz_Amt,
  rJXCMemo.BillType_Name as BillType_ID,
  case rJXCMemo.BillType_Name when 'I' then '入库' else '出库' end as BillType_Name,
  rJXCMemo.Ku_Num,
  rJXCMemo.Ku_Amt,
  aMaterial.Material_Name,
  cMaterialUnit.MaterialUnit_Name,
  aMaterial.Material_Pattern
from rJXCMemo
  left join aMaterial on aMaterial.Material_ID = rJXCMemo.Material_ID
  left join cMaterialUnit on cMaterialUnit.MaterialUnit_ID = aMaterial.Material_Unit
GO
