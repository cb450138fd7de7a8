select * from V_aIndent where 1=1 and ComUnit_ID='U1'  and (InDent_Date between '2006-01-01' and '2006-01-31') and substring(Material_ID,1,2)<>'FW' 
