create procedure P_AINDENT (FACTION char(1), COMUNIT_ID varchar(15), LIST_NO integer, DELIVER_DATE date,
  DELIVER_ADDR varchar(100), INDENT_NO varchar(15), SUPPLIERCOM_ID varchar(12), ROWNO integer,
  MATERIAL_ID varchar(15), IN_NUM double precision, UNIT_PRICE double precision, ROW_REMARK varchar(100),
  TAX_RATE double precision, UNITPRICE_TAX double precision, SHOULD_AMT double precision,
  HANDLE_MAN varchar(20), INPUT_MAN varchar(20), INPUT_DATE date, REMARK varchar(200), INDENT_STATE char(1),
  INI_NUM double precision, STOREPOS_ID integer, INDENT_DATE date, SELF_NO varchar(15))
returns (RLTNO varchar(15))
as
begin
  -- The serial and the line number are counted here, inside the save; the
  -- caller's placeholders for them are not used. Every caller adds ('A').
  if (coalesce(INDENT_NO, '') = '') then
    select NEWNO from P_GETMAXNO_INDENT(:COMUNIT_ID, cast(:INDENT_DATE as varchar(10))) into :INDENT_NO;
  select coalesce(max(List_No), 0) + 1 from aIndent where ComUnit_ID || '' = :COMUNIT_ID into :LIST_NO;
  select coalesce(max(RowNo), 0) + 1 from aIndent
  where ComUnit_ID || '' = :COMUNIT_ID and InDent_No = :INDENT_NO into :ROWNO;
  insert into aIndent (ComUnit_ID, List_No, Deliver_Date, Material_ID, RowNo, InDent_No, In_Num, Unit_Price,
    Tax_Rate, UnitPrice_Tax, SupplierCom_ID, Deliver_Addr, Remark, Input_Man, Handle_Man, Should_Amt,
    Input_Date, Row_Remark, Indent_State, InI_Num, StorePos_ID, InDent_Date, Self_No)
  values (:COMUNIT_ID, :LIST_NO, :DELIVER_DATE, :MATERIAL_ID, :ROWNO, :INDENT_NO, :IN_NUM, :UNIT_PRICE,
    :TAX_RATE, :UNITPRICE_TAX, :SUPPLIERCOM_ID, :DELIVER_ADDR, :REMARK, :INPUT_MAN, :HANDLE_MAN, :SHOULD_AMT,
    :INPUT_DATE, :ROW_REMARK, :INDENT_STATE, :INI_NUM, :STOREPOS_ID, :INDENT_DATE, :SELF_NO);
  RLTNO = INDENT_NO;
  suspend;
end
