create procedure P_aClient (ACTIONCMD char(1), COMUNIT_ID varchar(15), CLIENTTYPE_ID varchar(5),
  CLIENT_ID varchar(12), CLIENT_NAME varchar(80), TEL varchar(60), LINKMAN_NAME varchar(30),
  POST_ADDR varchar(100), E_MAIL varchar(60), FAX varchar(20), POSTNO varchar(6), REMARK varchar(100),
  SEX char(2), BIRTHDAY timestamp, IDCARD varchar(18), LEAGUER_CARD varchar(20), ENROLLMENT_ID varchar(5),
  ENROLLMENTBEG_DATE timestamp, ENROLLMENTEND_DATE timestamp, EDUDEGREE_ID varchar(5), METIER_ID varchar(5),
  FAMILYSTRUCTRUE_ID varchar(5), FAMILYMINCLUDE_ID varchar(5), PROVINCE_ID varchar(5), CITY_ID varchar(5),
  INPUT_DATE timestamp, INPUT_MAN1 varchar(20), C_ABBR varchar(10), C_SELLER varchar(10),
  CLIENT_BANK varchar(40), BANK_ACCNO varchar(40), TICK_LEVEL varchar(10), TICK_AMT double precision,
  PERMIT_NO varchar(30), LICENSE_NO varchar(30), PERMIT_DATE varchar(10), AUDIT_TABLENO varchar(30),
  STARTCO_DATE timestamp, AGIO_RATE double precision, SHOULDGET_AMT double precision,
  CHEQUE_ODD double precision, WEB_ADDR varchar(40), CARDTYPE_ID integer, CAR_TYPE varchar(20),
  CAR_NO varchar(15), MOBILE varchar(40), BALANCEMODE_ID varchar(5), RECEIVE_MAN varchar(20),
  AIM_ADDR varchar(80), PACT_PREFIX varchar(5), CLIENT_PROPERTY varchar(100), Un_Invoice char(1),
  CertifiType_ID integer, GSPEnd_Date timestamp, PermitEnd_Date timestamp, GSP_No varchar(20),
  LicenseEnd_Date timestamp, Birth_Cal char(4), Client_Kind varchar(20), Client_Com varchar(100),
  Client_Duty varchar(40), Ill_His varchar(500), Law_Man varchar(80), Biz_Range varchar(500))
returns (CUR_NO varchar(12))
as
begin
  if (ACTIONCMD = 'A') then
  begin
    -- The code passed is only the entry form's preview: another workstation
    -- may have taken it since.
    select NEWNO from P_GETMAXNO_CLIENT(:COMUNIT_ID, :CLIENTTYPE_ID) into :CLIENT_ID;
    insert into aClient (ComUnit_ID, ClientType_ID, Client_ID, Client_Name, Tel, LinkMan_Name, Post_Addr,
      E_Mail, Fax, PostNo, Remark, Sex, BirthDay, IDcard, Leaguer_Card, Enrollment_ID, EnrollmentBeg_Date,
      EnrollmentEnd_Date, EduDegree_ID, Metier_ID, FamilyStructrue_ID, FamilyMInclude_ID, Province_ID,
      City_ID, Input_Date, Input_Man1, C_Abbr, C_Seller, Client_Bank, Bank_AccNo, Tick_Level, Tick_Amt,
      Permit_No, License_No, Permit_Date, Audit_TableNo, StartCo_Date, Agio_Rate, ShouldGet_Amt,
      Cheque_Odd, Web_Addr, CardType_ID, Car_Type, Car_No, Mobile, BalanceMode_ID, Receive_Man, Aim_Addr,
      Pact_Prefix, Client_Property, Un_Invoice, CertifiType_ID, GSPEnd_Date, PermitEnd_Date, GSP_No,
      LicenseEnd_Date, Birth_Cal, Client_Kind, Client_Com, Client_Duty, Ill_His, Law_Man, Biz_Range,
      Card_Status, CardAdd_Amt, CardRemain_Amt, Code_Status)
    values (:COMUNIT_ID, :CLIENTTYPE_ID, :CLIENT_ID, :CLIENT_NAME, :TEL, :LINKMAN_NAME, :POST_ADDR, :E_MAIL,
      :FAX, :POSTNO, :REMARK, :SEX, :BIRTHDAY, :IDCARD, :LEAGUER_CARD, :ENROLLMENT_ID, :ENROLLMENTBEG_DATE,
      :ENROLLMENTEND_DATE, :EDUDEGREE_ID, :METIER_ID, :FAMILYSTRUCTRUE_ID, :FAMILYMINCLUDE_ID, :PROVINCE_ID,
      :CITY_ID, :INPUT_DATE, :INPUT_MAN1, :C_ABBR, :C_SELLER, :CLIENT_BANK, :BANK_ACCNO, :TICK_LEVEL,
      :TICK_AMT, :PERMIT_NO, :LICENSE_NO, :PERMIT_DATE, :AUDIT_TABLENO, :STARTCO_DATE, :AGIO_RATE,
      :SHOULDGET_AMT, :CHEQUE_ODD, :WEB_ADDR, :CARDTYPE_ID, :CAR_TYPE, :CAR_NO, :MOBILE, :BALANCEMODE_ID,
      :RECEIVE_MAN, :AIM_ADDR, :PACT_PREFIX, :CLIENT_PROPERTY, :Un_Invoice, :CertifiType_ID, :GSPEnd_Date,
      :PermitEnd_Date, :GSP_No, :LicenseEnd_Date, :Birth_Cal, :Client_Kind, :Client_Com, :Client_Duty,
      :Ill_His, :Law_Man, :Biz_Range, 'Y', 0, 0, '使用');
  end
  else if (ACTIONCMD = 'E') then
    -- Type, entry, and the amounts and licence fields other forms keep stay
    -- as stored.
    update aClient set Client_Name = :CLIENT_NAME, Tel = :TEL, LinkMan_Name = :LINKMAN_NAME,
      Post_Addr = :POST_ADDR, E_Mail = :E_MAIL, Fax = :FAX, PostNo = :POSTNO, Remark = :REMARK, Sex = :SEX,
      BirthDay = :BIRTHDAY, IDcard = :IDCARD, Leaguer_Card = :LEAGUER_CARD, Enrollment_ID = :ENROLLMENT_ID,
      EnrollmentBeg_Date = :ENROLLMENTBEG_DATE, EnrollmentEnd_Date = :ENROLLMENTEND_DATE,
      EduDegree_ID = :EDUDEGREE_ID, Metier_ID = :METIER_ID, FamilyStructrue_ID = :FAMILYSTRUCTRUE_ID,
      FamilyMInclude_ID = :FAMILYMINCLUDE_ID, Province_ID = :PROVINCE_ID, City_ID = :CITY_ID,
      C_Abbr = :C_ABBR, C_Seller = :C_SELLER, Client_Bank = :CLIENT_BANK, Bank_AccNo = :BANK_ACCNO,
      Tick_Level = :TICK_LEVEL, License_No = :LICENSE_NO, StartCo_Date = :STARTCO_DATE,
      Agio_Rate = :AGIO_RATE, Web_Addr = :WEB_ADDR, CardType_ID = :CARDTYPE_ID, Car_Type = :CAR_TYPE,
      Car_No = :CAR_NO, Mobile = :MOBILE, BalanceMode_ID = :BALANCEMODE_ID, Receive_Man = :RECEIVE_MAN,
      Aim_Addr = :AIM_ADDR, Pact_Prefix = :PACT_PREFIX, Client_Property = :CLIENT_PROPERTY,
      Un_Invoice = :Un_Invoice, CertifiType_ID = :CertifiType_ID, GSPEnd_Date = :GSPEnd_Date,
      PermitEnd_Date = :PermitEnd_Date, GSP_No = :GSP_No, LicenseEnd_Date = :LicenseEnd_Date,
      Birth_Cal = :Birth_Cal, Client_Kind = :Client_Kind, Client_Com = :Client_Com,
      Client_Duty = :Client_Duty, Ill_His = :Ill_His, Law_Man = :Law_Man, Biz_Range = :Biz_Range
    where ComUnit_ID = :COMUNIT_ID and Client_ID = :CLIENT_ID;
  else if (ACTIONCMD = 'D') then
    delete from aClient where ComUnit_ID = :COMUNIT_ID and Client_ID = :CLIENT_ID;
  CUR_NO = CLIENT_ID;
  suspend;
end
