if (select count(*) from sysobjects where name = 'PK_cMaterialTinyType' and xtype='PK') <> 0
begin
  update cMaterialTinyType set MidType_ID='-' where MidType_ID is NULL
  update aMaterial set MidType_ID='-' where MidType_ID is NULL
  alter table [dbo].[cMaterialTinyType] drop constraint [PK_cMaterialTinyType]
  alter table [dbo].[cMaterialTinyType] alter column [MidType_ID] varchar(4) not null
  alter table [dbo].[cMaterialTinyType] add constraint [PK_cMaterialTinyType_Class] primary key clustered ([MaterialBigType_ID], [MidType_ID], [MaterialTinyType_ID])
end
GO

if (select count(*) from sysobjects where name = 'PK_dAnalysis' and xtype='PK') <> 0
begin
  alter table [dbo].[dAnalysis] drop constraint [PK_dAnalysis]
end
GO

if (select count(*) from sysobjects where name = 'PK_r_SupplierPay' and xtype='PK') <> 0
begin
  alter table [dbo].[r_SupplierPay] drop constraint [PK_r_SupplierPay]
end
GO
