select * from V_aPact where ComUnit_ID = 'U1' and Pact_No='HT''1' and Deliver_Num<Pact_Num order by RowNo 
go
select * from V_aPact where ComUnit_ID = 'U1' and Pact_No='HT''1' 
