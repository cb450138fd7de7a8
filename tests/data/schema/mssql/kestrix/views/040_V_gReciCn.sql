create view dbo.V_gReciCn as
select
  gReciCn.ComUnit_ID,
  gReciCn.List_No,
  gReciCn.Recipe_No,
  gReciCn.RowNo,
  gReciCn.Material_ID,
  aMaterial.Material_Name,
  aMaterial.Bar_No,
  aMaterial.SelfDef_No,
  cMaterialUnit.MaterialUnit_Name,
  aMaterial.Material_Pattern,
  aMaterial.Create_Addr,
  gReciCn.Do_Num,
  gReciCn.Usage,
  gReciCn.Remark,
  gRecHis.RecMedi_No,
  gRecHis.See_Date,
  gRecHis.Client_Name,
  gRecHis.DocSaid,
  gRecHis.Doctor_Name,
  gReciCn.Unit_Price,
  gReciCn.Do_Num * gReciCn.Unit_Price as Do_Amt,
  gReciCn.Ji_Num
from gReciCn
  left join gRecHis on gRecHis.Recipe_No = gReciCn.Recipe_No and gRecHis.ComUnit_ID = gReciCn.ComUnit_ID
  left join aMaterial on aMaterial.Material_ID = gReciCn.Material_ID
  left join cMaterialUnit on cMaterialUnit.MaterialUnit_ID = aMaterial.Material_Unit
GO
