#!/usr/bin/env bash
# Installs every Debian package QM530 needs to build, run and test.
# Idempotent: quiet and quick when everything is already present.
set -euo pipefail

packages=(
  build-essential cmake ninja-build pkg-config clang-format python3
  clang libclang-rt-14-dev
  googletest libgtest-dev libgmock-dev libbenchmark-dev
  qt6-base-dev qt6-serialport-dev qt6-svg-dev libqt6svg6
  libqt6sql6-odbc libqt6sql6-sqlite
  unixodbc unixodbc-dev libsqliteodbc sqlite3 libsqlite3-dev
  socat xvfb xauth poppler-utils imagemagick
  dpkg-dev desktop-file-utils xdotool openbox x11-utils
  cups cups-client cups-bsd printer-driver-cups-pdf
  fonts-liberation2 fonts-dejavu-core
  libx11-dev
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo=()
[ "$(id -u)" -ne 0 ] && sudo=(sudo)
echo "Installing: ${missing[*]}"
"${sudo[@]}" apt-get update -qq
DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
