CREATE PROCEDURE dbo.P_bCarSubFix
  @ComUnit_ID varchar(15),
  @Fix_No varchar(15),
  @RowNo int,
  @Material_ID varchar(15),
  @Work_Item varchar(100),
  @Fix_Man varchar(20),
  @Remark varchar(100),
  @IsConSign char(1),
  @Work_Fee float,
  @KeepFix_Period varchar(60)
AS
set nocount on
declare @Fix_ID int
begin tran
select top 1 @Fix_ID = Fix_ID from bCarFix where ComUnit_ID = @ComUnit_ID and Fix_No = @Fix_No
-- One item per goods item: saving it again updates that item.
if not exists (select 1 from bCarSubFix
               where ComUnit_ID = @ComUnit_ID and Fix_ID = @Fix_ID and Material_ID = @Material_ID)
begin
  if @RowNo = -1
    select @RowNo = isnull(max(RowNo), 0) + 1 from bCarSubFix where ComUnit_ID = @ComUnit_ID and Fix_ID = @Fix_ID
  insert into bCarSubFix (ComUnit_ID, Fix_ID, RowNo, Material_ID, Work_Item, Fix_Man, Remark, IsConSign,
    Work_Fee, KeepFix_Period)
  values (@ComUnit_ID, @Fix_ID, @RowNo, @Material_ID, @Work_Item, @Fix_Man, @Remark, @IsConSign, @Work_Fee,
    @KeepFix_Period)
end
else
  update bCarSubFix set Work_Item = @Work_Item, Fix_Man = @Fix_Man, Remark = @Remark,
    IsConSign = @IsConSign, Work_Fee = @Work_Fee, KeepFix_Period = @KeepFix_Period
  where ComUnit_ID = @ComUnit_ID and Fix_ID = @Fix_ID and Material_ID = @Material_ID
commit tran
GO
