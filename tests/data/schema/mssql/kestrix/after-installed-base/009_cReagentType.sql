if not exists (select * from dbo.sysobjects where id = object_id(N'[dbo].[cReagentType]') and OBJECTPROPERTY(id, N'IsUserTable') = 1)
begin
  create table [dbo].[cReagentType] (
    [ReagentType_ID] int not null,
    [ReagentType_Name] varchar(20) null
  )
  alter table [dbo].[cReagentType] add constraint [PK_cReagentType] primary key clustered ([ReagentType_ID])
end
GO

if (select count(*) from cReagentType where ReagentType_ID=1) = 0 insert into cReagentType(ReagentType_ID,ReagentType_Name) values(1,'搽剂')
if (select count(*) from cReagentType where ReagentType_ID=2) = 0 insert into cReagentType(ReagentType_ID,ReagentType_Name) values(2,'冲剂')
if (select count(*) from cReagentType where ReagentType_ID=3) = 0 insert into cReagentType(ReagentType_ID,ReagentType_Name) values(3,'滴鼻剂')
if (select count(*) from cReagentType where ReagentType_ID=4) = 0 insert into cReagentType(ReagentType_ID,ReagentType_Name) values(4,'滴眼剂')
if (select count(*) from cReagentType where ReagentType_ID=5) = 0 insert into cReagentType(ReagentType_ID,ReagentType_Name) values(5,'酊剂')
if (select count(*) from cReagentType where ReagentType_ID=6) = 0 insert into cReagentType(ReagentType_ID,ReagentType_Name) values(6,'粉针剂')
if (select count(*) from cReagentType where ReagentType_ID=7) = 0 insert into cReagentType(ReagentType_ID,ReagentType_Name) values(7,'膏')
if (select count(*) from cReagentType where ReagentType_ID=8) = 0 insert into cReagentType(ReagentType_ID,ReagentType_Name) values(8,'膏剂')
if (select count(*) from cReagentType where ReagentType_ID=9) = 0 insert into cReagentType(ReagentType_ID,ReagentType_Name) values(9,'胶囊')
if (select count(*) from cReagentType where ReagentType_ID=10) = 0 insert into cReagentType(ReagentType_ID,ReagentType_Name) values(10,'胶囊剂')
if (select count(*) from cReagentType where ReagentType_ID=11) = 0 insert into cReagentType(ReagentType_ID,ReagentType_Name) values(11,'胶丸剂')
if (select count(*) from cReagentType where ReagentType_ID=12) = 0 insert into cReagentType(ReagentType_ID,ReagentType_Name) values(12,'颗粒剂')
if (select count(*) from cReagentType where ReagentType_ID=13) = 0 insert into cReagentType(ReagentType_ID,ReagentType_Name) values(13,'口服剂')
if (select count(*) from cReagentType where ReagentType_ID=14) = 0 insert into cReagentType(ReagentType_ID,ReagentType_Name) values(14,'口服液')
if (select count(*) from cReagentType where ReagentType_ID=15) = 0 insert into cReagentType(ReagentType_ID,ReagentType_Name) values(15,'麻醉剂')
if (select count(*) from cReagentType where ReagentType_ID=16) = 0 insert into cReagentType(ReagentType_ID,ReagentType_Name) values(16,'蜜丸')
if (select count(*) from cReagentType where ReagentType_ID=17) = 0 insert into cReagentType(ReagentType_ID,ReagentType_Name) values(17,'凝胶剂')
if (select count(*) from cReagentType where ReagentType_ID=18) = 0 insert into cReagentType(ReagentType_ID,ReagentType_Name) values(18,'片剂')
if (select count(*) from cReagentType where ReagentType_ID=19) = 0 insert into cReagentType(ReagentType_ID,ReagentType_Name) values(19,'溶液剂')
if (select count(*) from cReagentType where ReagentType_ID=20) = 0 insert into cReagentType(ReagentType_ID,ReagentType_Name) values(20,'散剂')
if (select count(*) from cReagentType where ReagentType_ID=21) = 0 insert into cReagentType(ReagentType_ID,ReagentType_Name) values(21,'栓剂')
if (select count(*) from cReagentType where ReagentType_ID=22) = 0 insert into cReagentType(ReagentType_ID,ReagentType_Name) values(22,'水丸')
if (select count(*) from cReagentType where ReagentType_ID=23) = 0 insert into cReagentType(ReagentType_ID,ReagentType_Name) values(23,'贴剂')
if (select count(*) from cReagentType where ReagentType_ID=24) = 0 insert into cReagentType(ReagentType_ID,ReagentType_Name) values(24,'外用')
if (select count(*) from cReagentType where ReagentType_ID=25) = 0 insert into cReagentType(ReagentType_ID,ReagentType_Name) values(25,'丸剂')
if (select count(*) from cReagentType where ReagentType_ID=26) = 0 insert into cReagentType(ReagentType_ID,ReagentType_Name) values(26,'针剂')
if (select count(*) from cReagentType where ReagentType_ID=27) = 0 insert into cReagentType(ReagentType_ID,ReagentType_Name) values(27,'注射剂')
if (select count(*) from cReagentType where ReagentType_ID=28) = 0 insert into cReagentType(ReagentType_ID,ReagentType_Name) values(28,'注射液')
GO
