select * from V_aHold where ComUnit_ID = 'U1' and Hold_No='HT''1' and OutH_Num<Hold_Num order by RowNo 
go
select * from V_aHold where ComUnit_ID = 'U1' and Hold_No='HT''1' 
