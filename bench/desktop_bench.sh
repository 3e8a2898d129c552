#!/usr/bin/env bash
# Measures the desktop program `lumaris` on a virtual X server:
#   - time from start to the first frame in the window,
#   - processor time while the main menu animates and while a page waits
#     (percent of one core over MEASURE seconds each),
#   - the main menu's animation rate (passes a second),
#   - peak memory,
#   - key-to-screen latency: from a key to the first changed pixels, on the
#     main menu (its animation running), on a still menu and in the Snell
#     experiment (median and worst of TRIALS keys each),
#   - processor time with the window hanging below the screen's edge and the
#     pointer resting there, out of the rows the screen allows (the main
#     menu; a placeholder page, which only waits),
#   - the run without a display (the no-screen message after its siren of
#     301 tones of 1 ms), start to end, without and with sound.
#
# usage: bench/desktop_bench.sh [BUILD_DIR]   (default: build; needs
# bin/lumaris built with LUMARIS_DESKTOP=ON, Xvfb, xdotool, a C compiler
# and the Xlib and XTest headers). MEASURE=10 and TRIALS=10 by default.
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
build=${1:-$here/../build}
program=$(cd "$build" && pwd)/bin/lumaris
measure=${MEASURE:-10}
trials=${TRIALS:-10}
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

cc -O2 -o "$work/probe" "$here/desktop_probe.c" -lX11 -lXtst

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

# Key-to-screen latency of one key: `latency KEY [X Y W H]` (the rectangle
# of the window to watch) prints milliseconds, or "none".
latency() { "$work/probe" --latency "$@" | awk '{print $2}'; }
# "median M ms, worst W ms" of the numbers on standard input.
summary() {
  sort -g | awk '$1 == "none" { missed++; next } { v[++n] = $1 } END {
    if (n == 0) { print "no figures"; exit }
    m = n % 2 ? v[(n + 1) / 2] : (v[n / 2] + v[n / 2 + 1]) / 2
    printf "median %.1f ms, worst %.1f ms (%d keys", m, v[n], n
    if (missed) printf "; %d without a change within 2 s", missed
    printf ")" }'
}
# The main menu's title band: its animation never reaches it.
title_band=(0 0 640 60)

"$work/probe" "$program" >"$work/probe.out" 2>&1 &
probe_pid=$!
for _ in $(seq 400); do [ -n "$(field first-frame-ms)" ] && break; sleep 0.05; done
pid=$(field pid)
first=$(field first-frame-ms)
[ -n "$first" ] || { echo "no frame appeared" >&2; cat "$work/probe.out" >&2; exit 1; }

sleep 1
animating=$(cpu_percent "$pid" "$measure")
passes=$("$work/probe" --passes 3 | awk '{print $2}')

window=$(xdotool search --name '^Lumaris$' | head -1)
xdotool windowfocus --sync "$window"
# "1" on the main menu opens RAY OPTICS, a still menu; Escape there goes back.
: >"$work/main-menu.lat"
: >"$work/still-menu.lat"
for _ in $(seq "$trials"); do
  latency 1 "${title_band[@]}" >>"$work/main-menu.lat"
  sleep 0.7
  latency Escape "${title_band[@]}" >>"$work/still-menu.lat"
  sleep 0.7
done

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

# A second run: the window hangs below the screen's edge with only its top
# 150 rows on the screen, and the pointer rests at that edge over it.
"$work/probe" "$program" >"$work/probe.out" 2>&1 &
probe_pid=$!
for _ in $(seq 400); do [ -n "$(field first-frame-ms)" ] && break; sleep 0.05; done
pid=$(field pid)
sleep 1
window=$(xdotool search --name '^Lumaris$' | head -1)
xdotool windowfocus --sync "$window"
screen_h=$(xdotool getdisplaygeometry | awk '{print $2}')
xdotool windowmove "$window" 0 $((screen_h - 150))
sleep 0.5
xdotool mousemove 300 $((screen_h - 60)) mousemove 300 $((screen_h - 1))
sleep 0.5
hanging_menu=$(cpu_percent "$pid" "$measure")
xdotool type 1; sleep 0.7; xdotool type 5; sleep 0.7; xdotool type 3   # a placeholder page
sleep 1
xdotool mousemove 300 $((screen_h - 60)) mousemove 300 $((screen_h - 1))
sleep 0.5
hanging_page=$(cpu_percent "$pid" "$measure")
xdotool key Escape; sleep 0.7; xdotool key Escape; sleep 0.7; xdotool key Escape; sleep 0.7
xdotool windowmove "$window" 0 0
xdotool mousemove 700 700
sleep 0.5

# The Snell experiment (RAY OPTICS, BASIC LAWS, Refraction, ahead), a still
# screen: "b" and "s" turn the ray.
xdotool type 1; sleep 0.7; xdotool type 1; sleep 0.7; xdotool type 3; sleep 1.5
xdotool key Right
sleep 1.5
: >"$work/snell.lat"
for i in $(seq "$trials"); do
  if [ $((i % 2)) -eq 1 ]; then latency b >>"$work/snell.lat"; else latency s >>"$work/snell.lat"; fi
  sleep 0.7
done
kill -TERM "$pid" 2>/dev/null || true   # as closing the window
wait "$probe_pid" || true
probe_pid=""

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
key to screen, main menu         $(summary <"$work/main-menu.lat")   (aim: under 20 ms)
key to screen, still menu        $(summary <"$work/still-menu.lat")   (aim: under 25 ms)
key to screen, Snell experiment  $(summary <"$work/snell.lat")   (aim: under 25 ms)
processor, window below the screen's edge, pointer resting there:
  main menu animating            ${hanging_menu} % of one core   (as without: under 10 %)
  placeholder page waiting       ${hanging_page} % of one core   (as without: under 1 %)
exit code after Escape, Escape   ${code}
no display, no sound             ${silent_run} ms, start to end (siren: 301 pauses of 1 ms)
no display, sound on             ${sound_run} ms, start to end (the siren plays out)
EOF
