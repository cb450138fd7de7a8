create view dbo.V_gReciFee as
select
  gReciFee.ComUnit_ID,
  gReciFee.List_No,
  gReciFee.Fee_No,
  gReciFee.RowNo,
  gReciFee.Material_ID,
  aMaterial.Material_Name,
  aMaterial.Bar_No,
  aMaterial.SelfDef_No,
  gReciFee.Fee_Amt,
  gReciFee.Remark,
  gRecHis.RecMedi_No,
  gRecHis.See_Date,
  gRecHis.Client_Name,
  gRecHis.Doctor_Name
from gReciFee
  left join gRecHis on gRecHis.Fee_No = gReciFee.Fee_No and gRecHis.ComUnit_ID = gReciFee.ComUnit_ID
  left join aMaterial on aMaterial.Material_ID = gReciFee.Material_ID
GO
