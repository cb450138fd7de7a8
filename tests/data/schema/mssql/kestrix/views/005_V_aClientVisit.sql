create view dbo.V_aClientVisit as
select
  aClientVisit.ComUnit_ID,
  aClientVisit.List_No,
  aClientVisit.Client_ID,
  aClientVisit.Visit_Mode,
  aClientVisit.DriveCard_Date,
  aClientVisit.YearChk_Date,
  aClientVisit.RoadFee_Date,
  aClientVisit.SecondFix_Date,
  aClientVisit.Insure_Date,
  aClientVisit.Maintain_Date,
  aClientVisit.Client_Satis,
  aClientVisit.Visit_Man,
  aClientVisit.Matter_Advice,
  case when aClientVisit.ReVisit_Date = '' then null else aClientVisit.ReVisit_Date end as ReVisit_Date,
  aClientVisit.Is_ReVisit,
  aClientVisit.Visit_Date,
  aClientVisit.Input_Man,
  aClientVisit.Input_Date,
  aClientVisit.Remark,
  aClient.Client_Name,
  aClient.Tel,
  aClient.Car_No,
  case when aClient.BirthDay = '' then null else aClient.BirthDay end as BirthDay
from aClientVisit
  left join aClient on aClient.Client_ID = aClientVisit.Client_ID and aClient.ComUnit_ID = aClientVisit.ComUnit_ID
GO
