#!/usr/bin/env bash
# Makes the Debian package from a configured and built build folder (default
# build/), checks its contents and declared dependencies, unpacks it into a
# temporary folder and starts the unpacked program once under Xvfb. It never
# installs the package on this machine.
set -euo pipefail
cd "$(dirname "$0")/.."
build=$(cd "${1:-build}" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "check-package: $*" >&2; exit 1; }

(cd "$build" && cpack -G DEB -B "$work/out" >"$work/cpack.log" 2>&1) || { cat "$work/cpack.log"; fail "cpack failed"; }
deb=$(ls "$work"/out/qm530_*.deb)
echo "package: $(basename "$deb")"

contents=$(dpkg-deb -c "$deb" | awk '{print $6}')
expected=(
  ./usr/bin/qm530
  ./usr/share/qm530/default.mdb
  ./usr/share/applications/qm530.desktop
  ./usr/share/icons/hicolor/scalable/apps/qm530.svg
  ./usr/share/doc/qm530/copyright
  ./usr/share/man/man1/qm530.1.gz
  ./usr/share/man/man1/qm530ctl.1.gz
)
for size in 16 24 32 48 64 128 256; do
  expected+=("./usr/share/icons/hicolor/${size}x${size}/apps/qm530.png")
done
# The command-line tool and the simulator go in whenever the build made them;
# the simulator is no command of its own, so it stays out of the PATH.
[ -x "$build/bin/qm530ctl" ] && expected+=(./usr/bin/qm530ctl)
[ -x "$build/bin/qm530-simulator" ] && expected+=(./usr/libexec/qm530/qm530-simulator)
for path in "${expected[@]}"; do
  grep -qxF "$path" <<<"$contents" || fail "the package lacks $path"
done
# The template no longer sits beside the program once installed.
! grep -qxF ./usr/bin/default.mdb <<<"$contents" || fail "default.mdb is installed in bin/"
! grep -qxF ./usr/bin/qm530-simulator <<<"$contents" || fail "the simulator is installed in bin/"

depends=$(dpkg-deb -f "$deb" Depends)
for package in unixodbc libsqliteodbc fonts-liberation2 libqt6widgets6 libqt6serialport6 libodbc2; do
  grep -qE "(^|, )$package( |,|$)" <<<"$depends" || fail "Depends lacks $package: $depends"
done

root=$work/root
dpkg-deb -x "$deb" "$root"
# Each manual page renders without a warning, and names its program's options.
for page in qm530 qm530ctl; do
  file=$root/usr/share/man/man1/$page.1.gz
  warnings=$(zcat "$file" | groff -man -ww -z -Tutf8 2>&1) || fail "groff could not render $page.1"
  [ -z "$warnings" ] || fail "$page.1 renders with warnings: $warnings"
  if command -v man >/dev/null; then
    text=$(MANWIDTH=80 man -l "$file" 2>"$work/man.log") || fail "man cannot show $page.1: $(cat "$work/man.log")"
    [ ! -s "$work/man.log" ] || fail "man warns about $page.1: $(cat "$work/man.log")"
  else
    text=$(zcat "$file" | groff -man -Tutf8 -P-cbou)
  fi
  grep -q "NAME" <<<"$text" || fail "$page.1 has no NAME section"
done
# Every option the tool's own usage text names is in its page.
if [ -x "$build/bin/qm530ctl" ]; then
  ctl_page=$(zcat "$root/usr/share/man/man1/qm530ctl.1.gz" | groff -man -Tutf8 -P-cbou 2>/dev/null)
  options=$("$build/bin/qm530ctl" --help 2>&1 | grep -oE -- '--[a-z][a-z-]*' | sort -u)
  [ -n "$options" ] || fail "qm530ctl --help names no option"
  for option in $options; do
    grep -qE -- "$option([^a-z-]|\$)" <<<"$ctl_page" || fail "qm530ctl.1 does not describe $option"
  done
fi

desktop=$root/usr/share/applications/qm530.desktop
desktop-file-validate "$desktop" || fail "the desktop entry is not valid"
grep -qx 'Exec=qm530 %f' "$desktop" || fail "the desktop entry's Exec line is wrong"
grep -qx 'MimeType=application/vnd.sqlite3;application/x-sqlite3;application/x-msaccess;' "$desktop" ||
  fail "the desktop entry's MimeType line is wrong"

# Start the unpacked program with a home of its own: it must show its window,
# stay up, and take its template from the unpacked share/qm530 (its data source,
# in its own odbc.ini under the runtime folder, names the file in use).
home=$work/home
mkdir -p "$home/config" "$home/runtime"
chmod 700 "$home/runtime"
export HOME=$home XDG_CONFIG_HOME=$home/config XDG_RUNTIME_DIR=$home/runtime
unset ODBCINI
export QT_QPA_PLATFORM=xcb
xvfb-run -a -s "-screen 0 1280x800x24" bash -c '
  set -euo pipefail
  root=$1 work=$2
  fail() { echo "check-package: $*" >&2; cat "$work/qm530.log" >&2; exit 1; }
  "$root/usr/bin/qm530" >"$work/qm530.log" 2>&1 &
  pid=$!
  trap "kill $pid 2>/dev/null || true" EXIT
  timeout 30 xdotool search --sync --onlyvisible --name "QM-530" >/dev/null ||
    fail "the unpacked program showed no window"
  sleep 3
  kill -0 "$pid" 2>/dev/null || fail "the unpacked program did not stay up"
  grep -qE "^Database *= *$root/usr/share/qm530/default.mdb\$" "$XDG_RUNTIME_DIR/qm530/odbc-$pid.ini" ||
    fail "the unpacked program did not use its own template: $(cat "$XDG_RUNTIME_DIR"/qm530/*.ini 2>&1)"
' check-package "$root" "$work"
echo "package ok: contents, dependencies, and the unpacked program starts"
