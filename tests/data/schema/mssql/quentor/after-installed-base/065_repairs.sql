update cSupplierCom set Code_Status='使用' where Code_Status is NULL
GO

update aClient set Code_Status='使用' where Code_Status is NULL
GO

update cSupplierCom set ImPower_Date=cast(convert(varchar(10), getdate(), 120) as datetime) where ImPower_Date is NULL
GO

if (select count(*) from aAuditor where Back_Num is NULL) <> 0
begin
  update aAuditor set Back_Num=0 where Back_Num is NULL
  update aAuditor set Pre_RetailPrice=0 where Pre_RetailPrice is NULL
  update aAuditor set Pre_JobPrice=0 where Pre_JobPrice is NULL
  update aMaterial set mtInput_Date=cast(convert(varchar(10), getdate(), 120) as datetime) where mtInput_Date is NULL
end
GO
