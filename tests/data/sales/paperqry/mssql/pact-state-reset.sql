update aPact set Pact_State='N' where ComUnit_ID='U''1' and not exists (select 1 from aOutMemo where aOutMemo.Pact_No=aPact.Pact_No and aOutMemo.ComUnit_ID='U''1') 
