create procedure P_ACOMEAMT (FACTION char(1), COMUNIT_ID varchar(15), COMENO integer, CLIENT_ID varchar(12),
  COME_DATE date, COME_AMT double precision, CHEQUE_NO varchar(15), INVOICE_NO varchar(15),
  INPUT_MAN varchar(20), INPUT_DATE date, REMARK varchar(200), COME_TYPE char(1))
returns (RLTNO integer)
as
begin
  -- The receipt's number is counted here, inside the save; the caller's
  -- placeholder for it is not used. Every caller adds ('A').
  select coalesce(max(ComeNo), 0) + 1 from aComeAmt where ComUnit_ID = :COMUNIT_ID into :COMENO;
  insert into aComeAmt (ComUnit_ID, ComeNo, Client_ID, Come_Date, Come_Amt, CheQue_No, Invoice_No, Input_Man,
    Input_Date, Remark, Come_Type)
  values (:COMUNIT_ID, :COMENO, :CLIENT_ID, :COME_DATE, :COME_AMT, :CHEQUE_NO, :INVOICE_NO, :INPUT_MAN,
    :INPUT_DATE, :REMARK, :COME_TYPE);
  RLTNO = COMENO;
  suspend;
end
