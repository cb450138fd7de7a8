if not exists (select * from dbo.sysobjects where id = object_id(N'[dbo].[aOutPrice]') and OBJECTPROPERTY(id, N'IsUserTable') = 1)
begin
  create table [dbo].[aOutPrice] (
    [ComUnit_ID] varchar(15) not null,
    [List_No] int not null,
    [Price_No] varchar(15) null,
    [Price_Date] datetime null,
    [oBizType_ID] int null,
    [ClientType_ID] varchar(5) null,
    [Client_ID2] varchar(12) null,
    [RowNo] int null,
    [Material_ID] varchar(15) null,
    [Price_Num] float null,
    [Retail_Price] float null,
    [Out_Agio] float null,
    [UnitPrice] float null,
    [Row_Remark] varchar(100) null,
    [Price_Name] varchar(20) null,
    [Sum_Amt] float null,
    [Input_Man] varchar(20) null,
    [Input_Date] datetime null,
    [Input_Time] tinyint null,
    [Remark] varchar(200) null,
    [Price_State] char(1) null
  )
  alter table [dbo].[aOutPrice] add constraint [PK_aOutPrice] primary key clustered ([ComUnit_ID], [List_No])
end
GO
