if not exists (select * from dbo.sysobjects where id = object_id(N'[dbo].[aCardInAmt]') and OBJECTPROPERTY(id, N'IsUserTable') = 1)
begin
  create table [dbo].[aCardInAmt] (
    [ListNo] int not null,
    [ComUnit_ID] varchar(15) not null,
    [Leaguer_Card] varchar(20) not null,
    [ThisAdd_Amt] float null,
    [Card_Agio] float null,
    [Input_Date] datetime not null,
    [Input_Man] varchar(20) not null,
    [Remark] varchar(80) null
  )
  alter table [dbo].[aCardInAmt] add constraint [PK_aCardInAmt] primary key clustered ([ListNo])
end
GO
