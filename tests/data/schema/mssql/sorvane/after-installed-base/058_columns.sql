if (select count(*) from syscolumns where name = 'Group_ID' and id = object_id(N'[dbo].[sOperator]')) = 0
  alter table [dbo].[sOperator] add [Group_ID] varchar(5) null
if (select count(*) from syscolumns where name = 'IdentityType' and id = object_id(N'[dbo].[sOperator]')) = 0
  alter table [dbo].[sOperator] add [IdentityType] varchar(30) null
if (select count(*) from syscolumns where name = 'No_Agio' and id = object_id(N'[dbo].[cMaterialBigType]')) = 0
  alter table [dbo].[cMaterialBigType] add [No_Agio] char(1) null
if (select count(*) from syscolumns where name = 'MidType_ID' and id = object_id(N'[dbo].[cMaterialTinyType]')) = 0
  alter table [dbo].[cMaterialTinyType] add [MidType_ID] varchar(4) null
if (select count(*) from syscolumns where name = 'No_Agio' and id = object_id(N'[dbo].[cMaterialTinyType]')) = 0
  alter table [dbo].[cMaterialTinyType] add [No_Agio] char(1) null
if (select count(*) from syscolumns where name = 'ClientType_CAbbr' and id = object_id(N'[dbo].[cClientType]')) = 0
  alter table [dbo].[cClientType] add [ClientType_CAbbr] varchar(4) null
if (select count(*) from syscolumns where name = 'ClientType_IsDE' and id = object_id(N'[dbo].[cClientType]')) = 0
  alter table [dbo].[cClientType] add [ClientType_IsDE] char(1) null
if (select count(*) from syscolumns where name = 'ComUnit_Level' and id = object_id(N'[dbo].[cComUnit]')) = 0
  alter table [dbo].[cComUnit] add [ComUnit_Level] varchar(5) null
if (select count(*) from syscolumns where name = 'Com_Short' and id = object_id(N'[dbo].[cComUnit]')) = 0
  alter table [dbo].[cComUnit] add [Com_Short] varchar(20) null
if (select count(*) from syscolumns where name = 'InDent_Fmt' and id = object_id(N'[dbo].[cComUnit]')) = 0
  alter table [dbo].[cComUnit] add [InDent_Fmt] varchar(15) null
if (select count(*) from syscolumns where name = 'InWare_Fmt' and id = object_id(N'[dbo].[cComUnit]')) = 0
  alter table [dbo].[cComUnit] add [InWare_Fmt] varchar(15) null
if (select count(*) from syscolumns where name = 'Price_Fmt' and id = object_id(N'[dbo].[cComUnit]')) = 0
  alter table [dbo].[cComUnit] add [Price_Fmt] varchar(15) null
if (select count(*) from syscolumns where name = 'Hold_Fmt' and id = object_id(N'[dbo].[cComUnit]')) = 0
  alter table [dbo].[cComUnit] add [Hold_Fmt] varchar(15) null
if (select count(*) from syscolumns where name = 'Pact_Fmt' and id = object_id(N'[dbo].[cComUnit]')) = 0
  alter table [dbo].[cComUnit] add [Pact_Fmt] varchar(15) null
if (select count(*) from syscolumns where name = 'OutBase_Fmt' and id = object_id(N'[dbo].[cComUnit]')) = 0
  alter table [dbo].[cComUnit] add [OutBase_Fmt] varchar(15) null
if (select count(*) from syscolumns where name = 'Chk_Fmt' and id = object_id(N'[dbo].[cComUnit]')) = 0
  alter table [dbo].[cComUnit] add [Chk_Fmt] varchar(15) null
if (select count(*) from syscolumns where name = 'Fix_Fmt' and id = object_id(N'[dbo].[cComUnit]')) = 0
  alter table [dbo].[cComUnit] add [Fix_Fmt] varchar(15) null
if (select count(*) from syscolumns where name = 'Web_Addr' and id = object_id(N'[dbo].[cComUnit]')) = 0
  alter table [dbo].[cComUnit] add [Web_Addr] varchar(40) null
if (select count(*) from syscolumns where name = 'Title_Out' and id = object_id(N'[dbo].[cComUnit]')) = 0
  alter table [dbo].[cComUnit] add [Title_Out] varchar(60) null
if (select count(*) from syscolumns where name = 'Title_In' and id = object_id(N'[dbo].[cComUnit]')) = 0
  alter table [dbo].[cComUnit] add [Title_In] varchar(60) null
if (select count(*) from syscolumns where name = 'Other_AccNo' and id = object_id(N'[dbo].[cComUnit]')) = 0
  alter table [dbo].[cComUnit] add [Other_AccNo] varchar(800) null
if (select count(*) from syscolumns where name = 'RowCount_In' and id = object_id(N'[dbo].[cComUnit]')) = 0
  alter table [dbo].[cComUnit] add [RowCount_In] int null
if (select count(*) from syscolumns where name = 'RowCount_Out' and id = object_id(N'[dbo].[cComUnit]')) = 0
  alter table [dbo].[cComUnit] add [RowCount_Out] int null
if (select count(*) from syscolumns where name = 'CardType_ID' and id = object_id(N'[dbo].[aClient]')) = 0
  alter table [dbo].[aClient] add [CardType_ID] int null
if (select count(*) from syscolumns where name = 'Car_Type' and id = object_id(N'[dbo].[aClient]')) = 0
  alter table [dbo].[aClient] add [Car_Type] varchar(20) null
if (select count(*) from syscolumns where name = 'Car_No' and id = object_id(N'[dbo].[aClient]')) = 0
  alter table [dbo].[aClient] add [Car_No] varchar(15) null
if (select count(*) from syscolumns where name = 'CertifiType_ID' and id = object_id(N'[dbo].[aClient]')) = 0
  alter table [dbo].[aClient] add [CertifiType_ID] int null
if (select count(*) from syscolumns where name = 'Client_Kind' and id = object_id(N'[dbo].[aClient]')) = 0
  alter table [dbo].[aClient] add [Client_Kind] varchar(20) null
if (select count(*) from syscolumns where name = 'Client_Com' and id = object_id(N'[dbo].[aClient]')) = 0
  alter table [dbo].[aClient] add [Client_Com] varchar(100) null
if (select count(*) from syscolumns where name = 'Client_Duty' and id = object_id(N'[dbo].[aClient]')) = 0
  alter table [dbo].[aClient] add [Client_Duty] varchar(40) null
if (select count(*) from syscolumns where name = 'Ill_His' and id = object_id(N'[dbo].[aClient]')) = 0
  alter table [dbo].[aClient] add [Ill_His] varchar(500) null
if (select count(*) from syscolumns where name = 'Law_Man' and id = object_id(N'[dbo].[aClient]')) = 0
  alter table [dbo].[aClient] add [Law_Man] varchar(80) null
if (select count(*) from syscolumns where name = 'Biz_Range' and id = object_id(N'[dbo].[aClient]')) = 0
  alter table [dbo].[aClient] add [Biz_Range] varchar(500) null
if (select count(*) from syscolumns where name = 'Code_Status' and id = object_id(N'[dbo].[aClient]')) = 0
  alter table [dbo].[aClient] add [Code_Status] char(4) null
if (select count(*) from syscolumns where name = 'Card_Status' and id = object_id(N'[dbo].[aClient]')) = 0
  alter table [dbo].[aClient] add [Card_Status] char(1) null
if (select count(*) from syscolumns where name = 'CardAdd_Amt' and id = object_id(N'[dbo].[aClient]')) = 0
  alter table [dbo].[aClient] add [CardAdd_Amt] float null
if (select count(*) from syscolumns where name = 'CardRemain_Amt' and id = object_id(N'[dbo].[aClient]')) = 0
  alter table [dbo].[aClient] add [CardRemain_Amt] float null
if (select count(*) from syscolumns where name = 'Un_Invoice' and id = object_id(N'[dbo].[aClient]')) = 0
  alter table [dbo].[aClient] add [Un_Invoice] char(1) null
if (select count(*) from syscolumns where name = 'Cn_Birth' and id = object_id(N'[dbo].[aClient]')) = 0
  alter table [dbo].[aClient] add [Cn_Birth] datetime null
if (select count(*) from syscolumns where name = 'Audit_CState' and id = object_id(N'[dbo].[aClient]')) = 0
  alter table [dbo].[aClient] add [Audit_CState] varchar(6) null
if (select count(*) from syscolumns where name = 'Birth_Cal' and id = object_id(N'[dbo].[aClient]')) = 0
  alter table [dbo].[aClient] add [Birth_Cal] char(4) null
if (select count(*) from syscolumns where name = 'GSPEnd_Date' and id = object_id(N'[dbo].[aClient]')) = 0
  alter table [dbo].[aClient] add [GSPEnd_Date] datetime null
if (select count(*) from syscolumns where name = 'PermitEnd_Date' and id = object_id(N'[dbo].[aClient]')) = 0
  alter table [dbo].[aClient] add [PermitEnd_Date] datetime null
if (select count(*) from syscolumns where name = 'GSP_No' and id = object_id(N'[dbo].[aClient]')) = 0
  alter table [dbo].[aClient] add [GSP_No] varchar(20) null
if (select count(*) from syscolumns where name = 'LicenseEnd_Date' and id = object_id(N'[dbo].[aClient]')) = 0
  alter table [dbo].[aClient] add [LicenseEnd_Date] datetime null
if (select count(*) from syscolumns where name = 'Mobile' and id = object_id(N'[dbo].[aClient]')) = 0
  alter table [dbo].[aClient] add [Mobile] varchar(40) null
if (select count(*) from syscolumns where name = 'BalanceMode_ID' and id = object_id(N'[dbo].[aClient]')) = 0
  alter table [dbo].[aClient] add [BalanceMode_ID] int null
if (select count(*) from syscolumns where name = 'Receive_Man' and id = object_id(N'[dbo].[aClient]')) = 0
  alter table [dbo].[aClient] add [Receive_Man] varchar(20) null
if (select count(*) from syscolumns where name = 'Aim_Addr' and id = object_id(N'[dbo].[aClient]')) = 0
  alter table [dbo].[aClient] add [Aim_Addr] varchar(80) null
if (select count(*) from syscolumns where name = 'Client_Property' and id = object_id(N'[dbo].[aClient]')) = 0
  alter table [dbo].[aClient] add [Client_Property] varchar(100) null
if (select count(*) from syscolumns where name = 'Pact_Prefix' and id = object_id(N'[dbo].[aClient]')) = 0
  alter table [dbo].[aClient] add [Pact_Prefix] varchar(5) null
if (select count(*) from syscolumns where name = 'Web_Addr' and id = object_id(N'[dbo].[aClient]')) = 0
  alter table [dbo].[aClient] add [Web_Addr] varchar(40) null
if (select count(*) from syscolumns where name = 'Code_Status' and id = object_id(N'[dbo].[cSupplierCom]')) = 0
  alter table [dbo].[cSupplierCom] add [Code_Status] char(4) null
if (select count(*) from syscolumns where name = 'ImPower_Man' and id = object_id(N'[dbo].[cSupplierCom]')) = 0
  alter table [dbo].[cSupplierCom] add [ImPower_Man] varchar(60) null
if (select count(*) from syscolumns where name = 'ImPower_Date' and id = object_id(N'[dbo].[cSupplierCom]')) = 0
  alter table [dbo].[cSupplierCom] add [ImPower_Date] datetime null
if (select count(*) from syscolumns where name = 'Audit_SState' and id = object_id(N'[dbo].[cSupplierCom]')) = 0
  alter table [dbo].[cSupplierCom] add [Audit_SState] varchar(6) null
if (select count(*) from syscolumns where name = 'GSPEnd_Date' and id = object_id(N'[dbo].[cSupplierCom]')) = 0
  alter table [dbo].[cSupplierCom] add [GSPEnd_Date] datetime null
if (select count(*) from syscolumns where name = 'PermitEnd_Date' and id = object_id(N'[dbo].[cSupplierCom]')) = 0
  alter table [dbo].[cSupplierCom] add [PermitEnd_Date] datetime null
if (select count(*) from syscolumns where name = 'LicenseEnd_Date' and id = object_id(N'[dbo].[cSupplierCom]')) = 0
  alter table [dbo].[cSupplierCom] add [LicenseEnd_Date] datetime null
if (select count(*) from syscolumns where name = 'SupplyType_ID' and id = object_id(N'[dbo].[cSupplierCom]')) = 0
  alter table [dbo].[cSupplierCom] add [SupplyType_ID] varchar(5) null
if (select count(*) from syscolumns where name = 'Province_ID' and id = object_id(N'[dbo].[cSupplierCom]')) = 0
  alter table [dbo].[cSupplierCom] add [Province_ID] varchar(5) null
if (select count(*) from syscolumns where name = 'GSP_No' and id = object_id(N'[dbo].[cSupplierCom]')) = 0
  alter table [dbo].[cSupplierCom] add [GSP_No] varchar(20) null
if (select count(*) from syscolumns where name = 'Supplier_Level' and id = object_id(N'[dbo].[cSupplierCom]')) = 0
  alter table [dbo].[cSupplierCom] add [Supplier_Level] varchar(5) null
if (select count(*) from syscolumns where name = 'MediInsure_No' and id = object_id(N'[dbo].[aMaterial]')) = 0
  alter table [dbo].[aMaterial] add [MediInsure_No] varchar(40) null
if (select count(*) from syscolumns where name = 'SelfPay_Type' and id = object_id(N'[dbo].[aMaterial]')) = 0
  alter table [dbo].[aMaterial] add [SelfPay_Type] char(6) null
if (select count(*) from syscolumns where name = 'SelfPay_Rate' and id = object_id(N'[dbo].[aMaterial]')) = 0
  alter table [dbo].[aMaterial] add [SelfPay_Rate] float null
if (select count(*) from syscolumns where name = 'Pattern_Same' and id = object_id(N'[dbo].[aMaterial]')) = 0
  alter table [dbo].[aMaterial] add [Pattern_Same] varchar(200) null
if (select count(*) from syscolumns where name = 'SelfDefKind_Name' and id = object_id(N'[dbo].[aMaterial]')) = 0
  alter table [dbo].[aMaterial] add [SelfDefKind_Name] varchar(20) null
if (select count(*) from syscolumns where name = 'MateKind_Name' and id = object_id(N'[dbo].[aMaterial]')) = 0
  alter table [dbo].[aMaterial] add [MateKind_Name] varchar(20) null
if (select count(*) from syscolumns where name = 'MediKind_Name' and id = object_id(N'[dbo].[aMaterial]')) = 0
  alter table [dbo].[aMaterial] add [MediKind_Name] varchar(20) null
if (select count(*) from syscolumns where name = 'Mid_RetailPrice' and id = object_id(N'[dbo].[aMaterial]')) = 0
  alter table [dbo].[aMaterial] add [Mid_RetailPrice] float null
if (select count(*) from syscolumns where name = 'Tiny_RetailPrice' and id = object_id(N'[dbo].[aMaterial]')) = 0
  alter table [dbo].[aMaterial] add [Tiny_RetailPrice] float null
if (select count(*) from syscolumns where name = 'Mate_ScoreRate' and id = object_id(N'[dbo].[aMaterial]')) = 0
  alter table [dbo].[aMaterial] add [Mate_ScoreRate] float null
if (select count(*) from syscolumns where name = 'Mate_ScoreFix' and id = object_id(N'[dbo].[aMaterial]')) = 0
  alter table [dbo].[aMaterial] add [Mate_ScoreFix] float null
if (select count(*) from syscolumns where name = 'Mate_PrizeFix' and id = object_id(N'[dbo].[aMaterial]')) = 0
  alter table [dbo].[aMaterial] add [Mate_PrizeFix] float null
if (select count(*) from syscolumns where name = 'Work_Price' and id = object_id(N'[dbo].[aMaterial]')) = 0
  alter table [dbo].[aMaterial] add [Work_Price] float null
if (select count(*) from syscolumns where name = 'In_Agio' and id = object_id(N'[dbo].[aMaterial]')) = 0
  alter table [dbo].[aMaterial] add [In_Agio] float null
if (select count(*) from syscolumns where name = 'mFix_Per' and id = object_id(N'[dbo].[aMaterial]')) = 0
  alter table [dbo].[aMaterial] add [mFix_Per] float null
if (select count(*) from syscolumns where name = 'mRemain_Num' and id = object_id(N'[dbo].[aMaterial]')) = 0
  alter table [dbo].[aMaterial] add [mRemain_Num] float null
if (select count(*) from syscolumns where name = 'Factory_Code' and id = object_id(N'[dbo].[aMaterial]')) = 0
  alter table [dbo].[aMaterial] add [Factory_Code] varchar(50) null
if (select count(*) from syscolumns where name = 'RetailPrice_Per' and id = object_id(N'[dbo].[aMaterial]')) = 0
  alter table [dbo].[aMaterial] add [RetailPrice_Per] float null
if (select count(*) from syscolumns where name = 'mtInput_Date' and id = object_id(N'[dbo].[aMaterial]')) = 0
  alter table [dbo].[aMaterial] add [mtInput_Date] datetime null
if (select count(*) from syscolumns where name = 'IsODC' and id = object_id(N'[dbo].[aMaterial]')) = 0
  alter table [dbo].[aMaterial] add [IsODC] char(1) null
if (select count(*) from syscolumns where name = 'Mid_Unit' and id = object_id(N'[dbo].[aMaterial]')) = 0
  alter table [dbo].[aMaterial] add [Mid_Unit] varchar(6) null
if (select count(*) from syscolumns where name = 'Tiny_Unit' and id = object_id(N'[dbo].[aMaterial]')) = 0
  alter table [dbo].[aMaterial] add [Tiny_Unit] varchar(6) null
if (select count(*) from syscolumns where name = 'ReagentType_ID' and id = object_id(N'[dbo].[aMaterial]')) = 0
  alter table [dbo].[aMaterial] add [ReagentType_ID] int null
if (select count(*) from syscolumns where name = 'Gen_Abbr' and id = object_id(N'[dbo].[aMaterial]')) = 0
  alter table [dbo].[aMaterial] add [Gen_Abbr] varchar(10) null
if (select count(*) from syscolumns where name = 'SelfDef_No' and id = object_id(N'[dbo].[aMaterial]')) = 0
  alter table [dbo].[aMaterial] add [SelfDef_No] varchar(15) null
if (select count(*) from syscolumns where name = 'Valid_Year' and id = object_id(N'[dbo].[aMaterial]')) = 0
  alter table [dbo].[aMaterial] add [Valid_Year] float null
if (select count(*) from syscolumns where name = 'Reg_Mark' and id = object_id(N'[dbo].[aMaterial]')) = 0
  alter table [dbo].[aMaterial] add [Reg_Mark] varchar(50) null
if (select count(*) from syscolumns where name = 'Pack_Num' and id = object_id(N'[dbo].[aMaterial]')) = 0
  alter table [dbo].[aMaterial] add [Pack_Num] float null
if (select count(*) from syscolumns where name = 'MidPack_Num' and id = object_id(N'[dbo].[aMaterial]')) = 0
  alter table [dbo].[aMaterial] add [MidPack_Num] float null
if (select count(*) from syscolumns where name = 'First_Price' and id = object_id(N'[dbo].[aMaterial]')) = 0
  alter table [dbo].[aMaterial] add [First_Price] float null
if (select count(*) from syscolumns where name = 'IsAgentSale' and id = object_id(N'[dbo].[aMaterial]')) = 0
  alter table [dbo].[aMaterial] add [IsAgentSale] char(2) null
if (select count(*) from syscolumns where name = 'Def_Num' and id = object_id(N'[dbo].[aMaterial]')) = 0
  alter table [dbo].[aMaterial] add [Def_Num] float null
if (select count(*) from syscolumns where name = 'MidType_ID' and id = object_id(N'[dbo].[aMaterial]')) = 0
  alter table [dbo].[aMaterial] add [MidType_ID] varchar(4) null
if (select count(*) from syscolumns where name = 'M_Weight' and id = object_id(N'[dbo].[aMaterial]')) = 0
  alter table [dbo].[aMaterial] add [M_Weight] float null
if (select count(*) from syscolumns where name = 'Ware_No' and id = object_id(N'[dbo].[aMaterial]')) = 0
  alter table [dbo].[aMaterial] add [Ware_No] varchar(20) null
if (select count(*) from syscolumns where name = 'Gen_Name' and id = object_id(N'[dbo].[aMaterial]')) = 0
  alter table [dbo].[aMaterial] add [Gen_Name] varchar(60) null
if (select count(*) from syscolumns where name = 'Create_Addr' and id = object_id(N'[dbo].[aMaterial]')) = 0
  alter table [dbo].[aMaterial] add [Create_Addr] varchar(60) null
if (select count(*) from syscolumns where name = 'Bar_No' and id = object_id(N'[dbo].[aMaterial]')) = 0
  alter table [dbo].[aMaterial] add [Bar_No] varchar(30) null
if (select count(*) from syscolumns where name = 'Top_Num' and id = object_id(N'[dbo].[aMaterial]')) = 0
  alter table [dbo].[aMaterial] add [Top_Num] float null
if (select count(*) from syscolumns where name = 'Color_ID' and id = object_id(N'[dbo].[aMaterial]')) = 0
  alter table [dbo].[aMaterial] add [Color_ID] int null
if (select count(*) from syscolumns where name = 'Lowest_Num' and id = object_id(N'[dbo].[aMaterial]')) = 0
  alter table [dbo].[aMaterial] add [Lowest_Num] float null
if (select count(*) from syscolumns where name = 'Client_ID' and id = object_id(N'[dbo].[aMateGroup]')) = 0
  alter table [dbo].[aMateGroup] add [Client_ID] varchar(12) null
if (select count(*) from syscolumns where name = 'Flow_Dest' and id = object_id(N'[dbo].[aMateGroup]')) = 0
  alter table [dbo].[aMateGroup] add [Flow_Dest] varchar(70) null
if (select count(*) from syscolumns where name = 'Flow_Fee' and id = object_id(N'[dbo].[aMateGroup]')) = 0
  alter table [dbo].[aMateGroup] add [Flow_Fee] float null
if (select count(*) from syscolumns where name = 'Duty_Man' and id = object_id(N'[dbo].[aMateGroup]')) = 0
  alter table [dbo].[aMateGroup] add [Duty_Man] varchar(20) null
if (select count(*) from syscolumns where name = 'StorePos_ID' and id = object_id(N'[dbo].[aAuditor]')) = 0
  alter table [dbo].[aAuditor] add [StorePos_ID] int null
if (select count(*) from syscolumns where name = 'Should_Amt' and id = object_id(N'[dbo].[aAuditor]')) = 0
  alter table [dbo].[aAuditor] add [Should_Amt] float null
if (select count(*) from syscolumns where name = 'Real_Amt' and id = object_id(N'[dbo].[aAuditor]')) = 0
  alter table [dbo].[aAuditor] add [Real_Amt] float null
if (select count(*) from syscolumns where name = 'Batch_No' and id = object_id(N'[dbo].[aAuditor]')) = 0
  alter table [dbo].[aAuditor] add [Batch_No] varchar(15) null
if (select count(*) from syscolumns where name = 'Valid_Date' and id = object_id(N'[dbo].[aAuditor]')) = 0
  alter table [dbo].[aAuditor] add [Valid_Date] varchar(20) null
if (select count(*) from syscolumns where name = 'Input_Date' and id = object_id(N'[dbo].[aAuditor]')) = 0
  alter table [dbo].[aAuditor] add [Input_Date] datetime null
if (select count(*) from syscolumns where name = 'Input_Time' and id = object_id(N'[dbo].[aAuditor]')) = 0
  alter table [dbo].[aAuditor] add [Input_Time] tinyint null
if (select count(*) from syscolumns where name = 'AmtMode_ID' and id = object_id(N'[dbo].[aAuditor]')) = 0
  alter table [dbo].[aAuditor] add [AmtMode_ID] int null
if (select count(*) from syscolumns where name = 'Create_Date' and id = object_id(N'[dbo].[aAuditor]')) = 0
  alter table [dbo].[aAuditor] add [Create_Date] datetime null
if (select count(*) from syscolumns where name = 'Face_Quali' and id = object_id(N'[dbo].[aAuditor]')) = 0
  alter table [dbo].[aAuditor] add [Face_Quali] varchar(20) null
if (select count(*) from syscolumns where name = 'Chk_Conclu' and id = object_id(N'[dbo].[aAuditor]')) = 0
  alter table [dbo].[aAuditor] add [Chk_Conclu] varchar(20) null
if (select count(*) from syscolumns where name = 'HeadOutBase_No' and id = object_id(N'[dbo].[aAuditor]')) = 0
  alter table [dbo].[aAuditor] add [HeadOutBase_No] varchar(15) null
if (select count(*) from syscolumns where name = 'iBillType_ID' and id = object_id(N'[dbo].[aAuditor]')) = 0
  alter table [dbo].[aAuditor] add [iBillType_ID] int null
if (select count(*) from syscolumns where name = 'iBizType_ID' and id = object_id(N'[dbo].[aAuditor]')) = 0
  alter table [dbo].[aAuditor] add [iBizType_ID] int null
if (select count(*) from syscolumns where name = 'Row_Remark' and id = object_id(N'[dbo].[aAuditor]')) = 0
  alter table [dbo].[aAuditor] add [Row_Remark] varchar(100) null
if (select count(*) from syscolumns where name = 'Chk_Man' and id = object_id(N'[dbo].[aAuditor]')) = 0
  alter table [dbo].[aAuditor] add [Chk_Man] varchar(20) null
if (select count(*) from syscolumns where name = 'Keep_Man' and id = object_id(N'[dbo].[aAuditor]')) = 0
  alter table [dbo].[aAuditor] add [Keep_Man] varchar(20) null
if (select count(*) from syscolumns where name = 'Acc_Man' and id = object_id(N'[dbo].[aAuditor]')) = 0
  alter table [dbo].[aAuditor] add [Acc_Man] varchar(20) null
if (select count(*) from syscolumns where name = 'Buy_Man' and id = object_id(N'[dbo].[aAuditor]')) = 0
  alter table [dbo].[aAuditor] add [Buy_Man] varchar(20) null
if (select count(*) from syscolumns where name = 'Audit_Man' and id = object_id(N'[dbo].[aAuditor]')) = 0
  alter table [dbo].[aAuditor] add [Audit_Man] varchar(20) null
if (select count(*) from syscolumns where name = 'Audit_Date' and id = object_id(N'[dbo].[aAuditor]')) = 0
  alter table [dbo].[aAuditor] add [Audit_Date] datetime null
if (select count(*) from syscolumns where name = 'Audit_State' and id = object_id(N'[dbo].[aAuditor]')) = 0
  alter table [dbo].[aAuditor] add [Audit_State] char(1) null
if (select count(*) from syscolumns where name = 'InDent_No' and id = object_id(N'[dbo].[aAuditor]')) = 0
  alter table [dbo].[aAuditor] add [InDent_No] varchar(15) null
if (select count(*) from syscolumns where name = 'Pact_No' and id = object_id(N'[dbo].[aAuditor]')) = 0
  alter table [dbo].[aAuditor] add [Pact_No] varchar(15) null
if (select count(*) from syscolumns where name = 'Receipt_No' and id = object_id(N'[dbo].[aAuditor]')) = 0
  alter table [dbo].[aAuditor] add [Receipt_No] varchar(15) null
if (select count(*) from syscolumns where name = 'Head_No' and id = object_id(N'[dbo].[aAuditor]')) = 0
  alter table [dbo].[aAuditor] add [Head_No] varchar(15) null
if (select count(*) from syscolumns where name = 'Pre_RetailPrice' and id = object_id(N'[dbo].[aAuditor]')) = 0
  alter table [dbo].[aAuditor] add [Pre_RetailPrice] float null
if (select count(*) from syscolumns where name = 'Pre_JobPrice' and id = object_id(N'[dbo].[aAuditor]')) = 0
  alter table [dbo].[aAuditor] add [Pre_JobPrice] float null
if (select count(*) from syscolumns where name = 'Back_Num' and id = object_id(N'[dbo].[aAuditor]')) = 0
  alter table [dbo].[aAuditor] add [Back_Num] float null
if (select count(*) from syscolumns where name = 'InvoiceState' and id = object_id(N'[dbo].[aAuditor]')) = 0
  alter table [dbo].[aAuditor] add [InvoiceState] char(1) null
if (select count(*) from syscolumns where name = 'OldIn_Price' and id = object_id(N'[dbo].[aAuditor]')) = 0
  alter table [dbo].[aAuditor] add [OldIn_Price] float null
if (select count(*) from syscolumns where name = 'Batch_No' and id = object_id(N'[dbo].[aCheck]')) = 0
  alter table [dbo].[aCheck] add [Batch_No] varchar(15) null
if (select count(*) from syscolumns where name = 'Valid_Date' and id = object_id(N'[dbo].[aCheck]')) = 0
  alter table [dbo].[aCheck] add [Valid_Date] varchar(20) null
if (select count(*) from syscolumns where name = 'TrafficFee' and id = object_id(N'[dbo].[aOutMemo]')) = 0
  alter table [dbo].[aOutMemo] add [TrafficFee] float null
if (select count(*) from syscolumns where name = 'CardFee' and id = object_id(N'[dbo].[aOutMemo]')) = 0
  alter table [dbo].[aOutMemo] add [CardFee] float null
if (select count(*) from syscolumns where name = 'InvoiceFee' and id = object_id(N'[dbo].[aOutMemo]')) = 0
  alter table [dbo].[aOutMemo] add [InvoiceFee] float null
if (select count(*) from syscolumns where name = 'Protect_Month' and id = object_id(N'[dbo].[aOutMemo]')) = 0
  alter table [dbo].[aOutMemo] add [Protect_Month] float null
if (select count(*) from syscolumns where name = 'Score_Amt' and id = object_id(N'[dbo].[aOutMemo]')) = 0
  alter table [dbo].[aOutMemo] add [Score_Amt] float null
if (select count(*) from syscolumns where name = 'InvoiceState' and id = object_id(N'[dbo].[aOutMemo]')) = 0
  alter table [dbo].[aOutMemo] add [InvoiceState] char(1) null
if (select count(*) from syscolumns where name = 'OBat_No' and id = object_id(N'[dbo].[aOutMemo]')) = 0
  alter table [dbo].[aOutMemo] add [OBat_No] varchar(15) null
if (select count(*) from syscolumns where name = 'Check_Man' and id = object_id(N'[dbo].[aOutMemo]')) = 0
  alter table [dbo].[aOutMemo] add [Check_Man] varchar(20) null
if (select count(*) from syscolumns where name = 'RecMedi_No' and id = object_id(N'[dbo].[aOutMemo]')) = 0
  alter table [dbo].[aOutMemo] add [RecMedi_No] varchar(12) null
if (select count(*) from syscolumns where name = 'Out_Tax' and id = object_id(N'[dbo].[aOutMemo]')) = 0
  alter table [dbo].[aOutMemo] add [Out_Tax] float null
if (select count(*) from syscolumns where name = 'Row_Remark' and id = object_id(N'[dbo].[aOutMemo]')) = 0
  alter table [dbo].[aOutMemo] add [Row_Remark] varchar(100) null
if (select count(*) from syscolumns where name = 'Input_Date' and id = object_id(N'[dbo].[aOutMemo]')) = 0
  alter table [dbo].[aOutMemo] add [Input_Date] datetime null
if (select count(*) from syscolumns where name = 'Input_Time' and id = object_id(N'[dbo].[aOutMemo]')) = 0
  alter table [dbo].[aOutMemo] add [Input_Time] tinyint null
if (select count(*) from syscolumns where name = 'RowNo' and id = object_id(N'[dbo].[aOutMemo]')) = 0
  alter table [dbo].[aOutMemo] add [RowNo] int null
if (select count(*) from syscolumns where name = 'OStorePos_ID' and id = object_id(N'[dbo].[aOutMemo]')) = 0
  alter table [dbo].[aOutMemo] add [OStorePos_ID] int null
if (select count(*) from syscolumns where name = 'OShould_Amt' and id = object_id(N'[dbo].[aOutMemo]')) = 0
  alter table [dbo].[aOutMemo] add [OShould_Amt] float null
if (select count(*) from syscolumns where name = 'OReal_Amt' and id = object_id(N'[dbo].[aOutMemo]')) = 0
  alter table [dbo].[aOutMemo] add [OReal_Amt] float null
if (select count(*) from syscolumns where name = 'Individual_Integral' and id = object_id(N'[dbo].[aOutMemo]')) = 0
  alter table [dbo].[aOutMemo] add [Individual_Integral] float null
if (select count(*) from syscolumns where name = 'Product_AddCent' and id = object_id(N'[dbo].[aOutMemo]')) = 0
  alter table [dbo].[aOutMemo] add [Product_AddCent] float null
if (select count(*) from syscolumns where name = 'Enlist_AddCent' and id = object_id(N'[dbo].[aOutMemo]')) = 0
  alter table [dbo].[aOutMemo] add [Enlist_AddCent] float null
if (select count(*) from syscolumns where name = 'Halve_Enjoyment' and id = object_id(N'[dbo].[aOutMemo]')) = 0
  alter table [dbo].[aOutMemo] add [Halve_Enjoyment] float null
if (select count(*) from syscolumns where name = 'Other_AddCent' and id = object_id(N'[dbo].[aOutMemo]')) = 0
  alter table [dbo].[aOutMemo] add [Other_AddCent] float null
if (select count(*) from syscolumns where name = 'Integral_Consume' and id = object_id(N'[dbo].[aOutMemo]')) = 0
  alter table [dbo].[aOutMemo] add [Integral_Consume] float null
if (select count(*) from syscolumns where name = 'Balance_Integral' and id = object_id(N'[dbo].[aOutMemo]')) = 0
  alter table [dbo].[aOutMemo] add [Balance_Integral] float null
if (select count(*) from syscolumns where name = 'Car_Type' and id = object_id(N'[dbo].[aOutMemo]')) = 0
  alter table [dbo].[aOutMemo] add [Car_Type] varchar(20) null
if (select count(*) from syscolumns where name = 'Car_No' and id = object_id(N'[dbo].[aOutMemo]')) = 0
  alter table [dbo].[aOutMemo] add [Car_No] varchar(15) null
if (select count(*) from syscolumns where name = 'Car_KM' and id = object_id(N'[dbo].[aOutMemo]')) = 0
  alter table [dbo].[aOutMemo] add [Car_KM] float null
if (select count(*) from syscolumns where name = 'Fix_No' and id = object_id(N'[dbo].[aOutMemo]')) = 0
  alter table [dbo].[aOutMemo] add [Fix_No] varchar(15) null
if (select count(*) from syscolumns where name = 'DrawMate_Man' and id = object_id(N'[dbo].[aOutMemo]')) = 0
  alter table [dbo].[aOutMemo] add [DrawMate_Man] varchar(20) null
if (select count(*) from syscolumns where name = 'Work_Man' and id = object_id(N'[dbo].[aOutMemo]')) = 0
  alter table [dbo].[aOutMemo] add [Work_Man] varchar(20) null
if (select count(*) from syscolumns where name = 'Settle_Date' and id = object_id(N'[dbo].[aOutMemo]')) = 0
  alter table [dbo].[aOutMemo] add [Settle_Date] datetime null
if (select count(*) from syscolumns where name = 'AmtMode_ID' and id = object_id(N'[dbo].[aOutMemo]')) = 0
  alter table [dbo].[aOutMemo] add [AmtMode_ID] int null
if (select count(*) from syscolumns where name = 'oBillType_ID' and id = object_id(N'[dbo].[aOutMemo]')) = 0
  alter table [dbo].[aOutMemo] add [oBillType_ID] int null
if (select count(*) from syscolumns where name = 'oBizType_ID' and id = object_id(N'[dbo].[aOutMemo]')) = 0
  alter table [dbo].[aOutMemo] add [oBizType_ID] int null
if (select count(*) from syscolumns where name = 'TrafficMode_ID' and id = object_id(N'[dbo].[aOutMemo]')) = 0
  alter table [dbo].[aOutMemo] add [TrafficMode_ID] int null
if (select count(*) from syscolumns where name = 'Traffic_Fee' and id = object_id(N'[dbo].[aOutMemo]')) = 0
  alter table [dbo].[aOutMemo] add [Traffic_Fee] float null
if (select count(*) from syscolumns where name = 'Traffic_ToAmt' and id = object_id(N'[dbo].[aOutMemo]')) = 0
  alter table [dbo].[aOutMemo] add [Traffic_ToAmt] char(1) null
if (select count(*) from syscolumns where name = 'Chk_Man' and id = object_id(N'[dbo].[aOutMemo]')) = 0
  alter table [dbo].[aOutMemo] add [Chk_Man] varchar(20) null
if (select count(*) from syscolumns where name = 'Keep_Man' and id = object_id(N'[dbo].[aOutMemo]')) = 0
  alter table [dbo].[aOutMemo] add [Keep_Man] varchar(20) null
if (select count(*) from syscolumns where name = 'Acc_Man' and id = object_id(N'[dbo].[aOutMemo]')) = 0
  alter table [dbo].[aOutMemo] add [Acc_Man] varchar(20) null
if (select count(*) from syscolumns where name = 'CurState' and id = object_id(N'[dbo].[aOutMemo]')) = 0
  alter table [dbo].[aOutMemo] add [CurState] char(1) null
if (select count(*) from syscolumns where name = 'Co_Seller' and id = object_id(N'[dbo].[aOutMemo]')) = 0
  alter table [dbo].[aOutMemo] add [Co_Seller] varchar(10) null
if (select count(*) from syscolumns where name = 'Audit_Man' and id = object_id(N'[dbo].[aOutMemo]')) = 0
  alter table [dbo].[aOutMemo] add [Audit_Man] varchar(20) null
if (select count(*) from syscolumns where name = 'Audit_Date' and id = object_id(N'[dbo].[aOutMemo]')) = 0
  alter table [dbo].[aOutMemo] add [Audit_Date] datetime null
if (select count(*) from syscolumns where name = 'Audit_State' and id = object_id(N'[dbo].[aOutMemo]')) = 0
  alter table [dbo].[aOutMemo] add [Audit_State] char(1) null
if (select count(*) from syscolumns where name = 'Price_No' and id = object_id(N'[dbo].[aOutMemo]')) = 0
  alter table [dbo].[aOutMemo] add [Price_No] varchar(15) null
if (select count(*) from syscolumns where name = 'Hold_No' and id = object_id(N'[dbo].[aOutMemo]')) = 0
  alter table [dbo].[aOutMemo] add [Hold_No] varchar(15) null
if (select count(*) from syscolumns where name = 'Pact_No' and id = object_id(N'[dbo].[aOutMemo]')) = 0
  alter table [dbo].[aOutMemo] add [Pact_No] varchar(15) null
if (select count(*) from syscolumns where name = 'AutoAgio_State' and id = object_id(N'[dbo].[aOutMemo]')) = 0
  alter table [dbo].[aOutMemo] add [AutoAgio_State] char(1) null
if (select count(*) from syscolumns where name = 'Client_Prize' and id = object_id(N'[dbo].[aOutMemo]')) = 0
  alter table [dbo].[aOutMemo] add [Client_Prize] float null
if (select count(*) from syscolumns where name = 'IsCashPrize' and id = object_id(N'[dbo].[aOutMemo]')) = 0
  alter table [dbo].[aOutMemo] add [IsCashPrize] char(1) null
if (select count(*) from syscolumns where name = 'Head_No' and id = object_id(N'[dbo].[aOutMemo]')) = 0
  alter table [dbo].[aOutMemo] add [Head_No] varchar(15) null
if (select count(*) from syscolumns where name = 'Input_DateTime' and id = object_id(N'[dbo].[aOutMemo]')) = 0
  alter table [dbo].[aOutMemo] add [Input_DateTime] datetime null
if (select count(*) from syscolumns where name = 'IS_InVoice' and id = object_id(N'[dbo].[aOutMemo]')) = 0
  alter table [dbo].[aOutMemo] add [IS_InVoice] char(1) null
if (select count(*) from syscolumns where name = 'MediFlow_Code' and id = object_id(N'[dbo].[aOutMemo]')) = 0
  alter table [dbo].[aOutMemo] add [MediFlow_Code] varchar(40) null
if (select count(*) from syscolumns where name = 'Receive_Man' and id = object_id(N'[dbo].[aOutMemo]')) = 0
  alter table [dbo].[aOutMemo] add [Receive_Man] varchar(20) null
if (select count(*) from syscolumns where name = 'Get_Days' and id = object_id(N'[dbo].[aOutMemo]')) = 0
  alter table [dbo].[aOutMemo] add [Get_Days] int null
if (select count(*) from syscolumns where name = 'iBillType_ID' and id = object_id(N'[dbo].[aOutMemo]')) = 0
  alter table [dbo].[aOutMemo] add [iBillType_ID] int null
if (select count(*) from syscolumns where name = 'Unit_Price' and id = object_id(N'[dbo].[aOutMemo]')) = 0
  alter table [dbo].[aOutMemo] add [Unit_Price] float null
if (select count(*) from syscolumns where name = 'Batch_No' and id = object_id(N'[dbo].[aOutMemo]')) = 0
  alter table [dbo].[aOutMemo] add [Batch_No] varchar(15) null
if (select count(*) from syscolumns where name = 'Valid_Date' and id = object_id(N'[dbo].[aOutMemo]')) = 0
  alter table [dbo].[aOutMemo] add [Valid_Date] varchar(20) null
if (select count(*) from syscolumns where name = 'Create_Date' and id = object_id(N'[dbo].[aOutMemo]')) = 0
  alter table [dbo].[aOutMemo] add [Create_Date] datetime null
if (select count(*) from syscolumns where name = 'Face_Quali' and id = object_id(N'[dbo].[aOutMemo]')) = 0
  alter table [dbo].[aOutMemo] add [Face_Quali] varchar(20) null
if (select count(*) from syscolumns where name = 'Supplier_Com' and id = object_id(N'[dbo].[aOutMemo]')) = 0
  alter table [dbo].[aOutMemo] add [Supplier_Com] varchar(12) null
if (select count(*) from syscolumns where name = 'Client_Name' and id = object_id(N'[dbo].[aOutMemo]')) = 0
  alter table [dbo].[aOutMemo] add [Client_Name] varchar(80) null
if (select count(*) from syscolumns where name = 'Leaguer_Card' and id = object_id(N'[dbo].[aOutMemo]')) = 0
  alter table [dbo].[aOutMemo] add [Leaguer_Card] varchar(20) null
if (select count(*) from syscolumns where name = 'Client_Property' and id = object_id(N'[dbo].[aOutMemo]')) = 0
  alter table [dbo].[aOutMemo] add [Client_Property] varchar(100) null
if (select count(*) from syscolumns where name = 'Post_Addr' and id = object_id(N'[dbo].[aOutMemo]')) = 0
  alter table [dbo].[aOutMemo] add [Post_Addr] varchar(100) null
if (select count(*) from syscolumns where name = 'IDcard' and id = object_id(N'[dbo].[aOutMemo]')) = 0
  alter table [dbo].[aOutMemo] add [IDcard] varchar(18) null
if (select count(*) from syscolumns where name = 'Sex' and id = object_id(N'[dbo].[aOutMemo]')) = 0
  alter table [dbo].[aOutMemo] add [Sex] char(2) null
if (select count(*) from syscolumns where name = 'Tel' and id = object_id(N'[dbo].[aOutMemo]')) = 0
  alter table [dbo].[aOutMemo] add [Tel] varchar(60) null
if (select count(*) from syscolumns where name = 'Mobile' and id = object_id(N'[dbo].[aOutMemo]')) = 0
  alter table [dbo].[aOutMemo] add [Mobile] varchar(40) null
if (select count(*) from syscolumns where name = 'linkMan_Name' and id = object_id(N'[dbo].[aOutMemo]')) = 0
  alter table [dbo].[aOutMemo] add [linkMan_Name] varchar(30) null
if (select count(*) from syscolumns where name = 'City_Name' and id = object_id(N'[dbo].[aOutMemo]')) = 0
  alter table [dbo].[aOutMemo] add [City_Name] varchar(40) null
if (select count(*) from syscolumns where name = 'Receive_Man' and id = object_id(N'[dbo].[aIntegral]')) = 0
  alter table [dbo].[aIntegral] add [Receive_Man] varchar(20) null
if (select count(*) from syscolumns where name = 'Get_Days' and id = object_id(N'[dbo].[aIntegral]')) = 0
  alter table [dbo].[aIntegral] add [Get_Days] int null
if (select count(*) from syscolumns where name = 'Traffic_ToAmt' and id = object_id(N'[dbo].[aIntegral]')) = 0
  alter table [dbo].[aIntegral] add [Traffic_ToAmt] char(1) null
if (select count(*) from syscolumns where name = 'IS_InVoice' and id = object_id(N'[dbo].[aIntegral]')) = 0
  alter table [dbo].[aIntegral] add [IS_InVoice] char(1) null
if (select count(*) from syscolumns where name = 'IsCashPrize' and id = object_id(N'[dbo].[aIntegral]')) = 0
  alter table [dbo].[aIntegral] add [IsCashPrize] char(1) null
if (select count(*) from syscolumns where name = 'Input_DateTime' and id = object_id(N'[dbo].[aIntegral]')) = 0
  alter table [dbo].[aIntegral] add [Input_DateTime] datetime null
if (select count(*) from syscolumns where name = 'MediFlow_Code' and id = object_id(N'[dbo].[aIntegral]')) = 0
  alter table [dbo].[aIntegral] add [MediFlow_Code] varchar(40) null
if (select count(*) from syscolumns where name = 'Client_Prize' and id = object_id(N'[dbo].[aIntegral]')) = 0
  alter table [dbo].[aIntegral] add [Client_Prize] float null
if (select count(*) from syscolumns where name = 'Price_No' and id = object_id(N'[dbo].[aIntegral]')) = 0
  alter table [dbo].[aIntegral] add [Price_No] varchar(15) null
if (select count(*) from syscolumns where name = 'Hold_No' and id = object_id(N'[dbo].[aIntegral]')) = 0
  alter table [dbo].[aIntegral] add [Hold_No] varchar(15) null
if (select count(*) from syscolumns where name = 'Pact_No' and id = object_id(N'[dbo].[aIntegral]')) = 0
  alter table [dbo].[aIntegral] add [Pact_No] varchar(15) null
if (select count(*) from syscolumns where name = 'AutoAgio_State' and id = object_id(N'[dbo].[aIntegral]')) = 0
  alter table [dbo].[aIntegral] add [AutoAgio_State] char(1) null
if (select count(*) from syscolumns where name = 'Head_No' and id = object_id(N'[dbo].[aIntegral]')) = 0
  alter table [dbo].[aIntegral] add [Head_No] varchar(15) null
if (select count(*) from syscolumns where name = 'Co_Seller' and id = object_id(N'[dbo].[aIntegral]')) = 0
  alter table [dbo].[aIntegral] add [Co_Seller] varchar(10) null
if (select count(*) from syscolumns where name = 'Audit_Man' and id = object_id(N'[dbo].[aIntegral]')) = 0
  alter table [dbo].[aIntegral] add [Audit_Man] varchar(20) null
if (select count(*) from syscolumns where name = 'Audit_Date' and id = object_id(N'[dbo].[aIntegral]')) = 0
  alter table [dbo].[aIntegral] add [Audit_Date] datetime null
if (select count(*) from syscolumns where name = 'Audit_State' and id = object_id(N'[dbo].[aIntegral]')) = 0
  alter table [dbo].[aIntegral] add [Audit_State] char(1) null
if (select count(*) from syscolumns where name = 'Fix_No' and id = object_id(N'[dbo].[aIntegral]')) = 0
  alter table [dbo].[aIntegral] add [Fix_No] varchar(15) null
if (select count(*) from syscolumns where name = 'Work_Man' and id = object_id(N'[dbo].[aIntegral]')) = 0
  alter table [dbo].[aIntegral] add [Work_Man] varchar(20) null
if (select count(*) from syscolumns where name = 'Settle_Date' and id = object_id(N'[dbo].[aIntegral]')) = 0
  alter table [dbo].[aIntegral] add [Settle_Date] datetime null
if (select count(*) from syscolumns where name = 'Chk_Man' and id = object_id(N'[dbo].[aIntegral]')) = 0
  alter table [dbo].[aIntegral] add [Chk_Man] varchar(20) null
if (select count(*) from syscolumns where name = 'Keep_Man' and id = object_id(N'[dbo].[aIntegral]')) = 0
  alter table [dbo].[aIntegral] add [Keep_Man] varchar(20) null
if (select count(*) from syscolumns where name = 'Acc_Man' and id = object_id(N'[dbo].[aIntegral]')) = 0
  alter table [dbo].[aIntegral] add [Acc_Man] varchar(20) null
if (select count(*) from syscolumns where name = 'TrafficMode_ID' and id = object_id(N'[dbo].[aIntegral]')) = 0
  alter table [dbo].[aIntegral] add [TrafficMode_ID] int null
if (select count(*) from syscolumns where name = 'Traffic_Fee' and id = object_id(N'[dbo].[aIntegral]')) = 0
  alter table [dbo].[aIntegral] add [Traffic_Fee] float null
if (select count(*) from syscolumns where name = 'oBillType_ID' and id = object_id(N'[dbo].[aIntegral]')) = 0
  alter table [dbo].[aIntegral] add [oBillType_ID] int null
if (select count(*) from syscolumns where name = 'oBizType_ID' and id = object_id(N'[dbo].[aIntegral]')) = 0
  alter table [dbo].[aIntegral] add [oBizType_ID] int null
if (select count(*) from syscolumns where name = 'AmtMode_ID' and id = object_id(N'[dbo].[aIntegral]')) = 0
  alter table [dbo].[aIntegral] add [AmtMode_ID] int null
if (select count(*) from syscolumns where name = 'Car_Type' and id = object_id(N'[dbo].[aIntegral]')) = 0
  alter table [dbo].[aIntegral] add [Car_Type] varchar(20) null
if (select count(*) from syscolumns where name = 'Car_No' and id = object_id(N'[dbo].[aIntegral]')) = 0
  alter table [dbo].[aIntegral] add [Car_No] varchar(15) null
if (select count(*) from syscolumns where name = 'Car_KM' and id = object_id(N'[dbo].[aIntegral]')) = 0
  alter table [dbo].[aIntegral] add [Car_KM] float null
if (select count(*) from syscolumns where name = 'ScoreOutBase_No' and id = object_id(N'[dbo].[aIntegral]')) = 0
  alter table [dbo].[aIntegral] add [ScoreOutBase_No] varchar(15) null
if (select count(*) from syscolumns where name = 'CurState' and id = object_id(N'[dbo].[aIntegral]')) = 0
  alter table [dbo].[aIntegral] add [CurState] char(1) null
if (select count(*) from syscolumns where name = 'DrawMate_Man' and id = object_id(N'[dbo].[aIntegral]')) = 0
  alter table [dbo].[aIntegral] add [DrawMate_Man] varchar(20) null
if (select count(*) from syscolumns where name = 'StorePos_ID' and id = object_id(N'[dbo].[aHold]')) = 0
  alter table [dbo].[aHold] add [StorePos_ID] int null
if (select count(*) from syscolumns where name = 'GoNo' and id = object_id(N'[dbo].[aSupplierPay]')) = 0
  alter table [dbo].[aSupplierPay] add [GoNo] int null
if (select count(*) from syscolumns where name = 'Rid_Amt2' and id = object_id(N'[dbo].[aSupplierPay]')) = 0
  alter table [dbo].[aSupplierPay] add [Rid_Amt2] float null
if (select count(*) from syscolumns where name = 'RidMark2' and id = object_id(N'[dbo].[aSupplierPay]')) = 0
  alter table [dbo].[aSupplierPay] add [RidMark2] char(1) null
if (select count(*) from syscolumns where name = 'InListNo' and id = object_id(N'[dbo].[aSupplierPay]')) = 0
  alter table [dbo].[aSupplierPay] add [InListNo] varchar(15) null
if (select count(*) from syscolumns where name = 'Input_Man' and id = object_id(N'[dbo].[aSupplierPay]')) = 0
  alter table [dbo].[aSupplierPay] add [Input_Man] varchar(20) null
if (select count(*) from syscolumns where name = 'Input_Date' and id = object_id(N'[dbo].[aSupplierPay]')) = 0
  alter table [dbo].[aSupplierPay] add [Input_Date] datetime null
if (select count(*) from syscolumns where name = 'pReal_Amt' and id = object_id(N'[dbo].[aSupplierPay]')) = 0
  alter table [dbo].[aSupplierPay] add [pReal_Amt] float null
if (select count(*) from syscolumns where name = 'PayType_ID' and id = object_id(N'[dbo].[aSupplierPay]')) = 0
  alter table [dbo].[aSupplierPay] add [PayType_ID] int null
if (select count(*) from syscolumns where name = 'HandleMan' and id = object_id(N'[dbo].[aSupplierPay]')) = 0
  alter table [dbo].[aSupplierPay] add [HandleMan] varchar(20) null
if (select count(*) from syscolumns where name = 'ComeNo' and id = object_id(N'[dbo].[aShouldGet]')) = 0
  alter table [dbo].[aShouldGet] add [ComeNo] int null
if (select count(*) from syscolumns where name = 'Cs_Seller' and id = object_id(N'[dbo].[aShouldGet]')) = 0
  alter table [dbo].[aShouldGet] add [Cs_Seller] varchar(10) null
if (select count(*) from syscolumns where name = 'Rid_Amt' and id = object_id(N'[dbo].[aShouldGet]')) = 0
  alter table [dbo].[aShouldGet] add [Rid_Amt] float null
if (select count(*) from syscolumns where name = 'RidMark' and id = object_id(N'[dbo].[aShouldGet]')) = 0
  alter table [dbo].[aShouldGet] add [RidMark] char(1) null
if (select count(*) from syscolumns where name = 'OutListNo' and id = object_id(N'[dbo].[aShouldGet]')) = 0
  alter table [dbo].[aShouldGet] add [OutListNo] varchar(15) null
if (select count(*) from syscolumns where name = 'Input_Man' and id = object_id(N'[dbo].[aShouldGet]')) = 0
  alter table [dbo].[aShouldGet] add [Input_Man] varchar(20) null
if (select count(*) from syscolumns where name = 'Input_Date' and id = object_id(N'[dbo].[aShouldGet]')) = 0
  alter table [dbo].[aShouldGet] add [Input_Date] datetime null
if (select count(*) from syscolumns where name = 'EarnType_ID' and id = object_id(N'[dbo].[aShouldGet]')) = 0
  alter table [dbo].[aShouldGet] add [EarnType_ID] int null
if (select count(*) from syscolumns where name = 'sReal_Amt' and id = object_id(N'[dbo].[aShouldGet]')) = 0
  alter table [dbo].[aShouldGet] add [sReal_Amt] float null
if (select count(*) from syscolumns where name = 'HandleMan' and id = object_id(N'[dbo].[aShouldGet]')) = 0
  alter table [dbo].[aShouldGet] add [HandleMan] varchar(20) null
if (select count(*) from syscolumns where name = 'gClient_Prize' and id = object_id(N'[dbo].[r_ShouldGet]')) = 0
  alter table [dbo].[r_ShouldGet] add [gClient_Prize] float null
if (select count(*) from syscolumns where name = 'Get_ComID' and id = object_id(N'[dbo].[r_ShouldGet]')) = 0
  alter table [dbo].[r_ShouldGet] add [Get_ComID] varchar(12) null
if (select count(*) from syscolumns where name = 'SupplierCom_ID' and id = object_id(N'[dbo].[r_SupplierPay]')) = 0
  alter table [dbo].[r_SupplierPay] add [SupplierCom_ID] varchar(12) null
if (select count(*) from syscolumns where name = 'dAna_ID' and id = object_id(N'[dbo].[dAnalysis]')) = 0
  alter table [dbo].[dAnalysis] add [dAna_ID] int null
if (select count(*) from syscolumns where name = 'Operator_Name' and id = object_id(N'[dbo].[sLog]') and length < 16) <> 0
  alter table [dbo].[sLog] alter column [Operator_Name] varchar(16) not null
if (select count(*) from syscolumns where name = 'Operator_Name' and id = object_id(N'[dbo].[skLog]') and length < 16) <> 0
  alter table [dbo].[skLog] alter column [Operator_Name] varchar(16) not null
if (select count(*) from syscolumns where name = 'Permit_No' and id = object_id(N'[dbo].[aClient]') and length < 30) <> 0
  alter table [dbo].[aClient] alter column [Permit_No] varchar(30) null
if (select count(*) from syscolumns where name = 'Permit_No' and id = object_id(N'[dbo].[cSupplierCom]') and length < 30) <> 0
  alter table [dbo].[cSupplierCom] alter column [Permit_No] varchar(30) null
if (select count(*) from syscolumns where name = 'Material_Name' and id = object_id(N'[dbo].[aMaterial]') and length < 120) <> 0
  alter table [dbo].[aMaterial] alter column [Material_Name] varchar(120) null
if (select count(*) from syscolumns where name = 'Material_Pattern' and id = object_id(N'[dbo].[aMaterial]') and length < 60) <> 0
  alter table [dbo].[aMaterial] alter column [Material_Pattern] varchar(60) null
if (select count(*) from syscolumns where name = 'M_Abbr' and id = object_id(N'[dbo].[aMaterial]') and length < 30) <> 0
  alter table [dbo].[aMaterial] alter column [M_Abbr] varchar(30) null
if (select count(*) from syscolumns where name = 'Authorize_No' and id = object_id(N'[dbo].[aMaterial]') and length < 300) <> 0
  alter table [dbo].[aMaterial] alter column [Authorize_No] varchar(300) null
if (select count(*) from syscolumns where name = 'Invoice_No' and id = object_id(N'[dbo].[aOutMemo]') and length < 30) <> 0
  alter table [dbo].[aOutMemo] alter column [Invoice_No] varchar(30) null
if (select count(*) from syscolumns where name = 'Supplier_Com' and id = object_id(N'[dbo].[r_SupplierPay]') and length < 60) <> 0
  alter table [dbo].[r_SupplierPay] alter column [Supplier_Com] varchar(60) not null
if (select count(*) from syscolumns where name = 'TypeID' and id = object_id(N'[dbo].[dAnalysis]') and length < 10) <> 0
  alter table [dbo].[dAnalysis] alter column [TypeID] varchar(10) not null
if (select count(*) from sysindexes where name = 'IDX_ACLIENT_NAME') = 0
  create index [IDX_ACLIENT_NAME] on [dbo].[aClient] ([Client_Name])
if (select count(*) from sysindexes where name = 'IDX_ACLIENT_CARD') = 0
  create index [IDX_ACLIENT_CARD] on [dbo].[aClient] ([Leaguer_Card])
if (select count(*) from sysindexes where name = 'IDX_ACLIENT_MOBILE') = 0
  create index [IDX_ACLIENT_MOBILE] on [dbo].[aClient] ([Mobile])
if (select count(*) from sysindexes where name = 'IDX_ACLIENT_TEL') = 0
  create index [IDX_ACLIENT_TEL] on [dbo].[aClient] ([Tel])
if (select count(*) from sysindexes where name = 'IDX_ACLIENT_ABBR') = 0
  create index [IDX_ACLIENT_ABBR] on [dbo].[aClient] ([C_Abbr])
if (select count(*) from sysindexes where name = 'IDX_ACLIENT_BIRTHCAL') = 0
  create index [IDX_ACLIENT_BIRTHCAL] on [dbo].[aClient] ([Birth_Cal])
if (select count(*) from sysindexes where name = 'idx_aMaterial1') = 0
  create index [idx_aMaterial1] on [dbo].[aMaterial] ([M_Abbr])
if (select count(*) from sysindexes where name = 'IDX_AMATERIAL_NAME') = 0
  create index [IDX_AMATERIAL_NAME] on [dbo].[aMaterial] ([Material_Name])
if (select count(*) from sysindexes where name = 'IDX_AMATERIAL_BARNO') = 0
  create index [IDX_AMATERIAL_BARNO] on [dbo].[aMaterial] ([Bar_No])
if (select count(*) from sysindexes where name = 'IDX_AMATERIAL_BIGTYPE') = 0
  create index [IDX_AMATERIAL_BIGTYPE] on [dbo].[aMaterial] ([Material_BigType])
if (select count(*) from sysindexes where name = 'IDX_AMATERIAL_TINYTYPE') = 0
  create index [IDX_AMATERIAL_TINYTYPE] on [dbo].[aMaterial] ([Material_TinyType])
if (select count(*) from sysindexes where name = 'IDX_AMATERIAL_SELFDEF') = 0
  create index [IDX_AMATERIAL_SELFDEF] on [dbo].[aMaterial] ([SelfDef_No])
if (select count(*) from sysindexes where name = 'IDX_AMATEGROUP_MATERIAL') = 0
  create index [IDX_AMATEGROUP_MATERIAL] on [dbo].[aMateGroup] ([Material_ID])
if (select count(*) from sysindexes where name = 'IDX_AMATESEL_MATERIAL') = 0
  create index [IDX_AMATESEL_MATERIAL] on [dbo].[aMateSel] ([Material_ID])
if (select count(*) from sysindexes where name = 'IDX_ACRAFT_MATERIAL') = 0
  create index [IDX_ACRAFT_MATERIAL] on [dbo].[aCraft] ([Material_ID])
if (select count(*) from sysindexes where name = 'IDX_AAUDITOR1') = 0
  create index [IDX_AAUDITOR1] on [dbo].[aAuditor] ([Material_ID])
if (select count(*) from sysindexes where name = 'IDX_AINDENT_MATERIAL') = 0
  create index [IDX_AINDENT_MATERIAL] on [dbo].[aIndent] ([Material_ID])
if (select count(*) from sysindexes where name = 'IDX_ARECEIPT_MATERIAL') = 0
  create index [IDX_ARECEIPT_MATERIAL] on [dbo].[aReceipt] ([Material_ID])
if (select count(*) from sysindexes where name = 'IDX_ACHECK_MATERIAL') = 0
  create index [IDX_ACHECK_MATERIAL] on [dbo].[aCheck] ([Material_ID])
if (select count(*) from sysindexes where name = 'IDX_AREMAINNUM_MATERIAL') = 0
  create index [IDX_AREMAINNUM_MATERIAL] on [dbo].[aRemainNum] ([Material_ID])
if (select count(*) from sysindexes where name = 'IDX_AMATEFLOW_MATERIAL') = 0
  create index [IDX_AMATEFLOW_MATERIAL] on [dbo].[aMateFlow] ([Material_ID])
if (select count(*) from sysindexes where name = 'IDX_AOUTMEMO1') = 0
  create index [IDX_AOUTMEMO1] on [dbo].[aOutMemo] ([Material_ID])
if (select count(*) from sysindexes where name = 'IDX_AOUTMEMO_CLIENT') = 0
  create index [IDX_AOUTMEMO_CLIENT] on [dbo].[aOutMemo] ([Client_ID2])
if (select count(*) from sysindexes where name = 'IDX_AOUTPRICE_MATERIAL') = 0
  create index [IDX_AOUTPRICE_MATERIAL] on [dbo].[aOutPrice] ([Material_ID])
if (select count(*) from sysindexes where name = 'IDX_APACT_MATERIAL') = 0
  create index [IDX_APACT_MATERIAL] on [dbo].[aPact] ([Material_ID])
if (select count(*) from sysindexes where name = 'IDX_AHOLD_MATERIAL') = 0
  create index [IDX_AHOLD_MATERIAL] on [dbo].[aHold] ([Material_ID])
if (select count(*) from sysindexes where name = 'IDX_ASALEINVOICE_MATERIAL') = 0
  create index [IDX_ASALEINVOICE_MATERIAL] on [dbo].[aSaleInvoice] ([Material_ID])
if (select count(*) from sysindexes where name = 'IDX_ABUYINVOICE_MATERIAL') = 0
  create index [IDX_ABUYINVOICE_MATERIAL] on [dbo].[aBuyInvoice] ([Material_ID])
if (select count(*) from sysindexes where name = 'IDX_RSALEPRIZE_MATERIAL') = 0
  create index [IDX_RSALEPRIZE_MATERIAL] on [dbo].[rSalePrize] ([Material_ID])
GO
