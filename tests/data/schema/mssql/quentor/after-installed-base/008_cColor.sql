if not exists (select * from dbo.sysobjects where id = object_id(N'[dbo].[cColor]') and OBJECTPROPERTY(id, N'IsUserTable') = 1)
begin
  create table [dbo].[cColor] (
    [Color_ID] int not null,
    [Color_Name] varchar(10) null
  )
  alter table [dbo].[cColor] add constraint [PK_cColor] primary key clustered ([Color_ID])
end
if (select count(*) from cColor where Color_ID=1) = 0 insert into cColor(Color_ID,Color_Name) values(1,'红')
if (select count(*) from cColor where Color_ID=2) = 0 insert into cColor(Color_ID,Color_Name) values(2,'黄')
if (select count(*) from cColor where Color_ID=3) = 0 insert into cColor(Color_ID,Color_Name) values(3,'蓝')
GO
