if not exists (select * from dbo.sysobjects where id = object_id(N'[dbo].[aMaterial]') and OBJECTPROPERTY(id, N'IsUserTable') = 1)
begin
  create table [dbo].[aMaterial] (
    [Material_ID] varchar(15) not null,
    [Material_Name] varchar(120) null,
    [Material_BigType] varchar(4) null,
    [Material_TinyType] varchar(4) null,
    [Material_Unit] varchar(3) null,
    [Material_Pattern] varchar(60) null,
    [Use_Flag] char(1) null,
    [mRemark] varchar(100) null,
    [Cost_Price] float null,
    [M_Abbr] varchar(30) null,
    [Retail_Price] float null,
    [Job_Price] float null,
    [Lowest_Amt] float null,
    [MediInsure_No] varchar(40) null,
    [SelfPay_Type] char(6) null,
    [SelfPay_Rate] float null,
    [Pattern_Same] varchar(200) null,
    [SelfDefKind_Name] varchar(20) null,
    [MateKind_Name] varchar(20) null,
    [MediKind_Name] varchar(20) null,
    [Mid_RetailPrice] float null,
    [Tiny_RetailPrice] float null,
    [Mate_ScoreRate] float null,
    [Mate_ScoreFix] float null,
    [Mate_PrizeFix] float null,
    [Work_Price] float null,
    [In_Agio] float null,
    [mFix_Per] float null,
    [mRemain_Num] float null,
    [Factory_Code] varchar(50) null,
    [RetailPrice_Per] float null,
    [mtInput_Date] datetime null,
    [IsODC] char(1) null,
    [Mid_Unit] varchar(6) null,
    [Tiny_Unit] varchar(6) null,
    [ReagentType_ID] int null,
    [Gen_Abbr] varchar(10) null,
    [SelfDef_No] varchar(15) null,
    [Valid_Year] float null,
    [Reg_Mark] varchar(50) null,
    [Pack_Num] float null,
    [MidPack_Num] float null,
    [First_Price] float null,
    [IsAgentSale] char(2) null,
    [Def_Num] float null,
    [SellerLow_Price] float null,
    [MidType_ID] varchar(4) null,
    [M_Weight] float null,
    [Ware_No] varchar(20) null,
    [Gen_Name] varchar(60) null,
    [Authorize_No] varchar(300) null,
    [Create_Addr] varchar(60) null,
    [Bar_No] varchar(30) null,
    [Top_Num] float null,
    [Color_ID] int null,
    [Lowest_Num] float null
  )
  alter table [dbo].[aMaterial] add constraint [PK_aMaterial] primary key clustered ([Material_ID])
end
GO

if (select count(*) from sysindexes where name = 'idx_aMaterial1') = 0
  create index [idx_aMaterial1] on [dbo].[aMaterial] ([M_Abbr])
GO

if (select count(*) from sysindexes where name = 'IDX_AMATERIAL_NAME') = 0
  create index [IDX_AMATERIAL_NAME] on [dbo].[aMaterial] ([Material_Name])
GO

if (select count(*) from sysindexes where name = 'IDX_AMATERIAL_BARNO') = 0
  create index [IDX_AMATERIAL_BARNO] on [dbo].[aMaterial] ([Bar_No])
GO

if (select count(*) from sysindexes where name = 'IDX_AMATERIAL_BIGTYPE') = 0
  create index [IDX_AMATERIAL_BIGTYPE] on [dbo].[aMaterial] ([Material_BigType])
GO

if (select count(*) from sysindexes where name = 'IDX_AMATERIAL_TINYTYPE') = 0
  create index [IDX_AMATERIAL_TINYTYPE] on [dbo].[aMaterial] ([Material_TinyType])
GO

if (select count(*) from sysindexes where name = 'IDX_AMATERIAL_SELFDEF') = 0
  create index [IDX_AMATERIAL_SELFDEF] on [dbo].[aMaterial] ([SelfDef_No])
GO
