CREATE PROCEDURE dbo.P_gReciCn
  @FAction char(1),
  @ComUnit_ID varchar(15),
  @List_No int,
  @Recipe_No varchar(20),
  @RowNo int,
  @Material_ID varchar(15),
  @Do_Num float,
  @Usage varchar(1000),
  @Remark varchar(100),
  @Unit_Price float,
  @Ji_Num int
AS
set nocount on
begin tran
if @FAction = 'A'
begin
  select @List_No = isnull(max(List_No), 0) + 1 from gReciCn where ComUnit_ID = @ComUnit_ID
  insert into gReciCn (ComUnit_ID, List_No, Recipe_No, RowNo, Material_ID, Do_Num, Usage, Remark,
    Unit_Price, Ji_Num)
  values (@ComUnit_ID, @List_No, @Recipe_No, @RowNo, @Material_ID, @Do_Num, @Usage, @Remark, @Unit_Price,
    @Ji_Num)
end
else if @FAction = 'E'
  update gReciCn set RowNo = @RowNo, Material_ID = @Material_ID, Do_Num = @Do_Num, Usage = @Usage,
    Remark = @Remark, Unit_Price = @Unit_Price, Ji_Num = @Ji_Num
  where ComUnit_ID = @ComUnit_ID and List_No = @List_No
commit tran
select @Recipe_No
GO
