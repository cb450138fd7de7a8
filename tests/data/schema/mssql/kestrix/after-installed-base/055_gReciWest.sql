if not exists (select * from dbo.sysobjects where id = object_id(N'[dbo].[gReciWest]') and OBJECTPROPERTY(id, N'IsUserTable') = 1)
begin
  create table [dbo].[gReciWest] (
    [ComUnit_ID] varchar(15) not null,
    [List_No] int not null,
    [wRecipe_No] varchar(20) null,
    [RowNo] int null,
    [Material_ID] varchar(15) null,
    [Do_Num] float null,
    [Sum_Num] float null,
    [Usage] varchar(1000) null,
    [Unit_Price] float null,
    [Remark] varchar(100) null,
    [DoNum_Unit] varchar(10) null
  )
  alter table [dbo].[gReciWest] add constraint [PK_gReciWest] primary key clustered ([ComUnit_ID], [List_No])
end
GO
