create procedure P_aPact (FACTION char(1), COMUNIT_ID varchar(15), LIST_NO integer, PACT_NO varchar(15),
  PACT_NAME varchar(60), PACT_DATE date, PACT_ADDR varchar(50), SUPPLIERCOM_ID varchar(12),
  OBIZTYPE_ID integer, CLIENTTYPE_ID varchar(5), CLIENT_ID2 varchar(12), DELIVER_DATE date, ROWNO integer,
  MATERIAL_ID varchar(15), PACT_NUM double precision, DELIVER_NUM double precision,
  RETAIL_PRICE double precision, OUT_AGIO double precision, UNITPRICE double precision,
  ROW_REMARK varchar(100), DUTY_NAME varchar(20), SUM_AMT double precision, QUALI_TERM varchar(80),
  DELIVER_ADDR varchar(100), TRAFFICMODE_ID integer, TRAFFIC_FEE double precision, TRAFFIC_DESC varchar(80),
  BAD_CACU varchar(80), PACK_RECY varchar(80), CHECK_DOUBT varchar(80), BAK_SERVE varchar(80),
  SETTLE_TERM varchar(80), PACT_AFFIX varchar(80), FELL_DUTY varchar(80), BOTHER_SOLVE varchar(80),
  OTHER_MATTER varchar(200), PACTVALID_DATE date, INPUT_MAN varchar(20), INPUT_DATE date, REMARK varchar(200),
  PACT_STATE char(1))
returns (RLTNO varchar(15))
as
begin
  -- The serial and the line number are counted here, inside the save; the
  -- caller's placeholders for them are not used. Every caller adds ('A').
  -- The number follows the scheme the contract form shows: per buyer when
  -- the firm numbers contracts by client, which the concise interface
  -- never does.
  if (coalesce(PACT_NO, '') = '') then
  begin
    if (exists(select 1 from sPaEx where Para_ID = 'PactFmtClient' and Para_Name = 'Y')
        and not exists(select 1 from sPaEx where Para_ID = 'SysModel' and trim(Para_Name) = '1')) then
      select NEWNO from P_GetMaxNo_PactClient(:COMUNIT_ID, cast(:PACT_DATE as varchar(10)), :CLIENT_ID2)
      into :PACT_NO;
    else
      select NEWNO from P_GetMaxNo_Pact(:COMUNIT_ID, cast(:PACT_DATE as varchar(10))) into :PACT_NO;
  end
  select coalesce(max(List_No), 0) + 1 from aPact where ComUnit_ID = :COMUNIT_ID into :LIST_NO;
  select coalesce(max(RowNo), 0) + 1 from aPact where ComUnit_ID = :COMUNIT_ID and Pact_No = :PACT_NO into :ROWNO;
  insert into aPact (ComUnit_ID, List_No, Pact_No, Pact_Date, Pact_Name, oBizType_ID, SupplierCom_ID, Pact_Addr,
    ClientType_ID, Client_ID2, RowNo, Material_ID, Pact_Num, Retail_Price, Out_Agio, UnitPrice, Deliver_Date,
    Row_Remark, Duty_Name, Sum_Amt, Input_Man, Input_Date, Remark, Quali_Term, Deliver_Addr, TrafficMode_ID,
    Traffic_Fee, Traffic_Desc, Bad_Cacu, Pack_Recy, Check_Doubt, Bak_Serve, Settle_Term, Pact_Affix, Fell_Duty,
    Bother_Solve, Other_Matter, Deliver_Num, PactValid_Date, Pact_State)
  values (:COMUNIT_ID, :LIST_NO, :PACT_NO, :PACT_DATE, :PACT_NAME, :OBIZTYPE_ID, :SUPPLIERCOM_ID, :PACT_ADDR,
    :CLIENTTYPE_ID, :CLIENT_ID2, :ROWNO, :MATERIAL_ID, :PACT_NUM, :RETAIL_PRICE, :OUT_AGIO, :UNITPRICE,
    :DELIVER_DATE, :ROW_REMARK, :DUTY_NAME, :SUM_AMT, :INPUT_MAN, :INPUT_DATE, :REMARK, :QUALI_TERM,
    :DELIVER_ADDR, :TRAFFICMODE_ID, :TRAFFIC_FEE, :TRAFFIC_DESC, :BAD_CACU, :PACK_RECY, :CHECK_DOUBT,
    :BAK_SERVE, :SETTLE_TERM, :PACT_AFFIX, :FELL_DUTY, :BOTHER_SOLVE, :OTHER_MATTER, :DELIVER_NUM,
    :PACTVALID_DATE, :PACT_STATE);
  RLTNO = PACT_NO;
  suspend;
end
