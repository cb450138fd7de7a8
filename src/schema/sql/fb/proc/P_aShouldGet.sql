create procedure P_aShouldGet (FACTION char(1), COMUNIT_ID varchar(15), GETORDER_ID integer,
  GET_COMNAME varchar(80), GETCHEQUE_NO varchar(15), SGET_DATE timestamp, SGET_AMT double precision,
  GETREMARK varchar(200), EARNTYPE_ID integer, SREAL_AMT double precision, HANDLEMAN varchar(20),
  INPUT_MAN varchar(20), INPUT_DATE timestamp, OUTLISTNO varchar(15), RID_AMT double precision,
  RIDMARK char(1), COMENO integer, Cs_Seller varchar(10))
as
begin
  if (FACTION = 'A') then
  begin
    select coalesce(max(GetOrder_ID), 0) + 1 from aShouldGet where ComUnit_ID = :COMUNIT_ID
    into :GETORDER_ID;
    insert into aShouldGet (ComUnit_ID, GetOrder_ID, Get_ComName, GetCheQue_No, sGet_Date, sGet_Amt,
      GetRemark, EarnType_ID, sReal_Amt, HandleMan, Input_Man, Input_Date, OutListNo, Rid_Amt, RidMark,
      ComeNo, Cs_Seller)
    values (:COMUNIT_ID, :GETORDER_ID, :GET_COMNAME, :GETCHEQUE_NO, :SGET_DATE, :SGET_AMT, :GETREMARK,
      :EARNTYPE_ID, :SREAL_AMT, :HANDLEMAN, :INPUT_MAN, :INPUT_DATE, :OUTLISTNO, :RID_AMT, :RIDMARK,
      :COMENO, :Cs_Seller);
  end
  else if (FACTION = 'E') then
    update aShouldGet set sGet_Date = :SGET_DATE, sGet_Amt = :SGET_AMT, RidMark = :RIDMARK,
      Rid_Amt = :RID_AMT, GetRemark = :GETREMARK, Get_ComName = :GET_COMNAME, GetCheQue_No = :GETCHEQUE_NO,
      EarnType_ID = :EARNTYPE_ID, sReal_Amt = :SREAL_AMT, HandleMan = :HANDLEMAN, Cs_Seller = :Cs_Seller
    where ComUnit_ID = :COMUNIT_ID and GetOrder_ID = :GETORDER_ID;
end
