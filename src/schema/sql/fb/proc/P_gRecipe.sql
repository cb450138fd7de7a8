create procedure P_gRecipe (FACTION char(1), COMUNIT_ID varchar(15), LIST_NO integer, RECIPE_NO varchar(15),
  RECIPE_DATE timestamp, OUTBASE_NO varchar(15), PEROUT_DATE timestamp, RECIPE_SOUR varchar(100),
  FEE_TYPE varchar(20), SICK_NAME varchar(20), SICK_SEX char(2), SICK_AGE integer, SICK_ADDR varchar(100),
  SICK_TEL varchar(50), ILL_CONTENT varchar(800), DIAG_RLT varchar(100), SENSI_HIS varchar(60),
  DR_MAN varchar(20), AUDIT_MAN varchar(20), AUDIT_RLT varchar(60), CREATE_MAN varchar(20),
  CHECK_MAN varchar(20), SEND_MAN varchar(20), RECIPE_CONTENT varchar(8000), REMARK varchar(200))
returns (CUR_NO integer)
as
begin
  -- One register over all units: its numbers run on from unit to unit.
  if (FACTION = 'A') then
  begin
    select coalesce(max(List_No), 0) + 1 from gRecipe into :LIST_NO;
    insert into gRecipe (ComUnit_ID, List_No, Recipe_No, Recipe_Date, OutBase_No, PerOut_Date, Recipe_Sour,
      Fee_Type, Sick_Name, Sick_Sex, Sick_Age, Sick_Addr, Sick_Tel, Ill_Content, Diag_Rlt, Sensi_His, Dr_Man,
      Audit_Man, Audit_Rlt, Create_Man, Check_Man, Send_Man, Recipe_Content, Remark)
    values (:COMUNIT_ID, :LIST_NO, :LIST_NO, :RECIPE_DATE, :OUTBASE_NO, :PEROUT_DATE, :RECIPE_SOUR, :FEE_TYPE,
      :SICK_NAME, :SICK_SEX, :SICK_AGE, :SICK_ADDR, :SICK_TEL, :ILL_CONTENT, :DIAG_RLT, :SENSI_HIS, :DR_MAN,
      :AUDIT_MAN, :AUDIT_RLT, :CREATE_MAN, :CHECK_MAN, :SEND_MAN, :RECIPE_CONTENT, :REMARK);
  end
  else if (FACTION = 'E') then
    update gRecipe set Recipe_Date = :RECIPE_DATE, Recipe_Sour = :RECIPE_SOUR, Fee_Type = :FEE_TYPE,
      Sick_Name = :SICK_NAME, Sick_Sex = :SICK_SEX, Sick_Age = :SICK_AGE, Sick_Addr = :SICK_ADDR,
      Sick_Tel = :SICK_TEL, Ill_Content = :ILL_CONTENT, Diag_Rlt = :DIAG_RLT, Sensi_His = :SENSI_HIS,
      Dr_Man = :DR_MAN, Audit_Man = :AUDIT_MAN, Audit_Rlt = :AUDIT_RLT, Create_Man = :CREATE_MAN,
      Check_Man = :CHECK_MAN, Send_Man = :SEND_MAN, Recipe_Content = :RECIPE_CONTENT, Remark = :REMARK
    where ComUnit_ID = :COMUNIT_ID and List_No = :LIST_NO;
  CUR_NO = LIST_NO;
  suspend;
end
