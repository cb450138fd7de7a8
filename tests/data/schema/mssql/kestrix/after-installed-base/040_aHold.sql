if not exists (select * from dbo.sysobjects where id = object_id(N'[dbo].[aHold]') and OBJECTPROPERTY(id, N'IsUserTable') = 1)
begin
  create table [dbo].[aHold] (
    [ComUnit_ID] varchar(15) not null,
    [List_No] int not null,
    [Hold_No] varchar(15) not null,
    [Hold_Date] datetime null,
    [oBizType_ID] int null,
    [ClientType_ID] varchar(5) null,
    [Client_ID2] varchar(12) null,
    [RowNo] int null,
    [Material_ID] varchar(15) null,
    [Hold_Num] float null,
    [Retail_Price] float null,
    [Out_Agio] float null,
    [UnitPrice] float null,
    [Row_Remark] varchar(100) null,
    [Duty_Name] varchar(20) null,
    [Sum_Amt] float null,
    [Input_Man] varchar(20) null,
    [Input_Date] datetime null,
    [Remark] varchar(200) null,
    [Hold_State] char(1) null,
    [Hold_Days] int null,
    [OutH_Num] float null,
    [StorePos_ID] int null
  )
  alter table [dbo].[aHold] add constraint [PK_aHold] primary key clustered ([ComUnit_ID], [List_No])
end
GO
