create view dbo.V_gNotQuaMedi as
select
  gNotQuaMedi.ComUnit_ID,
  cComUnit.ComUnit_Name,
  gNotQuaMedi.ListNo,
  gNotQuaMedi.Material_ID,
  aMaterial.Material_Name,
  aMaterial.Material_Unit,
  cMaterialUnit.MaterialUnit_Name,
  aMaterial.Material_Pattern,
  aMaterial.Gen_Name,
  aMaterial.Authorize_No,
  gNotQuaMedi.Chk_Man,
  gNotQuaMedi.Material_Num,
  gNotQuaMedi.NotQua_Reason,
  gNotQuaMedi.Done_Mode,
  gNotQuaMedi.Done_Instance,
  gNotQuaMedi.Remark,
  gNotQuaMedi.Input_Man,
  case when gNotQuaMedi.Create_Date = '' then null else gNotQuaMedi.Create_Date end as Create_Date,
  case when gNotQuaMedi.Chk_Date = '' then null else gNotQuaMedi.Chk_Date end as Chk_Date,
  case when gNotQuaMedi.Input_Date = '' then null else gNotQuaMedi.Input_Date end as Input_Date
from gNotQuaMedi
  left join cComUnit on cComUnit.ComUnit_ID = gNotQuaMedi.ComUnit_ID
  left join aMaterial on aMaterial.Material_ID = gNotQuaMedi.Material_ID
  left join cMaterialUnit on cMaterialUnit.MaterialUnit_ID = aMaterial.Material_Unit
GO
