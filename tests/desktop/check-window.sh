#!/usr/bin/env bash
# Starts the main window under Xvfb with the openbox window manager at each
# screen size (default 1024x768 and 1280x800; WIDTHxHEIGHT[@SCALE] arguments
# choose others, e.g. 1920x1080@2) and checks that it fits (WindowFitTest).
# QM530_SCREENSHOTS=DIR keeps a screenshot of each size there.
set -euo pipefail
cd "$(dirname "$0")/../.."
test_binary=$(pwd)/build/tests/desktop/test_desktop_window_fit
[ -x "$test_binary" ] || { echo "check-window: build the tests first ($test_binary)" >&2; exit 1; }
sizes=("$@")
[ ${#sizes[@]} -gt 0 ] || sizes=(1024x768 1280x800)
shots=${QM530_SCREENSHOTS:-}
[ -n "$shots" ] && mkdir -p "$shots" && shots=$(cd "$shots" && pwd)

status=0
for entry in "${sizes[@]}"; do
  size=${entry%@*}
  scale=1
  [[ $entry == *@* ]] && scale=${entry#*@}
  echo "== window at ${size}, scale ${scale}"
  shot=
  [ -n "$shots" ] && shot="$shots/window-${size}-x${scale}.png"
  if ! xvfb-run -a -s "-screen 0 ${size}x24" bash -c '
      set -euo pipefail
      openbox --sm-disable >/dev/null 2>&1 &
      wm=$!
      trap "kill $wm 2>/dev/null || true" EXIT
      # The manager is up once it has claimed the root window.
      for _ in $(seq 100); do
        xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id" && break
        sleep 0.1
      done
      QT_QPA_PLATFORM=xcb QT_SCALE_FACTOR="$2" QM530_SCREENSHOT="$3" "$1"
    ' check-window "$test_binary" "$scale" "$shot"; then
    status=1
  fi
done
exit $status
