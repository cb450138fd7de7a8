create procedure P_bCarPre (FACTION char(1), COMUNIT_ID varchar(15), CARPRE_NO varchar(15),
  CARPRE_DATE char(10), CLIENT_ID varchar(12), BUY_NAME varchar(80), BUYNAME_ABBR varchar(10),
  PREPAY_AMT double precision, PRE_NUM double precision, UNITPRICE double precision, CAR_TYPE varchar(20),
  CAR_STATUS varchar(10), PLATE_NAME varchar(20), PLATE_FEE double precision, ALL_AMT double precision,
  TEL varchar(20), IDNO varchar(18), PICK_DATE timestamp, ADDR varchar(100), CONTENT varchar(100),
  ASTATEMENT varchar(200), BUYSIGN_NAME varchar(80), BUYSIGN_DATE timestamp, COM_NAME varchar(80),
  COMSIGN_DATE timestamp, INPUT_MAN varchar(20), INPUT_DATE timestamp)
returns (CUR_NO varchar(15))
as
declare variable STEM varchar(5);
declare variable LAST_NO varchar(15);
begin
  if (FACTION = 'A') then
  begin
    STEM = substring(CARPRE_DATE from 3 for 2) || substring(CARPRE_DATE from 6 for 2) || '-';
    select first 1 CarPre_No from bCarPre
    where ComUnit_ID = :COMUNIT_ID and CarPre_No starting with :STEM and char_length(CarPre_No) = 8
      and substring(CarPre_No from 6) similar to '[0-9]+'
    order by CarPre_No desc
    into :LAST_NO;
    select NEWNO from U_NEXTNO(:STEM, :LAST_NO, 3) into :CARPRE_NO;
    -- The order's client is kept on its receivable only.
    insert into bCarPre (ComUnit_ID, CarPre_No, CarPre_Date, Buy_Name, PrePay_Amt, Pre_Num, UnitPrice,
      Car_Type, Car_Status, Plate_Name, Plate_Fee, All_Amt, Tel, IDNo, Pick_Date, Addr, Content, "STATEMENT",
      BuySign_Name, BuySign_Date, Com_Name, ComSign_Date, Input_Man, Input_Date)
    values (:COMUNIT_ID, :CARPRE_NO, :CARPRE_DATE, :BUY_NAME, :PREPAY_AMT, :PRE_NUM, :UNITPRICE, :CAR_TYPE,
      :CAR_STATUS, :PLATE_NAME, :PLATE_FEE, :ALL_AMT, :TEL, :IDNO, :PICK_DATE, :ADDR, :CONTENT, :ASTATEMENT,
      :BUYSIGN_NAME, :BUYSIGN_DATE, :COM_NAME, :COMSIGN_DATE, :INPUT_MAN, :INPUT_DATE);
    execute procedure P_ASHOULDGET('A', :COMUNIT_ID, 0, :CLIENT_ID, '', :CARPRE_DATE, :ALL_AMT, '车辆订购', 1,
      :ALL_AMT, :INPUT_MAN, :INPUT_MAN, :INPUT_DATE, :CARPRE_NO, 0, 'N', -1, substring(:INPUT_MAN from 1 for 10));
  end
  else if (FACTION = 'E') then
  begin
    update bCarPre set CarPre_Date = :CARPRE_DATE, Buy_Name = :BUY_NAME, PrePay_Amt = :PREPAY_AMT,
      Pre_Num = :PRE_NUM, UnitPrice = :UNITPRICE, Car_Type = :CAR_TYPE, Car_Status = :CAR_STATUS,
      Plate_Name = :PLATE_NAME, Plate_Fee = :PLATE_FEE, All_Amt = :ALL_AMT, Tel = :TEL, IDNo = :IDNO,
      Pick_Date = :PICK_DATE, Addr = :ADDR, Content = :CONTENT, "STATEMENT" = :ASTATEMENT,
      BuySign_Name = :BUYSIGN_NAME, BuySign_Date = :BUYSIGN_DATE, Com_Name = :COM_NAME,
      ComSign_Date = :COMSIGN_DATE, Input_Man = :INPUT_MAN, Input_Date = :INPUT_DATE
    where ComUnit_ID = :COMUNIT_ID and CarPre_No = :CARPRE_NO;
    update aShouldGet set sGet_Date = :CARPRE_DATE, sGet_Amt = :ALL_AMT, Get_ComName = :CLIENT_ID,
      sReal_Amt = :ALL_AMT
    where ComUnit_ID = :COMUNIT_ID and OutListNo = :CARPRE_NO;
  end
  else if (FACTION = 'D') then
  begin
    delete from bCarPre where ComUnit_ID = :COMUNIT_ID and CarPre_No = :CARPRE_NO;
    delete from aShouldGet where ComUnit_ID = :COMUNIT_ID and OutListNo = :CARPRE_NO;
  end
  CUR_NO = CARPRE_NO;
  suspend;
end
