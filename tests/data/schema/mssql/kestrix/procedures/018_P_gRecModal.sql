CREATE PROCEDURE dbo.P_gRecModal
  @FAction char(1),
  @ComUnit_ID varchar(15),
  @List_No int,
  @Obj_Type varchar(20),
  @Modal_Name varchar(30),
  @Main_Info varchar(200),
  @Now_His varchar(200),
  @Old_His varchar(200),
  @Drug_His varchar(200),
  @Person_His varchar(200),
  @Wed_His varchar(200),
  @Month_His varchar(200),
  @Family_His varchar(200),
  @Body_Chk varchar(200),
  @Assis_Chk varchar(200),
  @Cure_View varchar(200)
AS
set nocount on
begin tran
if @FAction = 'A'
begin
  select @List_No = isnull(max(List_No), 0) + 1 from gRecModal where ComUnit_ID = @ComUnit_ID
  insert into gRecModal (ComUnit_ID, List_No, Obj_Type, Modal_Name, Main_Info, Now_His, Old_His, Drug_His,
    Person_His, Wed_His, Month_His, Family_His, Body_Chk, Assis_Chk, Cure_View)
  values (@ComUnit_ID, @List_No, @Obj_Type, @Modal_Name, @Main_Info, @Now_His, @Old_His, @Drug_His,
    @Person_His, @Wed_His, @Month_His, @Family_His, @Body_Chk, @Assis_Chk, @Cure_View)
end
else if @FAction = 'E'
  update gRecModal set Obj_Type = @Obj_Type, Modal_Name = @Modal_Name, Main_Info = @Main_Info,
    Now_His = @Now_His, Old_His = @Old_His, Drug_His = @Drug_His, Person_His = @Person_His,
    Wed_His = @Wed_His, Month_His = @Month_His, Family_His = @Family_His, Body_Chk = @Body_Chk,
    Assis_Chk = @Assis_Chk, Cure_View = @Cure_View
  where ComUnit_ID = @ComUnit_ID and List_No = @List_No
commit tran
select @List_No
GO
