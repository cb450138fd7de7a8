create procedure P_aCardInAmt (ListNo integer, ComUnit_ID varchar(15), Leaguer_Card varchar(20),
  ThisAdd_Amt double precision, Card_Agio double precision, Input_Date timestamp, Input_Man varchar(20),
  Remark varchar(80))
as
declare variable HOLDERS integer;
declare variable USABLE integer;
begin
  -- A top-up must land on exactly one balance: a card nobody holds would
  -- keep money that no one can spend, a card held twice would be paid twice.
  -- The holders are found by the card's index alone ("ComUnit_ID || ''"):
  -- the unit leads the key, whose range holds every client of the unit.
  select count(*), count(iif(Card_Status = 'Y', 1, null)) from aClient
  where ComUnit_ID || '' = :ComUnit_ID and Leaguer_Card = :Leaguer_Card
  into :HOLDERS, :USABLE;
  if (HOLDERS = 0) then
    exception E_REFUSED '会员卡号不正确！';
  if (USABLE = 0) then
    exception E_REFUSED '此会员卡已禁用！';
  if (USABLE > 1) then
    exception E_REFUSED '会员卡号重复，不能充值！';
  select coalesce(max(ListNo), 0) + 1 from aCardInAmt into :ListNo;
  insert into aCardInAmt (ListNo, ComUnit_ID, Leaguer_Card, ThisAdd_Amt, Card_Agio, Input_Date, Input_Man,
    Remark)
  values (:ListNo, :ComUnit_ID, :Leaguer_Card, :ThisAdd_Amt, :Card_Agio, :Input_Date, :Input_Man, :Remark);
  update aClient set CardAdd_Amt = coalesce(CardAdd_Amt, 0) + :ThisAdd_Amt,
    CardRemain_Amt = coalesce(CardRemain_Amt, 0) + :ThisAdd_Amt
  where ComUnit_ID || '' = :ComUnit_ID and Leaguer_Card = :Leaguer_Card and Card_Status = 'Y';
end
