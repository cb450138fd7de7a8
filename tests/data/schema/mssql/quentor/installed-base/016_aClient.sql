if not exists (select * from dbo.sysobjects where id = object_id(N'[dbo].[aClient]') and OBJECTPROPERTY(id, N'IsUserTable') = 1)
begin
  create table [dbo].[aClient] (
    [ComUnit_ID] varchar(15) not null,
    [Client_ID] varchar(12) not null,
    [Client_Name] varchar(80) null,
    [Tel] varchar(60) null,
    [linkMan_Name] varchar(30) null,
    [Post_Addr] varchar(100) null,
    [E_Mail] varchar(60) null,
    [Fax] varchar(20) null,
    [PostNo] varchar(6) null,
    [Remark] varchar(100) null,
    [Sex] char(2) null,
    [BirthDay] datetime null,
    [IDcard] varchar(18) null,
    [Leaguer_Card] varchar(20) null,
    [Enrollment_ID] varchar(5) null,
    [EnrollmentBeg_Date] datetime null,
    [EnrollmentEnd_Date] datetime null,
    [EduDegree_ID] varchar(5) null,
    [Metier_ID] varchar(5) null,
    [FamilyStructrue_ID] varchar(5) null,
    [FamilyMInclude_ID] varchar(5) null,
    [Province_ID] varchar(5) null,
    [City_ID] varchar(5) null,
    [Input_Date] datetime null,
    [Input_Man1] varchar(20) null,
    [ClientType_ID] varchar(5) null,
    [C_Abbr] varchar(10) null,
    [C_Seller] varchar(10) null,
    [Client_Bank] varchar(40) null,
    [Bank_AccNo] varchar(40) null,
    [Tick_Level] varchar(10) null,
    [Tick_Amt] float null,
    [Permit_No] varchar(30) null,
    [License_No] varchar(30) null,
    [Permit_Date] varchar(10) null,
    [Audit_TableNo] varchar(30) null,
    [StartCo_Date] datetime null,
    [Agio_Rate] float null,
    [ShouldGet_Amt] float null,
    [Cheque_Odd] float null,
    [CardType_ID] int null,
    [Car_Type] varchar(20) null,
    [Car_No] varchar(15) null,
    [CertifiType_ID] int null,
    [Client_Kind] varchar(20) null,
    [Client_Com] varchar(100) null,
    [Client_Duty] varchar(40) null,
    [Ill_His] varchar(500) null,
    [Law_Man] varchar(80) null,
    [Biz_Range] varchar(500) null,
    [Code_Status] char(4) null,
    [Card_Status] char(1) null,
    [CardAdd_Amt] float null,
    [CardRemain_Amt] float null,
    [Un_Invoice] char(1) null,
    [Cn_Birth] datetime null,
    [Audit_CState] varchar(6) null,
    [Birth_Cal] char(4) null,
    [GSPEnd_Date] datetime null,
    [PermitEnd_Date] datetime null,
    [GSP_No] varchar(20) null,
    [LicenseEnd_Date] datetime null,
    [Mobile] varchar(40) null,
    [BalanceMode_ID] int null,
    [Receive_Man] varchar(20) null,
    [Aim_Addr] varchar(80) null,
    [Client_Property] varchar(100) null,
    [Pact_Prefix] varchar(5) null,
    [Web_Addr] varchar(40) null
  )
  alter table [dbo].[aClient] add constraint [PK_aClient] primary key clustered ([ComUnit_ID], [Client_ID])
end
GO

if (select count(*) from sysindexes where name = 'IDX_ACLIENT_NAME') = 0
  create index [IDX_ACLIENT_NAME] on [dbo].[aClient] ([Client_Name])
GO

if (select count(*) from sysindexes where name = 'IDX_ACLIENT_CARD') = 0
  create index [IDX_ACLIENT_CARD] on [dbo].[aClient] ([Leaguer_Card])
GO

if (select count(*) from sysindexes where name = 'IDX_ACLIENT_MOBILE') = 0
  create index [IDX_ACLIENT_MOBILE] on [dbo].[aClient] ([Mobile])
GO

if (select count(*) from sysindexes where name = 'IDX_ACLIENT_TEL') = 0
  create index [IDX_ACLIENT_TEL] on [dbo].[aClient] ([Tel])
GO

if (select count(*) from sysindexes where name = 'IDX_ACLIENT_ABBR') = 0
  create index [IDX_ACLIENT_ABBR] on [dbo].[aClient] ([C_Abbr])
GO

if (select count(*) from sysindexes where name = 'IDX_ACLIENT_BIRTHCAL') = 0
  create index [IDX_ACLIENT_BIRTHCAL] on [dbo].[aClient] ([Birth_Cal])
GO
