create procedure U_NEXTNO (STEM varchar(25), LAST_NO varchar(40), WIDTH integer)
returns (NEWNO varchar(40))
as
declare variable COUNTER bigint;
begin
  -- LAST_NO is the largest number of the stem whose counter is WIDTH digits,
  -- or null. A counter past its width refuses the save instead of handing out
  -- a longer number that the next save would not count.
  COUNTER = 1;
  if (LAST_NO is not null) then
    COUNTER = cast(substring(LAST_NO from char_length(STEM) + 1) as bigint) + 1;
  if (char_length(cast(COUNTER as varchar(20))) > WIDTH) then
    exception E_REFUSED '本期单号已用完！';
  select RLT from U_REPLICATE('0', :COUNTER, :WIDTH) into :NEWNO;
  NEWNO = STEM || NEWNO;
  suspend;
end
