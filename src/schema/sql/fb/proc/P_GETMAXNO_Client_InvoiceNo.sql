create procedure P_GETMAXNO_Client_InvoiceNo (COMUNIT_ID varchar(15), CLIENT_ID varchar(12),
  MONTHSTR varchar(7))
returns (NEWNO varchar(3))
as
declare variable UNIT varchar(15);
declare variable FIRST_DAY date;
declare variable BILLS integer;
begin
  -- The unit's row stays locked to the end of the save: a second save
  -- numbering in the unit waits for this one and then fails with the
  -- conflict instead of repeating the number.
  select ComUnit_ID from cComUnit where ComUnit_ID = :COMUNIT_ID with lock into :UNIT;
  FIRST_DAY = cast(MONTHSTR || '-01' as date);
  select count(distinct OutBase_No) from aOutMemo
  where ComUnit_ID = :COMUNIT_ID and Client_ID2 = :CLIENT_ID
    and PerOut_Date >= :FIRST_DAY and PerOut_Date < dateadd(1 month to :FIRST_DAY)
  into :BILLS;
  -- The count stands for the last number used: the next is one more.
  select NEWNO from U_NEXTNO('', :BILLS, 3) into :NEWNO;
  suspend;
end
