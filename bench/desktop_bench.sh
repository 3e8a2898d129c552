#!/usr/bin/env bash
# Measures the desktop program `lumaris` on a virtual X server:
#   - time from start to the first frame in the window,
#   - processor time while the main menu animates and while a page waits
#     (percent of one core over MEASURE seconds each),
#   - the main menu's animation rate (passes a second),
#   - peak memory,
#   - the run without a display (the no-screen message after its siren of
#     301 tones of 1 ms), start to end, without and with sound.
#
# usage: bench/desktop_bench.sh [BUILD_DIR]   (default: build; needs
# bin/lumaris built with LUMARIS_DESKTOP=ON, Xvfb, xdotool, a C compiler
# and the Xlib headers). MEASURE=10 by default.
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
build=${1:-$here/../build}
program=$(cd "$build" && pwd)/bin/lumaris
measure=${MEASURE:-10}
[ -x "$program" ] || { echo "no $program: build with -DLUMARIS_DESKTOP=ON" >&2; exit 2; }
for tool in Xvfb xdotool cc; do
  command -v "$tool" >/dev/null || { echo "$tool is needed" >&2; exit 2; }
done

work=$(mktemp -d /tmp/lumaris-bench-XXXXXX)
xvfb_pid=""
probe_pid=""
cleanup() {
  [ -n "$probe_pid" ] && kill "$probe_pid" 2>/dev/null || true
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

cc -O2 -o "$work/probe" "$here/desktop_probe.c" -lX11

# A virtual screen on which the window opens at scale 1 (SCREEN to change).
Xvfb -displayfd 3 -screen 0 "${SCREEN:-1024x768x24}" -nolisten tcp -br 3>"$work/display" >/dev/null 2>&1 &
xvfb_pid=$!
for _ in $(seq 200); do [ -s "$work/display" ] && break; sleep 0.05; done
export DISPLAY=":$(head -1 "$work/display")"
# A sound device that plays nowhere, so that the speaker's work is counted.
export SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy}

# Processor time of process $1 over $2 seconds, in percent of one core.
cpu_percent() {
  local pid=$1 secs=$2 tck a b
  tck=$(getconf CLK_TCK)
  a=$(awk '{print $14 + $15}' "/proc/$pid/stat")
  sleep "$secs"
  b=$(awk '{print $14 + $15}' "/proc/$pid/stat")
  awk -v a="$a" -v b="$b" -v s="$secs" -v t="$tck" 'BEGIN { printf "%.2f", (b - a) * 100 / (s * t) }'
}

field() { awk -v k="$1" '$1 == k { print $2 }' "$work/probe.out" | head -1; }

"$work/probe" "$program" >"$work/probe.out" 2>&1 &
probe_pid=$!
for _ in $(seq 400); do [ -n "$(field first-frame-ms)" ] && break; sleep 0.05; done
pid=$(field pid)
first=$(field first-frame-ms)
[ -n "$first" ] || { echo "no frame appeared" >&2; cat "$work/probe.out" >&2; exit 1; }

sleep 1
animating=$(cpu_percent "$pid" "$measure")
passes=$("$work/probe" --passes 3 | awk '{print $2}')

window=$(xdotool search --name '^LUMARIS DEMO$' | head -1)
xdotool windowfocus --sync "$window"
xdotool type 4   # the ordering page, which waits for QUIT
sleep 1
waiting=$(cpu_percent "$pid" "$measure")

xdotool key Escape   # the page's QUIT
sleep 0.5
xdotool key Escape   # the main menu's Quit
wait "$probe_pid" || true
probe_pid=""
code=$(field exit)
peak=$(field peak-rss-kb)

# Without a display: the siren, then the message on the terminal. Without
# sound as well the run is start-up plus the 301 pauses of 1 ms; with sound
# the last tones are also let play out before the end.
wall_ms() {
  local start end
  start=$(date +%s%N)
  env -u DISPLAY -u WAYLAND_DISPLAY "$@" >/dev/null 2>&1 || true
  end=$(date +%s%N)
  echo $(( (end - start) / 1000000 ))
}
silent_run=$(SDL_AUDIODRIVER=none wall_ms "$program")
sound_run=$(wall_ms "$program")

cat <<EOF
lumaris on Xvfb ${SCREEN:-1024x768x24}, sound driver $SDL_AUDIODRIVER
first frame after start          ${first} ms   (aim: within 150 ms)
processor, main menu animating   ${animating} % of one core   (aim: under 10 %)
main menu animation              ${passes} passes a second   (paced to 100)
processor, page waiting          ${waiting} % of one core   (aim: under 1 %)
peak memory                      ${peak} KB
exit code after Escape, Escape   ${code}
no display, no sound             ${silent_run} ms, start to end (siren: 301 pauses of 1 ms)
no display, sound on             ${sound_run} ms, start to end (the siren plays out)
EOF
