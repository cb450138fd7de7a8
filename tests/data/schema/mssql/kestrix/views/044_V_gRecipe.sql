create view dbo.V_gRecipe as
select
  gRecipe.ComUnit_ID,
  gRecipe.List_No,
  gRecipe.Recipe_No,
  gRecipe.Recipe_Date,
  gRecipe.OutBase_No,
  case when gRecipe.PerOut_Date = '' then null else gRecipe.PerOut_Date end as PerOut_Date,
  gRecipe.Recipe_Sour,
  gRecipe.Fee_Type,
  gRecipe.Sick_Name,
  gRecipe.Sick_Sex,
  gRecipe.Sick_Age,
  gRecipe.Sick_Addr,
  gRecipe.Sick_Tel,
  gRecipe.Ill_Content,
  gRecipe.Diag_Rlt,
  gRecipe.Sensi_His,
  gRecipe.Dr_Man,
  gRecipe.Audit_Man,
  gRecipe.Audit_Rlt,
  gRecipe.Create_Man,
  gRecipe.Check_Man,
  gRecipe.Send_Man,
  gRecipe.Recipe_Content,
  gRecipe.Remark
from gRecipe
GO
