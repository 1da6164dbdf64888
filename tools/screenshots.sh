#!/usr/bin/env bash
# Screenshots of the program under Xvfb with the openbox window manager, saved
# as PNG files in docs/screenshots/: main.png (the main window), autor.png (the
# About dialog over it), bas-6.png and
# bas-12.png (the low-pass window on each page, computed from its default
# inputs), and so of the other calculators: visoki-6.png, visoki-12.png,
# srednji-6.png, srednji-12.png and kalem.png. Builds the program first if
# needed, in build/screenshots (or in $KORDAX_BUILD_DIR), installing the
# Debian packages it needs (xvfb, xauth, openbox, imagemagick, ...).
set -euo pipefail
cd "$(dirname "$0")/.."
. scripts/deps.sh
root=$PWD
build=${KORDAX_BUILD_DIR:-build/screenshots}
out=$root/docs/screenshots
size=${KORDAX_SCREEN:-1024x768}

if [[ ${1:-} == --in-x-server ]]; then
  in_x=1
else
  in_x=0
fi

if [[ $in_x == 0 ]]; then
  kordax_need "${KORDAX_RUN_PACKAGES[@]}" "${KORDAX_TOOL_PACKAGES[@]}"
fi
if [[ $in_x == 0 && ! -x $build/tools/kordax_window_driver ]]; then
  cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release >/dev/null
fi
if [[ $in_x == 0 ]]; then
  cmake --build "$build" -j"$(nproc)" --target kordax_window_driver >/dev/null
  mkdir -p "$out"
  exec xvfb-run -a -s "-screen 0 ${size}x24 -dpi 96" "$0" --in-x-server
fi

session() {  # runs inside the X server
  openbox >/dev/null 2>&1 &
  local wm=$!
  sleep 1
  coproc DRIVER { exec "$build/tools/kordax_window_driver" 2>/dev/null; }
  local answer
  step() {  # step COMMAND FILE: send a command, wait for "ok", grab the screen
    [[ -n $1 ]] && echo "$1" >&"${DRIVER[1]}"
    read -r -t 20 answer <&"${DRIVER[0]}"
    [[ $answer == ok ]] || { echo "the window driver did not answer" >&2; exit 1; }
    import -window root "$out/$2"
    echo "saved docs/screenshots/$2"
  }
  step "" main.png
  step "autor" autor.png
  echo nazad >&"${DRIVER[1]}" && read -r -t 20 answer <&"${DRIVER[0]}"  # closes it again
  step "bas 0" bas-6.png
  step "bas 1" bas-12.png
  step "visoki 0" visoki-6.png
  step "visoki 1" visoki-12.png
  step "srednji 0" srednji-6.png
  step "srednji 1" srednji-12.png
  step "kalem" kalem.png
  echo quit >&"${DRIVER[1]}"
  wait "$DRIVER_PID" || true
  kill "$wm" 2>/dev/null || true
}
session
