if not exists (select * from dbo.sysobjects where id = object_id(N'[dbo].[cMateKind]') and OBJECTPROPERTY(id, N'IsUserTable') = 1)
begin
  create table [dbo].[cMateKind] (
    [MateKind_ID] int not null,
    [MateKind_Name] varchar(20) null
  )
  alter table [dbo].[cMateKind] add constraint [PK_cMateKind] primary key clustered ([MateKind_ID])
end
if (select count(*) from cMateKind where MateKind_ID=1) = 0 insert into cMateKind(MateKind_ID,MateKind_Name) values(1,'OTC内')
if (select count(*) from cMateKind where MateKind_ID=2) = 0 insert into cMateKind(MateKind_ID,MateKind_Name) values(2,'OTC外')
if (select count(*) from cMateKind where MateKind_ID=3) = 0 insert into cMateKind(MateKind_ID,MateKind_Name) values(3,'双轨内')
if (select count(*) from cMateKind where MateKind_ID=4) = 0 insert into cMateKind(MateKind_ID,MateKind_Name) values(4,'双轨外')
if (select count(*) from cMateKind where MateKind_ID=5) = 0 insert into cMateKind(MateKind_ID,MateKind_Name) values(5,'处方内')
if (select count(*) from cMateKind where MateKind_ID=6) = 0 insert into cMateKind(MateKind_ID,MateKind_Name) values(6,'处方外')
if (select count(*) from cMateKind where MateKind_ID=7) = 0 insert into cMateKind(MateKind_ID,MateKind_Name) values(7,'中药材')
if (select count(*) from cMateKind where MateKind_ID=8) = 0 insert into cMateKind(MateKind_ID,MateKind_Name) values(8,'中药饮片')
if (select count(*) from cMateKind where MateKind_ID=9) = 0 insert into cMateKind(MateKind_ID,MateKind_Name) values(9,'原料药')
if (select count(*) from cMateKind where MateKind_ID=10) = 0 insert into cMateKind(MateKind_ID,MateKind_Name) values(10,'医疗器械')
if (select count(*) from cMateKind where MateKind_ID=11) = 0 insert into cMateKind(MateKind_ID,MateKind_Name) values(11,'生物制品')
GO
