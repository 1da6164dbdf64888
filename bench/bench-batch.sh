#!/usr/bin/env bash
# Throughput of kordax-calc --batch: feeds it LINES requests (default a million,
# a mix of every page, faults and malformed lines) and prints lines per second,
# next to awk copying the same file line by line, timed in the same run, as a
# baseline for the speed of this machine.
#
#   bench/bench-batch.sh [KORDAX_CALC [LINES]]
#
# Without KORDAX_CALC it builds kordax-calc first, in build/bench-batch (a
# Release build without the windows), installing the Debian packages it needs.
set -euo pipefail

here=$(cd "$(dirname "$0")/.." && pwd)
calc=${1:-${KORDAX_CALC:-}}
lines=${2:-1000000}
if [ -z "$calc" ]; then
  . "$here/scripts/deps.sh"
  kordax_need "${KORDAX_RUN_PACKAGES[@]}"
  build=$here/build/bench-batch
  cmake -S "$here" -B "$build" -DCMAKE_BUILD_TYPE=Release -DKORDAX_GUI=OFF -DKORDAX_TESTS=OFF >/dev/null
  cmake --build "$build" -j"$(nproc)" --target kordax-calc >/dev/null
  calc=$build/cli/kordax-calc
fi
[ -x "$calc" ] || { echo "bench-batch: no executable at $calc" >&2; exit 2; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT INT TERM

# Ten request kinds, repeated; the numbers vary so no two neighbours are equal.
awk -v n="$lines" 'BEGIN {
    for (i = 0; i < n; i++) {
        f = 100 + i % 9000; z = 2 + i % 14
        k = i % 10
        if (k == 0) printf "bas\t6\t%d\t%d\n", f, z
        else if (k == 1) printf "bas\t12\t%d\t%d\n", f, z
        else if (k == 2) printf "visoki\t6\t%d\t%d\n", f, z
        else if (k == 3) printf "visoki\t12\t%d.5\t%d\r\n", f, z
        else if (k == 4) printf "srednji\t6\t%de0\t  %d\n", f, z
        else if (k == 5) printf "srednji\t12\t%d\t%d\t%d\n", f, f * 10, z
        else if (k == 6) printf "kalem\t%d\t35\t25\t10\n", f
        else if (k == 7) printf "visoki\t6\t0\t%d\n", z
        else if (k == 8) printf "Bas\t6db/oct\t%d\t%d,5\n", f, z
        else printf "woofer\t6\t%d\t%d\n", f, z
    }
}' > "$work/in.txt"

now() { date +%s.%N; }

start=$(now)
awk '{ print }' "$work/in.txt" > "$work/baseline.txt"
base=$(awk -v a="$start" -v b="$(now)" 'BEGIN { print b - a }')

start=$(now)
status=0
"$calc" --batch < "$work/in.txt" > "$work/out.txt" || status=$?
took=$(awk -v a="$start" -v b="$(now)" 'BEGIN { print b - a }')

got=$(wc -l < "$work/out.txt")
[ "$got" -eq "$lines" ] || { echo "bench-batch: $got output lines for $lines requests" >&2; exit 1; }
[ "$status" -eq 2 ] || { echo "bench-batch: exit status $status, expected 2 (malformed lines)" >&2; exit 1; }

awk -v n="$lines" -v t="$took" -v b="$base" 'BEGIN {
    printf "requests:            %d\n", n
    printf "kordax-calc --batch: %.3f s, %.0f lines/s\n", t, n / t
    printf "awk copy (baseline): %.3f s, %.0f lines/s\n", b, n / b
    printf "time ratio kordax-calc / awk: %.2f\n", t / b
}'
