create procedure P_GETMAXNO_MEDICARE (COMUNIT_ID varchar(15), DATESTR varchar(10))
returns (NEWNO varchar(8))
as
declare variable UNIT varchar(15);
declare variable STEM varchar(25);
declare variable WIDTH integer;
declare variable LAST_NO varchar(15);
begin
  -- The unit's row stays locked to the end of the save: a second save
  -- numbering in the unit waits for this one and then fails with the
  -- conflict instead of repeating the number.
  select ComUnit_ID from cComUnit where ComUnit_ID = :COMUNIT_ID with lock into :UNIT;
  STEM = substring(DATESTR from 1 for 4) || '-';
  WIDTH = 3;
  select first 1 Care_No from gMediCare
  where ComUnit_ID = :COMUNIT_ID and Care_No starting with :STEM
    and char_length(Care_No) = char_length(:STEM) + :WIDTH
    and substring(Care_No from char_length(:STEM) + 1) similar to '[0-9]+'
  order by Care_No desc
  into :LAST_NO;
  select NEWNO from U_NEXTNO(:STEM, :LAST_NO, :WIDTH) into :NEWNO;
  suspend;
end
