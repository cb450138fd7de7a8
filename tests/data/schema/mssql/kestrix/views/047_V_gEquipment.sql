create view dbo.V_gEquipment as
select
  gEquipment.ComUnit_ID,
  cComUnit.ComUnit_Name,
  gEquipment.ListNo,
  gEquipment.Equipment_Name,
  gEquipment.Pattern,
  gEquipment.Factory_Name,
  gEquipment.Purchase_Rice,
  gEquipment.Use_Place,
  gEquipment.Purpose,
  gEquipment.Duty_Man,
  gEquipment.Remark,
  gEquipment.Input_Man,
  case when gEquipment.Produce_Date = '' then null else gEquipment.Produce_Date end as Produce_Date,
  case when gEquipment.Purchase_Date = '' then null else gEquipment.Purchase_Date end as Purchase_Date,
  case when gEquipment.Used_Date = '' then null else gEquipment.Used_Date end as Used_Date,
  case when gEquipment.Input_Date = '' then null else gEquipment.Input_Date end as Input_Date
from gEquipment
  left join cComUnit on cComUnit.ComUnit_ID = gEquipment.ComUnit_ID
GO
