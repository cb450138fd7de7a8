create view dbo.V_gStoreRec as
select
  gStoreRec.ComUnit_ID,
  gStoreRec.ListNo,
  case when gStoreRec.Mark_Date = '' then null else gStoreRec.Mark_Date end as Mark_Date,
  gStoreRec.StorePos_ID,
  gStoreRec.Need_Temprt,
  gStoreRec.Need_Humid,
  gStoreRec.MRec_Time,
  gStoreRec.M_Temprt,
  gStoreRec.M_Humid,
  gStoreRec.MDo_Measure,
  gStoreRec.MDoed_Temprt,
  gStoreRec.MDoed_Humid,
  gStoreRec.ARec_Time,
  gStoreRec.A_Temprt,
  gStoreRec.A_Humid,
  gStoreRec.ADo_Measure,
  gStoreRec.ADoed_Temprt,
  gStoreRec.ADoed_Humid,
  gStoreRec.Remark,
  gStoreRec.Input_Man,
  case when gStoreRec.Input_Date = '' then null else gStoreRec.Input_Date end as Input_Date,
  aStorePos.StorePos_Name,
  cComUnit.ComUnit_Name
from gStoreRec
  left join aStorePos on aStorePos.StorePos_ID = gStoreRec.StorePos_ID and aStorePos.ComUnit_ID = gStoreRec.ComUnit_ID
  left join cComUnit on cComUnit.ComUnit_ID = gStoreRec.ComUnit_ID
GO
