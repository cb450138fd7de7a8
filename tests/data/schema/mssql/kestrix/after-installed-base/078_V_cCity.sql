if exists (select * from dbo.sysobjects where id = object_id(N'[dbo].[V_cCity]') and OBJECTPROPERTY(id, N'IsView') = 1)
  drop view [dbo].[V_cCity]
GO

create view [dbo].[V_cCity] as
select c.Province_ID, p.Province_Name, c.City_ID, c.City_Name, c.City_Abbr
from cCity c left join cProvince p on p.Province_ID = c.Province_ID
GO
