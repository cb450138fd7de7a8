create view dbo.V_aPact as
select
  aPact.ComUnit_ID,
  aPact.List_No,
  aPact.Pact_No,
  aPact.oBizType_ID,
  coBizType.oBizType_Name,
  aPact.Pact_Name,
  aPact.ClientType_ID,
  aPact.Client_ID2,
  aPact.Pact_Addr,
  aPact.Retail_Price - aPact.UnitPrice as FitPrice,
  aPact.RowNo,
  aPact.Material_ID,
  aPact.Pact_Num,
  aPact.Retail_Price,
  aPact.Pact_Num * aPact.UnitPrice as CurOut_Amt,
  aPact.Out_Agio,
  aPact.UnitPrice,
  aPact.Row_Remark,
  aPact.Duty_Name,
  aPact.Sum_Amt,
  aPact.Deliver_Num,
  aPact.Input_Man,
  aPact.Remark,
  aPact.SupplierCom_ID,
  cSupplierCom.SupplierCom_Name,
  aPact.Quali_Term,
  aPact.Deliver_Addr,
  aPact.TrafficMode_ID,
  cTrafficMode.TrafficMode_Name,
  aPact.Traffic_Fee,
  aPact.Traffic_Desc,
  aPact.Bad_Cacu,
  aPact.Pack_Recy,
  aPact.Check_Doubt,
  aPact.Bak_Serve,
  aPact.Settle_Term,
  aPact.Pact_Affix,
  aPact.Fell_Duty,
  aPact.Bother_Solve,
  aPact.Other_Matter,
  (aPact.Pact_Num - aPact.Deliver_Num) as Odd_Num,
  case aPact.Pact_State when 'L' then '超额出库' when 'E' then '全部出库' when 'G' then '部分出库' else '未出库' end as Pact_State,
  case when aPact.Pact_Date = '' then null else aPact.Pact_Date end as Pact_Date,
  case when aPact.Deliver_Date = '' then null else aPact.Deliver_Date end as Deliver_Date,
  case when aPact.Input_Date = '' then null else aPact.Input_Date end as Input_Date,
  case when aPact.PactValid_Date = '' then null else aPact.PactValid_Date end as PactValid_Date,
  aMaterial.Material_Pattern,
  aMaterial.Bar_No,
  aMaterial.SelfDef_No,
  aMaterial.Material_Name,
  aMaterial.Create_Addr,
  aPact.Pact_Num * aPact.Retail_Price as Sell_Amt,
  cMaterialBigType.MaterialBigType_Name,
  cMaterialTinyType.MaterialTinyType_Name,
  aPact.Retail_Price as RefPrice,
  aMaterial.Lowest_Amt,
  cMidType.MidType_Name,
  cClientType.ClientType_Name,
  cMaterialUnit.MaterialUnit_Name,
  aClient.Client_Name,
  cColor.Color_Name,
  aClient.C_Seller
from aPact
  left join aMaterial on aMaterial.Material_ID = aPact.Material_ID
  left join cMaterialBigType on cMaterialBigType.MaterialBigType_ID = aMaterial.Material_BigType
  left join cMaterialTinyType on cMaterialTinyType.MaterialBigType_ID = aMaterial.Material_BigType and cMaterialTinyType.MidType_ID = aMaterial.MidType_ID and cMaterialTinyType.MaterialTinyType_ID = aMaterial.Material_TinyType
  left join cMidType on cMidType.MaterialBigType_ID = aMaterial.Material_BigType and cMidType.MidType_ID = aMaterial.MidType_ID
  left join cClientType on cClientType.ClientType_ID = aPact.ClientType_ID
  left join cMaterialUnit on cMaterialUnit.MaterialUnit_ID = aMaterial.Material_Unit
  left join aClient on aClient.Client_ID = aPact.Client_ID2 and aClient.ComUnit_ID = aPact.ComUnit_ID
  left join coBizType on coBizType.oBizType_ID = aPact.oBizType_ID
  left join cSupplierCom on cSupplierCom.SupplierCom_ID = aPact.SupplierCom_ID and cSupplierCom.ComUnit_ID = aPact.ComUnit_ID
  left join cTrafficMode on cTrafficMode.TrafficMode_ID = aPact.TrafficMode_ID
  left join cColor on cColor.Color_ID = aMaterial.Color_ID
GO
