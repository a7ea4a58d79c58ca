#!/usr/bin/env bash
# Whole-process start-up against a Qt Widgets hello-world built the same way,
# run in turn on a private X server with a private home: until the main window
# is mapped, and until the program is ready to use (window up, first week open
# and painted, the process idle), without and with a full-week file named on
# the command line; and the resident memory once idle.
# Usage: scripts/startup-bench.sh [BUILD_DIR] (RUNS=15).
set -euo pipefail
cd "$(dirname "$0")/.."
build=$(realpath "${1:-build}")
runs=${RUNS:-15}
if [ "${QM530_STARTUP_UNDER_XVFB:-}" != 1 ]; then
  QM530_STARTUP_UNDER_XVFB=1 exec xvfb-run -a -s "-screen 0 1280x1024x24" "$0" "$@"
fi

wait_for_map="$build/bench/qm530_wait_for_map"
hello="$build/bench/qm530_hello_widgets"
program="$build/bin/qm530"
for f in "$wait_for_map" "$hello" "$program"; do
  [ -x "$f" ] || { echo "missing $f: build first" >&2; exit 1; }
done

tmp=$(mktemp -d)
# The runtime folder is in memory, as /run/user/<uid> is on a desktop.
runtime=$(mktemp -d -p /dev/shm 2>/dev/null || mktemp -d)
trap 'rm -rf "$tmp" "$runtime"' EXIT
chmod 700 "$runtime"
export HOME="$tmp" XDG_CONFIG_HOME="$tmp/config" XDG_RUNTIME_DIR="$runtime" ODBCINI="$tmp/odbc.ini"

# A week with an event in every minute, from the template the build made.
week="$tmp/fullweek.mdb"
cp "$build/bin/default.mdb" "$week"
sql=""
for day in Monday Tuesday Wednesday Thursday Friday Saturday Sunday; do
  sql+="with recursive m(x) as (select 0 union all select x + 1 from m where x < 1439)
        insert into $day select x + 1, printf('           %02d:%02d', x / 60, x % 60),
        case x % 2 when 0 then 'Voice' else 'Melody' end, x % 999 + 1,
        case when x % 3 then 'ON' else 'OFF' end, 1, 0, x % 2, 0 from m;"
done
sqlite3 "$week" "$sql"

# One run of each first, so that all start from a warm file cache.
"$wait_for_map" --ready 10000 "$hello" >/dev/null
"$wait_for_map" --ready 10000 "$program" >/dev/null
"$wait_for_map" --ready=fullweek.mdb 10000 "$program" "$week" >/dev/null
: >"$tmp/hello"
: >"$tmp/program"
: >"$tmp/week"
for _ in $(seq "$runs"); do
  "$wait_for_map" --ready 10000 "$hello" >>"$tmp/hello"
  "$wait_for_map" --ready 10000 "$program" >>"$tmp/program"
  "$wait_for_map" --ready=fullweek.mdb 10000 "$program" "$week" >>"$tmp/week"
done

# Median, minimum and maximum of a column of numbers.
summary() { sort -n | awk '{v[NR]=$1} END {printf "%.2f (min %.2f, max %.2f)", v[int((NR+1)/2)], v[1], v[NR]}'; }
column() { awk -v c="$2" '{print $c}' "$1"; }
# Per run: the program's figure over the hello-world's of the same round.
ratio() { paste <(column "$1" "$2") <(column "$tmp/hello" "$3") | awk '{printf "%.3f\n", $1 / $2}' | summary; }

echo "runs: $runs each, alternating; load: $(uptime | sed 's/.*load average: //')"
echo "hello-world mapped ms:      $(column "$tmp/hello" 1 | summary)"
echo "hello-world ready ms:       $(column "$tmp/hello" 2 | summary)"
echo "qm530 mapped ms:            $(column "$tmp/program" 1 | summary)"
echo "qm530 ready ms:             $(column "$tmp/program" 2 | summary)"
echo "qm530 full week ready ms:   $(column "$tmp/week" 2 | summary)"
echo "ratio mapped:               $(ratio "$tmp/program" 1 1)"
echo "ratio ready:                $(ratio "$tmp/program" 2 2)"
echo "ratio ready, full week:     $(ratio "$tmp/week" 2 2)"
echo "resident KB, hello-world:   $(column "$tmp/hello" 3 | summary)"
echo "resident ratio, idle:       $(ratio "$tmp/program" 3 3)"
echo "resident ratio, full week:  $(ratio "$tmp/week" 3 3)"
