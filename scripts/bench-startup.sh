#!/usr/bin/env bash
# Start-up benchmark of Kordax10 against a bare Qt program (one maximized
# window with a menu, built here), measured in the same run under Xvfb with
# openbox: the time from start until the main window is mapped and viewable,
# and the peak resident memory. Prints the medians and Kordax10's ratios to
# the bare program; the goal is a ratio of at most 1.10 on both.
#   scripts/bench-startup.sh [RUNS]   (default 10)
# Builds Kordax10 in build/bench-startup (or $KORDAX_BUILD_DIR) if needed.
# Needs xvfb, xauth, openbox, x11-utils (xwininfo) and time.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${KORDAX_BUILD_DIR:-build/bench-startup}
runs=${1:-10}

if [[ ${KORDAX_IN_X_SERVER:-} != 1 ]]; then
  if [[ ! -x $build/app/Kordax10 ]]; then
    cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release -DKORDAX_TESTS=OFF >/dev/null
  fi
  cmake --build "$build" -j"$(nproc)" --target Kordax10 >/dev/null
  work=$(mktemp -d)
  trap 'rm -rf "$work"' EXIT
  cat >"$work/bare.cpp" <<'CPP'
#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>
int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QMainWindow window;
    window.setWindowTitle("Bare Qt");
    QMenu* menu = window.menuBar()->addMenu("&Izbor");
    for (const char* item : {"&Bas", "&Srednji", "&Visoki", "&Kalem", "&Autor"}) menu->addAction(item);
    menu->addSeparator();
    menu->addAction("I&zlaz", &window, &QWidget::close);
    window.showMaximized();
    return app.exec();
}
CPP
  # shellcheck disable=SC2046
  g++ -std=c++20 -O2 -fPIC "$work/bare.cpp" -o "$work/bare" $(pkg-config --cflags --libs Qt6Widgets)
  export KORDAX_IN_X_SERVER=1 KORDAX_BARE=$work/bare KORDAX_PROGRAM=$PWD/$build/app/Kordax10
  exec xvfb-run -a -s "-screen 0 1024x768x24 -dpi 96" "$0" "$runs"
fi

openbox >/dev/null 2>&1 &
wm=$!
sleep 1

now_ms() { echo $(($(date +%s%N) / 1000000)); }

# measure PROGRAM TITLE: prints "milliseconds-to-shown peak-kilobytes"
measure() {
  local program=$1 title=$2 out start shown pid
  out=$(mktemp)
  start=$(now_ms)
  /usr/bin/time -f %M -o "$out" "$program" >/dev/null 2>&1 &
  pid=$!
  until xwininfo -name "$title" 2>/dev/null | grep -q IsViewable; do
    if ! kill -0 "$pid" 2>/dev/null; then echo "$title did not start" >&2; exit 1; fi
  done
  shown=$(now_ms)
  sleep 0.5  # first paint and settling, the same for both
  # End the program itself (the child of time), so time reports its peak.
  # shellcheck disable=SC2046
  kill -TERM $(pgrep -P "$pid") 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
  while xwininfo -name "$title" >/dev/null 2>&1; do sleep 0.05; done
  echo "$((shown - start)) $(grep -Eo '^[0-9]+' "$out" | tail -1)"
  rm -f "$out"
}

median() { sort -n | awk '{a[NR]=$1} END {print (NR % 2) ? a[(NR+1)/2] : (a[NR/2] + a[NR/2+1]) / 2}'; }

k_time=() k_mem=() b_time=() b_mem=()
for ((i = 0; i < runs; i++)); do  # interleaved, so drift affects both alike
  read -r t m < <(measure "$KORDAX_BARE" "Bare Qt")
  b_time+=("$t") b_mem+=("$m")
  read -r t m < <(measure "$KORDAX_PROGRAM" "Kordax V1.1")
  k_time+=("$t") k_mem+=("$m")
done
kill "$wm" 2>/dev/null || true

kt=$(printf '%s\n' "${k_time[@]}" | median)
bt=$(printf '%s\n' "${b_time[@]}" | median)
km=$(printf '%s\n' "${k_mem[@]}" | median)
bm=$(printf '%s\n' "${b_mem[@]}" | median)
echo "runs: $runs each (medians)"
echo "time to main window shown: Kordax10 ${kt} ms, bare Qt ${bt} ms, ratio $(awk -v a="$kt" -v b="$bt" 'BEGIN {printf "%.3f", a / b}')"
echo "peak memory:               Kordax10 ${km} kB, bare Qt ${bm} kB, ratio $(awk -v a="$km" -v b="$bm" 'BEGIN {printf "%.3f", a / b}')"
