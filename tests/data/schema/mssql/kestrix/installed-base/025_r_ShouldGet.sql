if not exists (select * from dbo.sysobjects where id = object_id(N'[dbo].[r_ShouldGet]') and OBJECTPROPERTY(id, N'IsUserTable') = 1)
begin
  create table [dbo].[r_ShouldGet] (
    [Get_ComName] varchar(80) null,
    [sShouldGet_Amt] float null,
    [sGet_Amt] float null,
    [sSurplusGet_Amt] float null,
    [gClient_Prize] float null,
    [Get_ComID] varchar(12) null
  )
end
GO
