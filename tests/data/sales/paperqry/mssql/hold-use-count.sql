select count(*) from aOutMemo where Hold_No='N''1' and ComUnit_ID='U1' 
