-- XS1 A
 update aHold set OutH_Num=OutH_Num+5 where Material_ID='M1'  and ComUnit_ID='U1' and Hold_No='HT''1' 
 update aHold set OutH_Num=OutH_Num+2 where Material_ID='M2'  and ComUnit_ID='U1' and Hold_No='HT''1' 
 if exists (select * from aHold where OutH_Num<Hold_Num and ComUnit_ID='U1' and Hold_No='HT''1' )  update aHold set Hold_State='G' where 1=1 and ComUnit_ID='U1' and Hold_No='HT''1'  else if exists (select * from aHold where OutH_Num>Hold_Num and ComUnit_ID='U1' and Hold_No='HT''1' )  update aHold set Hold_State='L' where 1=1 and ComUnit_ID='U1' and Hold_No='HT''1'  else  update aHold set Hold_State='E' where 1=1 and ComUnit_ID='U1' and Hold_No='HT''1' 
 if (select sum(OutH_Num) from aHold where 1=1  and ComUnit_ID='U1' and Hold_No='HT''1' )=0 update aHold set Hold_State='N' where 1=1 and ComUnit_ID='U1' and Hold_No='HT''1' 
 update aOutMemo set Hold_No='' where ComUnit_ID='U1' and OutBase_No=@NewNo and (select sum(OutH_Num) from aHold where 1=1 and ComUnit_ID='U1' and Hold_No='HT''1' )=0 
go
-- XS1 E
 declare @OldOut_Num float 
 select @OldOut_Num=sum(a.PerOut_Num) from aOutMemo a where a.Material_ID='M1' and a.Hold_No='HT''1' and a.ComUnit_ID='U1'  and a.OutBase_No='XS1' select @OldOut_Num=0 where @OldOut_Num is NULL  update aHold set OutH_Num=OutH_Num+(5-@OldOut_Num) where Material_ID='M1'  and ComUnit_ID='U1' and Hold_No='HT''1' 
 select @OldOut_Num=sum(a.PerOut_Num) from aOutMemo a where a.Material_ID='M2' and a.Hold_No='HT''1' and a.ComUnit_ID='U1'  and a.OutBase_No='XS1' select @OldOut_Num=0 where @OldOut_Num is NULL  update aHold set OutH_Num=OutH_Num+(3-@OldOut_Num) where Material_ID='M2'  and ComUnit_ID='U1' and Hold_No='HT''1' 
 if exists (select * from aHold where OutH_Num<Hold_Num and ComUnit_ID='U1' and Hold_No='HT''1' )  update aHold set Hold_State='G' where 1=1 and ComUnit_ID='U1' and Hold_No='HT''1'  else if exists (select * from aHold where OutH_Num>Hold_Num and ComUnit_ID='U1' and Hold_No='HT''1' )  update aHold set Hold_State='L' where 1=1 and ComUnit_ID='U1' and Hold_No='HT''1'  else  update aHold set Hold_State='E' where 1=1 and ComUnit_ID='U1' and Hold_No='HT''1' 
 if (select sum(OutH_Num) from aHold where 1=1  and ComUnit_ID='U1' and Hold_No='HT''1' )=0 update aHold set Hold_State='N' where 1=1 and ComUnit_ID='U1' and Hold_No='HT''1' 
 update aOutMemo set Hold_No='' where ComUnit_ID='U1' and OutBase_No='XS1' and (select sum(OutH_Num) from aHold where 1=1 and ComUnit_ID='U1' and Hold_No='HT''1' )=0 
go
-- XS1 E
 declare @OldOut_Num float 
 select @OldOut_Num=sum(a.PerOut_Num) from aOutMemo a where a.Material_ID='M1' and a.Hold_No='HT''1' and a.ComUnit_ID='U1'  and a.OutBase_No='XS1' select @OldOut_Num=0 where @OldOut_Num is NULL  update aHold set OutH_Num=OutH_Num+(0-@OldOut_Num) where Material_ID='M1'  and ComUnit_ID='U1' and Hold_No='HT''1' 
 select @OldOut_Num=sum(a.PerOut_Num) from aOutMemo a where a.Material_ID='M2' and a.Hold_No='HT''1' and a.ComUnit_ID='U1'  and a.OutBase_No='XS1' select @OldOut_Num=0 where @OldOut_Num is NULL  update aHold set OutH_Num=OutH_Num+(0-@OldOut_Num) where Material_ID='M2'  and ComUnit_ID='U1' and Hold_No='HT''1' 
 if exists (select * from aHold where OutH_Num<Hold_Num and ComUnit_ID='U1' and Hold_No='HT''1' )  update aHold set Hold_State='G' where 1=1 and ComUnit_ID='U1' and Hold_No='HT''1'  else if exists (select * from aHold where OutH_Num>Hold_Num and ComUnit_ID='U1' and Hold_No='HT''1' )  update aHold set Hold_State='L' where 1=1 and ComUnit_ID='U1' and Hold_No='HT''1'  else  update aHold set Hold_State='E' where 1=1 and ComUnit_ID='U1' and Hold_No='HT''1' 
 if (select sum(OutH_Num) from aHold where 1=1  and ComUnit_ID='U1' and Hold_No='HT''1' )=0 update aHold set Hold_State='N' where 1=1 and ComUnit_ID='U1' and Hold_No='HT''1' 
 update aOutMemo set Hold_No='' where ComUnit_ID='U1' and OutBase_No='XS1' and (select sum(OutH_Num) from aHold where 1=1 and ComUnit_ID='U1' and Hold_No='HT''1' )=0 
