create procedure P_gRecHis (FACTION char(1), COMUNIT_ID varchar(15), RECMEDI_NO varchar(12), SEE_DATE char(10),
  SEE_TIME timestamp, ISFIRST char(4), CLIENT_NAME varchar(20), CLIENT_ABBR varchar(20), SEX char(2),
  AGE varchar(20), FOLK_NAME varchar(12), WED_STATE char(4), METIER_ID varchar(5), EDUDEGREE_ID varchar(5),
  WORK_UNIT varchar(60), TEL varchar(60), POST_ADDR varchar(100), POSTNO varchar(6), CERTIFITYPE_ID integer,
  IDCARD varchar(18), MAIN_INFO varchar(200), NOW_HIS varchar(200), OLD_HIS varchar(200),
  DRUG_HIS varchar(200), PERSON_HIS varchar(200), WED_HIS varchar(200), MONTH_HIS varchar(200),
  FAMILY_HIS varchar(200), BODY_CHK varchar(200), ASSIS_CHK varchar(200), CURE_VIEW varchar(200),
  DOCTOR_NAME varchar(20), INPUT_MAN varchar(20), INPUT_DATE timestamp, LEAGUER_CARD varchar(20),
  INIT_DIAG varchar(100), DOCSAID varchar(100), WINIT_DIAG varchar(100), WDOCSAID varchar(100),
  FEE_NO varchar(20))
returns (RLTNO varchar(12))
as
declare variable CLIENT_ID varchar(12);
declare variable STEM varchar(8);
declare variable LAST_NO varchar(12);
begin
  -- A patient is one client in whichever unit first met them; when several
  -- clients share the name and sex, the unit's own comes first and then the
  -- lowest code, so the same record always finds the same patient.
  select first 1 Client_ID from aClient
  where Client_Name = :CLIENT_NAME and Sex = :SEX
  order by iif(ComUnit_ID = :COMUNIT_ID, 0, 1), ComUnit_ID, Client_ID
  into :CLIENT_ID;
  -- The balance mode is a number column behind a text parameter: none is null.
  if (CLIENT_ID is null) then
    select CUR_NO from P_ACLIENT('A', :COMUNIT_ID, '01', '', :CLIENT_NAME, :TEL, '', :POST_ADDR, '', '',
      :POSTNO, '', :SEX, '1900-01-01', :IDCARD, :LEAGUER_CARD, '', '1900-01-01', '1900-01-01', :EDUDEGREE_ID,
      :METIER_ID, '', '', '', '', :SEE_DATE, :DOCTOR_NAME, substring(:CLIENT_ABBR from 1 for 10),
      substring(:DOCTOR_NAME from 1 for 10), '', '', '', 0, '', '', '', '', :SEE_DATE, 1, 0, 0, '', 0, '', '',
      '', null, '', '', '', '', '', :CERTIFITYPE_ID, '1900-01-01', '1900-01-01', '', '1900-01-01', '阳历', '', '',
      '', '', '', '')
    into :CLIENT_ID;
  if (FACTION = 'A') then
  begin
    STEM = substring(SEE_DATE from 1 for 4) || substring(SEE_DATE from 6 for 2) || substring(SEE_DATE from 9 for 2);
    select first 1 RecMedi_No from gRecHis
    where ComUnit_ID = :COMUNIT_ID and RecMedi_No starting with :STEM and char_length(RecMedi_No) = 11
      and substring(RecMedi_No from 9) similar to '[0-9]+'
    order by RecMedi_No desc
    into :LAST_NO;
    select NEWNO from U_NEXTNO(:STEM, :LAST_NO, 3) into :RECMEDI_NO;
    insert into gRecHis (ComUnit_ID, RecMedi_No, See_Date, See_Time, IsFirst, Client_Name, Client_Abbr, Sex,
      Age, Folk_Name, Wed_State, Metier_ID, EduDegree_ID, Work_Unit, Tel, Post_Addr, PostNo, CertifiType_ID,
      IDcard, Main_Info, Now_His, Old_His, Drug_His, Person_His, Wed_His, Month_His, Family_His, Body_Chk,
      Assis_Chk, Cure_View, Doctor_Name, Input_Man, Input_Date, Leaguer_Card, Client_ID, Recipe_No, DocSaid,
      wRecipe_No, wDocSaid, Init_Diag, wInit_Diag, Fee_No)
    values (:COMUNIT_ID, :RECMEDI_NO, :SEE_DATE, :SEE_TIME, :ISFIRST, :CLIENT_NAME, :CLIENT_ABBR, :SEX,
      :AGE, :FOLK_NAME, :WED_STATE, :METIER_ID, :EDUDEGREE_ID, :WORK_UNIT, :TEL, :POST_ADDR, :POSTNO,
      :CERTIFITYPE_ID, :IDCARD, :MAIN_INFO, :NOW_HIS, :OLD_HIS, :DRUG_HIS, :PERSON_HIS, :WED_HIS, :MONTH_HIS,
      :FAMILY_HIS, :BODY_CHK, :ASSIS_CHK, :CURE_VIEW, :DOCTOR_NAME, :INPUT_MAN, :INPUT_DATE, :LEAGUER_CARD,
      :CLIENT_ID, 'ZC' || :RECMEDI_NO, :DOCSAID, 'XC' || :RECMEDI_NO, :WDOCSAID, :INIT_DIAG, :WINIT_DIAG,
      'FY' || :RECMEDI_NO);
  end
  else if (FACTION = 'E') then
    update gRecHis set See_Date = :SEE_DATE, See_Time = :SEE_TIME, IsFirst = :ISFIRST,
      Client_Name = :CLIENT_NAME, Client_Abbr = :CLIENT_ABBR, Sex = :SEX, Age = :AGE, Folk_Name = :FOLK_NAME,
      Wed_State = :WED_STATE, Metier_ID = :METIER_ID, EduDegree_ID = :EDUDEGREE_ID, Work_Unit = :WORK_UNIT,
      Tel = :TEL, Post_Addr = :POST_ADDR, PostNo = :POSTNO, CertifiType_ID = :CERTIFITYPE_ID, IDcard = :IDCARD,
      Main_Info = :MAIN_INFO, Now_His = :NOW_HIS, Old_His = :OLD_HIS, Drug_His = :DRUG_HIS,
      Person_His = :PERSON_HIS, Wed_His = :WED_HIS, Month_His = :MONTH_HIS, Family_His = :FAMILY_HIS,
      Body_Chk = :BODY_CHK, Assis_Chk = :ASSIS_CHK, Cure_View = :CURE_VIEW, Doctor_Name = :DOCTOR_NAME,
      Leaguer_Card = :LEAGUER_CARD, Client_ID = :CLIENT_ID, DocSaid = :DOCSAID, wDocSaid = :WDOCSAID,
      Init_Diag = :INIT_DIAG, wInit_Diag = :WINIT_DIAG
    where ComUnit_ID = :COMUNIT_ID and RecMedi_No = :RECMEDI_NO;
  RLTNO = RECMEDI_NO;
  suspend;
end
