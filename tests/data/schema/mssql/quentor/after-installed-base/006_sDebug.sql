if not exists (select * from dbo.sysobjects where id = object_id(N'[dbo].[sDebug]') and OBJECTPROPERTY(id, N'IsUserTable') = 1)
begin
  create table [dbo].[sDebug] (
    [ComUnit_ID] varchar(15) not null,
    [Err_Date] datetime null,
    [Remark] varchar(300) null
  )
end
GO
