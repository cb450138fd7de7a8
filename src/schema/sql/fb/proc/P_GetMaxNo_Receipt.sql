create procedure P_GetMaxNo_Receipt (COMUNIT_ID varchar(15), RECEIPT_DATE varchar(10))
returns (NEWNO varchar(15))
as
declare variable FMT varchar(15);
declare variable STEM varchar(25);
declare variable WIDTH integer;
declare variable LAST_NO varchar(15);
begin
  -- The unit's row stays locked to the end of the save: a second save
  -- numbering in the unit waits for this one and then fails with the
  -- conflict instead of repeating the number.
  select InDent_Fmt from cComUnit where ComUnit_ID = :COMUNIT_ID with lock into :FMT;
  -- Receipts keep the purchase order's prefix but always the month form.
  select PREFIX from U_NOSTEM(:FMT, 'YYMMDD001', :RECEIPT_DATE) into :STEM;
  STEM = STEM || substring(RECEIPT_DATE from 3 for 2) || substring(RECEIPT_DATE from 6 for 2);
  WIDTH = 5;
  select first 1 Receipt_No from aReceipt
  where ComUnit_ID || '' = :COMUNIT_ID and Receipt_No starting with :STEM
    and char_length(Receipt_No) = char_length(:STEM) + :WIDTH
    and substring(Receipt_No from char_length(:STEM) + 1) similar to '[0-9]+'
  order by Receipt_No desc
  into :LAST_NO;
  select NEWNO from U_NEXTNO(:STEM, :LAST_NO, :WIDTH) into :NEWNO;
  suspend;
end
