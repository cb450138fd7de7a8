create view dbo.V_aOtherAmtMode as
select
  aOtherAmtMode.ComUnit_ID,
  aOtherAmtMode.OutBase_No,
  aOtherAmtMode.RowNo,
  aOtherAmtMode.AmtMode_ID,
  cAmtMode.AmtMode_Name,
  aOtherAmtMode.Real_Amt,
  aOtherAmtMode.Remark
from aOtherAmtMode
  left join cAmtMode on cAmtMode.AmtMode_ID = aOtherAmtMode.AmtMode_ID
GO
