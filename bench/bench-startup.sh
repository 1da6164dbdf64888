#!/usr/bin/env bash
# Start-up benchmark of Kordax10 against a bare Qt program (one maximized
# QMainWindow with a menu, built here with the same compiler flags and build
# type), measured in the same run under Xvfb with openbox: the time from
# start until the main window's first frame is drawn, and the peak resident
# memory. Prints the medians and Kordax10's ratios to the bare program; the
# goal is a ratio of at most 1.10 on both.
#   bench/bench-startup.sh [RUNS]   (default 15)
# Builds Kordax10 in build/bench-startup (or $KORDAX_BUILD_DIR) if needed;
# $KORDAX_PROGRAM measures another build of it instead.
# Needs cmake, xvfb, xauth, openbox and time.
#
# Both programs run with the same small probe preloaded (LD_PRELOAD). It
# stamps the clock once the first maximized top-level window has been exposed
# and its first frame painted, then ends the program half a second later, so
# both are measured to the same event from outside their own code.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${KORDAX_BUILD_DIR:-build/bench-startup}
runs=${1:-15}

if [[ ${KORDAX_IN_X_SERVER:-} != 1 ]]; then
  if [[ ! -f $build/CMakeCache.txt ]]; then
    cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release -DKORDAX_TESTS=OFF >/dev/null
  fi
  cmake --build "$build" -j"$(nproc)" --target Kordax10 >/dev/null
  type=$(sed -n 's/^CMAKE_BUILD_TYPE:[A-Z]*=//p' "$build/CMakeCache.txt")
  cxx=$(sed -n 's/^CMAKE_CXX_COMPILER:[A-Z]*=//p' "$build/CMakeCache.txt")
  work=$(mktemp -d)
  trap 'rm -rf "$work"' EXIT
  mkdir "$work/src"
  cat >"$work/src/CMakeLists.txt" <<'CMAKE'
cmake_minimum_required(VERSION 3.20)
project(bare CXX)
set(CMAKE_CXX_STANDARD 20)
set(CMAKE_AUTOMOC OFF)
find_package(Qt6 REQUIRED COMPONENTS Widgets)
add_executable(bare bare.cpp)
target_link_libraries(bare PRIVATE Qt6::Widgets)
add_library(probe SHARED probe.cpp)
target_link_libraries(probe PRIVATE Qt6::Widgets)
CMAKE
  cat >"$work/src/bare.cpp" <<'CPP'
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
  cat >"$work/src/probe.cpp" <<'CPP'
// Preloaded into the measured program: writes "seconds.micro style" to
// $BENCH_PROBE_OUT once a maximized top-level window's first frame is drawn.
#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QStyle>
#include <QTimer>
#include <QWindow>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <unistd.h>

namespace {
class Probe : public QObject {
  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::Expose) return false;
        auto* window = qobject_cast<QWindow*>(watched);
        if (!window || !window->isExposed() || window->type() != Qt::Window ||
            !(window->windowStates() & Qt::WindowMaximized))
            return false;
        qApp->removeEventFilter(this);
        // Queued: runs once this expose, and the paint it causes, are done.
        QMetaObject::invokeMethod(this, &Probe::Stamp, Qt::QueuedConnection);
        return false;
    }

  private:
    void Stamp() {
        timespec now{};
        clock_gettime(CLOCK_REALTIME, &now);
        const QByteArray style = QApplication::style()->name().toUtf8();
        if (FILE* out = std::fopen(std::getenv("BENCH_PROBE_OUT"), "w")) {
            std::fprintf(out, "%lld.%06ld %s\n", static_cast<long long>(now.tv_sec), now.tv_nsec / 1000,
                         style.constData());
            std::fclose(out);
        }
        QTimer::singleShot(500, [] { _exit(0); });  // the peak memory is final
    }
};

void Install() {
    if (!std::getenv("BENCH_PROBE_OUT")) return;
    qApp->installEventFilter(new Probe);
}
}  // namespace

Q_COREAPP_STARTUP_FUNCTION(Install)
CPP
  cmake -S "$work/src" -B "$work/bin" -DCMAKE_BUILD_TYPE="$type" -DCMAKE_CXX_COMPILER="$cxx" >/dev/null
  cmake --build "$work/bin" -j4 >/dev/null
  export KORDAX_IN_X_SERVER=1 KORDAX_BARE=$work/bin/bare KORDAX_PROBE=$work/bin/libprobe.so
  export KORDAX_PROGRAM=${KORDAX_PROGRAM:-$PWD/$build/app/Kordax10}
  echo "build type: ${type:-none}; Kordax10: $KORDAX_PROGRAM"
  exec xvfb-run -a -s "-screen 0 1024x768x24 -dpi 96" "$0" "$runs"
fi

# The same platform and style choice for both: nothing from the environment.
unset QT_STYLE_OVERRIDE QT_QPA_PLATFORMTHEME QT_SCALE_FACTOR QT_SCREEN_SCALE_FACTORS
export QT_QPA_PLATFORM=xcb
openbox >/dev/null 2>&1 &
wm=$!
sleep 1

# measure PROGRAM: prints "milliseconds-to-first-frame peak-kilobytes style"
measure() {
  local program=$1 out stamp start
  out=$(mktemp) stamp=$(mktemp -u)
  start=$EPOCHREALTIME
  # The probe ends the program half a second after its first frame; time
  # reports the peak of the program, the child of timeout.
  BENCH_PROBE_OUT=$stamp /usr/bin/time -f %M -o "$out" \
    timeout 30 env LD_PRELOAD="$KORDAX_PROBE" "$program" >/dev/null 2>&1 || true
  if [[ ! -s $stamp ]]; then echo "$program showed no maximized window" >&2; exit 1; fi
  read -r shown style <"$stamp"
  awk -v a="$start" -v b="$shown" -v m="$(grep -Eo '^[0-9]+' "$out" | tail -1)" -v s="$style" \
    'BEGIN {printf "%.1f %d %s\n", (b - a) * 1000, m, s}'
  rm -f "$out" "$stamp"
}

median() { sort -n | awk '{a[NR]=$1} END {print (NR % 2) ? a[(NR+1)/2] : (a[NR/2] + a[NR/2+1]) / 2}'; }

# One run of each warms the file cache, and shows both use the same style.
read -r _ _ b_style < <(measure "$KORDAX_BARE")
read -r _ _ k_style < <(measure "$KORDAX_PROGRAM")
: "${b_style:?bare Qt failed}" "${k_style:?Kordax10 failed}"
echo "style: Kordax10 $k_style, bare Qt $b_style"
k_time=() k_mem=() b_time=() b_mem=()
for ((i = 0; i < runs; i++)); do  # interleaved, so drift affects both alike
  read -r t m _ < <(measure "$KORDAX_BARE")
  b_time+=("${t:?bare Qt failed}") b_mem+=("$m")
  read -r t m _ < <(measure "$KORDAX_PROGRAM")
  k_time+=("${t:?Kordax10 failed}") k_mem+=("$m")
done
kill "$wm" 2>/dev/null || true

kt=$(printf '%s\n' "${k_time[@]}" | median)
bt=$(printf '%s\n' "${b_time[@]}" | median)
km=$(printf '%s\n' "${k_mem[@]}" | median)
bm=$(printf '%s\n' "${b_mem[@]}" | median)
echo "runs: $runs each, interleaved (medians)"
echo "time to first frame: Kordax10 ${kt} ms, bare Qt ${bt} ms, ratio $(awk -v a="$kt" -v b="$bt" 'BEGIN {printf "%.3f", a / b}')"
echo "peak memory:         Kordax10 ${km} kB, bare Qt ${bm} kB, ratio $(awk -v a="$km" -v b="$bm" 'BEGIN {printf "%.3f", a / b}')"
