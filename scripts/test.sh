#!/usr/bin/env bash
# Sets up, builds and runs the whole test suite: the layer check (includes run
# downwards only, no folder circles); the full build with warnings as errors;
# the main window at two screen sizes under a real window manager, and a school
# week entered, saved and sent through it by keys and clicks alone; the Debian
# package made from the build (its contents, and the unpacked program started
# once); the Qt-free parts (core, ODBC adapter, simulator) again under
# AddressSanitizer and UndefinedBehaviorSanitizer; a short run of every fuzz
# harness (QM530_FUZZ_SECONDS each, two at a time); and the formatting check.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
jobs=$(nproc)

echo "== layers"
python3 scripts/check-layers.py

echo "== full build and tests"
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQM530_WERROR=ON >/dev/null
cmake --build build -j "$jobs"
ctest --test-dir build --output-on-failure -j "$jobs"

echo "== the window under a window manager (Xvfb and openbox)"
tests/desktop/check-window.sh

echo "== a school week entered through the window alone, saved, sent with Verify"
for size in 1024x768 1280x800; do tests/desktop/school-week.sh "$size"; done

echo "== Debian package"
scripts/check-package.sh build

echo "== Qt-free parts under AddressSanitizer and UndefinedBehaviorSanitizer"
cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DQM530_QT_FREE_ONLY=ON \
  -DQM530_SANITIZE=ON -DQM530_WERROR=ON -DQM530_BUILD_BENCHMARKS=OFF >/dev/null
cmake --build build-asan -j "$jobs"
ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
  ctest --test-dir build-asan --output-on-failure -j "$jobs"

echo "== fuzzing: a short run of each harness"
FUZZ_BUILD_JOBS=$jobs scripts/fuzz.sh --all "${QM530_FUZZ_SECONDS:-20}"

echo "== formatting"
scripts/check-format.sh
