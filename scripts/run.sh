#!/usr/bin/env bash
# Sets up, builds what the program needs (itself and its template, not the
# tests), and launches it.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
scripts/build.sh qm530 qm530_default_mdb
exec build/bin/qm530 "$@"
