create procedure P_BCARFIX (FACTION char(1), COMUNIT_ID varchar(15), FIX_ID integer, FIX_NO varchar(15),
  CLIENT_IDF varchar(12), SENDCAR_MAN varchar(80), CARCOM_NAME varchar(80), CARCOM_ABBR varchar(10),
  GETCAR_MAN varchar(20), CAR_TYPE varchar(20), CAR_NO varchar(15), TEL varchar(60), MOBILE varchar(40),
  POST_ADDR varchar(100), CAR_COLOR varchar(10), GETCAR_DATE timestamp, FIX_ITEM varchar(1600),
  RECEPT_MAN varchar(20), CHECK_MAN varchar(20), UPCAR_DATE timestamp, INPUT_MAN varchar(20),
  INPUT_DATE timestamp, REMARK varchar(100), CAR_KM double precision, SEND_MAN varchar(20),
  WORK_MAN varchar(20), CURSTATE char(1), FIXMODE_ID integer, CLIENTTYPE_ID varchar(5), ENGINE_NO varchar(20),
  VIN_NO varchar(20), LIVE_OIL varchar(20), GOCAR_DATE char(10), RETURN_DATE timestamp,
  FOLLOWSLAVE varchar(50), INNERFACE varchar(100), ISADDED char(1), FIXYEAR_NO varchar(15),
  ISCAREWARN char(1))
returns (CUR_NO varchar(15))
as
declare variable CLIENTTYPE_NAME varchar(20);
begin
  if (FACTION = 'A') then
  begin
    -- A number typed by the user keeps the yearly number the form passed.
    if (coalesce(FIX_NO, '') = '') then
    begin
      select first 1 ClientType_Name from cClientType where ClientType_ID = :CLIENTTYPE_ID
      into :CLIENTTYPE_NAME;
      select NEWNO from P_GETMAXNO_FIX(:COMUNIT_ID, :GOCAR_DATE, :CLIENTTYPE_NAME) into :FIX_NO;
      select NEWNO from P_GETMAXNO_YEARFIX(:COMUNIT_ID, :GOCAR_DATE) into :FIXYEAR_NO;
    end
    select coalesce(max(Fix_ID), 0) + 1 from bCarFix where ComUnit_ID = :COMUNIT_ID into :FIX_ID;
    insert into bCarFix (ComUnit_ID, Fix_ID, Fix_No, Client_IDF, SendCar_Man, CarCom_Name, CarCom_Abbr,
      GetCar_Man, Car_Type, Car_No, Tel, Mobile, Post_Addr, Car_Color, GetCar_Date, Fix_Item, Recept_Man,
      Check_Man, UpCar_Date, Input_Man, Input_Date, Remark, Car_KM, Send_Man, Work_Man, CurState, FixMode_ID,
      ClientType_ID, Engine_No, VIN_No, Live_Oil, GoCar_Date, Return_Date, FollowSlave, InnerFace, IsAdded,
      FixYear_No, IsCareWarn)
    values (:COMUNIT_ID, :FIX_ID, :FIX_NO, :CLIENT_IDF, :SENDCAR_MAN, :CARCOM_NAME, :CARCOM_ABBR,
      :GETCAR_MAN, :CAR_TYPE, :CAR_NO, :TEL, :MOBILE, :POST_ADDR, :CAR_COLOR, :GETCAR_DATE, :FIX_ITEM,
      :RECEPT_MAN, :CHECK_MAN, :UPCAR_DATE, :INPUT_MAN, :INPUT_DATE, :REMARK, :CAR_KM, :SEND_MAN, :WORK_MAN,
      :CURSTATE, :FIXMODE_ID, :CLIENTTYPE_ID, :ENGINE_NO, :VIN_NO, :LIVE_OIL, :GOCAR_DATE, :RETURN_DATE,
      :FOLLOWSLAVE, :INNERFACE, :ISADDED, :FIXYEAR_NO, :ISCAREWARN);
  end
  CUR_NO = FIX_NO;
  suspend;
end
