create procedure P_NEWMATERIAL_MINI (MATERIAL_ID varchar(15), MATERIAL_NAME varchar(120),
  MATERIAL_BIGTYPE varchar(4), MIDTYPE_ID varchar(4), MATERIAL_TINYTYPE varchar(4),
  MATERIAL_UNIT varchar(3), COLOR_ID integer, MATERIAL_PATTERN varchar(60), USE_FLAG char(1),
  MREMARK varchar(100), COST_PRICE double precision, M_ABBR varchar(30),
  LOWEST_NUM double precision, TOP_NUM double precision, CREATE_ADDR varchar(60),
  BAR_NO varchar(30))
returns (RLTID varchar(15))
as
declare variable STEM varchar(25);
declare variable WIDTH integer;
declare variable LAST_NO varchar(15);
begin
  -- MATERIAL_ID is not read: the code is always made here. No lock:
  -- aMaterial's key refuses a second item of the same code.
  STEM = MATERIAL_BIGTYPE;
  WIDTH = 6;
  select first 1 Material_ID from aMaterial
  where Material_ID starting with :STEM
    and char_length(Material_ID) = char_length(:STEM) + :WIDTH
    and substring(Material_ID from char_length(:STEM) + 1) similar to '[0-9]+'
  order by Material_ID desc
  into :LAST_NO;
  -- The first code of a class is the class followed by "010001".
  if (LAST_NO is null) then
    LAST_NO = STEM || '010000';
  select NEWNO from U_NEXTNO(:STEM, :LAST_NO, :WIDTH) into :RLTID;
  insert into aMaterial (Material_ID, Material_Name, Material_BigType, MidType_ID, Material_TinyType,
    Material_Unit, Material_Pattern, Use_Flag, mRemark, Cost_Price, M_Abbr, Lowest_Num, Top_Num,
    Color_ID, Bar_No, Create_Addr)
  values (:RLTID, :MATERIAL_NAME, :MATERIAL_BIGTYPE, :MIDTYPE_ID, :MATERIAL_TINYTYPE,
    :MATERIAL_UNIT, :MATERIAL_PATTERN, :USE_FLAG, :MREMARK, :COST_PRICE, :M_ABBR, :LOWEST_NUM, :TOP_NUM,
    :COLOR_ID, :BAR_NO, :CREATE_ADDR);
  suspend;
end
