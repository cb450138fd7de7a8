if not exists (select * from dbo.sysobjects where id = object_id(N'[dbo].[gRecModal]') and OBJECTPROPERTY(id, N'IsUserTable') = 1)
begin
  create table [dbo].[gRecModal] (
    [ComUnit_ID] varchar(15) not null,
    [List_No] int not null,
    [Obj_Type] varchar(20) null,
    [Modal_Name] varchar(30) null,
    [Main_Info] varchar(200) null,
    [Now_His] varchar(200) null,
    [Old_His] varchar(200) null,
    [Drug_His] varchar(200) null,
    [Person_His] varchar(200) null,
    [Wed_His] varchar(200) null,
    [Month_His] varchar(200) null,
    [Family_His] varchar(200) null,
    [Body_Chk] varchar(200) null,
    [Assis_Chk] varchar(200) null,
    [Cure_View] varchar(200) null
  )
  alter table [dbo].[gRecModal] add constraint [PK_gRecModal] primary key clustered ([ComUnit_ID], [List_No])
end
GO
