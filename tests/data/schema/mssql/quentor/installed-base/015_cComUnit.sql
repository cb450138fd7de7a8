if not exists (select * from dbo.sysobjects where id = object_id(N'[dbo].[cComUnit]') and OBJECTPROPERTY(id, N'IsUserTable') = 1)
begin
  create table [dbo].[cComUnit] (
    [ComUnit_ID] varchar(15) not null,
    [ComUnit_Name] varchar(80) null,
    [ComUnit_Level] varchar(5) null,
    [Report_Head] varchar(60) null,
    [LeaguerCard_Pre] varchar(20) null,
    [linkMan_Name] varchar(30) null,
    [Tel] varchar(60) null,
    [Mobile] varchar(40) null,
    [Post_Addr] varchar(100) null,
    [PostNo] varchar(6) null,
    [E_Mail] varchar(60) null,
    [Fax] varchar(20) null,
    [Remark] varchar(100) null,
    [Input_Date] datetime null,
    [Input_Man] varchar(10) null,
    [Com_Abbr] varchar(10) null,
    [Client_Bank] varchar(40) null,
    [Bank_AccNo] varchar(40) null,
    [License_No] varchar(30) null,
    [Service_Tel] varchar(60) null,
    [Com_Short] varchar(20) null,
    [InDent_Fmt] varchar(15) null,
    [InWare_Fmt] varchar(15) null,
    [Price_Fmt] varchar(15) null,
    [Hold_Fmt] varchar(15) null,
    [Pact_Fmt] varchar(15) null,
    [OutBase_Fmt] varchar(15) null,
    [Chk_Fmt] varchar(15) null,
    [Fix_Fmt] varchar(15) null,
    [Web_Addr] varchar(40) null,
    [Title_Out] varchar(60) null,
    [Title_In] varchar(60) null,
    [Other_AccNo] varchar(800) null,
    [RowCount_In] int null,
    [RowCount_Out] int null
  )
  alter table [dbo].[cComUnit] add constraint [PK_cComUnit] primary key clustered ([ComUnit_ID])
end
GO
