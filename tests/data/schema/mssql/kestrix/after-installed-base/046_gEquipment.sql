if not exists (select * from dbo.sysobjects where id = object_id(N'[dbo].[gEquipment]') and OBJECTPROPERTY(id, N'IsUserTable') = 1)
begin
  create table [dbo].[gEquipment] (
    [ComUnit_ID] varchar(15) not null,
    [ListNo] int not null,
    [Equipment_Name] varchar(100) null,
    [Pattern] varchar(30) null,
    [Factory_Name] varchar(100) null,
    [Produce_Date] datetime null,
    [Purchase_Rice] float null,
    [Purchase_Date] datetime null,
    [Used_Date] datetime null,
    [Use_Place] varchar(100) null,
    [Purpose] varchar(100) null,
    [Duty_Man] varchar(20) null,
    [Remark] varchar(200) null,
    [Input_Man] varchar(20) null,
    [Input_Date] datetime null
  )
  alter table [dbo].[gEquipment] add constraint [PK_gEquipment] primary key clustered ([ComUnit_ID], [ListNo])
end
GO
