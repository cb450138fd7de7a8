if not exists (select * from dbo.sysobjects where id = object_id(N'[dbo].[aSaleInvoice]') and OBJECTPROPERTY(id, N'IsUserTable') = 1)
begin
  create table [dbo].[aSaleInvoice] (
    [ComUnit_ID] varchar(15) not null,
    [Order_ID] int not null,
    [RowNo] int not null,
    [OutBase_No] varchar(15) not null,
    [Material_ID] varchar(15) null,
    [InVoice_Date] datetime null,
    [InVoice_Num] float null,
    [Remark] varchar(100) null,
    [InVoice_Man] varchar(20) null,
    [Sale_InVoiceNo] varchar(30) null,
    [Back_AmtDates] varchar(100) null,
    [InVoice_Type] varchar(20) null
  )
  alter table [dbo].[aSaleInvoice] add constraint [PK_aSaleInvoice] primary key clustered ([ComUnit_ID], [Order_ID], [RowNo], [OutBase_No])
end
GO
