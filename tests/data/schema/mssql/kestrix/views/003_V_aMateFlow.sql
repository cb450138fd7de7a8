create view dbo.V_aMateFlow as
select
  aMateFlow.ComUnit_ID,
  aMateFlow.List_No,
  convert(varchar(4), datepart(yyyy,aMateFlow.Flow_Date) ) as Flow_Year,
  convert(varchar(2), datepart(mm,aMateFlow.Flow_Date) ) as Flow_Month,
  aMateFlow.Client_ID,
  aClient.Client_Name,
  aMateFlow.Material_ID,
  aMaterial.Material_Name,
  cMaterialUnit.MaterialUnit_Name,
  aMaterial.Material_Pattern,
  aMateFlow.Flow_Dest,
  aMateFlow.NumOfDate,
  aMateFlow.Flow_Num,
  aMateFlow.Flow_Fee,
  aMateFlow.Flow_Num * aMateFlow.Flow_Fee as Flow_Amt,
  aMateFlow.Duty_Man,
  aMateFlow.Flow_Status,
  aMateFlow.Input_Man,
  aMateFlow.Input_Date,
  aMateFlow.Remark
from aMateFlow
  left join aMaterial on aMaterial.Material_ID = aMateFlow.Material_ID
  left join cMaterialUnit on cMaterialUnit.MaterialUnit_ID = aMaterial.Material_Unit
  left join aClient on aClient.Client_ID = aMateFlow.Client_ID and aClient.ComUnit_ID = aMateFlow.ComUnit_ID
GO
