if not exists (select * from dbo.sysobjects where id = object_id(N'[dbo].[cCertifiType]') and OBJECTPROPERTY(id, N'IsUserTable') = 1)
begin
  create table [dbo].[cCertifiType] (
    [CertifiType_ID] int not null,
    [CertifiType_Name] varchar(20) null
  )
  alter table [dbo].[cCertifiType] add constraint [PK_cCertifiType] primary key clustered ([CertifiType_ID])
end
if (select count(*) from cCertifiType where CertifiType_ID=1) = 0 insert into cCertifiType(CertifiType_ID,CertifiType_Name) values(1,'护照')
if (select count(*) from cCertifiType where CertifiType_ID=2) = 0 insert into cCertifiType(CertifiType_ID,CertifiType_Name) values(2,'军官证')
if (select count(*) from cCertifiType where CertifiType_ID=3) = 0 insert into cCertifiType(CertifiType_ID,CertifiType_Name) values(3,'身份证')
GO
