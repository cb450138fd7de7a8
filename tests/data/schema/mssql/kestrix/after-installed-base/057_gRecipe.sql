if not exists (select * from dbo.sysobjects where id = object_id(N'[dbo].[gRecipe]') and OBJECTPROPERTY(id, N'IsUserTable') = 1)
begin
  create table [dbo].[gRecipe] (
    [ComUnit_ID] varchar(15) not null,
    [List_No] int not null,
    [Recipe_No] varchar(15) null,
    [Recipe_Date] datetime null,
    [OutBase_No] varchar(15) null,
    [PerOut_Date] datetime null,
    [Recipe_Sour] varchar(100) null,
    [Fee_Type] varchar(20) null,
    [Sick_Name] varchar(20) null,
    [Sick_Sex] char(2) null,
    [Sick_Age] int null,
    [Sick_Addr] varchar(100) null,
    [Sick_Tel] varchar(50) null,
    [Ill_Content] varchar(800) null,
    [Diag_Rlt] varchar(100) null,
    [Sensi_His] varchar(60) null,
    [Dr_Man] varchar(20) null,
    [Audit_Man] varchar(20) null,
    [Audit_Rlt] varchar(60) null,
    [Create_Man] varchar(20) null,
    [Check_Man] varchar(20) null,
    [Send_Man] varchar(20) null,
    [Recipe_Content] varchar(8000) null,
    [Remark] varchar(200) null
  )
  alter table [dbo].[gRecipe] add constraint [PK_gRecipe] primary key clustered ([ComUnit_ID], [List_No])
end
GO
