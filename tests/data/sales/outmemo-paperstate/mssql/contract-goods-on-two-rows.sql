-- XS1 A
 update aPact set Deliver_Num=Deliver_Num+3 where Material_ID='M1'  and ComUnit_ID='U1' and Pact_No='HT''1' 
 update aPact set Deliver_Date='2024-05-10' where Material_ID='M1' and Deliver_Date=''  and ComUnit_ID='U1' and Pact_No='HT''1' 
 update aPact set Deliver_Num=Deliver_Num+4 where Material_ID='M2'  and ComUnit_ID='U1' and Pact_No='HT''1' 
 update aPact set Deliver_Date='2024-05-10' where Material_ID='M2' and Deliver_Date=''  and ComUnit_ID='U1' and Pact_No='HT''1' 
 if exists (select * from aPact where Deliver_Num<Pact_Num and ComUnit_ID='U1' and Pact_No='HT''1' )  update aPact set Pact_State='G' where 1=1 and ComUnit_ID='U1' and Pact_No='HT''1'  else if exists (select * from aPact where Deliver_Num>Pact_Num and ComUnit_ID='U1' and Pact_No='HT''1' )  update aPact set Pact_State='L' where 1=1 and ComUnit_ID='U1' and Pact_No='HT''1'  else  update aPact set Pact_State='E' where 1=1 and ComUnit_ID='U1' and Pact_No='HT''1' 
 if (select sum(Deliver_Num) from aPact where 1=1  and ComUnit_ID='U1' and Pact_No='HT''1' )=0 update aPact set Pact_State='N' where 1=1 and ComUnit_ID='U1' and Pact_No='HT''1' 
 update aOutMemo set Pact_No='' where ComUnit_ID='U1' and OutBase_No=@NewNo and (select sum(Deliver_Num) from aPact where 1=1 and ComUnit_ID='U1' and Pact_No='HT''1' )=0 
go
-- XS1 E
 declare @OldOut_Num float 
 select @OldOut_Num=sum(a.PerOut_Num) from aOutMemo a where a.Material_ID='M1' and a.Pact_No='HT''1' and a.ComUnit_ID='U1'  and a.OutBase_No='XS1' select @OldOut_Num=0 where @OldOut_Num is NULL  update aPact set Deliver_Num=Deliver_Num+(4-@OldOut_Num) where Material_ID='M1'  and ComUnit_ID='U1' and Pact_No='HT''1' 
 select @OldOut_Num=sum(a.PerOut_Num) from aOutMemo a where a.Material_ID='M2' and a.Pact_No='HT''1' and a.ComUnit_ID='U1'  and a.OutBase_No='XS1' select @OldOut_Num=0 where @OldOut_Num is NULL  update aPact set Deliver_Num=Deliver_Num+(4-@OldOut_Num) where Material_ID='M2'  and ComUnit_ID='U1' and Pact_No='HT''1' 
 if exists (select * from aPact where Deliver_Num<Pact_Num and ComUnit_ID='U1' and Pact_No='HT''1' )  update aPact set Pact_State='G' where 1=1 and ComUnit_ID='U1' and Pact_No='HT''1'  else if exists (select * from aPact where Deliver_Num>Pact_Num and ComUnit_ID='U1' and Pact_No='HT''1' )  update aPact set Pact_State='L' where 1=1 and ComUnit_ID='U1' and Pact_No='HT''1'  else  update aPact set Pact_State='E' where 1=1 and ComUnit_ID='U1' and Pact_No='HT''1' 
 if (select sum(Deliver_Num) from aPact where 1=1  and ComUnit_ID='U1' and Pact_No='HT''1' )=0 update aPact set Pact_State='N' where 1=1 and ComUnit_ID='U1' and Pact_No='HT''1' 
 update aOutMemo set Pact_No='' where ComUnit_ID='U1' and OutBase_No='XS1' and (select sum(Deliver_Num) from aPact where 1=1 and ComUnit_ID='U1' and Pact_No='HT''1' )=0 
go
-- XS1 E
 declare @OldOut_Num float 
 select @OldOut_Num=sum(a.PerOut_Num) from aOutMemo a where a.Material_ID='M1' and a.Pact_No='HT''1' and a.ComUnit_ID='U1'  and a.OutBase_No='XS1' select @OldOut_Num=0 where @OldOut_Num is NULL  update aPact set Deliver_Num=Deliver_Num+(5-@OldOut_Num) where Material_ID='M1'  and ComUnit_ID='U1' and Pact_No='HT''1' 
 select @OldOut_Num=sum(a.PerOut_Num) from aOutMemo a where a.Material_ID='M2' and a.Pact_No='HT''1' and a.ComUnit_ID='U1'  and a.OutBase_No='XS1' select @OldOut_Num=0 where @OldOut_Num is NULL  update aPact set Deliver_Num=Deliver_Num+(4-@OldOut_Num) where Material_ID='M2'  and ComUnit_ID='U1' and Pact_No='HT''1' 
 if exists (select * from aPact where Deliver_Num<Pact_Num and ComUnit_ID='U1' and Pact_No='HT''1' )  update aPact set Pact_State='G' where 1=1 and ComUnit_ID='U1' and Pact_No='HT''1'  else if exists (select * from aPact where Deliver_Num>Pact_Num and ComUnit_ID='U1' and Pact_No='HT''1' )  update aPact set Pact_State='L' where 1=1 and ComUnit_ID='U1' and Pact_No='HT''1'  else  update aPact set Pact_State='E' where 1=1 and ComUnit_ID='U1' and Pact_No='HT''1' 
 if (select sum(Deliver_Num) from aPact where 1=1  and ComUnit_ID='U1' and Pact_No='HT''1' )=0 update aPact set Pact_State='N' where 1=1 and ComUnit_ID='U1' and Pact_No='HT''1' 
 update aOutMemo set Pact_No='' where ComUnit_ID='U1' and OutBase_No='XS1' and (select sum(Deliver_Num) from aPact where 1=1 and ComUnit_ID='U1' and Pact_No='HT''1' )=0 
