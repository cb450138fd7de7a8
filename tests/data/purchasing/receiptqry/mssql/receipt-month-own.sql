 select distinct Receipt_State,Receipt_No,Self_No,Receipt_Date,
InDent_No,Deliver_Date,Deliver_Addr,
 SupplierCom_Name,Should_Amt,Tax_Rate,ShouldTax_Amt,Handle_Man
 ,Input_Man,Input_Date,Remark,SupplierCom_ID
 from V_aReceipt where RowNo=1
 and ComUnit_ID='U1'  and (Receipt_Date between '2008-03-01' and '2008-03-31') and Input_Man='O''Neil' 
