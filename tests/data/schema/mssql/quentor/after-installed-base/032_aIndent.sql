if not exists (select * from dbo.sysobjects where id = object_id(N'[dbo].[aIndent]') and OBJECTPROPERTY(id, N'IsUserTable') = 1)
begin
  create table [dbo].[aIndent] (
    [ComUnit_ID] varchar(15) not null,
    [List_No] int not null,
    [Deliver_Date] datetime null,
    [Deliver_Addr] varchar(100) null,
    [InDent_No] varchar(15) null,
    [SupplierCom_ID] varchar(12) null,
    [RowNo] int null,
    [Material_ID] varchar(15) null,
    [In_Num] float null,
    [Unit_Price] float null,
    [Row_Remark] varchar(100) null,
    [Tax_Rate] float null,
    [UnitPrice_Tax] float null,
    [Should_Amt] float null,
    [Handle_Man] varchar(20) null,
    [Input_Man] varchar(20) null,
    [Input_Date] datetime null,
    [Remark] varchar(200) null,
    [StorePos_ID] int null,
    [Indent_State] char(1) null,
    [InI_Num] float null,
    [InDent_Date] datetime null,
    [Self_No] varchar(15) null
  )
  alter table [dbo].[aIndent] add constraint [PK_aIndent] primary key clustered ([ComUnit_ID], [List_No])
end
GO
