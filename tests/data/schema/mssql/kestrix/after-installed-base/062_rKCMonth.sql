if not exists (select * from dbo.sysobjects where id = object_id(N'[dbo].[rKCMonth]') and OBJECTPROPERTY(id, N'IsUserTable') = 1)
begin
  create table [dbo].[rKCMonth] (
    [Material_ID] varchar(15) not null,
    [Ku_Num1] float null,
    [Ku_Num2] float null,
    [Ku_Num3] float null,
    [Ku_Num4] float null,
    [Ku_Num5] float null,
    [Ku_Num6] float null,
    [Ku_Num7] float null,
    [Ku_Num8] float null,
    [Ku_Num9] float null,
    [Ku_Num10] float null,
    [Ku_Num11] float null,
    [Ku_Num12] float null
  )
end
GO
