 select distinct Indent_State,InDent_No,Self_No,Indent_Date,
Deliver_Date,Deliver_Addr,
 SupplierCom_Name,Should_Amt,Tax_Rate,ShouldTax_Amt,Handle_Man
 ,Input_Man,Input_Date,Remark,SupplierCom_ID
 from V_aInDent where RowNo=1
 and ComUnit_ID='U1'  and (InDent_Date between '2006-01-01' and '2006-01-31')
