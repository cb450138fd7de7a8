if not exists (select * from dbo.sysobjects where id = object_id(N'[dbo].[aCashFlow]') and OBJECTPROPERTY(id, N'IsUserTable') = 1)
begin
  create table [dbo].[aCashFlow] (
    [ComUnit_ID] varchar(15) not null,
    [List_No] int not null,
    [Biz_Type] varchar(20) null,
    [Biz_Time] datetime null,
    [Add_Amt] float null,
    [Rid_Amt] float null,
    [Input_Man] varchar(20) null,
    [Remark] varchar(200) null,
    [HoldAmt] float null
  )
  alter table [dbo].[aCashFlow] add constraint [PK_aCashFlow] primary key clustered ([ComUnit_ID], [List_No])
end
GO
