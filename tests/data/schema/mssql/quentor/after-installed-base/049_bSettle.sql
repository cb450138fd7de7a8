if not exists (select * from dbo.sysobjects where id = object_id(N'[dbo].[bSettle]') and OBJECTPROPERTY(id, N'IsUserTable') = 1)
begin
  create table [dbo].[bSettle] (
    [ComUnit_ID] varchar(15) not null,
    [Settle_No] varchar(15) not null,
    [RowNo] int not null,
    [Material_ID] varchar(15) null,
    [Settle_Num] float null,
    [UnitPrice] float null,
    [Row_Remark] varchar(100) null,
    [Input_Man] varchar(20) null,
    [Input_Date] datetime null,
    [Work_Price] float null,
    [Order_ID] int null,
    [Retail_Price] float null,
    [Out_Agio] float null,
    [Work_Time] float null,
    [Fix_Man] varchar(20) null,
    [Fix_Per] float null,
    [Client_ID] varchar(12) null,
    [StorePos_ID] int null,
    [Settle_SignMan] varchar(20) null,
    [Settle_Remark] varchar(300) null,
    [Settle_CashMan] varchar(20) null,
    [OutFac_ChkMan] varchar(20) null,
    [Fix_No] varchar(15) null,
    [Car_Type] varchar(20) null,
    [Car_No] varchar(15) null,
    [Car_KM] float null,
    [Work_Man] varchar(20) null,
    [Settle_Date] datetime null,
    [AmtMode_ID] int null,
    [OShould_Amt] float null,
    [OReal_Amt] float null,
    [Client_Name] varchar(80) null,
    [ClientType_Name] varchar(20) null,
    [Leaguer_Card] varchar(20) null
  )
  alter table [dbo].[bSettle] add constraint [PK_bSettle] primary key clustered ([ComUnit_ID], [Settle_No], [RowNo])
end
GO
