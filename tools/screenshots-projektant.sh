#!/usr/bin/env bash
# Screenshots of the designer under Xvfb with the openbox window manager:
# the two-way example design (examples/two-way.json) with its plots, in
# English and in Serbian, saved as docs/screenshots/projektant-en.png and
# projektant-sr.png. Builds the designer first if needed, in build/screenshots
# (or in $KORDAX_BUILD_DIR), installing the Debian packages it needs (xvfb,
# xauth, openbox, x11-utils for xwininfo, imagemagick, ...).
set -euo pipefail
cd "$(dirname "$0")/.."
. scripts/deps.sh
root=$PWD
build=${KORDAX_BUILD_DIR:-build/screenshots}
out=$root/docs/screenshots

if [[ ${1:-} != --in-x-server ]]; then
  kordax_need "${KORDAX_RUN_PACKAGES[@]}" "${KORDAX_TOOL_PACKAGES[@]}"
  if [[ ! -f $build/CMakeCache.txt ]]; then
    cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release -DKORDAX_TESTS=OFF >/dev/null
  else
    cmake -S . -B "$build" >/dev/null  # a folder from an older tree learns the targets added since
  fi
  cmake --build "$build" -j"$(nproc)" --target kordax-projektant >/dev/null
  mkdir -p "$out"
  exec xvfb-run -a -s "-screen 0 1400x900x24 -dpi 96" "$0" --in-x-server
fi

openbox >/dev/null 2>&1 &
wm=$!
sleep 1
# A home of its own: no recent files or recovery copies of the user.
home=$(mktemp -d)
trap 'rm -rf "$home"; kill "$wm" 2>/dev/null || true' EXIT
for lang in en sr; do
  HOME=$home XDG_CONFIG_HOME=$home/config XDG_DATA_HOME=$home/data \
    "$build/projektant/kordax-projektant" --lang "$lang" "$root/examples/two-way.json" &
  program=$!
  sleep 3  # started, file read, plots drawn
  id=$(xwininfo -root -tree | awk '/— Kordax Projektant": \("kordax-projektant"/ && !found++ {print $1}')
  import -window "${id:?no designer window}" -frame "$out/projektant-$lang.png"
  kill "$program"
  wait "$program" 2>/dev/null || true
  echo "$out/projektant-$lang.png"
done
