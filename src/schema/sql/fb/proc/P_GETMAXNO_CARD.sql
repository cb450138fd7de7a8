create procedure P_GETMAXNO_CARD (COMUNIT_ID varchar(15), CARDTYPE_ID varchar(3))
returns (NEWNO varchar(20))
as
declare variable STEM varchar(25);
declare variable WIDTH integer;
declare variable LAST_NO varchar(20);
begin
  -- CARDTYPE_ID is the card number's middle part: the card type, the client
  -- type or empty, as the caller's setting says.
  -- The unit's row stays locked to the end of the save: a second save
  -- numbering in the unit waits for this one and then fails with the
  -- conflict instead of repeating the number.
  select LeaguerCard_Pre from cComUnit where ComUnit_ID = :COMUNIT_ID with lock into :STEM;
  STEM = coalesce(STEM, '') || coalesce(CARDTYPE_ID, '');
  WIDTH = 6;
  select first 1 Leaguer_Card from aClient
  where ComUnit_ID = :COMUNIT_ID and Leaguer_Card starting with :STEM
    and char_length(Leaguer_Card) = char_length(:STEM) + :WIDTH
    and substring(Leaguer_Card from char_length(:STEM) + 1) similar to '[0-9]+'
  order by Leaguer_Card desc
  into :LAST_NO;
  select NEWNO from U_NEXTNO(:STEM, :LAST_NO, :WIDTH) into :NEWNO;
  suspend;
end
