if not exists (select * from dbo.sysobjects where id = object_id(N'[dbo].[rKCHis]') and OBJECTPROPERTY(id, N'IsUserTable') = 1)
begin
  create table [dbo].[rKCHis] (
    [Material_ID] varchar(15) not null,
    [Ku_Num1] float null,
    [Ku_Num2] float null,
    [Ku_Num3] float null
  )
end
GO
