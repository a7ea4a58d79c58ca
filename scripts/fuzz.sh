#!/usr/bin/env bash
# Builds the libFuzzer harnesses (clang, AddressSanitizer and UBSan) in
# build-fuzz and runs one of them:
#   scripts/fuzz.sh NAME [seconds] [libFuzzer options...]
#   scripts/fuzz.sh --all [seconds]     each harness in turn (two at a time)
#   scripts/fuzz.sh --list
# New inputs go to a working corpus in build-fuzz/corpus/NAME, seeded from
# fuzz/corpus/NAME (which stays as it is); a failing input is left in
# build-fuzz/artifacts/NAME and the run fails.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
fuzzers=(reply_buffer decoder encoder text_conversion editing auto_setup clock_reply simulator_frames json_rows week_csv packed_insert add_events)

usage() {
  echo "usage: scripts/fuzz.sh NAME [seconds] [libFuzzer options...] | --all [seconds] | --list" >&2
  echo "harnesses: ${fuzzers[*]}" >&2
  exit 2
}

build() {
  CC=clang CXX=clang++ cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DQM530_FUZZ=ON -DQM530_QT_FREE_ONLY=ON -DQM530_BUILD_TESTS=OFF -DQM530_BUILD_BENCHMARKS=OFF \
    -DQM530_WERROR=ON >/dev/null
  cmake --build build-fuzz -j "${FUZZ_BUILD_JOBS:-$(nproc)}" --target fuzzers >/dev/null
}

run_one() {
  local name=$1 seconds=$2
  shift 2
  local work="$root/build-fuzz/corpus/$name" artifacts="$root/build-fuzz/artifacts/$name"
  mkdir -p "$work" "$artifacts"
  local log="$root/build-fuzz/$name.log"
  # With -jobs libFuzzer writes fuzz-N.log files where it runs: keep them in build-fuzz.
  mkdir -p "$root/build-fuzz/logs/$name"
  if ! (cd "$root/build-fuzz/logs/$name" && ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 \
    UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
    "$root/build-fuzz/fuzz/fuzz_$name" -max_total_time="$seconds" -print_final_stats=1 \
    -artifact_prefix="$artifacts/" "$@" "$work" "$root/fuzz/corpus/$name" >"$log" 2>&1); then
    tail -n 40 "$log" >&2
    echo "fuzz_$name FAILED: the input is in $artifacts, the log in $log" >&2
    return 1
  fi
  local runs cov
  runs=$(grep -o 'stat::number_of_executed_units: *[0-9]*' "$log" | grep -o '[0-9]*$' || true)
  cov=$(grep -o 'cov: [0-9]*' "$log" | tail -n 1 | grep -o '[0-9]*' || true)
  echo "fuzz_$name: ${runs:-?} runs in ${seconds}s, coverage ${cov:-?} edges, no failure"
}

[ $# -ge 1 ] || usage
case $1 in
  --list) printf '%s\n' "${fuzzers[@]}"; exit 0 ;;
  --all)
    seconds=${2:-20}
    build
    export -f run_one
    export root
    printf '%s\n' "${fuzzers[@]}" |
      xargs -P "${FUZZ_PARALLEL:-2}" -I{} bash -c 'run_one "$1" "$2"' _ {} "$seconds"
    ;;
  *)
    name=$1
    seconds=${2:-60}
    [[ " ${fuzzers[*]} " == *" $name "* ]] || usage
    shift $(( $# >= 2 ? 2 : 1 ))
    build
    run_one "$name" "$seconds" "$@"
    ;;
esac
