create view dbo.V_gReciWest as
select
  gReciWest.ComUnit_ID,
  gReciWest.List_No,
  gReciWest.wRecipe_No,
  gReciWest.RowNo,
  gReciWest.Material_ID,
  aMaterial.Material_Name,
  aMaterial.Bar_No,
  aMaterial.SelfDef_No,
  cMaterialUnit.MaterialUnit_Name,
  aMaterial.Material_Pattern,
  aMaterial.Create_Addr,
  gReciWest.Do_Num,
  gReciWest.Sum_Num,
  gReciWest.Unit_Price,
  gReciWest.Sum_Num * gReciWest.Unit_Price as Do_Amt,
  gReciWest.Usage,
  gReciWest.Remark,
  gRecHis.RecMedi_No,
  gRecHis.See_Date,
  gRecHis.Client_Name,
  gRecHis.wDocSaid,
  gRecHis.Doctor_Name,
  gReciWest.DoNum_Unit
from gReciWest
  left join gRecHis on gRecHis.wRecipe_No = gReciWest.wRecipe_No and gRecHis.ComUnit_ID = gReciWest.ComUnit_ID
  left join aMaterial on aMaterial.Material_ID = gReciWest.Material_ID
  left join cMaterialUnit on cMaterialUnit.MaterialUnit_ID = aMaterial.Material_Unit
GO
