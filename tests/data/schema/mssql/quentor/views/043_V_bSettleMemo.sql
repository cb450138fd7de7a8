create view dbo.V_bSettleMemo as
select
  bSettle.ComUnit_ID,
  bSettle.Settle_No as OutBase_No,
  bSettle.RowNo,
  bSettle.Material_ID,
  bSettle.Settle_Num,
  bSettle.UnitPrice,
  bSettle.Row_Remark,
  aMaterial.Material_Name,
  bSettle.Fix_Man,
  bSettle.Fix_Per,
  round(bSettle.Settle_Num * bSettle.UnitPrice * bSettle.Fix_Per / 100, 2) as Fix_Prize,
  (bSettle.Settle_Num * bSettle.UnitPrice) as Settle_Amt,
  bSettle.Work_Time,
  bSettle.Work_Price,
  bSettle.Order_ID,
  cMaterialUnit.MaterialUnit_Name,
  aMaterial.Material_Pattern,
  aMaterial.Create_Addr,
  bSettle.Retail_Price,
  bSettle.Out_Agio,
  cMaterialBigType.MaterialBigType_Name,
  cMaterialTinyType.MaterialTinyType_Name,
  cMidType.MidType_Name,
  bSettle.Input_Man,
  case when bSettle.Input_Date = '' then null else bSettle.Input_Date end as Input_Date,
  bSettle.Client_ID,
  bSettle.Client_Name,
  aStorePos.StorePos_Name,
  cAmtMode.AmtMode_Name,
  bSettle.ClientType_Name,
  bSettle.Fix_No,
  bSettle.Car_No,
  bSettle.Car_Type,
  bSettle.Car_KM,
  bSettle.Work_Man,
  bSettle.Settle_SignMan,
  bSettle.Settle_Date,
  bSettle.Settle_Date as PerOut_Date,
  bSettle.Leaguer_Card,
  bSettle.OShould_Amt,
  bSettle.OReal_Amt,
  bSettle.OShould_Amt - bSettle.OReal_Amt as Owe_Amt,
  bSettle.Settle_Remark,
  bSettle.Settle_CashMan,
  bSettle.OutFac_ChkMan
from bSettle
  left join aMaterial on aMaterial.Material_ID = bSettle.Material_ID
  left join cMaterialUnit on cMaterialUnit.MaterialUnit_ID = aMaterial.Material_Unit
  left join cMaterialBigType on cMaterialBigType.MaterialBigType_ID = aMaterial.Material_BigType
  left join cMidType on cMidType.MaterialBigType_ID = aMaterial.Material_BigType and cMidType.MidType_ID = aMaterial.MidType_ID
  left join cMaterialTinyType on cMaterialTinyType.MaterialBigType_ID = aMaterial.Material_BigType and cMaterialTinyType.MidType_ID = aMaterial.MidType_ID and cMaterialTinyType.MaterialTinyType_ID = aMaterial.Material_TinyType
  left join aStorePos on aStorePos.StorePos_ID = bSettle.StorePos_ID and aStorePos.ComUnit_ID = bSettle.ComUnit_ID
  left join cAmtMode on cAmtMode.AmtMode_ID = bSettle.AmtMode_ID
GO
