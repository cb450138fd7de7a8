if not exists (select * from dbo.sysobjects where id = object_id(N'[dbo].[dAnalysis]') and OBJECTPROPERTY(id, N'IsUserTable') = 1)
begin
  create table [dbo].[dAnalysis] (
    [TypeID] varchar(10) not null,
    [TypeName] varchar(50) null,
    [Type_Num] float null,
    [Num_Per] float null,
    [Type_Amt] float null,
    [Amt_Per] float null,
    [Type_Amt2] float null,
    [Amt_Per2] float null,
    [Type_Amt3] float null,
    [Amt_Per3] float null,
    [Type_Amt4] float null,
    [Amt_Per4] float null,
    [dAna_ID] int null
  )
end
GO
