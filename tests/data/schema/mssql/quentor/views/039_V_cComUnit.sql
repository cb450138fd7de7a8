create view dbo.V_cComUnit as
select
  cComUnit.ComUnit_ID,
  cComUnit.ComUnit_Name,
  cComUnit.ComUnit_Level,
  cComUnit.Report_Head,
  cComUnit.Com_Short,
  cComUnit.LeaguerCard_Pre,
  cComUnit.linkMan_Name,
  cComUnit.Tel,
  cComUnit.Mobile,
  cComUnit.Web_Addr,
  cComUnit.Post_Addr,
  cComUnit.PostNo,
  cComUnit.E_Mail,
  cComUnit.Fax,
  cComUnit.Remark,
  case when cComUnit.Input_Date = '' then null else cComUnit.Input_Date end as Input_Date,
  cComUnit.Input_Man,
  cComUnit.Com_Abbr,
  cComUnit.Client_Bank,
  cComUnit.Bank_AccNo,
  cComUnit.License_No,
  cClientType.ClientType_Name
from cComUnit
  left join cClientType on cClientType.ClientType_ID = cComUnit.ComUnit_Level
GO
