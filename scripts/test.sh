#!/usr/bin/env bash
# Builds Kordax and runs every test once where its result can differ
# (installing the Debian packages it needs first). The builds are the presets
# of CMakePresets.json, each in build/PRESET:
#   hardware  everything, in the x87 computation format: every test, the
#             real-window-manager suites and the packaging checks among them;
#   software  Boost's software double-extended format: the tests whose results
#             depend on the number format (label "format": the number code,
#             the calculator forms of kordax-calc, the calculator's windows);
#   sanitize  AddressSanitizer and UndefinedBehaviorSanitizer, compiled by
#             clang (a second compiler's warnings, and libFuzzer): the
#             program's own tests (the random differential tests with a tenth
#             of their cases), not the suites under a real window manager or
#             compositor (labels wm, wayland) and the packaging checks again;
#   tsan      ThreadSanitizer: the designer's worker and window tests (what the
#             system's Qt does unseen is suppressed in scripts/tsan.supp);
#   i386, arm64  the number library and its tests cross-compiled (x87; no x87,
#             so the software format), run under qemu-user;
# and then the libFuzzer targets of the sanitize build, briefly (fuzz/run.sh).
# Every build treats a compiler warning as an error, and the sources must be
# clang-formatted. Window tests run headless on Qt's offscreen platform;
# tests/wm runs the real program under Xvfb with openbox and with xfwm4.
#
# The builds carry line tables only (-g1: enough for the sanitizers' and a
# debugger's backtraces, at a fraction of full debug information's compile
# time; ThreadSanitizer's suppressions name Qt's headers, which the frames
# inlined from them keep). The ASan/UBSan build is optimised a little (-O1),
# as their makers advise: its tests run several times faster so.
#
# While a build's tests run, the next build is compiled beside them at the
# lowest priority (nice 19): most of the tests run one at a time (the window
# tests, the window-manager suites), leaving a core idle, and they keep the
# processor they need. A build done so is reported with its own time.
# KORDAX_OVERLAP=0 builds each only after the tests before it.
#
#   scripts/test.sh [STEP...]    (default: all of them, then the fuzzers)
set -euo pipefail
cd "$(dirname "$0")/.."
. scripts/deps.sh
kordax_need "${KORDAX_RUN_PACKAGES[@]}" "${KORDAX_TEST_PACKAGES[@]}"

# Parallel build and test jobs (cmake --build and ctest read these).
export CMAKE_BUILD_PARALLEL_LEVEL=${KORDAX_JOBS:-$(nproc)}
export CTEST_PARALLEL_LEVEL=$CMAKE_BUILD_PARALLEL_LEVEL

steps=("$@")
[ ${#steps[@]} -gt 0 ] || steps=(format hardware software sanitize tsan i386 arm64 fuzz)

times=()
note() {  # note NAME SECONDS
  times+=("$(printf '%-16s %4d s' "$1" "$2")")
}
timed() {  # timed NAME COMMAND...: runs it and notes how long it took
  local name=$1 start=$SECONDS
  shift
  echo "=== $name"
  "$@"
  note "$name" $((SECONDS - start))
}

# The hardware and software builds compile the designer's engine and the
# designer's commands of kordax-calc alike (those do not use the calculator's
# number format): through ccache the second build takes what the first
# compiled. The cache is build/ccache, its paths taken relative to the tree
# so that the build folders share it.
export CCACHE_DIR=$PWD/build/ccache CCACHE_BASEDIR=$PWD CCACHE_NOHASHDIR=true CCACHE_DEPEND=true \
  CCACHE_MAXSIZE=2G
build() {  # build PRESET: configure and build
  local launcher=()
  case $1 in hardware | software) launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache) ;; esac
  cmake --preset "$1" "${launcher[@]}" >/dev/null
  cmake --build --preset "$1"
}

# The build of the next step, in its own process group (so that it ends with
# this script) but in this session (a new session is a scheduling group of
# its own, where its niceness would count for nothing against the tests), its
# output kept until it is waited for.
bg_pid='' bg_step='' bg_log='' bg_start=0
start_build() {  # start_build PRESET
  bg_step=$1 bg_start=$SECONDS
  bg_log=$(mktemp "${TMPDIR:-/tmp}/kordax-build.XXXXXX")
  set -m
  nice -n 19 bash -c "set -euo pipefail; $(declare -f build); build $1" >"$bg_log" 2>&1 &
  bg_pid=$!
  set +m
}
finish_build() {  # finish_build: waits for the build started last, shows its output
  local status=0
  # The tests it gave way to are done: where this may (as root), it goes on at
  # the normal priority, not behind whatever else the machine runs.
  renice -n 0 -g "$bg_pid" >/dev/null 2>&1 || true
  wait "$bg_pid" || status=$?
  echo "=== $bg_step build (beside the tests before it)"
  cat "$bg_log"
  rm -f "$bg_log"
  bg_pid=''
  note "$bg_step build" $((SECONDS - bg_start))
  return $status
}
stop_build() {
  if [ -n "$bg_pid" ]; then
    kill -- "-$bg_pid" 2>/dev/null || true
    rm -f "$bg_log"
  fi
}
trap stop_build EXIT
trap 'exit 130' INT TERM

start=$SECONDS
for ((i = 0; i < ${#steps[@]}; i++)); do
  step=${steps[i]}
  next=${steps[i + 1]:-}
  case $step in
    format) timed format sh -c "git ls-files '*.cpp' '*.h' | xargs clang-format --dry-run --Werror" ;;
    fuzz)
      cmake --preset sanitize >/dev/null
      timed fuzz env KORDAX_FUZZ_BUILD="$PWD/build/sanitize" KORDAX_JOBS="$CMAKE_BUILD_PARALLEL_LEVEL" \
        fuzz/run.sh 5
      ;;
    *)
      if [ "$bg_step" = "$step" ]; then
        finish_build
      else
        timed "$step build" build "$step"
      fi
      case $next in
        '' | format | fuzz) ;;
        *) [ "${KORDAX_OVERLAP:-1}" = 0 ] || start_build "$next" ;;
      esac
      timed "$step tests" ctest --preset "$step"
      ;;
  esac
done

echo "=== time of each step"
printf '%s\n' "${times[@]}"
printf '%-16s %4d s\n' "in all" $((SECONDS - start))
