create procedure P_gRecModal (FACTION char(1), COMUNIT_ID varchar(15), LIST_NO integer, OBJ_TYPE varchar(20),
  MODAL_NAME varchar(30), MAIN_INFO varchar(200), NOW_HIS varchar(200), OLD_HIS varchar(200),
  DRUG_HIS varchar(200), PERSON_HIS varchar(200), WED_HIS varchar(200), MONTH_HIS varchar(200),
  FAMILY_HIS varchar(200), BODY_CHK varchar(200), ASSIS_CHK varchar(200), CURE_VIEW varchar(200))
as
begin
  if (FACTION = 'A') then
  begin
    select coalesce(max(List_No), 0) + 1 from gRecModal where ComUnit_ID = :COMUNIT_ID into :LIST_NO;
    insert into gRecModal (ComUnit_ID, List_No, Obj_Type, Modal_Name, Main_Info, Now_His, Old_His, Drug_His,
      Person_His, Wed_His, Month_His, Family_His, Body_Chk, Assis_Chk, Cure_View)
    values (:COMUNIT_ID, :LIST_NO, :OBJ_TYPE, :MODAL_NAME, :MAIN_INFO, :NOW_HIS, :OLD_HIS, :DRUG_HIS,
      :PERSON_HIS, :WED_HIS, :MONTH_HIS, :FAMILY_HIS, :BODY_CHK, :ASSIS_CHK, :CURE_VIEW);
  end
  else if (FACTION = 'E') then
    update gRecModal set Obj_Type = :OBJ_TYPE, Modal_Name = :MODAL_NAME, Main_Info = :MAIN_INFO,
      Now_His = :NOW_HIS, Old_His = :OLD_HIS, Drug_His = :DRUG_HIS, Person_His = :PERSON_HIS,
      Wed_His = :WED_HIS, Month_His = :MONTH_HIS, Family_His = :FAMILY_HIS, Body_Chk = :BODY_CHK,
      Assis_Chk = :ASSIS_CHK, Cure_View = :CURE_VIEW
    where ComUnit_ID = :COMUNIT_ID and List_No = :LIST_NO;
end
