 select * from V_aOutMemo where 1=1  and ComUnit_ID='U1'  and (PerOut_Date between '2008-03-01' and '2008-03-31') and (Car_No like '%京A''1%')
