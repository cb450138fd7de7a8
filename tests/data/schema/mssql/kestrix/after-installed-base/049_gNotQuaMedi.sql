if not exists (select * from dbo.sysobjects where id = object_id(N'[dbo].[gNotQuaMedi]') and OBJECTPROPERTY(id, N'IsUserTable') = 1)
begin
  create table [dbo].[gNotQuaMedi] (
    [ComUnit_ID] varchar(15) not null,
    [ListNo] int not null,
    [Material_ID] varchar(15) null,
    [Create_Date] datetime null,
    [Chk_Date] datetime null,
    [Chk_Man] varchar(20) null,
    [Material_Num] float null,
    [NotQua_Reason] varchar(200) null,
    [Done_Mode] varchar(200) null,
    [Done_Instance] varchar(200) null,
    [Remark] varchar(200) null,
    [Input_Man] varchar(20) null,
    [Input_Date] datetime null
  )
  alter table [dbo].[gNotQuaMedi] add constraint [PK_gNotQuaMedi] primary key clustered ([ComUnit_ID], [ListNo])
end
GO
