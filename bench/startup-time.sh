#!/usr/bin/env bash
# Time from process start to the main window after the login, on an embedded
# database that holds 100,000 stock lots. Run by hand after a build with
# -DZQ_BENCHMARKS=ON:
#   bash bench/startup-time.sh [lots] [build folder, default build/bench]
# It runs bench_startup, the program with its login done for it (ADMIN; the
# first start sets the password the first login asks for). Start-up reads
# parameters, not ledgers, so the time must not grow with the lots. Each start
# is given BOUND_SECONDS (default 300; the first start builds the database's
# structure at its login) to show its main window; a start that takes longer
# is reported with what the program wrote, and the script ends.
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
LOTS="${1:-100000}"
BUILD="${2:-$ROOT/build/bench}"
BOUND_SECONDS="${BOUND_SECONDS:-300}"
HOME_DIR="$(mktemp -d)"
trap 'rm -rf "$HOME_DIR"' EXIT

# The product follows the name the program is started by.
ln -s "$BUILD/bin/bench_startup" "$HOME_DIR/kestrix"
printf '[Hold]\nHd5=FB\n' >"$HOME_DIR/APara.ini"
printf '[Connect]\nDS=127.0.0.1\nDN=bench\n' >"$HOME_DIR/kestrix.ini"
PASSWORD=""

# Starts the program, waits for its main window, ends it; prints milliseconds.
time_start() {
  local out="$HOME_DIR/out.txt" begin end pid
  begin=$(date +%s%N)
  ZUQSOFT_HOME="$HOME_DIR" HOME="$HOME_DIR" QT_QPA_PLATFORM=offscreen \
    ZQ_BENCH_PASSWORD="$PASSWORD" ZQ_BENCH_NEW_PASSWORD=bench "$HOME_DIR/kestrix" >"$out" 2>&1 &
  pid=$!
  until grep -q "main window shown" "$out"; do
    if ! kill -0 "$pid" 2>/dev/null || (($(date +%s%N) - begin > BOUND_SECONDS * 1000000000)); then
      kill -TERM "$pid" 2>/dev/null || true
      echo "no main window within ${BOUND_SECONDS} s; the program wrote:" >&2
      cat "$out" >&2
      exit 1
    fi
    sleep 0.01
  done
  end=$(date +%s%N)
  kill -TERM "$pid"
  wait "$pid" || true
  echo $(((end - begin) / 1000000))
}

# Prints one start's time after its label; ends the script when it failed.
report() {
  local ms
  ms=$(time_start) || exit 1
  echo "$1: $ms ms"
}

report "first start (creates the database)"
PASSWORD=bench
report "empty database"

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

report "with $LOTS lots"
report "again"
