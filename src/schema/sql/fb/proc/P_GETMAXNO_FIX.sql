create procedure P_GETMAXNO_FIX (COMUNIT_ID varchar(15), DATESTR varchar(10),
  CLIENTTYPE_NAME varchar(20))
returns (NEWNO varchar(15))
as
declare variable FMT varchar(15);
declare variable PREFIX varchar(15);
declare variable ABBR varchar(4);
declare variable LEASING integer;
declare variable BIG integer;
declare variable STEM varchar(25);
declare variable WIDTH integer;
declare variable LAST_NO varchar(15);
begin
  -- The unit's row stays locked to the end of the save: a second save
  -- numbering in the unit waits for this one and then fails with the
  -- conflict instead of repeating the number.
  select Fix_Fmt from cComUnit where ComUnit_ID = :COMUNIT_ID with lock into :FMT;
  select IRLT from U_CharIndex('租赁', :CLIENTTYPE_NAME) into :LEASING;
  select IRLT from U_CharIndex('大车', :CLIENTTYPE_NAME) into :BIG;
  -- Each form's numbers have a stem of their own, so counting by the stem
  -- over the unit's repair orders keeps every form's sequence apart.
  if (LEASING > 0) then
  begin
    STEM = '租' || substring(DATESTR from 3 for 2) || substring(DATESTR from 6 for 2) || '-';
    WIDTH = 4;
  end
  else if (BIG > 0 and exists(select 1 from sPaEx where Para_ID = 'BigFixNo' and Para_Name = 'Y')) then
  begin
    STEM = substring(DATESTR from 3 for 2) || '-';
    WIDTH = 6;
  end
  else
  begin
    select PREFIX, STEM, WIDTH from U_NOSTEM(:FMT, 'YYMMDD001', :DATESTR) into :PREFIX, :STEM, :WIDTH;
    if (exists(select 1 from sPaEx where Para_ID = 'ClientFixNo' and Para_Name = 'Y')) then
    begin
      select first 1 ClientType_CAbbr from cClientType where ClientType_Name = :CLIENTTYPE_NAME into :ABBR;
      STEM = coalesce(ABBR, '') || substring(STEM from char_length(PREFIX) + 1);
    end
  end
  select first 1 Fix_No from bCarFix
  where ComUnit_ID = :COMUNIT_ID and Fix_No starting with :STEM
    and char_length(Fix_No) = char_length(:STEM) + :WIDTH
    and substring(Fix_No from char_length(:STEM) + 1) similar to '[0-9]+'
  order by Fix_No desc
  into :LAST_NO;
  select NEWNO from U_NEXTNO(:STEM, :LAST_NO, :WIDTH) into :NEWNO;
  suspend;
end
