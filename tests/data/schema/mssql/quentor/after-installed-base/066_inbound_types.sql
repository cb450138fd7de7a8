if (select count(*) from ciBillType where iBillType_Name = '配货入库单') = 0
begin
  if (select count(*) from ciBillType where iBillType_ID=3) = 0 insert into ciBillType(iBillType_ID,iBillType_Name) values(3,'调拨入库单')
  update ciBillType set iBillType_Name='配货入库单' where iBillType_ID=4
  if (select count(*) from ciBillType where iBillType_ID=4) = 0 insert into ciBillType(iBillType_ID,iBillType_Name) values(4,'配货入库单')
  update aShouldGet set Rid_Amt=0 where Rid_Amt is NULL
  update aShouldGet set RidMark='' where RidMark is NULL
end
GO
