create procedure P_SPAEX (PARA_ID varchar(20), PARA_NAME varchar(20))
as
begin
  -- One sPaEx row per key: the parameter writer and the version write.
  if (exists(select 1 from sPaEx where Para_ID = :PARA_ID)) then
    update sPaEx set Para_Name = :PARA_NAME where Para_ID = :PARA_ID;
  else
    insert into sPaEx (Para_ID, Para_Name) values (:PARA_ID, :PARA_NAME);
end
