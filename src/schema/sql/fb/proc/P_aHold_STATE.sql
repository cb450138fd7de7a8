create procedure P_aHold_STATE (FACTION char(1), COMUNIT_ID varchar(15), HOLD_NO varchar(15),
  SUM_AMT double precision)
as
declare variable STATE char(1);
begin
  -- 'E' follows an edit of the slip itself and brings the slip's total for
  -- its first line; 'I' follows an outbound bill.
  if (FACTION = 'E') then
    update aHold set Sum_Amt = :SUM_AMT where ComUnit_ID = :COMUNIT_ID and Hold_No = :HOLD_NO and RowNo = 1;
  -- A lapsed slip holds nothing any more, whatever is drawn from it later.
  if (exists(select 1 from aHold where ComUnit_ID = :COMUNIT_ID and Hold_No = :HOLD_NO and Hold_State = 'C')) then
    exit;
  -- A slip no outbound bill names is open whatever its drawn quantities say.
  -- Quantities are doubles (0.1 + 0.2 is not 0.3): as in the views, a
  -- difference within a millionth is none.
  if (FACTION = 'E' and not exists(select 1 from aOutMemo
                                   where ComUnit_ID = :COMUNIT_ID and Hold_No = :HOLD_NO)) then
    STATE = 'N';
  else if (exists(select 1 from aHold
                  where ComUnit_ID = :COMUNIT_ID and Hold_No = :HOLD_NO
                    and OutH_Num < Hold_Num - 0.000001)) then
    STATE = 'G';
  else if (exists(select 1 from aHold
                  where ComUnit_ID = :COMUNIT_ID and Hold_No = :HOLD_NO
                    and OutH_Num > Hold_Num + 0.000001)) then
    STATE = 'L';
  else
    STATE = 'E';
  if (abs((select sum(OutH_Num) from aHold
           where ComUnit_ID = :COMUNIT_ID and Hold_No = :HOLD_NO)) < 0.000001) then
    STATE = 'N';
  update aHold set Hold_State = :STATE where ComUnit_ID = :COMUNIT_ID and Hold_No = :HOLD_NO;
end
