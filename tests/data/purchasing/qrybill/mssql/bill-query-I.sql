 select distinct iBillType_Name,InWare_No,In_Date,Invoice_No,
SupplierCom_Name,Tax_Rate,sPay_EndDays,ShouldPay_Date,InRemark,
Input_Man,In_Name,StorePos_Name,StorePos_ID,Supplier_Com
,Should_Amt,Real_Amt,Owe_Amt,Input_Date,Input_Time,AmtMode_Name,
AmtMode_ID,HeadOutBase_No,Chk_Man,Keep_Man,Acc_Man,Buy_Man,
Audit_Man,Audit_Date,Audit_State,Indent_No,Receipt_No,Head_No
 from v_aAuditor where aOrder_ID=1 and Supplier_Com<>''
 and ComUnit_ID='U1'  and Supplier_Com='qch001'  and ((iBillType_ID<>7) or (iBillType_ID is NULL)) and Supplier_Com<>'' 
