if exists (select * from dbo.sysobjects where id = object_id(N'[dbo].[P_Back_Num_U]') and OBJECTPROPERTY(id, N'IsProcedure') = 1) drop procedure [dbo].[P_Back_Num_U]
if exists (select * from dbo.sysobjects where id = object_id(N'[dbo].[P_aClient]') and OBJECTPROPERTY(id, N'IsProcedure') = 1) drop procedure [dbo].[P_aClient]
if exists (select * from dbo.sysobjects where id = object_id(N'[dbo].[P_aShouldGet]') and OBJECTPROPERTY(id, N'IsProcedure') = 1) drop procedure [dbo].[P_aShouldGet]
if exists (select * from dbo.sysobjects where id = object_id(N'[dbo].[P_GetMaxNo_In]') and OBJECTPROPERTY(id, N'IsProcedure') = 1) drop procedure [dbo].[P_GetMaxNo_In]
if exists (select * from dbo.sysobjects where id = object_id(N'[dbo].[P_GetMaxNo_Out]') and OBJECTPROPERTY(id, N'IsProcedure') = 1) drop procedure [dbo].[P_GetMaxNo_Out]
GO
