create procedure P_aReceipt_STATE (FACTION char(1), COMUNIT_ID varchar(15), RECEIPT_NO varchar(15),
  SHOULD_AMT double precision)
as
declare variable STATE char(1);
begin
  -- 'E' follows an edit of the receipt itself: a receipt no stock-in bill
  -- names is open whatever its quantities say, and the edit brings the
  -- receipt's total for its first line. 'I' follows a stock-in.
  if (FACTION = 'E' and not exists(select 1 from aAuditor
                                   where ComUnit_ID = :COMUNIT_ID and Receipt_No = :RECEIPT_NO)) then
    STATE = 'N';
  else if (exists(select 1 from aReceipt
                  where ComUnit_ID = :COMUNIT_ID and Receipt_No = :RECEIPT_NO and InI_Num < In_Num)) then
    STATE = 'G';
  else if (exists(select 1 from aReceipt
                  where ComUnit_ID = :COMUNIT_ID and Receipt_No = :RECEIPT_NO and InI_Num > In_Num)) then
    STATE = 'L';
  else
    STATE = 'E';
  if ((select sum(InI_Num) from aReceipt where ComUnit_ID = :COMUNIT_ID and Receipt_No = :RECEIPT_NO) = 0) then
    STATE = 'N';
  update aReceipt set Receipt_State = :STATE where ComUnit_ID = :COMUNIT_ID and Receipt_No = :RECEIPT_NO;
  if (FACTION = 'E') then
    update aReceipt set Should_Amt = :SHOULD_AMT
    where ComUnit_ID = :COMUNIT_ID and Receipt_No = :RECEIPT_NO and RowNo = 1;
end
