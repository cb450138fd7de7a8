CREATE PROCEDURE dbo.P_aShouldGet
  @FAction char(1),
  @ComUnit_ID varchar(15),
  @GetOrder_ID int,
  @Get_ComName varchar(80),
  @GetCheQue_No varchar(15),
  @sGet_Date datetime,
  @sGet_Amt float,
  @GetRemark varchar(200),
  @EarnType_ID int,
  @sReal_Amt float,
  @HandleMan varchar(20),
  @Input_Man varchar(20),
  @Input_Date datetime,
  @OutListNo varchar(15),
  @Rid_Amt float,
  @RidMark char(1),
  @ComeNo int,
  @Cs_Seller varchar(10)
AS
-- Runs in the caller's transaction: the receivable belongs to the caller's
-- bill and goes or stays with it.
set nocount on
if @FAction = 'A'
begin
  select @GetOrder_ID = isnull(max(GetOrder_ID), 0) + 1 from aShouldGet where ComUnit_ID = @ComUnit_ID
  insert into aShouldGet (ComUnit_ID, GetOrder_ID, Get_ComName, GetCheQue_No, sGet_Date, sGet_Amt,
    GetRemark, EarnType_ID, sReal_Amt, HandleMan, Input_Man, Input_Date, OutListNo, Rid_Amt, RidMark,
    ComeNo, Cs_Seller)
  values (@ComUnit_ID, @GetOrder_ID, @Get_ComName, @GetCheQue_No, @sGet_Date, @sGet_Amt, @GetRemark,
    @EarnType_ID, @sReal_Amt, @HandleMan, @Input_Man, @Input_Date, @OutListNo, @Rid_Amt, @RidMark,
    @ComeNo, @Cs_Seller)
end
else if @FAction = 'E'
  update aShouldGet set sGet_Date = @sGet_Date, sGet_Amt = @sGet_Amt, RidMark = @RidMark,
    Rid_Amt = @Rid_Amt, GetRemark = @GetRemark, Get_ComName = @Get_ComName, GetCheQue_No = @GetCheQue_No,
    EarnType_ID = @EarnType_ID, sReal_Amt = @sReal_Amt, HandleMan = @HandleMan, Cs_Seller = @Cs_Seller
  where ComUnit_ID = @ComUnit_ID and GetOrder_ID = @GetOrder_ID
select @GetOrder_ID
