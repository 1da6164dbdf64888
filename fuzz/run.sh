#!/usr/bin/env bash
# Builds the fuzz targets (if needed) and runs each for SECONDS (default 5),
# starting from the seed corpus in fuzz/corpus/, as many at a time as there
# are jobs ($KORDAX_JOBS, else the processors). New inputs found go to a
# scratch directory, not into the committed corpus; a crashing input is kept in
# the build directory (its path is printed) and the script exits non-zero.
#
#   fuzz/run.sh [SECONDS]
#
# The build is $KORDAX_FUZZ_BUILD when that is a configured build with the
# fuzz targets (the sanitize preset's, build/sanitize), else a build of their
# own in build/fuzz; clang and its libFuzzer runtime are installed first if
# they are missing.
set -euo pipefail

seconds=${1:-5}
root=$(cd "$(dirname "$0")/.." && pwd)
build=${KORDAX_FUZZ_BUILD:-$root/build/fuzz}
jobs=${KORDAX_JOBS:-$(nproc)}
. "$root/scripts/deps.sh"
kordax_need "${KORDAX_RUN_PACKAGES[@]}" "${KORDAX_TEST_PACKAGES[@]}"

targets=(fuzz_convert fuzz_lines fuzz_measurement fuzz_design fuzz_units fuzz_parts)
if ! grep -qs '^KORDAX_FUZZ:BOOL=ON' "$build/CMakeCache.txt"; then
  # A build of their own, configured every time (quick once it is), so that
  # a build folder from an older tree learns of targets added since.
  CXX=${CXX:-clang++} cmake -S "$root" -B "$build" -G "Unix Makefiles" \
      -DKORDAX_FUZZ=ON -DKORDAX_GUI=OFF -DKORDAX_TESTS=OFF -DCMAKE_BUILD_TYPE=RelWithDebInfo \
      "-DCMAKE_CXX_FLAGS_RELWITHDEBINFO=-O2 -g1 -DNDEBUG" >/dev/null
fi
cmake --build "$build" -j"$jobs" --target "${targets[@]}"

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT INT TERM
mkdir -p "$build/fuzz/artifacts"
fuzz() {  # fuzz TARGET: runs it, its output into the scratch directory
  local target=$1 corpus=$root/fuzz/corpus/${1#fuzz_}
  mkdir -p "$scratch/$target"
  "$build/fuzz/$target" -max_total_time="$seconds" -max_len=600 -timeout=10 \
      -print_final_stats=1 -artifact_prefix="$build/fuzz/artifacts/$target-" \
      "$scratch/$target" "$corpus" >"$scratch/$target.log" 2>&1
}
status=0
for ((i = 0; i < ${#targets[@]}; i += jobs)); do
  pids=()
  for target in "${targets[@]:i:jobs}"; do
    fuzz "$target" &
    pids+=($!)
  done
  for k in "${!pids[@]}"; do
    target=${targets[i + k]}
    result=0
    wait "${pids[k]}" || result=$?
    echo "== $target, $seconds s"
    cat "$scratch/$target.log"
    ((result == 0)) || status=1
  done
done
exit $status
