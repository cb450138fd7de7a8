create view dbo.V_HaveNumMemo as
select
  aAuditor.ComUnit_ID,
  aAuditor.StorePos_ID,
  aStorePos.StorePos_Name,
  cMaterialBigType.MaterialBigType_Name,
  cMidType.MidType_Name,
  cMaterialTinyType.MaterialTinyType_Name,
  cMaterialUnit.MaterialUnit_Name,
  aMaterial.Create_Addr,
  cColor.Color_Name,
  aMaterial.IsAgentSale,
  aMaterial.Ware_No,
  aMaterial.SelfDef_No,
  aAuditor.Material_ID,
  aMaterial.Material_Name,
  aMaterial.Material_Pattern,
  aMaterial.Use_Flag,
  aAuditor.Batch_No,
  aAuditor.Valid_Date,
  case aAuditor.Audit_State when 'V' then '通过' when 'U' then '不通过' when 'D' then '不需审' else '未审核' end as Audit_State,
  aAuditor.Total1 as In_Num,
  aAuditor.Total2 as Remain_Num,
  aAuditor.Total3 as Out_Num,
  case when abs(aAuditor.Total2) < 0.000001 then 0 else aAuditor.Total4 end as Remain_Amt,
  aAuditor.Total5 as In_Amt,
  aAuditor.Total6 as InTax_Amt,
  aMaterial.Retail_Price,
  case when abs(aAuditor.Total2) < 0.000001 then 0 else aMaterial.Retail_Price * aAuditor.Total2 end as PreSell_Amt,
  case when abs(aAuditor.Total2) < 0.000001 then 0 else aMaterial.Retail_Price * aAuditor.Total7 - aAuditor.Total4 end as PreProfit_Amt,
  aMaterial.Job_Price,
  case when abs(aAuditor.Total2) < 0.000001 then 0 else aMaterial.Job_Price * aAuditor.Total2 end as PreJob_Amt,
  case when abs(aAuditor.Total2) < 0.000001 then 0 else aMaterial.Job_Price * aAuditor.Total7 - aAuditor.Total4 end as JobProfit_Amt
from (select
    aAuditor.ComUnit_ID,
    aAuditor.StorePos_ID,
    aAuditor.Material_ID,
    aAuditor.Batch_No,
    aAuditor.Valid_Date,
    aAuditor.Audit_State,
    sum(aAuditor.In_Num) as Total1,
    sum(aAuditor.In_Num - aAuditor.Out_Num) as Total2,
    sum(aAuditor.Out_Num) as Total3,
    sum((aAuditor.In_Num - aAuditor.Out_Num) * aAuditor.Unit_Price) as Total4,
    sum(aAuditor.Unit_Price * aAuditor.In_Num) as Total5,
    sum(aAuditor.UnitPrice_Tax * aAuditor.In_Num) as Total6,
    sum(case when aAuditor.Unit_Price is null then null else aAuditor.In_Num - aAuditor.Out_Num end) as Total7
  from aAuditor
  group by
    aAuditor.ComUnit_ID,
    aAuditor.StorePos_ID,
    aAuditor.Material_ID,
    aAuditor.Batch_No,
    aAuditor.Valid_Date,
    aAuditor.Audit_State) aAuditor
  left join aMaterial on aMaterial.Material_ID = aAuditor.Material_ID
  left join cMaterialBigType on cMaterialBigType.MaterialBigType_ID = aMaterial.Material_BigType
  left join cMaterialTinyType on cMaterialTinyType.MaterialBigType_ID = aMaterial.Material_BigType and cMaterialTinyType.MidType_ID = aMaterial.MidType_ID and cMaterialTinyType.MaterialTinyType_ID = aMaterial.Material_TinyType
  left join cMidType on cMidType.MaterialBigType_ID = aMaterial.Material_BigType and cMidType.MidType_ID = aMaterial.MidType_ID
  left join cMaterialUnit on cMaterialUnit.MaterialUnit_ID = aMaterial.Material_Unit
  left join aStorePos on aStorePos.StorePos_ID = aAuditor.StorePos_ID and aStorePos.ComUnit_ID = aAuditor.ComUnit_ID
  left join cColor on cColor.Color_ID = aMaterial.Color_ID
GO
