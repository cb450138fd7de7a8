if not exists (select * from dbo.sysobjects where id = object_id(N'[dbo].[bCarPre]') and OBJECTPROPERTY(id, N'IsUserTable') = 1)
begin
  create table [dbo].[bCarPre] (
    [ComUnit_ID] varchar(15) not null,
    [CarPre_No] varchar(15) not null,
    [CarPre_Date] datetime null,
    [Buy_Name] varchar(80) null,
    [PrePay_Amt] float null,
    [Pre_Num] float null,
    [UnitPrice] float null,
    [Car_Type] varchar(20) null,
    [Car_Status] varchar(10) null,
    [Plate_Name] varchar(20) null,
    [Plate_Fee] float null,
    [All_Amt] float null,
    [Tel] varchar(20) null,
    [IDNo] varchar(18) null,
    [Pick_Date] datetime null,
    [Addr] varchar(100) null,
    [Content] varchar(100) null,
    [Statement] varchar(200) null,
    [BuySign_Name] varchar(80) null,
    [BuySign_Date] datetime null,
    [Com_Name] varchar(80) null,
    [ComSign_Date] datetime null,
    [Input_Man] varchar(20) null,
    [Input_Date] datetime null
  )
  alter table [dbo].[bCarPre] add constraint [PK_bCarPre] primary key clustered ([ComUnit_ID], [CarPre_No])
end
GO
