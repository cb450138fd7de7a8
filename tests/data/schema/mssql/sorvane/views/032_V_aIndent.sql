create view dbo.V_aIndent as
select
  aIndent.ComUnit_ID,
  aIndent.List_No,
  aIndent.Deliver_Date,
  aIndent.RowNo,
  aIndent.InDent_No,
  aIndent.Deliver_Addr,
  aIndent.Material_ID,
  aMaterial.Material_Name,
  aIndent.Row_Remark,
  aIndent.StorePos_ID,
  aStorePos.StorePos_Name,
  aIndent.In_Num,
  aIndent.SupplierCom_ID,
  aIndent.Remark,
  aIndent.Input_Man,
  aIndent.Handle_Man,
  aIndent.Self_No,
  case when aIndent.Input_Date = '' then null else aIndent.Input_Date end as Input_Date,
  case when aIndent.InDent_Date = '' then null else aIndent.InDent_Date end as InDent_Date,
  aIndent.Unit_Price,
  aIndent.Tax_Rate,
  (aIndent.Unit_Price * aIndent.In_Num) as In_Amt,
  aIndent.UnitPrice_Tax,
  (aIndent.UnitPrice_Tax * aIndent.In_Num) as InTax_Amt,
  cMaterialBigType.MaterialBigType_Name,
  cMaterialTinyType.MaterialTinyType_Name,
  aMaterial.Create_Addr,
  aMaterial.Bar_No,
  aMaterial.SelfDef_No,
  aMaterial.Factory_Code,
  cMidType.MidType_Name,
  cMaterialUnit.MaterialUnit_Name,
  cSupplierCom.SupplierCom_Name,
  aMaterial.First_Price,
  case aIndent.Indent_State when 'R' then '已回执' when 'L' then '超额入库' when 'E' then '全部入库' when 'G' then '部分入库' else '未入库' end as Indent_State,
  aIndent.InI_Num,
  (aIndent.In_Num - aIndent.InI_Num) as Odd_Num,
  case aMaterial.IsAgentSale when '是' then '是' else '否' end as IsAgentSale,
  aMaterial.Material_Pattern,
  aMaterial.Lowest_Num,
  cColor.Color_Name,
  aIndent.Should_Amt,
  ((1 + aIndent.Tax_Rate) * aIndent.Should_Amt) as ShouldTax_Amt,
  aIndent.Handle_Man as In_Name
from aIndent
  left join aMaterial on aMaterial.Material_ID = aIndent.Material_ID
  left join cMaterialBigType on cMaterialBigType.MaterialBigType_ID = aMaterial.Material_BigType
  left join cMaterialTinyType on cMaterialTinyType.MaterialBigType_ID = aMaterial.Material_BigType and cMaterialTinyType.MidType_ID = aMaterial.MidType_ID and cMaterialTinyType.MaterialTinyType_ID = aMaterial.Material_TinyType
  left join cMidType on cMidType.MaterialBigType_ID = aMaterial.Material_BigType and cMidType.MidType_ID = aMaterial.MidType_ID
  left join cMaterialUnit on cMaterialUnit.MaterialUnit_ID = aMaterial.Material_Unit
  left join aStorePos on aStorePos.StorePos_ID = aIndent.StorePos_ID and aStorePos.ComUnit_ID = aIndent.ComUnit_ID
  left join cSupplierCom on cSupplierCom.SupplierCom_ID = aIndent.SupplierCom_ID and cSupplierCom.ComUnit_ID = aIndent.ComUnit_ID
  left join cColor on cColor.Color_ID = aMaterial.Color_ID
GO
