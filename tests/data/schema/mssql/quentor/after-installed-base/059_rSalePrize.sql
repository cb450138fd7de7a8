if not exists (select * from dbo.sysobjects where id = object_id(N'[dbo].[rSalePrize]') and OBJECTPROPERTY(id, N'IsUserTable') = 1)
begin
  create table [dbo].[rSalePrize] (
    [ComUnit_ID] varchar(15) not null,
    [ListNo] int not null,
    [C_Seller] varchar(10) null,
    [PerOut_Date] datetime null,
    [sGet_Date] datetime null,
    [Client_ID] varchar(12) null,
    [Material_ID] varchar(15) null,
    [PerOut_Num] float null,
    [Out_UnitPrice] float null,
    [Tax_Amt] float null,
    [Cost_Amt] float null,
    [DeDuct_Amt] float null,
    [Award_Amt] float null,
    [Forfeit_Amt] float null,
    [Real_Amt] float null,
    [Back_Amt] float null,
    [Pay_Amt] float null,
    [Seller_Sign] varchar(10) null,
    [Leader_Sign] varchar(20) null,
    [Give_Date] datetime null,
    [Deposit_Amt] float null,
    [Remark] varchar(200) null,
    [Input_Man] varchar(20) null,
    [Input_Date] datetime null,
    [IsFixAmt] char(1) null,
    [Mate_PrizeFix] float null,
    [Mate_PrizePer] float null
  )
  alter table [dbo].[rSalePrize] add constraint [PK_rSalePrize] primary key clustered ([ComUnit_ID], [ListNo])
end
GO
