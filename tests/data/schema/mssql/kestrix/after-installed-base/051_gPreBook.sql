if not exists (select * from dbo.sysobjects where id = object_id(N'[dbo].[gPreBook]') and OBJECTPROPERTY(id, N'IsUserTable') = 1)
begin
  create table [dbo].[gPreBook] (
    [ComUnit_ID] varchar(15) not null,
    [Pre_Year] char(4) not null,
    [Pre_Week] varchar(2) not null,
    [Pre_Doctor] varchar(20) not null,
    [RowNo] int not null,
    [Begin_Date] datetime null,
    [End_Date] datetime null,
    [W1] varchar(200) null,
    [W2] varchar(200) null,
    [W3] varchar(200) null,
    [W4] varchar(200) null,
    [W5] varchar(200) null,
    [W6] varchar(200) null,
    [W7] varchar(200) null,
    [Remark] varchar(200) null
  )
  alter table [dbo].[gPreBook] add constraint [PK_gPreBook] primary key clustered ([ComUnit_ID], [Pre_Year], [Pre_Week], [Pre_Doctor], [RowNo])
end
GO
