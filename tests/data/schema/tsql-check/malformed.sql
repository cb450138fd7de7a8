-- A comma is missing after the first column: the T-SQL parse check must reject this.
if not exists (select * from dbo.sysobjects where id = object_id(N'[dbo].[cColor]') and OBJECTPROPERTY(id, N'IsUserTable') = 1)
begin
  create table [dbo].[cColor] (
    [Color_ID] int not null
    [Color_Name] varchar(10) null
  )
end
GO

-- The check parses a batch statement by statement: the one lacking its closing
-- bracket must still be named, by the line it stands at.
if (select count(*) from syscolumns where name = 'Color_Code' and id = object_id(N'[dbo].[cColor]')) = 0
  alter table [dbo].[cColor] add [Color_Code] varchar(10) null
if (select count(*) from syscolumns where name = 'Color_Abbr' and id = object_id(N'[dbo].[cColor]') = 0
  alter table [dbo].[cColor] add [Color_Abbr] varchar(10) null
if (select count(*) from syscolumns where name = 'Color_Memo' and id = object_id(N'[dbo].[cColor]')) = 0
  alter table [dbo].[cColor] add [Color_Memo] varchar(40) null
GO
