#!/usr/bin/env bash
# Whole-process start-up until the main window is mapped: the program against a
# Qt Widgets hello-world built the same way, run in turn on a private X server
# with a private home. Usage: scripts/startup-bench.sh [BUILD_DIR] (RUNS=15).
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

# One run of each first, so that both start from a warm file cache.
"$wait_for_map" 10000 "$hello" >/dev/null
"$wait_for_map" 10000 "$program" >/dev/null
: >"$tmp/hello.ms"
: >"$tmp/program.ms"
for _ in $(seq "$runs"); do
  "$wait_for_map" 10000 "$hello" >>"$tmp/hello.ms"
  "$wait_for_map" 10000 "$program" >>"$tmp/program.ms"
done

summary() { sort -n "$1" | awk '{v[NR]=$1} END {printf "%.2f %.2f %.2f\n", v[int((NR+1)/2)], v[1], v[NR]}'; }
read -r hello_median hello_min hello_max < <(summary "$tmp/hello.ms")
read -r program_median program_min program_max < <(summary "$tmp/program.ms")
paste "$tmp/program.ms" "$tmp/hello.ms" | awk '{printf "%.3f\n", $1 / $2}' >"$tmp/ratio"
read -r ratio_median ratio_min ratio_max < <(summary "$tmp/ratio")
echo "runs: $runs each, alternating; load: $(uptime | sed 's/.*load average: //')"
echo "hello-world to mapped window: median $hello_median ms (min $hello_min, max $hello_max)"
echo "qm530 to mapped window:       median $program_median ms (min $program_min, max $program_max)"
echo "ratio per run pair:           median $ratio_median (min $ratio_min, max $ratio_max)"
