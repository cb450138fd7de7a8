create procedure P_aPact_STATE (FACTION char(1), COMUNIT_ID varchar(15), PACT_NO varchar(15),
  SUM_AMT double precision)
as
declare variable STATE char(1);
begin
  -- 'E' follows an edit of the contract itself: a contract no outbound bill
  -- names is open whatever its delivered quantities say, and the edit brings
  -- the contract's total for its first line. 'I' follows an outbound bill.
  -- Quantities are doubles (0.1 + 0.2 is not 0.3): as in the views, a
  -- difference within a millionth is none.
  if (FACTION = 'E' and not exists(select 1 from aOutMemo
                                   where ComUnit_ID = :COMUNIT_ID and Pact_No = :PACT_NO)) then
    STATE = 'N';
  else if (exists(select 1 from aPact
                  where ComUnit_ID = :COMUNIT_ID and Pact_No = :PACT_NO
                    and Deliver_Num < Pact_Num - 0.000001)) then
    STATE = 'G';
  else if (exists(select 1 from aPact
                  where ComUnit_ID = :COMUNIT_ID and Pact_No = :PACT_NO
                    and Deliver_Num > Pact_Num + 0.000001)) then
    STATE = 'L';
  else
    STATE = 'E';
  if (abs((select sum(Deliver_Num) from aPact
           where ComUnit_ID = :COMUNIT_ID and Pact_No = :PACT_NO)) < 0.000001) then
    STATE = 'N';
  update aPact set Pact_State = :STATE where ComUnit_ID = :COMUNIT_ID and Pact_No = :PACT_NO;
  if (FACTION = 'E') then
    update aPact set Sum_Amt = :SUM_AMT where ComUnit_ID = :COMUNIT_ID and Pact_No = :PACT_NO and RowNo = 1;
end
