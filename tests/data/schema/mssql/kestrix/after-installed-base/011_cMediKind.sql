if not exists (select * from dbo.sysobjects where id = object_id(N'[dbo].[cMediKind]') and OBJECTPROPERTY(id, N'IsUserTable') = 1)
begin
  create table [dbo].[cMediKind] (
    [MediKind_ID] int not null,
    [MediKind_Name] varchar(20) null
  )
  alter table [dbo].[cMediKind] add constraint [PK_cMediKind] primary key clustered ([MediKind_ID])
end
if (select count(*) from cMediKind where MediKind_ID=1) = 0 insert into cMediKind(MediKind_ID,MediKind_Name) values(1,'感冒药')
if (select count(*) from cMediKind where MediKind_ID=2) = 0 insert into cMediKind(MediKind_ID,MediKind_Name) values(2,'补钙')
if (select count(*) from cMediKind where MediKind_ID=3) = 0 insert into cMediKind(MediKind_ID,MediKind_Name) values(3,'补气血')
if (select count(*) from cMediKind where MediKind_ID=4) = 0 insert into cMediKind(MediKind_ID,MediKind_Name) values(4,'补肾类')
if (select count(*) from cMediKind where MediKind_ID=5) = 0 insert into cMediKind(MediKind_ID,MediKind_Name) values(5,'肠胃')
if (select count(*) from cMediKind where MediKind_ID=6) = 0 insert into cMediKind(MediKind_ID,MediKind_Name) values(6,'肝胆类')
if (select count(*) from cMediKind where MediKind_ID=7) = 0 insert into cMediKind(MediKind_ID,MediKind_Name) values(7,'安神类')
if (select count(*) from cMediKind where MediKind_ID=8) = 0 insert into cMediKind(MediKind_ID,MediKind_Name) values(8,'含片')
if (select count(*) from cMediKind where MediKind_ID=9) = 0 insert into cMediKind(MediKind_ID,MediKind_Name) values(9,'减肥')
if (select count(*) from cMediKind where MediKind_ID=10) = 0 insert into cMediKind(MediKind_ID,MediKind_Name) values(10,'解热止痛')
if (select count(*) from cMediKind where MediKind_ID=11) = 0 insert into cMediKind(MediKind_ID,MediKind_Name) values(11,'镇痛')
if (select count(*) from cMediKind where MediKind_ID=12) = 0 insert into cMediKind(MediKind_ID,MediKind_Name) values(12,'儿童补钙')
if (select count(*) from cMediKind where MediKind_ID=13) = 0 insert into cMediKind(MediKind_ID,MediKind_Name) values(13,'儿童感冒')
if (select count(*) from cMediKind where MediKind_ID=14) = 0 insert into cMediKind(MediKind_ID,MediKind_Name) values(14,'儿童抗生素')
if (select count(*) from cMediKind where MediKind_ID=15) = 0 insert into cMediKind(MediKind_ID,MediKind_Name) values(15,'儿童止咳化痰')
if (select count(*) from cMediKind where MediKind_ID=16) = 0 insert into cMediKind(MediKind_ID,MediKind_Name) values(16,'儿童消食')
if (select count(*) from cMediKind where MediKind_ID=17) = 0 insert into cMediKind(MediKind_ID,MediKind_Name) values(17,'抗过敏')
if (select count(*) from cMediKind where MediKind_ID=18) = 0 insert into cMediKind(MediKind_ID,MediKind_Name) values(18,'抗病毒')
if (select count(*) from cMediKind where MediKind_ID=19) = 0 insert into cMediKind(MediKind_ID,MediKind_Name) values(19,'抗生素')
if (select count(*) from cMediKind where MediKind_ID=20) = 0 insert into cMediKind(MediKind_ID,MediKind_Name) values(20,'驱虫药')
if (select count(*) from cMediKind where MediKind_ID=21) = 0 insert into cMediKind(MediKind_ID,MediKind_Name) values(21,'糖尿病')
if (select count(*) from cMediKind where MediKind_ID=22) = 0 insert into cMediKind(MediKind_ID,MediKind_Name) values(22,'心血管')
if (select count(*) from cMediKind where MediKind_ID=23) = 0 insert into cMediKind(MediKind_ID,MediKind_Name) values(23,'性用品')
GO
