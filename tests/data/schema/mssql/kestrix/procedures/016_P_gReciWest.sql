CREATE PROCEDURE dbo.P_gReciWest
  @FAction char(1),
  @ComUnit_ID varchar(15),
  @List_No int,
  @wRecipe_No varchar(20),
  @RowNo int,
  @Material_ID varchar(15),
  @Do_Num varchar(15),
  @Sum_Num float,
  @Usage varchar(1000),
  @Unit_Price float,
  @Remark varchar(100),
  @DoNum_Unit varchar(10)
AS
-- The dose comes as the text the form holds; a dose that is no number fails
-- the save with the server's conversion message.
set nocount on
begin tran
if @FAction = 'A'
begin
  select @List_No = isnull(max(List_No), 0) + 1 from gReciWest where ComUnit_ID = @ComUnit_ID
  insert into gReciWest (ComUnit_ID, List_No, wRecipe_No, RowNo, Material_ID, Do_Num, Sum_Num, Usage,
    Unit_Price, Remark, DoNum_Unit)
  values (@ComUnit_ID, @List_No, @wRecipe_No, @RowNo, @Material_ID, convert(float, @Do_Num), @Sum_Num,
    @Usage, @Unit_Price, @Remark, @DoNum_Unit)
end
else if @FAction = 'E'
  update gReciWest set RowNo = @RowNo, Material_ID = @Material_ID, Do_Num = convert(float, @Do_Num),
    Usage = @Usage, Remark = @Remark, Sum_Num = @Sum_Num, Unit_Price = @Unit_Price, DoNum_Unit = @DoNum_Unit
  where ComUnit_ID = @ComUnit_ID and List_No = @List_No
commit tran
select @wRecipe_No
GO
