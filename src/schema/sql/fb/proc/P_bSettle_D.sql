create procedure P_bSettle_D (FTYPE char(1), COMUNIT_ID varchar(15), ROWNO integer, OUTBASE_NO varchar(15))
as
declare variable FIX_NO varchar(15);
declare variable AMT double precision;
declare variable TOTAL double precision;
declare variable FIRST_ROW integer;
begin
  select first 1 Fix_No from aOutMemo
  where ComUnit_ID = :COMUNIT_ID and OutBase_No = :OUTBASE_NO and coalesce(Fix_No, '') <> ''
  into :FIX_NO;
  if (FTYPE = 'L') then
  begin
    select coalesce(Settle_Num * UnitPrice, 0) from bSettle
    where ComUnit_ID = :COMUNIT_ID and Settle_No = :OUTBASE_NO and RowNo = :ROWNO
    into :AMT;
    AMT = coalesce(AMT, 0);
    delete from bSettle where ComUnit_ID = :COMUNIT_ID and Settle_No = :OUTBASE_NO and RowNo = :ROWNO;
    select sum(Settle_Num * UnitPrice), min(RowNo) from bSettle
    where ComUnit_ID = :COMUNIT_ID and Settle_No = :OUTBASE_NO
    into :TOTAL, :FIRST_ROW;
    if (FIRST_ROW is not null) then
    begin
      TOTAL = coalesce(TOTAL, 0);
      update aOutMemo set OShould_Amt = :TOTAL, OReal_Amt = maxvalue(coalesce(OReal_Amt, 0) - :AMT, 0)
      where ComUnit_ID = :COMUNIT_ID and OutBase_No = :OUTBASE_NO and RowNo = 1;
      update aShouldGet set sGet_Amt = :TOTAL, sReal_Amt = maxvalue(coalesce(sReal_Amt, 0) - :AMT, 0)
      where ComUnit_ID = :COMUNIT_ID and OutListNo = :OUTBASE_NO;
      -- Row 1 carries the bill's amounts, so one must remain.
      if (not exists(select 1 from bSettle
                     where ComUnit_ID = :COMUNIT_ID and Settle_No = :OUTBASE_NO and RowNo = 1)) then
        update bSettle set RowNo = 1
        where ComUnit_ID = :COMUNIT_ID and Settle_No = :OUTBASE_NO and RowNo = :FIRST_ROW;
      exit;
    end
  end
  -- The parts drawn stay on the outbound bill; only the settlement goes.
  update bCarFix set CurState = 'O' where ComUnit_ID = :COMUNIT_ID and Fix_No = :FIX_NO;
  update aOutMemo set OReal_Amt = 0, OShould_Amt = 0, CurState = 'O', Settle_Date = '1900-01-01'
  where ComUnit_ID = :COMUNIT_ID and OutBase_No = :OUTBASE_NO;
  delete from aShouldGet where ComUnit_ID = :COMUNIT_ID and OutListNo = :OUTBASE_NO;
  delete from bSettle where ComUnit_ID = :COMUNIT_ID and Settle_No = :OUTBASE_NO;
end
