 select * from V_aAuditor where 1=1  and ComUnit_ID='U1'  and Input_Man='O''Neil'  and ComUnit_ID='U1' and List_No='3' and InWare_No='RK''1'  and substring(Material_ID,1,2)<>'FW' 
