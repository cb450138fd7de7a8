-- A comma is missing after the first column: the T-SQL parse check must reject this.
if not exists (select * from dbo.sysobjects where id = object_id(N'[dbo].[cColor]') and OBJECTPROPERTY(id, N'IsUserTable') = 1)
begin
  create table [dbo].[cColor] (
    [Color_ID] int not null
    [Color_Name] varchar(10) null
  )
end
GO
