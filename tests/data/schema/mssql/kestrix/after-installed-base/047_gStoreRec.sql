if not exists (select * from dbo.sysobjects where id = object_id(N'[dbo].[gStoreRec]') and OBJECTPROPERTY(id, N'IsUserTable') = 1)
begin
  create table [dbo].[gStoreRec] (
    [ComUnit_ID] varchar(15) not null,
    [ListNo] int not null,
    [Mark_Date] datetime null,
    [StorePos_ID] int null,
    [Need_Temprt] varchar(30) null,
    [Need_Humid] varchar(30) null,
    [MRec_Time] datetime null,
    [M_Temprt] float null,
    [M_Humid] float null,
    [MDo_Measure] varchar(100) null,
    [MDoed_Temprt] float null,
    [MDoed_Humid] float null,
    [ARec_Time] datetime null,
    [A_Temprt] float null,
    [A_Humid] float null,
    [ADo_Measure] varchar(100) null,
    [ADoed_Temprt] float null,
    [ADoed_Humid] float null,
    [Remark] varchar(200) null,
    [Input_Man] varchar(20) null,
    [Input_Date] datetime null
  )
  alter table [dbo].[gStoreRec] add constraint [PK_gStoreRec] primary key clustered ([ComUnit_ID], [ListNo])
end
GO
