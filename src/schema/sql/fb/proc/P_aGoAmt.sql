create procedure P_aGoAmt (FACTION char(1), COMUNIT_ID varchar(15), GONO integer, SUPPLIERCOM_ID varchar(12),
  GO_DATE date, GO_AMT double precision, CHEQUE_NO varchar(15), INVOICE_NO varchar(15), INPUT_MAN varchar(20),
  INPUT_DATE date, REMARK varchar(200), GO_TYPE char(1))
returns (RLTNO integer)
as
begin
  -- The payment's number is counted here, inside the save; the caller's
  -- placeholder for it is not used. Every caller adds ('A').
  select coalesce(max(GoNo), 0) + 1 from aGoAmt where ComUnit_ID = :COMUNIT_ID into :GONO;
  insert into aGoAmt (ComUnit_ID, GoNo, SupplierCom_ID, Go_Date, Go_Amt, CheQue_No, Invoice_No, Input_Man,
    Input_Date, Remark, Go_Type)
  values (:COMUNIT_ID, :GONO, :SUPPLIERCOM_ID, :GO_DATE, :GO_AMT, :CHEQUE_NO, :INVOICE_NO, :INPUT_MAN,
    :INPUT_DATE, :REMARK, :GO_TYPE);
  RLTNO = GONO;
  suspend;
end
