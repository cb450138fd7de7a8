create procedure P_GetMaxNo_Price (COMUNIT_ID varchar(15), PRICE_DATE varchar(10))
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
  select Price_Fmt from cComUnit where ComUnit_ID = :COMUNIT_ID with lock into :FMT;
  select STEM, WIDTH from U_NOSTEM(:FMT, 'YYMM00001', :PRICE_DATE) into :STEM, :WIDTH;
  -- Only counters of the stem's width in digits count: a number left by a
  -- format change or an import never breaks the sequence.
  select first 1 Price_No from aOutPrice
  where ComUnit_ID = :COMUNIT_ID and Price_No starting with :STEM
    and char_length(Price_No) = char_length(:STEM) + :WIDTH
    and substring(Price_No from char_length(:STEM) + 1) similar to '[0-9]+'
  order by Price_No desc
  into :LAST_NO;
  select NEWNO from U_NEXTNO(:STEM, :LAST_NO, :WIDTH) into :NEWNO;
  suspend;
end
