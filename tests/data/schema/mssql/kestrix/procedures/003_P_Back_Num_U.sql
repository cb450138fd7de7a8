CREATE PROCEDURE dbo.P_Back_Num_U
  @ComUnit_ID varchar(15),
  @Material_ID varchar(15),
  @StorePos_ID int,
  @Batch_No varchar(15),
  @Rid_Num float
AS
-- Runs in the caller's save transaction. Pass 1 keeps to the named batch,
-- pass 2 takes any batch. A rest left after both is dropped: the caller's
-- save never fails on a shortfall.
set nocount on
declare @Rest float, @Take float, @Pass int, @List_No int, @InWare_No varchar(15)
set @Rest = abs(@Rid_Num)
set @Pass = case when isnull(@Batch_No, '') = '' then 2 else 1 end
while @Pass <= 2 and @Rest > 0
begin
  -- A static cursor visits each entry once, whatever the updates do to it.
  if @Rid_Num > 0
    declare Entries cursor local static for
      select List_No, InWare_No, isnull(In_Num, 0) - isnull(Out_Num, 0) - isnull(Back_Num, 0)
      from aAuditor
      where ComUnit_ID = @ComUnit_ID and Material_ID = @Material_ID and StorePos_ID = @StorePos_ID
        and (@Pass = 2 or Batch_No = @Batch_No)
        and isnull(In_Num, 0) - isnull(Back_Num, 0) > isnull(Out_Num, 0)
      order by In_Date, List_No
  else
    declare Entries cursor local static for
      select List_No, InWare_No, Back_Num
      from aAuditor
      where ComUnit_ID = @ComUnit_ID and Material_ID = @Material_ID and StorePos_ID = @StorePos_ID
        and (@Pass = 2 or Batch_No = @Batch_No)
        and Back_Num > 0
      order by List_No desc
  open Entries
  fetch next from Entries into @List_No, @InWare_No, @Take
  while @@fetch_status = 0 and @Rest > 0
  begin
    if @Take > @Rest
      set @Take = @Rest
    update aAuditor set Back_Num = isnull(Back_Num, 0) + sign(@Rid_Num) * @Take
    where ComUnit_ID = @ComUnit_ID and List_No = @List_No and InWare_No = @InWare_No
    set @Rest = @Rest - @Take
    fetch next from Entries into @List_No, @InWare_No, @Take
  end
  close Entries
  deallocate Entries
  set @Pass = @Pass + 1
end
GO
