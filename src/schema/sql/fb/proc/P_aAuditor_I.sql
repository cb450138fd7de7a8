create procedure P_AAUDITOR_I (COMUNIT_ID varchar(15), IN_DATE char(10), INWARE_NO varchar(15),
  MATERIAL_ID varchar(15), INVOICE_NO varchar(10), IN_NUM double precision, OUT_NUM double precision,
  UNIT_PRICE double precision, TAX_RATE double precision, UNITPRICE_TAX double precision,
  SPAY_ENDDAYS integer, SHOULDPAY_DATE timestamp, CHANGEPRICE_NO varchar(15), SUPPLIER_COM varchar(12),
  INREMARK varchar(200), IN_NAME varchar(20), STOREPOS_ID integer, BATCH_NO varchar(15),
  VALID_DATE varchar(20), INPUT_MAN varchar(20), INPUT_DATE timestamp, INPUT_TIME integer,
  AMTMODE_ID integer, CREATE_DATE timestamp, FACE_QUALI varchar(20), CHK_CONCLU varchar(20),
  HEADOUTBASE_NO varchar(15), IBILLTYPE_ID integer, IBIZTYPE_ID integer, ROW_REMARK varchar(100),
  CHK_MAN varchar(20), KEEP_MAN varchar(20), ACC_MAN varchar(20), Buy_Man varchar(20),
  AUDIT_MAN varchar(20), AUDIT_DATE timestamp, AUDIT_STATE char(1), INDENT_NO varchar(15),
  PACT_NO varchar(15), RECEIPT_NO varchar(15), HEAD_NO varchar(15), Pre_RetailPrice double precision,
  Pre_JobPrice double precision, Back_Num double precision)
returns (CUR_NO varchar(15))
as
declare variable LIST_NO integer;
declare variable ORDER_ID integer;
begin
  CUR_NO = coalesce(INWARE_NO, '');
  if (CUR_NO = '') then
    select NEWNO from P_GetMaxNo_In(:COMUNIT_ID, :IN_DATE) into :CUR_NO;
  -- The unit kept off the key, the descending index finds the largest at once.
  select coalesce(max(List_No), 0) + 1 from aAuditor where ComUnit_ID || '' = :COMUNIT_ID into :LIST_NO;
  -- The bill's own index, not the unit's stretch of the key.
  select coalesce(max(aOrder_ID), 0) + 1 from aAuditor
  where ComUnit_ID || '' = :COMUNIT_ID and InWare_No = :CUR_NO
  into :ORDER_ID;
  -- The bill's totals are written after its lines, on line 1.
  insert into aAuditor (ComUnit_ID, List_No, In_Date, Material_ID, Invoice_No, aOrder_ID, InWare_No,
    In_Num, Unit_Price, Tax_Rate, UnitPrice_Tax, sPay_EndDays, ShouldPay_Date, ChangePrice_No, Out_Num,
    Out_Date, Supplier_Com, InRemark, In_Name, StorePos_ID, Should_Amt, Real_Amt, Batch_No, Valid_Date,
    Input_Man, Input_Date, Input_Time, AmtMode_ID, Create_Date, Face_Quali, Chk_Conclu, HeadOutBase_No,
    iBillType_ID, iBizType_ID, Row_Remark, Chk_Man, Keep_Man, Acc_Man, Buy_Man, Audit_Man, Audit_Date,
    Audit_State, InDent_No, Pact_No, Receipt_No, Head_No, Pre_RetailPrice, Pre_JobPrice, Back_Num)
  values (:COMUNIT_ID, :LIST_NO, :IN_DATE, :MATERIAL_ID, :INVOICE_NO, :ORDER_ID, :CUR_NO,
    :IN_NUM, :UNIT_PRICE, :TAX_RATE, :UNITPRICE_TAX, :SPAY_ENDDAYS, :SHOULDPAY_DATE, :CHANGEPRICE_NO, :OUT_NUM,
    '1900-01-01', :SUPPLIER_COM, :INREMARK, :IN_NAME, :STOREPOS_ID, 0, 0, :BATCH_NO, :VALID_DATE,
    :INPUT_MAN, :INPUT_DATE, :INPUT_TIME, :AMTMODE_ID, :CREATE_DATE, :FACE_QUALI, :CHK_CONCLU, :HEADOUTBASE_NO,
    :IBILLTYPE_ID, :IBIZTYPE_ID, :ROW_REMARK, :CHK_MAN, :KEEP_MAN, :ACC_MAN, :Buy_Man, :AUDIT_MAN, :AUDIT_DATE,
    :AUDIT_STATE, :INDENT_NO, :PACT_NO, :RECEIPT_NO, :HEAD_NO, :Pre_RetailPrice, :Pre_JobPrice, :Back_Num);
  suspend;
end
