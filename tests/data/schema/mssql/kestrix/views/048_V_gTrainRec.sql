create view dbo.V_gTrainRec as
select
  gTrainRec.ComUnit_ID,
  cComUnit.ComUnit_Name,
  gTrainRec.ListNo,
  gTrainRec.Teach_Man,
  gTrainRec.Join_Man,
  gTrainRec.Train_Content,
  gTrainRec.Check_Result,
  gTrainRec.Remark,
  gTrainRec.Input_Man,
  case when gTrainRec.Begin_Time = '' then null else gTrainRec.Begin_Time end as Begin_Time,
  case when gTrainRec.End_Time = '' then null else gTrainRec.End_Time end as End_Time,
  case when gTrainRec.Input_Date = '' then null else gTrainRec.Input_Date end as Input_Date
from gTrainRec
  left join cComUnit on cComUnit.ComUnit_ID = gTrainRec.ComUnit_ID
GO
