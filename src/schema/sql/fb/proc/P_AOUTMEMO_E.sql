create procedure P_AOUTMEMO_E (OUTARITH char(1), COMUNIT_ID varchar(15), FLIST_NO integer,
  FInWare_No varchar(15), MYORDER_ID integer, AUDIT_STATE char(1), MATERIAL_ID varchar(15),
  INVOICE_NO varchar(30), OUTBASE_NO varchar(15), SUMOUT_NUM double precision, PEROUT_DATE char(10),
  OUT_UNITPRICE double precision, CLIENTTYPE_ID varchar(5), OUTREMARK varchar(200),
  RETAIL_PRICE double precision, OUT_AGIO double precision, INPUT_MAN varchar(20), OUT_NAME varchar(20),
  CLIENT_ID2 varchar(12), OSTOREPOS_ID integer, INPUT_DATE timestamp, INPUT_TIME integer,
  ROW_REMARK varchar(100), OBAT_NO varchar(15), OUT_TAX double precision, BATCH_NO varchar(15),
  CREATE_DATE timestamp, Protect_Month double precision, Score_Amt double precision)
returns (CUR_NO varchar(15))
as
declare variable NEED_AUDIT varchar(20);
declare variable NEED_INAUDIT varchar(20);
declare variable BY_BATCH smallint;
declare variable REST double precision;
declare variable TAKE double precision;
declare variable LOT_LIST integer;
declare variable LOT_INWARE varchar(15);
declare variable LOT_REMAIN double precision;
declare variable NEXT_LIST integer;
declare variable NEXT_INWARE varchar(15);
declare variable NEXT_REMAIN double precision;
declare variable HAS_NEXT smallint;
declare variable POSTS smallint;
declare variable OWN_REST double precision;
declare variable OTHERS_REST double precision;
declare variable OWN_TAKE double precision = 0;
declare variable ATTEMPT smallint;
declare variable ZERO_NO varchar(15);
declare variable ORDER_ID integer;
declare variable ROW_NO integer;
-- Quantities are doubles, so 0.1 + 0.2 is not 0.3: as in the views, a
-- quantity within a millionth of 0 is 0, and a lot's stock that ends that
-- close to 0 is stored as exactly 0.
declare function SETTLED (QUANTITY double precision, WHOLE double precision) returns double precision as
begin
  return iif(abs(QUANTITY) < 0.000001, 0, iif(abs(WHOLE - QUANTITY) < 0.000001, WHOLE, QUANTITY));
end
-- The unit is never looked up by the key ("ComUnit_ID || ''"): its first
-- column matches every row of the unit, which the engine would read in full
-- beside the goods or bill number index that finds the few rows wanted.
declare OPEN_LOTS cursor for (
  select List_No, InWare_No, coalesce(In_Num, 0) - coalesce(Out_Num, 0) - coalesce(Back_Num, 0) as REMAIN
  from aAuditor
  where ComUnit_ID || '' = :COMUNIT_ID and Material_ID = :MATERIAL_ID and StorePos_ID = :OSTOREPOS_ID
    and coalesce(In_Num, 0) - coalesce(Out_Num, 0) - coalesce(Back_Num, 0) >= 0.000001
    and (:BY_BATCH = 0 or Batch_No = :BATCH_NO)
    and (:NEED_INAUDIT <> 'Y' or Audit_State = 'V')
  order by In_Date, List_No);
begin
  CUR_NO = OUTBASE_NO;
  AUDIT_STATE = coalesce(AUDIT_STATE, '');
  NEED_AUDIT = coalesce((select Para_Name from sPaEx where Para_ID = 'NeedAudit'), '');
  NEED_INAUDIT = coalesce((select Para_Name from sPaEx where Para_ID = 'Need_InAudit'), '');
  BY_BATCH = iif(OUTARITH = 'F', 0, 1);
  POSTS = iif(NEED_AUDIT <> 'Y' or AUDIT_STATE = 'V', 1, 0);
  -- An increase that is only the rounding of the line's stored quantity
  -- draws nothing: the line's own row is refreshed alone.
  REST = iif(abs(SUMOUT_NUM) < 0.000001, 0, SUMOUT_NUM);

  -- What the line's own entry and the goods item's other entries still hold,
  -- under the restrictions of the open-entry search. An own entry outside
  -- them leaves both empty and the whole quantity to the walk.
  select coalesce(In_Num, 0) - coalesce(Out_Num, 0) - coalesce(Back_Num, 0) from aAuditor
  where ComUnit_ID = :COMUNIT_ID and List_No = :FLIST_NO and InWare_No = :FINWARE_NO
    and (:BY_BATCH = 0 or Batch_No = :BATCH_NO)
    and (:NEED_INAUDIT <> 'Y' or Audit_State = 'V')
  into :OWN_REST;
  if (OWN_REST is not null) then
  begin
    OTHERS_REST = (select sum(coalesce(In_Num, 0) - coalesce(Out_Num, 0) - coalesce(Back_Num, 0))
                   from aAuditor
                   where ComUnit_ID || '' = :COMUNIT_ID and Material_ID = :MATERIAL_ID
                     and StorePos_ID = :OSTOREPOS_ID
                     and (:BY_BATCH = 0 or Batch_No = :BATCH_NO)
                     and (:NEED_INAUDIT <> 'Y' or Audit_State = 'V')) - OWN_REST;
    -- With no stock anywhere the own entry takes it all and goes negative;
    -- an own entry that holds the increase but for a rounding takes it all.
    if (OWN_REST >= 0.000001) then
      OWN_TAKE = iif(OWN_REST < REST - 0.000001, OWN_REST, REST);
    else if (coalesce(OTHERS_REST, 0) < 0.000001) then
      OWN_TAKE = REST;
  end
  if (OWN_TAKE > 0 or (REST = 0 and OWN_REST is not null)) then
  begin
    if (POSTS = 1 and OWN_TAKE > 0) then
      update aAuditor
      set Out_Num = SETTLED(coalesce(Out_Num, 0) + :OWN_TAKE, coalesce(In_Num, 0) - coalesce(Back_Num, 0)),
        Out_Date = :PEROUT_DATE
      where ComUnit_ID = :COMUNIT_ID and List_No = :FLIST_NO and InWare_No = :FINWARE_NO;
    update aOutMemo set PerOut_Date = :PEROUT_DATE, Out_UnitPrice = :OUT_UNITPRICE,
      ClientType_ID = :CLIENTTYPE_ID, Client_ID2 = :CLIENT_ID2, OutRemark = :OUTREMARK, Out_Tax = :OUT_TAX,
      Retail_Price = :RETAIL_PRICE, Out_Agio = :OUT_AGIO, Row_Remark = :ROW_REMARK, OBat_No = :OBAT_NO,
      Protect_Month = :Protect_Month, Score_Amt = :Score_Amt, Out_Name = :OUT_NAME,
      PerOut_Num = coalesce(PerOut_Num, 0) + iif(:AUDIT_STATE = 'V', 0, :OWN_TAKE)
    where ComUnit_ID = :COMUNIT_ID and Order_ID = :MYORDER_ID and OutBase_No = :CUR_NO
      and OutList_No = :FLIST_NO and OutInWare_No = :FINWARE_NO;
    REST = REST - OWN_TAKE;
  end

  -- The rest is allocated as a new line is.
  if (REST >= 0.000001) then
  begin
    -- The walk looks one open entry ahead: the last entry it uses takes the
    -- whole rest, so a short stock goes negative on the last open entry, and
    -- an entry found by the fallback takes the line whatever it holds.
    open OPEN_LOTS;
    fetch OPEN_LOTS into :NEXT_LIST, :NEXT_INWARE, :NEXT_REMAIN;
    HAS_NEXT = row_count;
    if (HAS_NEXT = 0) then
    begin
      -- No open entry: the newest entry whatever its stock and audit state. When the
      -- goods item never came into the store, a zero stock entry is made and
      -- read back, then only among passed entries when stock-ins need auditing.
      ATTEMPT = 1;
      while (NEXT_LIST is null) do
      begin
        select first 1 List_No, InWare_No from aAuditor
        where ComUnit_ID || '' = :COMUNIT_ID and Material_ID = :MATERIAL_ID and StorePos_ID = :OSTOREPOS_ID
          and (:BY_BATCH = 0 or Batch_No = :BATCH_NO)
          and (:ATTEMPT = 1 or :NEED_INAUDIT <> 'Y' or Audit_State = 'V')
        order by In_Date desc, List_No desc
        into :NEXT_LIST, :NEXT_INWARE;
        if (NEXT_LIST is null) then
        begin
          if (ATTEMPT = 2) then
            exception E_REFUSED '出库找不到库存批次：新建的零库存入库记录读不到！';
          execute procedure P_AAUDITOR_I (:COMUNIT_ID, :PEROUT_DATE, '', :MATERIAL_ID, '', 0, 0, 0, 0, 0, 0,
            '1900-01-01', '', '', '', '', :OSTOREPOS_ID, :BATCH_NO, '', :INPUT_MAN, :INPUT_DATE, :INPUT_TIME,
            1, iif(:BY_BATCH = 1, :CREATE_DATE, '1900-01-01'), '', '', '', 7, 1, '', '', '', '', '', '',
            '1900-01-01', 'V', '', '', '', '', 0, 0, 0)
            returning_values :ZERO_NO;
          ATTEMPT = 2;
        end
      end
    end
    while (1 = 1) do
    begin
      LOT_LIST = NEXT_LIST;
      LOT_INWARE = NEXT_INWARE;
      LOT_REMAIN = NEXT_REMAIN;
      if (HAS_NEXT = 1 and REST >= 0.000001) then
      begin
        fetch OPEN_LOTS into :NEXT_LIST, :NEXT_INWARE, :NEXT_REMAIN;
        HAS_NEXT = row_count;
      end
      else
        HAS_NEXT = 0;
      -- A lot that holds the rest but for a rounding takes the whole rest.
      TAKE = iif(HAS_NEXT = 1 and LOT_REMAIN < REST - 0.000001, LOT_REMAIN, REST);
      if (POSTS = 1) then
        update aAuditor
        set Out_Num = SETTLED(coalesce(Out_Num, 0) + :TAKE, coalesce(In_Num, 0) - coalesce(Back_Num, 0)),
          Out_Date = :PEROUT_DATE
        where ComUnit_ID = :COMUNIT_ID and List_No = :LOT_LIST and InWare_No = :LOT_INWARE;
      -- Passing a bill posts its saved rows' quantities: no new rows.
      if (AUDIT_STATE <> 'V') then
      begin
        -- The maxima are read for the call's first row only: its later rows
        -- follow on, and the unit's rows are not read again for each.
        if (ORDER_ID is null) then
        begin
          -- The unit kept off the key, the descending index finds the largest at once.
          ORDER_ID = coalesce((select max(Order_ID) from aOutMemo where ComUnit_ID || '' = :COMUNIT_ID), 0);
          ROW_NO = coalesce((select max(RowNo) from aOutMemo
                             where ComUnit_ID || '' = :COMUNIT_ID and OutBase_No = :CUR_NO), 0);
        end
        ORDER_ID = ORDER_ID + 1;
        ROW_NO = ROW_NO + 1;
        insert into aOutMemo (ComUnit_ID, OutList_No, OutInWare_No, In_Date, Material_ID, Invoice_No, Order_ID,
          PerOut_Num, PerOut_Date, OutBase_No, OutRemark, Out_UnitPrice, ClientType_ID, Client_ID2, Retail_Price,
          Out_Agio, Input_Man, Out_Name, OStorePos_ID, RowNo, Input_Date, Input_Time, Row_Remark, OShould_Amt,
          OReal_Amt, Out_Tax, OBat_No, Protect_Month, Score_Amt, iBillType_ID, Unit_Price, Batch_No, Valid_Date,
          Create_Date, Face_Quali, Supplier_Com)
        select ComUnit_ID, List_No, InWare_No, In_Date, :MATERIAL_ID, :INVOICE_NO, :ORDER_ID, :TAKE,
          :PEROUT_DATE, :CUR_NO, :OUTREMARK, :OUT_UNITPRICE, :CLIENTTYPE_ID, :CLIENT_ID2, :RETAIL_PRICE,
          :OUT_AGIO, :INPUT_MAN, :OUT_NAME, :OSTOREPOS_ID, :ROW_NO, :INPUT_DATE, :INPUT_TIME, :ROW_REMARK, 0, 0,
          :OUT_TAX, :OBAT_NO, :Protect_Month, :Score_Amt, iBillType_ID, Unit_Price,
          iif(:BY_BATCH = 1, :BATCH_NO, Batch_No), Valid_Date, iif(:BY_BATCH = 1, :CREATE_DATE, Create_Date),
          Face_Quali, Supplier_Com
        from aAuditor
        where ComUnit_ID = :COMUNIT_ID and List_No = :LOT_LIST and InWare_No = :LOT_INWARE;
      end
      REST = REST - TAKE;
      if (HAS_NEXT = 0 or REST < 0.000001) then
        leave;
    end
    close OPEN_LOTS;
  end
  suspend;
end
