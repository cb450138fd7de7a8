if not exists (select * from dbo.sysobjects where id = object_id(N'[dbo].[aCraft]') and OBJECTPROPERTY(id, N'IsUserTable') = 1)
begin
  create table [dbo].[aCraft] (
    [Material_ID] varchar(15) null
  )
end
GO
