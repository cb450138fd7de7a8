create procedure P_GETMAXNO_INDENT (COMUNIT_ID varchar(15), INDENT_DATE varchar(10))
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
  select STEM, WIDTH from U_NOSTEM(:FMT, 'YYMMDD001', :INDENT_DATE) into :STEM, :WIDTH;
  -- Only counters of the stem's width in digits count: a number left by a
  -- format change or an import never breaks the sequence.
  select first 1 InDent_No from aIndent
  where ComUnit_ID || '' = :COMUNIT_ID and InDent_No starting with :STEM
    and char_length(InDent_No) = char_length(:STEM) + :WIDTH
    and substring(InDent_No from char_length(:STEM) + 1) similar to '[0-9]+'
  order by InDent_No desc
  into :LAST_NO;
  select NEWNO from U_NEXTNO(:STEM, :LAST_NO, :WIDTH) into :NEWNO;
  suspend;
end
