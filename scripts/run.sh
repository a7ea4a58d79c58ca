#!/usr/bin/env bash
# Sets up, builds and launches QM530.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
scripts/build.sh
exec build/bin/qm530 "$@"
