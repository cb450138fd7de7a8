select distinct PerOut_Date,Input_Datetime,OutBase_No,Client_Name,Leaguer_Card,
OShould_Amt,OReal_Amt,Owe_Amt,
AmtMode_Name,oBillType_Name,Input_Man,Co_Seller,OutRemark
 from V_aOutMemo where RowNo=1 and ComUnit_ID='01' and Input_Datetime>='2006-01-01 08:05:00' and Input_Datetime<='2006-01-18 23:59:59' 