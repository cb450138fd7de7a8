if not exists (select * from dbo.sysobjects where id = object_id(N'[dbo].[cMidType]') and OBJECTPROPERTY(id, N'IsUserTable') = 1)
begin
  create table [dbo].[cMidType] (
    [MaterialBigType_ID] varchar(4) not null,
    [MidType_ID] varchar(4) not null,
    [MidType_Name] varchar(60) null,
    [No_Agio] char(1) null
  )
  alter table [dbo].[cMidType] add constraint [PK_cMidType] primary key clustered ([MaterialBigType_ID], [MidType_ID])
end
GO
