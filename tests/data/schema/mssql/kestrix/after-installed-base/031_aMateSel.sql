if not exists (select * from dbo.sysobjects where id = object_id(N'[dbo].[aMateSel]') and OBJECTPROPERTY(id, N'IsUserTable') = 1)
begin
  create table [dbo].[aMateSel] (
    [SelType_ID] char(2) null,
    [RowNo] int null,
    [Material_ID] varchar(15) null
  )
end
GO
