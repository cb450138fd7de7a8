create procedure P_AOUTMEMO_SUM (COMUNIT_ID varchar(15), CLIENT_ID varchar(12),
  INDIVIDUAL_INTEGRAL double precision, PRODUCT_ADDCENT double precision, ENLIST_ADDCENT double precision,
  HALVE_ENJOYMENT double precision, OTHER_ADDCENT double precision, INTEGRAL_CONSUME double precision,
  BALANCE_INTEGRAL double precision, OUTBASE_NO varchar(15), CAR_TYPE varchar(20), CAR_NO varchar(15),
  CAR_KM double precision, AMTMODE_ID integer, CO_SELLER varchar(10), CURSTATE char(1), FIX_NO varchar(15),
  WORK_MAN varchar(20), SETTLE_DATE timestamp, CHK_MAN varchar(20), KEEP_MAN varchar(20), ACC_MAN varchar(20),
  Check_Man varchar(20), TRAFFICMODE_ID integer, TRAFFIC_FEE double precision, OBILLTYPE_ID integer,
  OBIZTYPE_ID integer, PRICE_NO varchar(15), PACT_NO varchar(15), HOLD_NO varchar(15), AUTOAGIO_STATE char(1),
  AUDIT_MAN varchar(20), AUDIT_DATE timestamp, AUDIT_STATE char(1), TRAFFIC_TOAMT char(1), IS_InVoice char(1),
  CLIENT_PRIZE double precision, HEAD_NO varchar(15), ISCASHPRIZE char(1), PEROUT_DATE timestamp,
  OSHOULD_AMT double precision, OREAL_AMT double precision, OUT_NAME varchar(20), INPUT_MAN varchar(20),
  INPUT_DATE timestamp, Input_Datetime timestamp, DrawMate_Man varchar(20), MediFlow_Code varchar(40),
  Receive_Man varchar(20), Get_Days integer)
as
declare variable ACC_DEF varchar(20);
declare variable CLIENT_NAME varchar(80);
declare variable LEAGUER_CARD varchar(20);
declare variable CLIENT_PROPERTY varchar(100);
declare variable POST_ADDR varchar(100);
declare variable IDCARD varchar(18);
declare variable SEX char(2);
declare variable TEL varchar(60);
declare variable MOBILE varchar(40);
declare variable LINKMAN_NAME varchar(30);
declare variable CITY_NAME varchar(40);
declare variable CLIENT_FOUND smallint = 0;
declare variable RECEIVABLES integer;
declare variable FIRST_GET integer;
begin
  -- The unit is never looked up by the key ("ComUnit_ID || ''"): its first
  -- column matches every row of the unit, which the engine would read in full
  -- beside the bill number index that finds the few rows wanted.
  ACC_DEF = coalesce((select Para_Name from sPaEx where Para_ID = 'AccDefAmt'), '');
  select c.Client_Name, c.Leaguer_Card, c.Client_Property, c.Post_Addr, c.IDcard, c.Sex, c.Tel, c.Mobile,
    c.linkMan_Name, (select City_Name from cCity where City_ID = c.City_ID), 1
  from aClient c
  where c.ComUnit_ID = :COMUNIT_ID and c.Client_ID = :CLIENT_ID
  into :CLIENT_NAME, :LEAGUER_CARD, :CLIENT_PROPERTY, :POST_ADDR, :IDCARD, :SEX, :TEL, :MOBILE, :LINKMAN_NAME,
    :CITY_NAME, :CLIENT_FOUND;

  -- Every row carries the header; the bill's own values live on row 1 only,
  -- so a sum over the rows never counts them twice.
  -- A client no longer on file leaves the snapshot the rows were saved with.
  update aOutMemo set Client_Name = iif(:CLIENT_FOUND = 1, :CLIENT_NAME, Client_Name),
    Leaguer_Card = iif(:CLIENT_FOUND = 1, :LEAGUER_CARD, Leaguer_Card),
    Client_Property = iif(:CLIENT_FOUND = 1, :CLIENT_PROPERTY, Client_Property),
    Post_Addr = iif(:CLIENT_FOUND = 1, :POST_ADDR, Post_Addr), IDcard = iif(:CLIENT_FOUND = 1, :IDCARD, IDcard),
    Sex = iif(:CLIENT_FOUND = 1, :SEX, Sex), Tel = iif(:CLIENT_FOUND = 1, :TEL, Tel),
    Mobile = iif(:CLIENT_FOUND = 1, :MOBILE, Mobile),
    linkMan_Name = iif(:CLIENT_FOUND = 1, :LINKMAN_NAME, linkMan_Name),
    City_Name = iif(:CLIENT_FOUND = 1, :CITY_NAME, City_Name), Car_Type = :CAR_TYPE,
    Car_No = :CAR_NO, Car_KM = :CAR_KM, Fix_No = :FIX_NO, CurState = :CURSTATE, Price_No = :PRICE_NO,
    Pact_No = :PACT_NO, Hold_No = :HOLD_NO, Input_DateTime = :Input_Datetime, Work_Man = :WORK_MAN,
    Settle_Date = :SETTLE_DATE, AmtMode_ID = :AMTMODE_ID, oBizType_ID = :OBIZTYPE_ID,
    TrafficMode_ID = :TRAFFICMODE_ID, Chk_Man = :CHK_MAN, Keep_Man = :KEEP_MAN, Acc_Man = :ACC_MAN,
    Check_Man = :Check_Man, oBillType_ID = :OBILLTYPE_ID, Co_Seller = :CO_SELLER, Audit_State = :AUDIT_STATE,
    Audit_Man = :AUDIT_MAN, Audit_Date = :AUDIT_DATE, DrawMate_Man = :DrawMate_Man,
    MediFlow_Code = :MediFlow_Code, Receive_Man = :Receive_Man, Get_Days = :Get_Days,
    AutoAgio_State = :AUTOAGIO_STATE, IS_InVoice = :IS_InVoice, Traffic_ToAmt = :TRAFFIC_TOAMT,
    Client_Prize = 0, Individual_Integral = 0, Product_AddCent = 0, Enlist_AddCent = 0, Halve_Enjoyment = 0,
    Other_AddCent = 0, Integral_Consume = 0, Balance_Integral = 0, Traffic_Fee = 0, OShould_Amt = 0,
    OReal_Amt = 0, CardFee = 0, InvoiceFee = 0
  where ComUnit_ID || '' = :COMUNIT_ID and OutBase_No = :OUTBASE_NO;
  update aOutMemo set Client_Prize = :CLIENT_PRIZE, Individual_Integral = :INDIVIDUAL_INTEGRAL,
    Product_AddCent = :PRODUCT_ADDCENT, Enlist_AddCent = :ENLIST_ADDCENT, Halve_Enjoyment = :HALVE_ENJOYMENT,
    Other_AddCent = :OTHER_ADDCENT, Integral_Consume = :INTEGRAL_CONSUME, Balance_Integral = :BALANCE_INTEGRAL,
    Traffic_Fee = :TRAFFIC_FEE, OShould_Amt = :OSHOULD_AMT,
    OReal_Amt = iif(:ACC_DEF = 'Y', OReal_Amt, :OREAL_AMT)
  where ComUnit_ID || '' = :COMUNIT_ID and OutBase_No = :OUTBASE_NO and RowNo = 1;

  -- Several receivables of a bill collapse onto the first one; what finance
  -- entered stays when actual amounts are theirs to enter. Rows of other
  -- earning types under the bill's number are not its receivables.
  RECEIVABLES = (select count(*) from aShouldGet
                 where ComUnit_ID = :COMUNIT_ID and OutListNo = :OUTBASE_NO and EarnType_ID = 1);
  if (RECEIVABLES > 0) then
  begin
    FIRST_GET = (select min(GetOrder_ID) from aShouldGet
                 where ComUnit_ID = :COMUNIT_ID and OutListNo = :OUTBASE_NO and EarnType_ID = 1);
    update aShouldGet set sGet_Amt = iif(GetOrder_ID = :FIRST_GET, :OSHOULD_AMT, iif(:RECEIVABLES > 1, 0, sGet_Amt))
    where ComUnit_ID = :COMUNIT_ID and OutListNo = :OUTBASE_NO and EarnType_ID = 1;
    if (ACC_DEF <> 'Y') then
    begin
      update aShouldGet set Get_ComName = :CLIENT_ID, Cs_Seller = :CO_SELLER
      where ComUnit_ID = :COMUNIT_ID and OutListNo = :OUTBASE_NO and EarnType_ID = 1;
      if ((select sum(coalesce(sReal_Amt, 0)) from aShouldGet
           where ComUnit_ID = :COMUNIT_ID and OutListNo = :OUTBASE_NO and EarnType_ID = 1) <> OREAL_AMT) then
        update aShouldGet set sReal_Amt = iif(GetOrder_ID = :FIRST_GET, :OREAL_AMT, 0)
        where ComUnit_ID = :COMUNIT_ID and OutListNo = :OUTBASE_NO and EarnType_ID = 1;
    end
  end
  else if (ACC_DEF <> 'Y') then
    insert into aShouldGet (ComUnit_ID, GetOrder_ID, Get_ComName, GetCheQue_No, sGet_Date, sGet_Amt, GetRemark,
      EarnType_ID, sReal_Amt, HandleMan, Input_Man, Input_Date, OutListNo, RidMark, Rid_Amt, Cs_Seller)
    values (:COMUNIT_ID,
      coalesce((select max(GetOrder_ID) from aShouldGet where ComUnit_ID = :COMUNIT_ID), 0) + 1,
      :CLIENT_ID, '', :PEROUT_DATE, :OSHOULD_AMT, '', 1, :OREAL_AMT, :OUT_NAME, :INPUT_MAN, :INPUT_DATE,
      :OUTBASE_NO, '', 0, :CO_SELLER);
end
