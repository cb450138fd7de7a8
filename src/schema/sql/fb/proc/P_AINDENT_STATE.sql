create procedure P_AINDENT_STATE (FACTION char(1), COMUNIT_ID varchar(15), INDENT_NO varchar(15),
  SHOULD_AMT double precision)
as
declare variable STATE char(1);
begin
  -- 'E' follows an edit of the order itself: an order no stock-in bill names
  -- is open whatever its received quantities say, and the edit brings the
  -- order's total for its first line. 'I' follows a stock-in.
  -- Quantities are doubles (0.1 + 0.2 is not 0.3): as in the views, a
  -- difference within a millionth is none.
  if (FACTION = 'E' and not exists(select 1 from aAuditor
                                   where ComUnit_ID || '' = :COMUNIT_ID and Indent_No = :INDENT_NO)) then
    STATE = 'N';
  else if (exists(select 1 from aIndent
                  where ComUnit_ID || '' = :COMUNIT_ID and InDent_No = :INDENT_NO
                    and InI_Num < In_Num - 0.000001)) then
    STATE = 'G';
  else if (exists(select 1 from aIndent
                  where ComUnit_ID || '' = :COMUNIT_ID and InDent_No = :INDENT_NO
                    and InI_Num > In_Num + 0.000001)) then
    STATE = 'L';
  else
    STATE = 'E';
  if (abs((select sum(InI_Num) from aIndent
           where ComUnit_ID || '' = :COMUNIT_ID and InDent_No = :INDENT_NO)) < 0.000001) then
    STATE = 'N';
  -- A stock-in calls this once a line: rows already in the state are left
  -- alone, so the order is not rewritten a hundred times.
  update aIndent set Indent_State = :STATE
  where ComUnit_ID || '' = :COMUNIT_ID and InDent_No = :INDENT_NO and Indent_State is distinct from :STATE;
  if (FACTION = 'E') then
    update aIndent set Should_Amt = :SHOULD_AMT
    where ComUnit_ID || '' = :COMUNIT_ID and InDent_No = :INDENT_NO and RowNo = 1;
end
