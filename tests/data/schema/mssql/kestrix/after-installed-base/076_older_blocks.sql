if (select count(*) from syscolumns where name = 'SellerLow_Price' and id = object_id(N'[dbo].[aMaterial]')) = 0
begin
  update aOutMemo set AmtMode_ID=-1 where AmtMode_ID in (select AmtMode_ID from cAmtMode where AmtMode_Name='储值卡刷卡' and AmtMode_ID<>-1)
  update aIntegral set AmtMode_ID=-1 where AmtMode_ID in (select AmtMode_ID from cAmtMode where AmtMode_Name='储值卡刷卡' and AmtMode_ID<>-1)
  delete from cAmtMode where AmtMode_Name='储值卡刷卡' and AmtMode_ID<>-1
  update aClient set Card_Status='Y' where Card_Status is NULL
  update aClient set CardAdd_Amt=0 where CardAdd_Amt is NULL
  update aClient set CardRemain_Amt=0 where CardRemain_Amt is NULL
  update aClient set Birth_Cal='阳历' where Birth_Cal is NULL
  update aOutMemo set OutInWare_No=(select top 1 InWare_No from aAuditor a where a.List_No=aOutMemo.OutList_No and a.ComUnit_ID=aOutMemo.ComUnit_ID) where OutInWare_No is NULL
  update aShouldGet set Cs_Seller=(select top 1 o.Co_Seller from aOutMemo o where o.OutBase_No=aShouldGet.OutListNo and o.ComUnit_ID=aShouldGet.ComUnit_ID and o.RowNo=1) where Cs_Seller is NULL and OutListNo is not NULL
  update aMaterial set IsAgentSale='否' where IsAgentSale is NULL
  if (select count(*) from syscolumns where name = 'SellerLow_Price' and id = object_id(N'[dbo].[aMaterial]')) = 0
  alter table [dbo].[aMaterial] add [SellerLow_Price] float null
end
GO

if (select count(*) from aOutMemo where InvoiceFee is NULL) <> 0
begin
  update aOutMemo set TrafficFee=(select top 1 h.Traffic_Fee from aIntegral h where h.ScoreOutBase_No=aOutMemo.OutBase_No and h.ComUnit_ID=aOutMemo.ComUnit_ID) where RowNo=1 and TrafficFee is NULL
  update aOutMemo set TrafficFee=0 where TrafficFee is NULL
  update aOutMemo set CardFee=0 where CardFee is NULL
  update aOutMemo set InvoiceFee=0 where InvoiceFee is NULL
end
GO

if (select count(*) from syscolumns where name = 'SupplySelf_ID' and id = object_id(N'[dbo].[cSupplierCom]')) = 0
begin
  if (select count(*) from syscolumns where name = 'SupplySelf_ID' and id = object_id(N'[dbo].[cSupplierCom]')) = 0
  alter table [dbo].[cSupplierCom] add [SupplySelf_ID] varchar(12) null
end
GO
