create procedure P_bSettle (FACTION char(1), COMUNIT_ID varchar(15), SETTLE_NO varchar(15), ROWNO integer,
  MATERIAL_ID varchar(15), SETTLE_NUM double precision, UNITPRICE double precision, ROW_REMARK varchar(100),
  INPUT_MAN varchar(20), INPUT_DATE timestamp, WORK_PRICE double precision, ORDER_ID integer,
  RETAIL_PRICE double precision, OUT_AGIO double precision, WORK_TIME double precision, FIX_MAN varchar(20),
  FIX_PER double precision, CLIENT_ID varchar(12), STOREPOS_ID integer, SETTLE_SIGNMAN varchar(20),
  SETTLE_REMARK varchar(300), OUTFAC_CHKMAN varchar(20), SETTLE_CASHMAN varchar(20), FIX_NO varchar(15),
  CAR_TYPE varchar(20), CAR_NO varchar(15), CAR_KM double precision, WORK_MAN varchar(20),
  SETTLE_DATE timestamp, AMTMODE_ID integer, OSHOULD_AMT double precision, OREAL_AMT double precision)
as
declare variable CLIENT_NAME varchar(80);
declare variable LEAGUER_CARD varchar(20);
declare variable CLIENTTYPE_NAME varchar(20);
declare variable TOTAL double precision;
begin
  if (FACTION = 'A') then
  begin
    if (ROWNO = -1) then
      select coalesce(max(RowNo), 0) + 1 from bSettle where ComUnit_ID = :COMUNIT_ID and Settle_No = :SETTLE_NO
      into :ROWNO;
    select first 1 c.Client_Name, c.Leaguer_Card, t.ClientType_Name
    from aClient c left join cClientType t on t.ClientType_ID = c.ClientType_ID
    where c.ComUnit_ID = :COMUNIT_ID and c.Client_ID = :CLIENT_ID
    into :CLIENT_NAME, :LEAGUER_CARD, :CLIENTTYPE_NAME;
    insert into bSettle (ComUnit_ID, Settle_No, RowNo, Material_ID, Settle_Num, UnitPrice, Row_Remark,
      Input_Man, Input_Date, Work_Price, Order_ID, Retail_Price, Out_Agio, Work_Time, Fix_Man, Fix_Per,
      Client_ID, StorePos_ID, Settle_SignMan, Settle_Remark, OutFac_ChkMan, Settle_CashMan, Fix_No, Car_Type,
      Car_No, Car_KM, Work_Man, Settle_Date, AmtMode_ID, OShould_Amt, OReal_Amt, Client_Name, Leaguer_Card,
      ClientType_Name)
    values (:COMUNIT_ID, :SETTLE_NO, :ROWNO, :MATERIAL_ID, :SETTLE_NUM, :UNITPRICE, :ROW_REMARK, :INPUT_MAN,
      :INPUT_DATE, :WORK_PRICE, :ORDER_ID, :RETAIL_PRICE, :OUT_AGIO, :WORK_TIME, :FIX_MAN, :FIX_PER,
      :CLIENT_ID, :STOREPOS_ID, :SETTLE_SIGNMAN, :SETTLE_REMARK, :OUTFAC_CHKMAN, :SETTLE_CASHMAN, :FIX_NO,
      :CAR_TYPE, :CAR_NO, :CAR_KM, :WORK_MAN, :SETTLE_DATE, :AMTMODE_ID, :OSHOULD_AMT, :OREAL_AMT,
      :CLIENT_NAME, :LEAGUER_CARD, :CLIENTTYPE_NAME);
  end
  else if (FACTION = 'E') then
    -- The outbound line identifies the row: one settlement may hold the same
    -- goods item on several rows.
    update bSettle set Settle_Num = :SETTLE_NUM, UnitPrice = :UNITPRICE, Row_Remark = :ROW_REMARK,
      Client_ID = :CLIENT_ID, StorePos_ID = :STOREPOS_ID, Settle_SignMan = :SETTLE_SIGNMAN,
      Settle_Remark = :SETTLE_REMARK, OutFac_ChkMan = :OUTFAC_CHKMAN, Settle_CashMan = :SETTLE_CASHMAN,
      Fix_No = :FIX_NO, Car_Type = :CAR_TYPE, Car_No = :CAR_NO, Car_KM = :CAR_KM, AmtMode_ID = :AMTMODE_ID
    where ComUnit_ID = :COMUNIT_ID and Settle_No = :SETTLE_NO and Order_ID = :ORDER_ID;
  -- An existing receivable is the outbound bill's, kept in step by the bill's
  -- own save.
  if (not exists(select 1 from aShouldGet
                 where ComUnit_ID = :COMUNIT_ID and OutListNo = :SETTLE_NO and EarnType_ID = 1)) then
  begin
    select coalesce(sum(Settle_Num * UnitPrice), 0) from bSettle
    where ComUnit_ID = :COMUNIT_ID and Settle_No = :SETTLE_NO
    into :TOTAL;
    execute procedure P_ASHOULDGET('A', :COMUNIT_ID, 0, :CLIENT_ID, '', :INPUT_DATE, :TOTAL, '', 1, :TOTAL,
      :INPUT_MAN, :INPUT_MAN, :INPUT_DATE, :SETTLE_NO, 0, 'N', -1, substring(:INPUT_MAN from 1 for 10));
  end
  update bSettle s set
    OShould_Amt = (select first 1 o.OShould_Amt from aOutMemo o
                   where o.ComUnit_ID = s.ComUnit_ID and o.OutBase_No = s.Settle_No and o.RowNo = 1),
    OReal_Amt = (select first 1 o.OReal_Amt from aOutMemo o
                 where o.ComUnit_ID = s.ComUnit_ID and o.OutBase_No = s.Settle_No and o.RowNo = 1)
  where s.ComUnit_ID = :COMUNIT_ID and s.Settle_No = :SETTLE_NO and s.RowNo = 1
    and exists(select 1 from aOutMemo o
               where o.ComUnit_ID = s.ComUnit_ID and o.OutBase_No = s.Settle_No and o.RowNo = 1);
end
