create view dbo.V_bCarPre as
select
  bCarPre.ComUnit_ID,
  bCarPre.CarPre_No,
  bCarPre.CarPre_Date,
  bCarPre.Buy_Name,
  bCarPre.PrePay_Amt,
  bCarPre.Pre_Num,
  bCarPre.UnitPrice,
  bCarPre.Car_Type,
  bCarPre.Car_Status,
  bCarPre.Plate_Name,
  bCarPre.Plate_Fee,
  bCarPre.All_Amt,
  bCarPre.Tel,
  bCarPre.IDNo,
  bCarPre.Addr,
  bCarPre.Content,
  bCarPre.Statement,
  bCarPre.BuySign_Name,
  bCarPre.Com_Name,
  case when bCarPre.Pick_Date = '' then null else bCarPre.Pick_Date end as Pick_Date,
  case when bCarPre.BuySign_Date = '' then null else bCarPre.BuySign_Date end as BuySign_Date,
  case when bCarPre.ComSign_Date = '' then null else bCarPre.ComSign_Date end as ComSign_Date,
  bCarPre.Input_Man,
  bCarPre.Input_Date
from bCarPre
GO
