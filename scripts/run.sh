#!/usr/bin/env bash
# Sets up, builds what the program needs (itself, its template, qm530ctl,
# which File > Back up Device... runs, and the simulator; not the tests), and
# launches it.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
scripts/build.sh qm530 qm530_default_mdb qm530ctl qm530-simulator
exec build/bin/qm530 "$@"
