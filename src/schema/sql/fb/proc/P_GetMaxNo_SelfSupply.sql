create procedure P_GetMaxNo_SelfSupply (COMUNIT_ID varchar(15), SUPPLYTYPE_ID varchar(5),
  PROVINCE_ID varchar(5))
returns (NEWNO varchar(12))
as
declare variable UNIT varchar(15);
declare variable STEM varchar(25);
declare variable WIDTH integer;
declare variable LAST_NO varchar(12);
begin
  -- The unit's row stays locked to the end of the save: a second save
  -- numbering in the unit waits for this one and then fails with the
  -- conflict instead of repeating the number.
  select ComUnit_ID from cComUnit where ComUnit_ID = :COMUNIT_ID with lock into :UNIT;
  STEM = SUPPLYTYPE_ID || PROVINCE_ID;
  WIDTH = 3;
  select first 1 SupplySelf_ID from cSupplierCom
  where ComUnit_ID = :COMUNIT_ID and SupplyType_ID = :SUPPLYTYPE_ID and Province_ID = :PROVINCE_ID and SupplySelf_ID starting with :STEM
    and char_length(SupplySelf_ID) = char_length(:STEM) + :WIDTH
    and substring(SupplySelf_ID from char_length(:STEM) + 1) similar to '[0-9]+'
  order by SupplySelf_ID desc
  into :LAST_NO;
  select NEWNO from U_NEXTNO(:STEM, :LAST_NO, :WIDTH) into :NEWNO;
  suspend;
end
