CREATE PROCEDURE dbo.P_GetMaxNo_In
  @ComUnit_ID varchar(15),
  @In_Date datetime,
  @NewNo varchar(15) output
AS
-- Runs in the caller's save transaction. The unit's row stays locked to its
-- end, so a second save numbering in the unit waits instead of repeating the
-- number.
declare @Fmt varchar(15), @Prefix varchar(15), @Form varchar(15), @Date varchar(10)
declare @Stem varchar(25), @Width int, @Last int
select @Fmt = ltrim(rtrim(isnull(InWare_Fmt, ''))) from cComUnit with (updlock, rowlock)
where ComUnit_ID = @ComUnit_ID
set @Fmt = isnull(@Fmt, '')
set @Prefix = ''
if @Fmt = '' or @Fmt = ';'
  set @Form = 'YYMMDD001'
else if charindex(';', @Fmt) = 0
  set @Form = @Fmt
else
begin
  set @Prefix = left(@Fmt, charindex(';', @Fmt) - 1)
  set @Form = substring(@Fmt, charindex(';', @Fmt) + 1, 15)
end
set @Date = convert(varchar(10), @In_Date, 21)
set @Stem = @Prefix + substring(@Date, 3, 2) + substring(@Date, 6, 2)
set @Width = 5
if charindex('YYMMDD', @Form) > 0
begin
  set @Stem = @Stem + substring(@Date, 9, 2)
  set @Width = 3
end
if charindex('-', @Form) > 0
  set @Stem = @Stem + '-'
-- Only counters of the stem's width in digits count: a number left by a
-- format change or an import never breaks the sequence.
select @Last = max(case when right(InWare_No, @Width) not like '%[^0-9]%' then convert(int, right(InWare_No, @Width)) end)
from aAuditor
where ComUnit_ID = @ComUnit_ID and left(InWare_No, len(@Stem)) = @Stem and len(InWare_No) = len(@Stem) + @Width
set @Last = isnull(@Last, 0) + 1
if len(convert(varchar(10), @Last)) > @Width
begin
  raiserror(N'本期单号已用完！', 16, 1)
  return 1
end
set @NewNo = @Stem + replicate('0', @Width - len(convert(varchar(10), @Last))) + convert(varchar(10), @Last)
GO
