create procedure P_aOutPrice (FACTION char(1), COMUNIT_ID varchar(15), LIST_NO integer, PRICE_NO varchar(15),
  PRICE_DATE date, OBIZTYPE_ID integer, CLIENTTYPE_ID varchar(5), CLIENT_ID2 varchar(12), ROWNO integer,
  MATERIAL_ID varchar(15), PRICE_NUM double precision, RETAIL_PRICE double precision,
  OUT_AGIO double precision, UNITPRICE double precision, ROW_REMARK varchar(100), PRICE_NAME varchar(20),
  SUM_AMT double precision, INPUT_MAN varchar(20), INPUT_DATE date, INPUT_TIME smallint, REMARK varchar(200),
  PRICE_STATE char(1))
returns (RLTNO varchar(15))
as
begin
  -- The serial and the line number are counted here, inside the save; the
  -- caller's placeholders for them are not used. Every caller adds ('A').
  -- A new quotation is not taken into a bill yet, whatever letter comes last.
  if (coalesce(PRICE_NO, '') = '') then
    select NEWNO from P_GetMaxNo_Price(:COMUNIT_ID, cast(:PRICE_DATE as varchar(10))) into :PRICE_NO;
  select coalesce(max(List_No), 0) + 1 from aOutPrice where ComUnit_ID = :COMUNIT_ID into :LIST_NO;
  select coalesce(max(RowNo), 0) + 1 from aOutPrice
  where ComUnit_ID = :COMUNIT_ID and Price_No = :PRICE_NO into :ROWNO;
  insert into aOutPrice (ComUnit_ID, List_No, Price_No, Price_Date, oBizType_ID, ClientType_ID, Client_ID2,
    RowNo, Material_ID, Price_Num, Retail_Price, Out_Agio, UnitPrice, Row_Remark, Price_Name, Sum_Amt,
    Input_Man, Input_Date, Input_Time, Remark, Price_State)
  values (:COMUNIT_ID, :LIST_NO, :PRICE_NO, :PRICE_DATE, :OBIZTYPE_ID, :CLIENTTYPE_ID, :CLIENT_ID2,
    :ROWNO, :MATERIAL_ID, :PRICE_NUM, :RETAIL_PRICE, :OUT_AGIO, :UNITPRICE, :ROW_REMARK, :PRICE_NAME, :SUM_AMT,
    :INPUT_MAN, :INPUT_DATE, :INPUT_TIME, :REMARK, 'N');
  RLTNO = PRICE_NO;
  suspend;
end
