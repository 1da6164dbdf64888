#!/usr/bin/env bash
# Start-up benchmark of the two windows of the package, each against a bare
# Qt program built here with the same compiler flags and build type, measured
# in the same run under Xvfb with openbox: the time from start until the
# program's main window has drawn its first frame, and the peak resident
# memory.
#   Kordax10           against one maximized QMainWindow with a menu;
#                      goal: a ratio of at most 1.10 on both;
#   kordax-projektant  against one QMainWindow that shows one Qt Charts chart;
#                      goal: a time ratio of at most 1.3.
# Prints the medians and each program's ratios to its bare program.
#   bench/bench-startup.sh [RUNS]   (default 15)
# Builds both in build/bench-startup (or $KORDAX_BUILD_DIR) if needed;
# $KORDAX_PROGRAM / $KORDAX_PROJEKTANT measure other builds of them instead.
# Installs the Debian packages it needs (cmake, xvfb, xauth, openbox, time, ...).
#
# Every program runs with the same small probe preloaded (LD_PRELOAD). It
# stamps the clock once the first top-level window has been exposed (for
# Kordax10 and its bare program: the first maximized one) and its first frame
# painted, then ends the program half a second later, so all are measured to
# the same event from outside their own code.
set -euo pipefail
cd "$(dirname "$0")/.."
. scripts/deps.sh
build=${KORDAX_BUILD_DIR:-build/bench-startup}
runs=${1:-15}

if [[ ${KORDAX_IN_X_SERVER:-} != 1 ]]; then
  kordax_need "${KORDAX_RUN_PACKAGES[@]}" "${KORDAX_TOOL_PACKAGES[@]}"
  if [[ ! -f $build/CMakeCache.txt ]]; then
    cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release -DKORDAX_TESTS=OFF >/dev/null
  else
    cmake -S . -B "$build" >/dev/null  # a folder from an older tree learns the targets added since
  fi
  cmake --build "$build" -j"$(nproc)" --target Kordax10 kordax-projektant >/dev/null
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
find_package(Qt6 REQUIRED COMPONENTS Widgets Charts)
add_executable(bare bare.cpp)
target_link_libraries(bare PRIVATE Qt6::Widgets)
add_executable(bare-chart bare-chart.cpp)
target_link_libraries(bare-chart PRIVATE Qt6::Widgets Qt6::Charts)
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
  cat >"$work/src/bare-chart.cpp" <<'CPP'
#include <QApplication>
#include <QChart>
#include <QChartView>
#include <QLineSeries>
#include <QMainWindow>
#include <cmath>
int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QMainWindow window;
    window.setWindowTitle("Bare Qt Charts");
    auto* series = new QLineSeries;
    for (int i = 0; i < 500; ++i) series->append(i, std::sin(i / 40.0));
    auto* chart = new QChart;
    chart->addSeries(series);
    chart->createDefaultAxes();
    window.setCentralWidget(new QChartView(chart));
    window.resize(1000, 700);
    window.show();
    return app.exec();
}
CPP
  cat >"$work/src/probe.cpp" <<'CPP'
// Preloaded into the measured program: writes "seconds.micro style" to
// $BENCH_PROBE_OUT once a top-level window's first frame is drawn (a
// maximized one, unless $BENCH_PROBE_ANY_WINDOW is set).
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
            (!std::getenv("BENCH_PROBE_ANY_WINDOW") && !(window->windowStates() & Qt::WindowMaximized)))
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
  export KORDAX_BARE_CHART=$work/bin/bare-chart
  export KORDAX_PROGRAM=${KORDAX_PROGRAM:-$PWD/$build/app/Kordax10}
  export KORDAX_PROJEKTANT=${KORDAX_PROJEKTANT:-$PWD/$build/projektant/kordax-projektant}
  echo "build type: ${type:-none}; Kordax10: $KORDAX_PROGRAM; designer: $KORDAX_PROJEKTANT"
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
  if [[ ! -s $stamp ]]; then echo "$program showed no window" >&2; exit 1; fi
  read -r shown style <"$stamp"
  awk -v a="$start" -v b="$shown" -v m="$(grep -Eo '^[0-9]+' "$out" | tail -1)" -v s="$style" \
    'BEGIN {printf "%.1f %d %s\n", (b - a) * 1000, m, s}'
  rm -f "$out" "$stamp"
}

median() { sort -n | awk '{a[NR]=$1} END {print (NR % 2) ? a[(NR+1)/2] : (a[NR/2] + a[NR/2+1]) / 2}'; }

# compare NAME PROGRAM BARE-NAME BARE: interleaved runs of a program and its
# bare program (one run of each first warms the file cache and shows both use
# the same style); prints the medians and the ratios.
compare() {
  local name=$1 program=$2 bare_name=$3 bare=$4
  local p_time=() p_mem=() b_time=() b_mem=() t m p_style b_style
  read -r _ _ b_style < <(measure "$bare")
  read -r _ _ p_style < <(measure "$program")
  : "${b_style:?$bare_name failed}" "${p_style:?$name failed}"
  echo "style: $name $p_style, $bare_name $b_style"
  for ((i = 0; i < runs; i++)); do  # interleaved, so drift affects both alike
    read -r t m _ < <(measure "$bare")
    b_time+=("${t:?$bare_name failed}") b_mem+=("$m")
    read -r t m _ < <(measure "$program")
    p_time+=("${t:?$name failed}") p_mem+=("$m")
  done
  local pt bt pm bm
  pt=$(printf '%s\n' "${p_time[@]}" | median)
  bt=$(printf '%s\n' "${b_time[@]}" | median)
  pm=$(printf '%s\n' "${p_mem[@]}" | median)
  bm=$(printf '%s\n' "${b_mem[@]}" | median)
  echo "runs: $runs each, interleaved (medians)"
  echo "time to first frame: $name ${pt} ms, $bare_name ${bt} ms, ratio $(awk -v a="$pt" -v b="$bt" 'BEGIN {printf "%.3f", a / b}')"
  echo "peak memory:         $name ${pm} kB, $bare_name ${bm} kB, ratio $(awk -v a="$pm" -v b="$bm" 'BEGIN {printf "%.3f", a / b}')"
}

compare Kordax10 "$KORDAX_PROGRAM" "bare Qt" "$KORDAX_BARE"
echo
# The designer opens at its own size, not maximized; an empty home folder
# keeps recent files, settings and recovery copies of the user out of it.
home=$(mktemp -d)
BENCH_PROBE_ANY_WINDOW=1 HOME=$home XDG_CONFIG_HOME=$home/config XDG_DATA_HOME=$home/data \
  compare kordax-projektant "$KORDAX_PROJEKTANT" "bare Qt Charts" "$KORDAX_BARE_CHART"
rm -rf "$home"
kill "$wm" 2>/dev/null || true
