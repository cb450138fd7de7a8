 select List_No,InWare_No,aOrder_ID,MaterialBigType_Name,MaterialTinyType_Name,Material_ID,Material_Name,MaterialUnit_Name,
Unit_Price,In_Num,In_Amt,Material_Pattern,Out_Num,Remain_Num,Remain_Amt,Out_Date
,Tax_Rate,UnitPrice_Tax,InTax_Amt,Batch_No,Valid_Date,Color_Name,Create_Addr,Retail_Price,
Create_Date,Pre_RetailPrice,Pre_JobPrice,Face_Quali,Chk_Conclu,Bar_No,Row_Remark,MidType_Name	
,IsAgentSale,Gen_Name,ReagentType_Name,Authorize_No,Reg_Mark,StorePos_Name,StorePos_ID
 from V_aAuditor where 1=1 
 and InWare_No='RK''1' and ComUnit_ID = 'U1' 
