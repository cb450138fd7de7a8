if not exists (select * from dbo.sysobjects where id = object_id(N'[dbo].[aClientVisit]') and OBJECTPROPERTY(id, N'IsUserTable') = 1)
begin
  create table [dbo].[aClientVisit] (
    [ComUnit_ID] varchar(15) not null,
    [List_No] int not null,
    [Client_ID] varchar(12) null,
    [Visit_Mode] varchar(20) null,
    [DriveCard_Date] datetime null,
    [YearChk_Date] datetime null,
    [RoadFee_Date] datetime null,
    [SecondFix_Date] datetime null,
    [Insure_Date] datetime null,
    [Maintain_Date] datetime null,
    [Client_Satis] varchar(30) null,
    [Visit_Man] varchar(20) null,
    [Matter_Advice] varchar(1000) null,
    [ReVisit_Date] datetime null,
    [Is_ReVisit] char(2) null,
    [Remark] varchar(200) null,
    [Input_Man] varchar(20) null,
    [Input_Date] datetime null,
    [Visit_Date] datetime null
  )
  alter table [dbo].[aClientVisit] add constraint [PK_aClientVisit] primary key clustered ([ComUnit_ID], [List_No])
end
GO
