create view dbo.V_r_ShouldGet as
select
  convert(datetime,r_ShouldGet.Get_ComName) as MoneyDay,
  r_ShouldGet.sShouldGet_Amt as Get_Amt,
  r_ShouldGet.sGet_Amt as Pay_Amt,
  (r_ShouldGet.sShouldGet_Amt - r_ShouldGet.sGet_Amt) as Remain_Amt,
  r_ShouldGet.sSurplusGet_Amt as BussCount
from r_ShouldGet
GO
