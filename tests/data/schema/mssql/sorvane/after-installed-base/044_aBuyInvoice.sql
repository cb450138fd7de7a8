if not exists (select * from dbo.sysobjects where id = object_id(N'[dbo].[aBuyInvoice]') and OBJECTPROPERTY(id, N'IsUserTable') = 1)
begin
  create table [dbo].[aBuyInvoice] (
    [ComUnit_ID] varchar(15) not null,
    [List_No] int not null,
    [RowNo] int not null,
    [InWare_No] varchar(15) not null,
    [Material_ID] varchar(15) null,
    [InVoice_Date] datetime null,
    [InVoice_Num] float null,
    [Remark] varchar(100) null,
    [InVoice_Man] varchar(20) null,
    [Sale_InVoiceNo] varchar(30) null,
    [Back_AmtDates] varchar(100) null,
    [InVoice_Type] varchar(20) null
  )
  alter table [dbo].[aBuyInvoice] add constraint [PK_aBuyInvoice] primary key clustered ([ComUnit_ID], [List_No], [RowNo], [InWare_No])
end
GO
