-- The few tables and procedures the start-up services read and write, shaped
-- like the real schema, for tests that run before a full database is built.

create table sPaEx (Para_ID varchar(20) not null primary key, Para_Name varchar(20));
create table sPara (PF1 varchar(20), PF2 varchar(20), PF3 varchar(20), PF4 varchar(20), PF5 varchar(20),
                    PF6 varchar(20), PF7 varchar(20), PF8 varchar(20), PF9 varchar(20), PF10 varchar(20));
create table sLog (LogID integer not null primary key, Opr_Date timestamp not null,
                   Operator_Name varchar(12) not null, Opr_Text varchar(100) not null);
create table aClient (ComUnit_ID varchar(15) not null, Client_ID varchar(12) not null, Client_Name varchar(80),
                      ClientType_ID varchar(10), C_Abbr varchar(40), Code_Status varchar(4),
                      PermitEnd_Date timestamp, LicenseEnd_Date timestamp, GSPEnd_Date timestamp,
                      Audit_CState varchar(10), primary key (ComUnit_ID, Client_ID));
create table cSupplierCom (ComUnit_ID varchar(15) not null, SupplierCom_ID varchar(12) not null,
                           PermitEnd_Date timestamp, LicenseEnd_Date timestamp, ImPower_Date timestamp,
                           GSPEnd_Date timestamp, Audit_SState varchar(10), primary key (ComUnit_ID, SupplierCom_ID));
create table aOutMemo (ComUnit_ID varchar(15) not null, Order_ID integer not null, RowNo integer not null,
                       OutBase_No varchar(15), Client_ID2 varchar(12), Balance_Integral double precision,
                       Invoice_No varchar(30), primary key (ComUnit_ID, Order_ID));
create table aSaleInvoice (ComUnit_ID varchar(15) not null, OutBase_No varchar(15), Sale_InvoiceNo varchar(30));
create table aMaterial (Material_ID varchar(15) not null primary key, Valid_Year integer);

SET TERM ^ ;
create procedure P_SPAEX (ID varchar(20), VAL varchar(20)) as
begin
  if (exists(select 1 from sPaEx where Para_ID = :ID)) then
    update sPaEx set Para_Name = :VAL where Para_ID = :ID;
  else
    insert into sPaEx (Para_ID, Para_Name) values (:ID, :VAL);
end^
create procedure P_SLOG (OPR_DATE varchar(30), OPERATOR_NAME varchar(12), OPR_TEXT varchar(100)) as
declare variable NEW_ID integer;
begin
  select coalesce(max(LogID), 0) + 1 from sLog into :NEW_ID;
  insert into sLog (LogID, Opr_Date, Operator_Name, Opr_Text)
  values (:NEW_ID, cast(:OPR_DATE as timestamp), :OPERATOR_NAME, :OPR_TEXT);
end^
SET TERM ; ^
