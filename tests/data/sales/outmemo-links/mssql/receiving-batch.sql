select Material_ID,List_No,InWare_No,Batch_No,Create_Date,Valid_Date,Face_Quali,Chk_Conclu,In_Num,Unit_Price from aAuditor where HeadOutBase_No='DB1' and ComUnit_ID='U2' and (Batch_No='' or Create_Date='' or Valid_Date='') 
select OutList_No,OutInWare_No from aOutMemo where OutBase_No='DB1' and Material_ID='M1' and Batch_No='' and ComUnit_ID='U1' 
select Batch_No,Create_Date,Valid_Date,Face_Quali,Chk_Conclu from aAuditor where List_No='3' and InWare_No='RK3' and Material_ID='M1' and ComUnit_ID='U1' 
 update aAuditor set Batch_No='B1' where List_No='9' and InWare_No='RK9' and Material_ID='M1' and ComUnit_ID='U2' 
 update aAuditor set Create_Date='2008-01-01' where List_No='9' and InWare_No='RK9' and Material_ID='M1' and ComUnit_ID='U2' 
 update aAuditor set Valid_Date='2010-01-01' where List_No='9' and InWare_No='RK9' and Material_ID='M1' and ComUnit_ID='U2' 
 update aAuditor set Face_Quali='好' where List_No='9' and InWare_No='RK9' and Material_ID='M1' and ComUnit_ID='U2' 
 update aAuditor set Chk_Conclu='合格' where List_No='9' and InWare_No='RK9' and Material_ID='M1' and ComUnit_ID='U2' 