if not exists (select * from dbo.sysobjects where id = object_id(N'[dbo].[aMateGroup]') and OBJECTPROPERTY(id, N'IsUserTable') = 1)
begin
  create table [dbo].[aMateGroup] (
    [List_No] int not null,
    [MateGroup_Name] varchar(20) null,
    [Material_ID] varchar(15) null,
    [ComUnit_ID] varchar(15) null,
    [Client_ID] varchar(12) null,
    [Flow_Dest] varchar(70) null,
    [Flow_Fee] float null,
    [Duty_Man] varchar(20) null,
    [Mate_Num] float null
  )
  alter table [dbo].[aMateGroup] add constraint [PK_aMateGroup] primary key clustered ([List_No])
end
GO
