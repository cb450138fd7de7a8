 select * from V_aAuditor where 1=1  and ComUnit_ID='U1'  and (In_Date between '2008-03-01' and '2008-03-31') and Material_Name like '%阿''司%'
