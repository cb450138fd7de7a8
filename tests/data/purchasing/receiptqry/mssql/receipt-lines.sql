 select RowNo,MaterialBigType_Name,MaterialTinyType_Name,Material_ID,Material_Name,MaterialUnit_Name,
 Unit_Price,In_Num,In_Amt,Material_Pattern,Tax_Rate,
 UnitPrice_Tax,InTax_Amt,Color_Name,Create_Addr,StorePos_Name,
 Bar_No,Row_Remark,MidType_Name,IsAgentSale,InI_Num,Odd_Num
 from V_aReceipt where 1=1
 and Receipt_No='HZ''1' and ComUnit_ID = 'U1' 
