if not exists (select * from dbo.sysobjects where id = object_id(N'[dbo].[rInvoiceNum]') and OBJECTPROPERTY(id, N'IsUserTable') = 1)
begin
  create table [dbo].[rInvoiceNum] (
    [Co_Seller] varchar(10) null,
    [Client_ID] varchar(12) null,
    [Client_Name] varchar(80) null,
    [Client_Property] varchar(100) null,
    [Material_ID] varchar(15) null,
    [Material_Name] varchar(120) null,
    [Material_Pattern] varchar(60) null,
    [PerOut_Num] float null,
    [InVoice_Num] float null,
    [InVoice_UnNum] float null,
    [InVoice_BackNum] float null
  )
end
GO
