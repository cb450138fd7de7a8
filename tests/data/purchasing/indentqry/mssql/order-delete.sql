 delete from aIndent where InDent_No ='DD''1' and ComUnit_ID='U1' 
