CREATE PROCEDURE dbo.P_bCarPre
  @FAction char(1),
  @ComUnit_ID varchar(15),
  @CarPre_No varchar(15),
  @CarPre_Date datetime,
  @Client_ID varchar(12),
  @Buy_Name varchar(80),
  @BuyName_Abbr varchar(10),
  @PrePay_Amt float,
  @Pre_Num float,
  @UnitPrice float,
  @Car_Type varchar(20),
  @Car_Status varchar(10),
  @Plate_Name varchar(20),
  @Plate_Fee float,
  @All_Amt float,
  @Tel varchar(20),
  @IDNo varchar(18),
  @Pick_Date datetime,
  @Addr varchar(100),
  @Content varchar(100),
  @AStatement varchar(200),
  @BuySign_Name varchar(80),
  @BuySign_Date datetime,
  @Com_Name varchar(80),
  @ComSign_Date datetime,
  @Input_Man varchar(20),
  @Input_Date datetime
AS
set nocount on
declare @Stem varchar(5), @Last int
if @FAction = 'A'
begin
  set @Stem = substring(convert(varchar(10), @CarPre_Date, 120), 3, 2) +
    substring(convert(varchar(10), @CarPre_Date, 120), 6, 2) + '-'
  select @Last = max(case when right(CarPre_No, 3) not like '%[^0-9]%' then convert(int, right(CarPre_No, 3)) end)
  from bCarPre
  where ComUnit_ID = @ComUnit_ID and left(CarPre_No, 5) = @Stem and len(CarPre_No) = 8
  set @Last = isnull(@Last, 0) + 1
  if @Last > 999
  begin
    raiserror(N'本期单号已用完！', 16, 1)
    return 1
  end
  set @CarPre_No = @Stem + replicate('0', 3 - len(convert(varchar(3), @Last))) + convert(varchar(3), @Last)
end
-- The caller reads the number from the first result set: the receivable
-- procedure below hands back a result set of its own.
select @CarPre_No
begin tran
if @FAction = 'A'
begin
  -- The order's client is kept on its receivable only.
  insert into bCarPre (ComUnit_ID, CarPre_No, CarPre_Date, Buy_Name, PrePay_Amt, Pre_Num, UnitPrice,
    Car_Type, Car_Status, Plate_Name, Plate_Fee, All_Amt, Tel, IDNo, Pick_Date, Addr, Content, Statement,
    BuySign_Name, BuySign_Date, Com_Name, ComSign_Date, Input_Man, Input_Date)
  values (@ComUnit_ID, @CarPre_No, @CarPre_Date, @Buy_Name, @PrePay_Amt, @Pre_Num, @UnitPrice, @Car_Type,
    @Car_Status, @Plate_Name, @Plate_Fee, @All_Amt, @Tel, @IDNo, @Pick_Date, @Addr, @Content, @AStatement,
    @BuySign_Name, @BuySign_Date, @Com_Name, @ComSign_Date, @Input_Man, @Input_Date)
  exec P_aShouldGet 'A', @ComUnit_ID, 0, @Client_ID, '', @CarPre_Date, @All_Amt, '车辆订购', 1, @All_Amt,
    @Input_Man, @Input_Man, @Input_Date, @CarPre_No, 0, 'N', -1, @Input_Man
end
else if @FAction = 'E'
begin
  update bCarPre set CarPre_Date = @CarPre_Date, Buy_Name = @Buy_Name, PrePay_Amt = @PrePay_Amt,
    Pre_Num = @Pre_Num, UnitPrice = @UnitPrice, Car_Type = @Car_Type, Car_Status = @Car_Status,
    Plate_Name = @Plate_Name, Plate_Fee = @Plate_Fee, All_Amt = @All_Amt, Tel = @Tel, IDNo = @IDNo,
    Pick_Date = @Pick_Date, Addr = @Addr, Content = @Content, Statement = @AStatement,
    BuySign_Name = @BuySign_Name, BuySign_Date = @BuySign_Date, Com_Name = @Com_Name,
    ComSign_Date = @ComSign_Date, Input_Man = @Input_Man, Input_Date = @Input_Date
  where ComUnit_ID = @ComUnit_ID and CarPre_No = @CarPre_No
  update aShouldGet set sGet_Date = @CarPre_Date, sGet_Amt = @All_Amt, Get_ComName = @Client_ID,
    sReal_Amt = @All_Amt, Cs_Seller = @Input_Man
  where ComUnit_ID = @ComUnit_ID and OutListNo = @CarPre_No
end
else if @FAction = 'D'
begin
  delete from bCarPre where ComUnit_ID = @ComUnit_ID and CarPre_No = @CarPre_No
  delete from aShouldGet where ComUnit_ID = @ComUnit_ID and OutListNo = @CarPre_No
end
commit tran
