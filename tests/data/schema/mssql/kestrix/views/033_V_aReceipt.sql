create view dbo.V_aReceipt as
select
  aReceipt.ComUnit_ID,
  aReceipt.List_No,
  aReceipt.Deliver_Date,
  aReceipt.RowNo,
  aReceipt.Receipt_No,
  aReceipt.InDent_No,
  aReceipt.Deliver_Addr,
  aReceipt.Material_ID,
  aMaterial.Material_Name,
  aReceipt.Row_Remark,
  aReceipt.StorePos_ID,
  aStorePos.StorePos_Name,
  aReceipt.In_Num,
  aReceipt.SupplierCom_ID,
  aReceipt.Remark,
  aReceipt.Input_Man,
  aReceipt.Handle_Man,
  aReceipt.Self_No,
  case when aReceipt.Input_Date = '' then null else aReceipt.Input_Date end as Input_Date,
  case when aReceipt.Receipt_Date = '' then null else aReceipt.Receipt_Date end as Receipt_Date,
  aReceipt.Unit_Price,
  aReceipt.Tax_Rate,
  (aReceipt.Unit_Price * aReceipt.In_Num) as In_Amt,
  aReceipt.UnitPrice_Tax,
  (aReceipt.UnitPrice_Tax * aReceipt.In_Num) as InTax_Amt,
  cMaterialBigType.MaterialBigType_Name,
  cMaterialTinyType.MaterialTinyType_Name,
  aMaterial.Create_Addr,
  aMaterial.Bar_No,
  aMaterial.SelfDef_No,
  cMidType.MidType_Name,
  cMaterialUnit.MaterialUnit_Name,
  cSupplierCom.SupplierCom_Name,
  aMaterial.First_Price,
  case aReceipt.Receipt_State when 'L' then '超额入库' when 'E' then '全部入库' when 'G' then '部分入库' else '未入库' end as Receipt_State,
  aReceipt.InI_Num,
  (aReceipt.In_Num - aReceipt.InI_Num) as Odd_Num,
  case aMaterial.IsAgentSale when '是' then '是' else '否' end as IsAgentSale,
  aMaterial.Material_Pattern,
  aMaterial.Lowest_Num,
  cColor.Color_Name,
  aReceipt.Should_Amt,
  ((1 + aReceipt.Tax_Rate) * aReceipt.Should_Amt) as ShouldTax_Amt
from aReceipt
  left join aMaterial on aMaterial.Material_ID = aReceipt.Material_ID
  left join cMaterialBigType on cMaterialBigType.MaterialBigType_ID = aMaterial.Material_BigType
  left join cMaterialTinyType on cMaterialTinyType.MaterialBigType_ID = aMaterial.Material_BigType and cMaterialTinyType.MidType_ID = aMaterial.MidType_ID and cMaterialTinyType.MaterialTinyType_ID = aMaterial.Material_TinyType
  left join cMidType on cMidType.MaterialBigType_ID = aMaterial.Material_BigType and cMidType.MidType_ID = aMaterial.MidType_ID
  left join cMaterialUnit on cMaterialUnit.MaterialUnit_ID = aMaterial.Material_Unit
  left join aStorePos on aStorePos.StorePos_ID = aReceipt.StorePos_ID and aStorePos.ComUnit_ID = aReceipt.ComUnit_ID
  left join cSupplierCom on cSupplierCom.SupplierCom_ID = aReceipt.SupplierCom_ID and cSupplierCom.ComUnit_ID = aReceipt.ComUnit_ID
  left join cColor on cColor.Color_ID = aMaterial.Color_ID
GO
