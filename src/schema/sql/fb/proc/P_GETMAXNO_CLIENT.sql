create procedure P_GETMAXNO_CLIENT (COMUNIT_ID varchar(15), CLIENTTYPE_ID varchar(5))
returns (NEWNO varchar(12))
as
declare variable STEM varchar(25);
declare variable WIDTH integer;
declare variable LAST_NO varchar(12);
begin
  -- No lock: aClient's key refuses a second client of the same id. The
  -- length and digit test also leaves out "gr001" and "matebad001".
  STEM = CLIENTTYPE_ID;
  WIDTH = 6;
  select first 1 Client_ID from aClient
  where ComUnit_ID = :COMUNIT_ID and ClientType_ID = :CLIENTTYPE_ID and Client_ID starting with :STEM
    and char_length(Client_ID) = char_length(:STEM) + :WIDTH
    and substring(Client_ID from char_length(:STEM) + 1) similar to '[0-9]+'
  order by Client_ID desc
  into :LAST_NO;
  select NEWNO from U_NEXTNO(:STEM, :LAST_NO, :WIDTH) into :NEWNO;
  suspend;
end
