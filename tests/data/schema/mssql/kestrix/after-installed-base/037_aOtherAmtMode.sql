if not exists (select * from dbo.sysobjects where id = object_id(N'[dbo].[aOtherAmtMode]') and OBJECTPROPERTY(id, N'IsUserTable') = 1)
begin
  create table [dbo].[aOtherAmtMode] (
    [ComUnit_ID] varchar(15) not null,
    [OutBase_No] varchar(15) not null,
    [RowNo] int not null,
    [AmtMode_ID] int null,
    [Real_Amt] float null,
    [Remark] varchar(100) null
  )
  alter table [dbo].[aOtherAmtMode] add constraint [PK_aOtherAmtMode] primary key clustered ([ComUnit_ID], [OutBase_No], [RowNo])
end
GO
