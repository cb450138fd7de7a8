 select Order_ID,RowNo,Material_ID,Material_Name,MaterialUnit_Name,In_Date,PerOut_Num,Out_UnitPrice,Retail_Price,
In_Amt,CurOut_Amt,Profit_Amt,Out_Agio,StorePos_Name
,Sell_Amt,Batch_No,Valid_Date,Create_Date
,Material_Pattern,Color_Name,Create_Addr,OBat_No,Row_Remark,Bar_No,Out_Tax,
MaterialBigType_Name,MaterialTinyType_Name,FitPrice,MidType_Name
,ReagentType_Name,IsAgentSale,outList_No,Protect_Month
 from V_aOutMemo where 1=1  and OutBase_No='X''1' and ComUnit_ID = '01' 