select count(*) from aOutMemo where Price_No='N''1' and ComUnit_ID='U1' 
