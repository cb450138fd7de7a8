if not exists (select * from dbo.sysobjects where id = object_id(N'[dbo].[bCarSubFix]') and OBJECTPROPERTY(id, N'IsUserTable') = 1)
begin
  create table [dbo].[bCarSubFix] (
    [ComUnit_ID] varchar(15) not null,
    [Fix_ID] int not null,
    [RowNo] int not null,
    [Material_ID] varchar(15) null,
    [Work_Item] varchar(100) null,
    [Fix_Man] varchar(20) null,
    [Remark] varchar(100) null,
    [IsConSign] char(1) null,
    [Work_Fee] float null,
    [KeepFix_Period] varchar(60) null
  )
  alter table [dbo].[bCarSubFix] add constraint [PK_bCarSubFix] primary key clustered ([ComUnit_ID], [Fix_ID], [RowNo])
end
GO
