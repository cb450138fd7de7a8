if (select count(*) from syscolumns where name = 'OutInWare_No' and id = object_id(N'[dbo].[aOutMemo]')) = 0
begin
  update aOutMemo set OutBase_No = '0' where OutBase_No is NULL
  alter table [dbo].[aOutMemo] alter column [OutBase_No] varchar(15) not null
  update aAuditor set InWare_No = '0' where InWare_No is NULL
  alter table [dbo].[aAuditor] alter column [InWare_No] varchar(15) not null
  update aSaleInvoice set OutBase_No = '0' where OutBase_No is NULL
  alter table [dbo].[aSaleInvoice] alter column [OutBase_No] varchar(15) not null
  if (select count(*) from sysobjects where name = 'PK_aOutMemo' and xtype='PK') <> 0 alter table [dbo].[aOutMemo] drop constraint [PK_aOutMemo]
  alter table [dbo].[aOutMemo] add constraint [PK_aOutMemo] primary key clustered ([ComUnit_ID], [Order_ID], [OutBase_No])
  if (select count(*) from sysobjects where name = 'PK_aAuditor' and xtype='PK') <> 0 alter table [dbo].[aAuditor] drop constraint [PK_aAuditor]
  alter table [dbo].[aAuditor] add constraint [PK_aAuditor] primary key clustered ([ComUnit_ID], [List_No], [InWare_No])
  if (select count(*) from sysobjects where name = 'PK_aSaleInvoice' and xtype='PK') <> 0 alter table [dbo].[aSaleInvoice] drop constraint [PK_aSaleInvoice]
  alter table [dbo].[aSaleInvoice] add constraint [PK_aSaleInvoice] primary key clustered ([ComUnit_ID], [Order_ID], [RowNo], [OutBase_No])
  alter table [dbo].[aOutMemo] add [OutInWare_No] varchar(15) null
end
GO
