if not exists (select * from dbo.sysobjects where id = object_id(N'[dbo].[cSelfDefKind]') and OBJECTPROPERTY(id, N'IsUserTable') = 1)
begin
  create table [dbo].[cSelfDefKind] (
    [SelfDefKind_ID] int not null,
    [SelfDefKind_Name] varchar(20) null
  )
  alter table [dbo].[cSelfDefKind] add constraint [PK_cSelfDefKind] primary key clustered ([SelfDefKind_ID])
end
if (select count(*) from cSelfDefKind where SelfDefKind_ID=1) = 0 insert into cSelfDefKind(SelfDefKind_ID,SelfDefKind_Name) values(1,'促销商品')
if (select count(*) from cSelfDefKind where SelfDefKind_ID=2) = 0 insert into cSelfDefKind(SelfDefKind_ID,SelfDefKind_Name) values(2,'重点商品')
if (select count(*) from cSelfDefKind where SelfDefKind_ID=3) = 0 insert into cSelfDefKind(SelfDefKind_ID,SelfDefKind_Name) values(3,'政策商品')
if (select count(*) from cSelfDefKind where SelfDefKind_ID=4) = 0 insert into cSelfDefKind(SelfDefKind_ID,SelfDefKind_Name) values(4,'高利润商品')
if (select count(*) from cSelfDefKind where SelfDefKind_ID=5) = 0 insert into cSelfDefKind(SelfDefKind_ID,SelfDefKind_Name) values(5,'重点养护商品')
GO
