create procedure P_GetMaxNo_PactClient (COMUNIT_ID varchar(15), PACT_DATE varchar(10),
  CLIENT_ID varchar(12))
returns (NEWNO varchar(15))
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
  select trim(coalesce(Pact_Prefix, '')) from aClient
  where ComUnit_ID = :COMUNIT_ID and Client_ID = :CLIENT_ID into :STEM;
  if (coalesce(STEM, '') = '') then
    exception E_REFUSED '请先设置该客户（需方）的合同前缀！';
  STEM = STEM || substring(PACT_DATE from 3 for 2);
  WIDTH = 4;
  select first 1 Pact_No from aPact
  where ComUnit_ID = :COMUNIT_ID and Pact_No starting with :STEM
    and char_length(Pact_No) = char_length(:STEM) + :WIDTH
    and substring(Pact_No from char_length(:STEM) + 1) similar to '[0-9]+'
  order by Pact_No desc
  into :LAST_NO;
  select NEWNO from U_NEXTNO(:STEM, :LAST_NO, :WIDTH) into :NEWNO;
  suspend;
end
