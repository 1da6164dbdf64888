#!/usr/bin/env bash
# Builds Kordax and runs every test (installing the Debian packages it needs):
#   1. the whole suite in the hardware (x87) computation format,
#   2. the whole suite in Boost's software double-extended format,
#   3. the whole suite built with AddressSanitizer and UndefinedBehaviorSanitizer,
#   4. the libFuzzer targets, briefly.
# Every build treats a compiler warning as an error, and the sources must be
# clang-formatted.
# Window tests run headless on Qt's offscreen platform; tests/wm runs the real
# program under Xvfb with openbox and with xfwm4.
set -euo pipefail
cd "$(dirname "$0")/.."
. scripts/deps.sh
kordax_need "${KORDAX_RUN_PACKAGES[@]}" "${KORDAX_TEST_PACKAGES[@]}"

jobs=$(nproc)
export CTEST_OUTPUT_ON_FAILURE=1

echo "=== clang-format"
git ls-files '*.cpp' '*.h' | xargs clang-format --dry-run --Werror

suite() {  # suite NAME CMAKE-OPTIONS...
  local dir="build/test-$1"
  shift
  echo "=== $dir"
  cmake -S . -B "$dir" -DKORDAX_BENCH=ON -DCMAKE_COMPILE_WARNING_AS_ERROR=ON "$@" >/dev/null
  cmake --build "$dir" -j"$jobs"
  ctest --test-dir "$dir" -j"$jobs" --timeout 600
}

suite hardware -DCMAKE_BUILD_TYPE=RelWithDebInfo
suite software -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKORDAX_SOFT_FLOAT=ON
ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
  LSAN_OPTIONS=suppressions=$PWD/scripts/lsan.supp \
  suite sanitize -DCMAKE_BUILD_TYPE=Debug -DKORDAX_SANITIZE=ON -DKORDAX_BENCH=OFF

echo "=== fuzz"
KORDAX_FUZZ_BUILD=$PWD/build/test-fuzz fuzz/run.sh 5
