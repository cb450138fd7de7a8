create procedure P_CSUPPLIERCOM (FACTION char(1), COMUNIT_ID varchar(15), SUPPLIERCOM_ID varchar(12),
  SUPPLIERCOM_NAME varchar(60), CSPAY_ENDDAYS integer, S_ABBR varchar(10), LINKMAN_NAME varchar(30),
  TEL varchar(40), MOBILE varchar(40), POST_ADDR varchar(100), POSTNO varchar(6), E_MAIL varchar(60),
  FAX varchar(20), CHAIR_MAN varchar(10), PROVIDER_BANK varchar(40), BANK_ACCNO varchar(40),
  FAX_NO varchar(30), WEBADDR varchar(40), REG_AMT double precision, LICENSE_NO varchar(30),
  DEAL_ITEM varchar(200), STARTCO_DATE timestamp, S_SELLER varchar(10), INPUT_MAN varchar(10),
  INPUT_DATE timestamp, REMARK varchar(100), SHOULDPAY_AMT double precision, SUPPLIER_LEVEL varchar(5),
  PERMIT_NO varchar(30), GSP_NO varchar(20), SUPPLYTYPE_ID varchar(5), PROVINCE_ID varchar(5),
  SUPPLYSELF_ID varchar(12), GSPEnd_Date timestamp, PermitEnd_Date timestamp, LicenseEnd_Date timestamp,
  ImPower_Man varchar(60), ImPower_Date timestamp)
as
begin
  -- Both codes are made here whatever the caller passed: the ones it shows
  -- are previews another workstation may have taken since. The payable
  -- balance starts empty; the passed amount is not kept.
  if (FACTION = 'A') then
  begin
    select NEWNO from P_GetMaxNo_SelfSupply(:COMUNIT_ID, :SUPPLYTYPE_ID, :PROVINCE_ID) into :SUPPLYSELF_ID;
    select NEWNO from P_GetMaxNo_Supply(:COMUNIT_ID) into :SUPPLIERCOM_ID;
    insert into cSupplierCom (ComUnit_ID, SupplierCom_ID, SupplierCom_Name, csPay_EndDays, S_Abbr,
      LinkMan_Name, Tel, Mobile, Post_Addr, PostNo, E_Mail, Fax, Chair_Man, Provider_Bank, Bank_AccNo,
      Fax_No, WebAddr, Reg_Amt, License_No, Deal_Item, StartCo_Date, S_Seller, Input_Man, Input_Date,
      Remark, Supplier_Level, Permit_No, GSP_No, SupplyType_ID, Province_ID, SupplySelf_ID, GSPEnd_Date,
      PermitEnd_Date, LicenseEnd_Date, ImPower_Man, ImPower_Date, Code_Status)
    values (:COMUNIT_ID, :SUPPLIERCOM_ID, :SUPPLIERCOM_NAME, :CSPAY_ENDDAYS, :S_ABBR, :LINKMAN_NAME, :TEL,
      :MOBILE, :POST_ADDR, :POSTNO, :E_MAIL, :FAX, :CHAIR_MAN, :PROVIDER_BANK, :BANK_ACCNO, :FAX_NO,
      :WEBADDR, :REG_AMT, :LICENSE_NO, :DEAL_ITEM, :STARTCO_DATE, :S_SELLER, :INPUT_MAN, :INPUT_DATE,
      :REMARK, :SUPPLIER_LEVEL, :PERMIT_NO, :GSP_NO, :SUPPLYTYPE_ID, :PROVINCE_ID, :SUPPLYSELF_ID,
      :GSPEnd_Date, :PermitEnd_Date, :LicenseEnd_Date, :ImPower_Man, :ImPower_Date, '使用');
  end
end
