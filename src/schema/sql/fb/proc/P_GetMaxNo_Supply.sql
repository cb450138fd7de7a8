create procedure P_GetMaxNo_Supply (COMUNIT_ID varchar(15))
returns (NEWNO varchar(12))
as
declare variable STEM varchar(25);
declare variable WIDTH integer;
declare variable LAST_NO varchar(12);
begin
  -- No lock: cSupplierCom's key refuses a second supplier of the same id.
  STEM = '03';
  WIDTH = 5;
  select first 1 SupplierCom_ID from cSupplierCom
  where ComUnit_ID = :COMUNIT_ID and Supplier_Level = '03' and SupplierCom_ID starting with :STEM
    and char_length(SupplierCom_ID) = char_length(:STEM) + :WIDTH
    and substring(SupplierCom_ID from char_length(:STEM) + 1) similar to '[0-9]+'
  order by SupplierCom_ID desc
  into :LAST_NO;
  select NEWNO from U_NEXTNO(:STEM, :LAST_NO, :WIDTH) into :NEWNO;
  suspend;
end
