CREATE PROCEDURE dbo.P_bSettle
  @FAction char(1),
  @ComUnit_ID varchar(15),
  @Settle_No varchar(15),
  @RowNo int,
  @Material_ID varchar(15),
  @Settle_Num float,
  @UnitPrice float,
  @Row_Remark varchar(100),
  @Input_Man varchar(20),
  @Input_Date datetime,
  @Work_Price float,
  @Order_ID int,
  @Retail_Price float,
  @Out_Agio float,
  @Work_Time float,
  @Fix_Man varchar(20),
  @Fix_Per float,
  @Client_ID varchar(12),
  @StorePos_ID int,
  @Settle_SignMan varchar(20),
  @Settle_Remark varchar(300),
  @OutFac_ChkMan varchar(20),
  @Settle_CashMan varchar(20),
  @Fix_No varchar(15),
  @Car_Type varchar(20),
  @Car_No varchar(15),
  @Car_KM float,
  @Work_Man varchar(20),
  @Settle_Date datetime,
  @AmtMode_ID int,
  @OShould_Amt float,
  @OReal_Amt float
AS
-- Runs in the caller's save transaction.
set nocount on
declare @Client_Name varchar(80), @Leaguer_Card varchar(20), @ClientType_Name varchar(20), @Total float
-- The caller reads the number from the first result set: the receivable
-- procedure below hands back a result set of its own.
select @Settle_No
if @FAction = 'A'
begin
  if @RowNo = -1
    select @RowNo = isnull(max(RowNo), 0) + 1 from bSettle where ComUnit_ID = @ComUnit_ID and Settle_No = @Settle_No
  select top 1 @Client_Name = c.Client_Name, @Leaguer_Card = c.Leaguer_Card, @ClientType_Name = t.ClientType_Name
  from aClient c left join cClientType t on t.ClientType_ID = c.ClientType_ID
  where c.ComUnit_ID = @ComUnit_ID and c.Client_ID = @Client_ID
  insert into bSettle (ComUnit_ID, Settle_No, RowNo, Material_ID, Settle_Num, UnitPrice, Row_Remark,
    Input_Man, Input_Date, Work_Price, Order_ID, Retail_Price, Out_Agio, Work_Time, Fix_Man, Fix_Per,
    Client_ID, StorePos_ID, Settle_SignMan, Settle_Remark, OutFac_ChkMan, Settle_CashMan, Fix_No, Car_Type,
    Car_No, Car_KM, Work_Man, Settle_Date, AmtMode_ID, OShould_Amt, OReal_Amt, Client_Name, Leaguer_Card,
    ClientType_Name)
  values (@ComUnit_ID, @Settle_No, @RowNo, @Material_ID, @Settle_Num, @UnitPrice, @Row_Remark, @Input_Man,
    @Input_Date, @Work_Price, @Order_ID, @Retail_Price, @Out_Agio, @Work_Time, @Fix_Man, @Fix_Per,
    @Client_ID, @StorePos_ID, @Settle_SignMan, @Settle_Remark, @OutFac_ChkMan, @Settle_CashMan, @Fix_No,
    @Car_Type, @Car_No, @Car_KM, @Work_Man, @Settle_Date, @AmtMode_ID, @OShould_Amt, @OReal_Amt,
    @Client_Name, @Leaguer_Card, @ClientType_Name)
end
else if @FAction = 'E'
  -- The outbound line identifies the row: one settlement may hold the same
  -- goods item on several rows.
  update bSettle set Settle_Num = @Settle_Num, UnitPrice = @UnitPrice, Row_Remark = @Row_Remark,
    Client_ID = @Client_ID, StorePos_ID = @StorePos_ID, Settle_SignMan = @Settle_SignMan,
    Settle_Remark = @Settle_Remark, OutFac_ChkMan = @OutFac_ChkMan, Settle_CashMan = @Settle_CashMan,
    Fix_No = @Fix_No, Car_Type = @Car_Type, Car_No = @Car_No, Car_KM = @Car_KM, AmtMode_ID = @AmtMode_ID
  where ComUnit_ID = @ComUnit_ID and Settle_No = @Settle_No and Order_ID = @Order_ID
-- An existing receivable is the outbound bill's, kept in step by the bill's
-- own save.
if not exists (select 1 from aShouldGet
               where ComUnit_ID = @ComUnit_ID and OutListNo = @Settle_No and EarnType_ID = 1)
begin
  select @Total = isnull(sum(Settle_Num * UnitPrice), 0) from bSettle
  where ComUnit_ID = @ComUnit_ID and Settle_No = @Settle_No
  exec P_aShouldGet 'A', @ComUnit_ID, 0, @Client_ID, '', @Input_Date, @Total, '', 1, @Total, @Input_Man,
    @Input_Man, @Input_Date, @Settle_No, 0, 'N', -1, @Input_Man
end
update s set OShould_Amt = o.OShould_Amt, OReal_Amt = o.OReal_Amt
from bSettle s
join aOutMemo o on o.ComUnit_ID = s.ComUnit_ID and o.OutBase_No = s.Settle_No and o.RowNo = 1
where s.ComUnit_ID = @ComUnit_ID and s.Settle_No = @Settle_No and s.RowNo = 1
