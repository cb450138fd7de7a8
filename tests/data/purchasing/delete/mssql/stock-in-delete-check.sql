select count(*) from aOutMemo where ComUnit_ID='U1' and OutInWare_No='RK080305001' and OutList_No='7' 
