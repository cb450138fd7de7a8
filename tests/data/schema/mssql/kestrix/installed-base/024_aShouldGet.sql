if not exists (select * from dbo.sysobjects where id = object_id(N'[dbo].[aShouldGet]') and OBJECTPROPERTY(id, N'IsUserTable') = 1)
begin
  create table [dbo].[aShouldGet] (
    [ComUnit_ID] varchar(15) null,
    [GetOrder_ID] int null,
    [Get_ComName] varchar(80) null,
    [GetCheQue_No] varchar(15) null,
    [sGet_Date] datetime null,
    [sGet_Amt] float null,
    [GetRemark] varchar(200) null,
    [ComeNo] int null,
    [Cs_Seller] varchar(10) null,
    [Rid_Amt] float null,
    [RidMark] char(1) null,
    [OutListNo] varchar(15) null,
    [Input_Man] varchar(20) null,
    [Input_Date] datetime null,
    [EarnType_ID] int null,
    [sReal_Amt] float null,
    [HandleMan] varchar(20) null
  )
end
GO
