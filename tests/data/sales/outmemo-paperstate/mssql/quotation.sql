-- XS1 A
 update aOutPrice set Price_State='E' where 1=1 and ComUnit_ID='U1' and Price_No='HT''1' 
go
-- XS1 E
 update aOutPrice set Price_State='E' where 1=1 and ComUnit_ID='U1' and Price_No='HT''1' 
 update aOutPrice set Price_State='N' where 1=1 and ComUnit_ID='U1' and Price_No='HT''1' 
 update aOutMemo set Price_No='' where ComUnit_ID='U1' and OutBase_No='XS1' 
