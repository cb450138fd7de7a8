create procedure P_aSupplierPay (FACTION char(1), COMUNIT_ID varchar(15), LISTNO integer,
  SUPPLIER_COM varchar(12), CHEQUE_NO varchar(15), SPAY_DATE date, SPAY_AMT double precision,
  SUPREMARK varchar(200), PAYTYPE_ID integer, HANDLEMAN varchar(20), PREAL_AMT double precision,
  INPUT_MAN varchar(20), INPUT_DATE date, INLISTNO varchar(15), RID_AMT2 double precision, RIDMARK2 char(1),
  GONO integer)
as
begin
  -- The row's serial is counted here, inside the save; the caller's
  -- placeholder for it is not used. Every caller adds ('A').
  select coalesce(max(ListNo), 0) + 1 from aSupplierPay where ComUnit_ID = :COMUNIT_ID into :LISTNO;
  insert into aSupplierPay (ComUnit_ID, ListNo, Supplier_Com, CheQue_No, sPay_Date, sPay_Amt, SupRemark,
    PayType_ID, HandleMan, pReal_Amt, Input_Man, Input_Date, InListNo, Rid_Amt2, RidMark2, GoNo)
  values (:COMUNIT_ID, :LISTNO, :SUPPLIER_COM, :CHEQUE_NO, :SPAY_DATE, :SPAY_AMT, :SUPREMARK, :PAYTYPE_ID,
    :HANDLEMAN, :PREAL_AMT, :INPUT_MAN, :INPUT_DATE, :INLISTNO, :RID_AMT2, :RIDMARK2, :GONO);
end
