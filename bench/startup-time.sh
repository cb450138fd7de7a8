#!/usr/bin/env bash
# Time from process start to the main window, on an embedded database that
# holds 100,000 stock lots. Run by hand after a Release build:
#   bash bench/startup-time.sh [lots]
# Start-up reads parameters, not ledgers, so the time must not grow with the lots.
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
BIN="$ROOT/build/release/bin/kestrix"
LOTS="${1:-100000}"
HOME_DIR="$(mktemp -d)"
trap 'rm -rf "$HOME_DIR"' EXIT

printf '[Hold]\nHd5=FB\n' >"$HOME_DIR/APara.ini"
printf '[Connect]\nDS=127.0.0.1\nDN=bench\n' >"$HOME_DIR/kestrix.ini"

# Starts the program, waits for its main window, ends it; prints milliseconds.
time_start() {
  local out="$HOME_DIR/out.txt" begin end
  begin=$(date +%s%N)
  ZUQSOFT_HOME="$HOME_DIR" HOME="$HOME_DIR" QT_QPA_PLATFORM=offscreen "$BIN" >"$out" 2>&1 &
  local pid=$!
  until grep -q "main window shown" "$out"; do sleep 0.01; done
  end=$(date +%s%N)
  kill -TERM "$pid"
  wait "$pid" || true
  echo $(((end - begin) / 1000000))
}

echo "first start (creates the database): $(time_start) ms"
echo "empty database: $(time_start) ms"

isql-fb -q -user SYSDBA -password masterkey "$HOME_DIR/Data/bench.fdb" <<SQL >/dev/null
SET TERM ^ ;
EXECUTE BLOCK AS
  DECLARE i INTEGER = 1;
BEGIN
  WHILE (i <= $LOTS) DO
  BEGIN
    INSERT INTO aAuditor (ComUnit_ID, List_No, InWare_No, Material_ID, In_Num, Out_Num)
    VALUES ('1', :i, 'IN' || :i, 'M' || MOD(:i, 5000), 10, 3);
    i = i + 1;
  END
END^
SET TERM ; ^
COMMIT;
SQL

echo "with $LOTS lots: $(time_start) ms"
echo "again: $(time_start) ms"
