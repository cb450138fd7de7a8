CREATE PROCEDURE dbo.P_aMateFlow
  @ActionCmd char(1),
  @ComUnit_ID varchar(15),
  @List_No int,
  @Flow_Date datetime,
  @Client_ID varchar(12),
  @Material_ID varchar(15),
  @Flow_Dest varchar(70),
  @NumOfDate varchar(100),
  @Flow_Num float,
  @Flow_Fee float,
  @Duty_Man varchar(20),
  @Flow_Status char(1),
  @Input_Man varchar(20),
  @Input_Date datetime,
  @Remark varchar(200)
AS
set nocount on
begin tran
if @ActionCmd = 'A'
begin
  select @List_No = isnull(max(List_No), 0) + 1 from aMateFlow where ComUnit_ID = @ComUnit_ID
  insert into aMateFlow (ComUnit_ID, List_No, Flow_Date, Client_ID, Material_ID, Flow_Dest, NumOfDate,
    Flow_Num, Flow_Fee, Duty_Man, Flow_Status, Input_Man, Input_Date, Remark)
  values (@ComUnit_ID, @List_No, @Flow_Date, @Client_ID, @Material_ID, @Flow_Dest, @NumOfDate, @Flow_Num,
    @Flow_Fee, @Duty_Man, @Flow_Status, @Input_Man, @Input_Date, @Remark)
end
commit tran
