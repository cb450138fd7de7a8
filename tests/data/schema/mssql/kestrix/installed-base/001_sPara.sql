if not exists (select * from dbo.sysobjects where id = object_id(N'[dbo].[sPara]') and OBJECTPROPERTY(id, N'IsUserTable') = 1)
begin
  create table [dbo].[sPara] (
    [PF1] varchar(20) null,
    [PF2] varchar(20) null,
    [PF3] varchar(20) null,
    [PF4] varchar(20) null,
    [PF5] varchar(20) null,
    [PF7] varchar(20) null,
    [PF8] varchar(20) null,
    [PF9] varchar(20) null,
    [PF10] varchar(20) null,
    [PF6] varchar(20) null
  )
end
GO

if (select count(*) from sPara) = 0 insert into sPara(PF1) values('药品')
GO
