if exists (select * from dbo.sysobjects where id = object_id(N'[dbo].[V_sOperator]') and OBJECTPROPERTY(id, N'IsView') = 1)
  drop view [dbo].[V_sOperator]
GO

create view [dbo].[V_sOperator] as
select o.Operator_ID, o.Operator_Name, o.Group_ID, g.Group_Name
from sOperator o left join sGroup g on g.Group_ID = o.Group_ID
GO
