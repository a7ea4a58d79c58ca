#!/usr/bin/env bash
# A school week entered from a fresh start through the window alone, as a user
# would: twelve bells (Melody 1) Monday to Friday, a voice message at 07:55 on
# Monday, the AC on at 07:30 and off at 15:00 on weekdays, nothing at weekends;
# saved to a new file, sent to the simulator with Verify, and the clock set.
# xdotool drives the real program under Xvfb and openbox; every key, click and
# typed text (a list of times or a number is one) counts as one action. Fails
# above 35 actions, or when the file or the device does not hold the week.
#   tests/desktop/school-week.sh [WIDTHxHEIGHT] [SHOTS_DIR]
# QM530_SCHOOL_WEEK_LINE=1 lets the simulator emulate the line's time (about a
# minute at 19200 bit/s) instead of answering at once.
set -euo pipefail
cd "$(dirname "$0")/../.."
root=$(pwd)
size=${1:-1280x800}
shots=${2:-}
[ -n "$shots" ] && mkdir -p "$shots" && shots=$(cd "$shots" && pwd)
for f in build/bin/qm530 build/bin/qm530-simulator; do
  [ -x "$f" ] || { echo "school-week: build first ($f)" >&2; exit 1; }
done
if [ "${QM530_SCHOOL_WEEK_UNDER_XVFB:-}" != 1 ]; then
  QM530_SCHOOL_WEEK_UNDER_XVFB=1 exec xvfb-run -a -s "-screen 0 ${size}x24" "$0" "$@"
fi

work=$(mktemp -d)
openbox --sm-disable >/dev/null 2>&1 &
wm=$!
sim_pid= program_pid=
cleanup() {
  kill "$program_pid" "$sim_pid" "$wm" 2>/dev/null || true
  wait 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
for _ in $(seq 100); do
  xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id" && break
  sleep 0.1
done

fail() { echo "school-week: $*" >&2; exit 1; }

line=(--fast)
[ "${QM530_SCHOOL_WEEK_LINE:-}" = 1 ] && line=()
"$root/build/bin/qm530-simulator" --baud 19200 "${line[@]}" --dump "$work/device.txt" >"$work/simulator.log" 2>&1 &
sim_pid=$!
for _ in $(seq 50); do grep -q "simulator on " "$work/simulator.log" && break; sleep 0.1; done
pty=$(sed -n 's/^QM-530 simulator on //p' "$work/simulator.log" | head -1)
[ -n "$pty" ] || fail "the simulator did not start"

mkdir -p "$work/home/Documents" "$work/config" "$work/runtime"
chmod 700 "$work/runtime"
export HOME=$work/home XDG_CONFIG_HOME=$work/config XDG_RUNTIME_DIR=$work/runtime QT_QPA_PLATFORM=xcb
unset ODBCINI
QM530_COM1=$pty "$root/build/bin/qm530" >"$work/program.log" 2>&1 &
program_pid=$!

# Waits (no action) until the window that has the keys is named so.
wait_for() {
  for _ in $(seq 300); do
    [ "$(xdotool getactivewindow getwindowname 2>/dev/null || true)" = "$1" ] && { sleep 0.3; return 0; }
    sleep 0.2
  done
  fail "no window \"$1\" (the active one: $(xdotool getactivewindow getwindowname 2>/dev/null || true))"
}
wait_for_title() {
  for _ in $(seq 300); do
    xdotool getactivewindow getwindowname 2>/dev/null | grep -q "$1" && { sleep 0.3; return 0; }
    sleep 0.2
  done
  fail "no window titled \"$1\""
}
actions=0
act() { actions=$((actions + 1)); "$@"; sleep 0.25; }
key() { act xdotool key --clearmodifiers "$@"; }
typed() { act xdotool type --delay 20 "$1"; }
# A click at a point of the window that has the keys, from its top left.
click() { act xdotool mousemove --window "$(xdotool getactivewindow)" "$1" "$2" click 1; }
shot() { [ -z "$shots" ] || import -window root "$shots/school-week-$size-$1.png"; }

wait_for_title "QM-530 (Program Timer)"
shot 0-start

# The bells: Melody 1 is what the dialog starts with.
key ctrl+e; wait_for "Add Events"
typed "8:00 8:45 8:50 9:35 9:55 10:40 10:45 11:30 12:30 13:15 13:20 14:05"
key alt+i
shot 1-bells
key ctrl+Return; wait_for_title "QM-530 (Program Timer)"

# The voice message, on Monday (the weekday shown is the one ticked).
key ctrl+e; wait_for "Add Events"
typed "7:55"
key alt+u; typed "v"
key alt+s; typed "5"
key ctrl+Return; wait_for_title "QM-530 (Program Timer)"

# The AC of the weekdays, both switches in one dialog.
key ctrl+e; wait_for "Add Events"
typed "7:30 on, 15:00 off"
key alt+u; typed "n"
key alt+i
shot 2-ac
key ctrl+Return; wait_for_title "QM-530 (Program Timer)"
shot 3-monday

# Saved to a new file.
key ctrl+s; wait_for "Save As"
typed "$work/school.mdb"
key Return
wait_for_title "school.mdb"

# Sent to the device with Verify: the Weekly box ticks every weekday.
key F4; wait_for "Download"
click 205 170
click 450 226
shot 4-download
key Return
for _ in $(seq 600); do
  name=$(xdotool getactivewindow getwindowname 2>/dev/null || true)
  [ "$name" = "QM530" ] && break
  sleep 0.2
done
[ "$name" = "QM530" ] || fail "Download with Verify gave no verdict"
shot 5-verdict
key Return

# The clock from the PC's.
key F2; wait_for "Time Setting"
key Return
sleep 1
shot 6-done

# What the file holds.
count() { sqlite3 "$work/school.mdb" "select count(*) from $1"; }
for day in Monday Tuesday Wednesday Thursday Friday Saturday Sunday; do
  case $day in
    Monday) want=15 ;; Saturday | Sunday) want=0 ;; *) want=14 ;;
  esac
  [ "$(count $day)" = "$want" ] || fail "$day holds $(count $day) events in the file, not $want"
done
noon=$(sqlite3 "$work/school.mdb" "select MelodyVoice || ' ' || Selection from Monday where trim(Time) = '12:30'")
[ "$noon" = "Melody 1" ] || fail "the 12:30 bell is \"$noon\" in the file"
# What the device holds, and its clock.
grep -q "clock set to" "$work/simulator.log" || fail "the clock was not set: $(tail -3 "$work/simulator.log")"
for event in "07:30 - 0 ON" "07:55 Voice 5" "12:30 Melody 1" "15:00 - 0 OFF"; do
  grep -q "$event" "$work/device.txt" || fail "the device lacks \"$event\": $(head -20 "$work/device.txt")"
done

echo "school-week at $size: $actions actions (at most 35)"
[ "$actions" -le 35 ] || fail "$actions actions is more than 35"
