create procedure U_NOSTEM (FMT varchar(15), DEFAULT_FMT varchar(15), DATESTR varchar(10))
returns (PREFIX varchar(15), STEM varchar(25), WIDTH integer)
as
declare variable COLUMN_TEXT varchar(15);
declare variable FORM varchar(15);
declare variable SEMI integer;
begin
  -- A unit's format column is "prefix;format"; of the format only "YYMMDD"
  -- (the day form, else the month form) and "-" count.
  COLUMN_TEXT = trim(coalesce(FMT, ''));
  SEMI = position(';' in COLUMN_TEXT);
  PREFIX = '';
  if (COLUMN_TEXT = '' or COLUMN_TEXT = ';') then
    FORM = DEFAULT_FMT;
  else if (SEMI = 0) then
    FORM = COLUMN_TEXT;
  else
  begin
    PREFIX = substring(COLUMN_TEXT from 1 for SEMI - 1);
    FORM = substring(COLUMN_TEXT from SEMI + 1);
  end
  STEM = PREFIX || substring(DATESTR from 3 for 2) || substring(DATESTR from 6 for 2);
  WIDTH = 5;
  if (position('YYMMDD' in FORM) > 0) then
  begin
    STEM = STEM || substring(DATESTR from 9 for 2);
    WIDTH = 3;
  end
  if (position('-' in FORM) > 0) then
    STEM = STEM || '-';
  suspend;
end
