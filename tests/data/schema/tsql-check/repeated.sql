-- Statements that stand in malformed.sql as well: each is parsed, and named, once.
if (select count(*) from syscolumns where name = 'Color_Code' and id = object_id(N'[dbo].[cColor]')) = 0
  alter table [dbo].[cColor] add [Color_Code] varchar(10) null
if (select count(*) from syscolumns where name = 'Color_Abbr' and id = object_id(N'[dbo].[cColor]') = 0
  alter table [dbo].[cColor] add [Color_Abbr] varchar(10) null
GO
