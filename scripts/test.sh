#!/usr/bin/env bash
# Builds Kordax and runs every test (installing the Debian packages it needs):
#   1. the whole suite in the hardware (x87) computation format,
#   2. the whole suite in Boost's software double-extended format,
#   3. the whole suite built with AddressSanitizer and UndefinedBehaviorSanitizer
#      (the random differential tests with a tenth of their cases),
#   4. the number library and its tests cross-compiled for i386 (x87) and
#      arm64 (no x87: the software format), run under qemu-user,
#   5. the libFuzzer targets, briefly.
# Every build treats a compiler warning as an error, and the sources must be
# clang-formatted.
# Window tests run headless on Qt's offscreen platform; tests/wm runs the real
# program under Xvfb with openbox and with xfwm4.
set -euo pipefail
cd "$(dirname "$0")/.."
. scripts/deps.sh
kordax_need "${KORDAX_RUN_PACKAGES[@]}" "${KORDAX_TEST_PACKAGES[@]}"

jobs=${KORDAX_JOBS:-$(nproc)}  # parallel build and test jobs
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
  LSAN_OPTIONS=suppressions=$PWD/scripts/lsan.supp KORDAX_TEST_SCALE=10 \
  suite sanitize -DCMAKE_BUILD_TYPE=Debug -DKORDAX_SANITIZE=ON -DKORDAX_BENCH=OFF

cross() {  # cross QEMU-ARCH TRIPLE: Debian's cross compiler, static, GoogleTest from source
  local dir="build/test-$1"
  echo "=== $dir"
  cmake -S . -B "$dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_COMPILE_WARNING_AS_ERROR=ON \
    -DCMAKE_SYSTEM_NAME=Linux -DCMAKE_SYSTEM_PROCESSOR="$1" \
    -DCMAKE_C_COMPILER="$2-gcc" -DCMAKE_CXX_COMPILER="$2-g++" -DCMAKE_EXE_LINKER_FLAGS=-static \
    -DCMAKE_CROSSCOMPILING_EMULATOR="qemu-$1" -DKORDAX_GUI=OFF \
    -DKORDAX_GTEST_SOURCE=/usr/src/googletest >/dev/null
  cmake --build "$dir" -j"$jobs" --target kordax_calc_tests kordax_soft_float_tests
  ctest --test-dir "$dir" -j"$jobs" -L calc --timeout 600
}
cross i386 i686-linux-gnu
cross aarch64 aarch64-linux-gnu

echo "=== fuzz"
KORDAX_FUZZ_BUILD=$PWD/build/test-fuzz fuzz/run.sh 5
