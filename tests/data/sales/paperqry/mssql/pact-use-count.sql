select count(*) from aOutMemo where Pact_No='N''1' and ComUnit_ID='U1' 
