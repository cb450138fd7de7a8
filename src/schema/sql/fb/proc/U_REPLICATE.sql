create procedure U_REPLICATE (FILLCHAR varchar(1), VAL varchar(30), WIDTH integer)
returns (RLT varchar(100))
as
begin
  -- A value as wide as the width or wider comes back whole: callers test for
  -- overflow themselves rather than get a cut number.
  RLT = coalesce(VAL, '');
  if (char_length(RLT) < WIDTH) then
    RLT = lpad(RLT, WIDTH, FILLCHAR);
  suspend;
end
