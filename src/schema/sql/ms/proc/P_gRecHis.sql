CREATE PROCEDURE dbo.P_gRecHis
  @FAction char(1),
  @ComUnit_ID varchar(15),
  @RecMedi_No varchar(12),
  @See_Date datetime,
  @See_Time datetime,
  @IsFirst char(4),
  @Client_Name varchar(20),
  @Client_Abbr varchar(20),
  @Sex char(2),
  @Age varchar(20),
  @Folk_Name varchar(12),
  @Wed_State char(4),
  @Metier_ID varchar(5),
  @EduDegree_ID varchar(5),
  @Work_Unit varchar(60),
  @Tel varchar(60),
  @Post_Addr varchar(100),
  @PostNo varchar(6),
  @CertifiType_ID int,
  @IDcard varchar(18),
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
  @Cure_View varchar(200),
  @Doctor_Name varchar(20),
  @Input_Man varchar(20),
  @Input_Date datetime,
  @Leaguer_Card varchar(20),
  @Init_Diag varchar(100),
  @DocSaid varchar(100),
  @wInit_Diag varchar(100),
  @wDocSaid varchar(100),
  @Fee_No varchar(20)
AS
set nocount on
declare @Client_ID varchar(12), @Stem varchar(8), @Last int
if @FAction = 'A'
begin
  set @Stem = convert(varchar(8), @See_Date, 112)
  select @Last = max(case when right(RecMedi_No, 3) not like '%[^0-9]%' then convert(int, right(RecMedi_No, 3)) end)
  from gRecHis
  where ComUnit_ID = @ComUnit_ID and left(RecMedi_No, 8) = @Stem and len(RecMedi_No) = 11
  set @Last = isnull(@Last, 0) + 1
  if @Last > 999
  begin
    raiserror(N'本期单号已用完！', 16, 1)
    return 1
  end
  set @RecMedi_No = @Stem + replicate('0', 3 - len(convert(varchar(3), @Last))) + convert(varchar(3), @Last)
  -- The caller reads the number from the first result set: the client
  -- procedure below hands back a result set of its own.
  select @RecMedi_No
end
begin tran
-- A patient is one client in whichever unit first met them; when several
-- clients share the name and sex, the unit's own comes first and then the
-- lowest code, so the same record always finds the same patient.
select top 1 @Client_ID = Client_ID from aClient
where Client_Name = @Client_Name and Sex = @Sex
order by case when ComUnit_ID = @ComUnit_ID then 0 else 1 end, ComUnit_ID, Client_ID
-- The balance mode is a number column behind a text parameter: none is null.
if @Client_ID is null
  exec P_aClient 'A', @ComUnit_ID, '01', @Client_ID output, @Client_Name, @Tel, '', @Post_Addr, '', '',
    @PostNo, '', @Sex, '', @IDcard, @Leaguer_Card, '', '', '', @EduDegree_ID, @Metier_ID, '', '', '', '',
    @See_Date, @Doctor_Name, @Client_Abbr, @Doctor_Name, '', '', '', 0, '', '', '', '', @See_Date, 1, 0, 0, '',
    0, '', '', '', null, '', '', '', '', '', @CertifiType_ID, '', '', '', '', '阳历', '', '', '', '', '', ''
if @FAction = 'A'
  insert into gRecHis (ComUnit_ID, RecMedi_No, See_Date, See_Time, IsFirst, Client_Name, Client_Abbr, Sex,
    Age, Folk_Name, Wed_State, Metier_ID, EduDegree_ID, Work_Unit, Tel, Post_Addr, PostNo, CertifiType_ID,
    IDcard, Main_Info, Now_His, Old_His, Drug_His, Person_His, Wed_His, Month_His, Family_His, Body_Chk,
    Assis_Chk, Cure_View, Doctor_Name, Input_Man, Input_Date, Leaguer_Card, Client_ID, Recipe_No, DocSaid,
    wRecipe_No, wDocSaid, Init_Diag, wInit_Diag, Fee_No)
  values (@ComUnit_ID, @RecMedi_No, @See_Date, @See_Time, @IsFirst, @Client_Name, @Client_Abbr, @Sex,
    @Age, @Folk_Name, @Wed_State, @Metier_ID, @EduDegree_ID, @Work_Unit, @Tel, @Post_Addr, @PostNo,
    @CertifiType_ID, @IDcard, @Main_Info, @Now_His, @Old_His, @Drug_His, @Person_His, @Wed_His, @Month_His,
    @Family_His, @Body_Chk, @Assis_Chk, @Cure_View, @Doctor_Name, @Input_Man, @Input_Date, @Leaguer_Card,
    @Client_ID, 'ZC' + @RecMedi_No, @DocSaid, 'XC' + @RecMedi_No, @wDocSaid, @Init_Diag, @wInit_Diag,
    'FY' + @RecMedi_No)
else if @FAction = 'E'
  update gRecHis set See_Date = @See_Date, See_Time = @See_Time, IsFirst = @IsFirst,
    Client_Name = @Client_Name, Client_Abbr = @Client_Abbr, Sex = @Sex, Age = @Age, Folk_Name = @Folk_Name,
    Wed_State = @Wed_State, Metier_ID = @Metier_ID, EduDegree_ID = @EduDegree_ID, Work_Unit = @Work_Unit,
    Tel = @Tel, Post_Addr = @Post_Addr, PostNo = @PostNo, CertifiType_ID = @CertifiType_ID, IDcard = @IDcard,
    Main_Info = @Main_Info, Now_His = @Now_His, Old_His = @Old_His, Drug_His = @Drug_His,
    Person_His = @Person_His, Wed_His = @Wed_His, Month_His = @Month_His, Family_His = @Family_His,
    Body_Chk = @Body_Chk, Assis_Chk = @Assis_Chk, Cure_View = @Cure_View, Doctor_Name = @Doctor_Name,
    Leaguer_Card = @Leaguer_Card, Client_ID = @Client_ID, DocSaid = @DocSaid, wDocSaid = @wDocSaid,
    Init_Diag = @Init_Diag, wInit_Diag = @wInit_Diag
  where ComUnit_ID = @ComUnit_ID and RecMedi_No = @RecMedi_No
commit tran
