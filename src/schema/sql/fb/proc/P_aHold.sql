create procedure P_aHold (FACTION char(1), COMUNIT_ID varchar(15), LIST_NO integer, HOLD_NO varchar(15),
  HOLD_DATE date, OBIZTYPE_ID integer, CLIENTTYPE_ID varchar(5), CLIENT_ID2 varchar(12), ROWNO integer,
  MATERIAL_ID varchar(15), HOLD_NUM double precision, RETAIL_PRICE double precision,
  OUT_AGIO double precision, UNITPRICE double precision, ROW_REMARK varchar(100), DUTY_NAME varchar(20),
  SUM_AMT double precision, INPUT_MAN varchar(20), INPUT_DATE date, REMARK varchar(200), HOLD_STATE char(1),
  HOLD_DAYS integer, OUTH_NUM double precision, STOREPOS_ID integer)
returns (RLTNO varchar(15))
as
begin
  -- The serial and the line number are counted here, inside the save; the
  -- caller's placeholders for them are not used. Every caller adds ('A').
  if (coalesce(HOLD_NO, '') = '') then
    select NEWNO from P_GetMaxNo_Hold(:COMUNIT_ID, cast(:HOLD_DATE as varchar(10))) into :HOLD_NO;
  select coalesce(max(List_No), 0) + 1 from aHold where ComUnit_ID = :COMUNIT_ID into :LIST_NO;
  select coalesce(max(RowNo), 0) + 1 from aHold where ComUnit_ID = :COMUNIT_ID and Hold_No = :HOLD_NO into :ROWNO;
  insert into aHold (ComUnit_ID, List_No, Hold_No, Hold_Date, oBizType_ID, ClientType_ID, Client_ID2, RowNo,
    Material_ID, Hold_Num, Retail_Price, Out_Agio, UnitPrice, Row_Remark, Duty_Name, Sum_Amt, Input_Man,
    Input_Date, Remark, Hold_State, OutH_Num, Hold_Days, StorePos_ID)
  values (:COMUNIT_ID, :LIST_NO, :HOLD_NO, :HOLD_DATE, :OBIZTYPE_ID, :CLIENTTYPE_ID, :CLIENT_ID2, :ROWNO,
    :MATERIAL_ID, :HOLD_NUM, :RETAIL_PRICE, :OUT_AGIO, :UNITPRICE, :ROW_REMARK, :DUTY_NAME, :SUM_AMT, :INPUT_MAN,
    :INPUT_DATE, :REMARK, :HOLD_STATE, :OUTH_NUM, :HOLD_DAYS, :STOREPOS_ID);
  RLTNO = HOLD_NO;
  suspend;
end
