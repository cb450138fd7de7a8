if exists (select * from dbo.sysobjects where id = object_id(N'[dbo].[P_bCarPre]') and OBJECTPROPERTY(id, N'IsProcedure') = 1) drop procedure [dbo].[P_bCarPre]
if exists (select * from dbo.sysobjects where id = object_id(N'[dbo].[P_bSettle]') and OBJECTPROPERTY(id, N'IsProcedure') = 1) drop procedure [dbo].[P_bSettle]
if exists (select * from dbo.sysobjects where id = object_id(N'[dbo].[P_bCarSubFix]') and OBJECTPROPERTY(id, N'IsProcedure') = 1) drop procedure [dbo].[P_bCarSubFix]
if exists (select * from dbo.sysobjects where id = object_id(N'[dbo].[P_bSettle_D]') and OBJECTPROPERTY(id, N'IsProcedure') = 1) drop procedure [dbo].[P_bSettle_D]
GO
