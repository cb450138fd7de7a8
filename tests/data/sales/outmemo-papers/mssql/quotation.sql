select * from V_aOutPrice where ComUnit_ID = 'U1' and Price_No='HT''1' order by RowNo 
go
select * from V_aOutPrice where ComUnit_ID = 'U1' and Price_No='HT''1' 
