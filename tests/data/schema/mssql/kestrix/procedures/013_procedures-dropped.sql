if exists (select * from dbo.sysobjects where id = object_id(N'[dbo].[P_gRecipe]') and OBJECTPROPERTY(id, N'IsProcedure') = 1) drop procedure [dbo].[P_gRecipe]
if exists (select * from dbo.sysobjects where id = object_id(N'[dbo].[P_gRecModal]') and OBJECTPROPERTY(id, N'IsProcedure') = 1) drop procedure [dbo].[P_gRecModal]
if exists (select * from dbo.sysobjects where id = object_id(N'[dbo].[P_gRecHis]') and OBJECTPROPERTY(id, N'IsProcedure') = 1) drop procedure [dbo].[P_gRecHis]
if exists (select * from dbo.sysobjects where id = object_id(N'[dbo].[P_gReciCn]') and OBJECTPROPERTY(id, N'IsProcedure') = 1) drop procedure [dbo].[P_gReciCn]
if exists (select * from dbo.sysobjects where id = object_id(N'[dbo].[P_gReciWest]') and OBJECTPROPERTY(id, N'IsProcedure') = 1) drop procedure [dbo].[P_gReciWest]
if exists (select * from dbo.sysobjects where id = object_id(N'[dbo].[P_gReciFee]') and OBJECTPROPERTY(id, N'IsProcedure') = 1) drop procedure [dbo].[P_gReciFee]
GO
