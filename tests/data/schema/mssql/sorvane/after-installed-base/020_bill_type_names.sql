if (select count(*) from coBillType where oBillType_ID = '5') = 0
begin
  insert into coBillType(oBillType_ID,oBillType_Name) values(5,'分店配货单')
  update ciBillType set iBillType_Name='采购退货单' where iBillType_ID=2
  update coBillType set oBillType_Name='销售退货单' where oBillType_ID=4
  update coBizType set oBizType_Name='销售退货' where oBizType_ID=5
  update coBillType set oBillType_Name='库间调拨单' where oBillType_ID=2
end
GO
