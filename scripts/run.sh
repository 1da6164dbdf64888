#!/usr/bin/env bash
# Builds Kordax (installing the Debian packages it needs) and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
. scripts/deps.sh
kordax_need "${KORDAX_RUN_PACKAGES[@]}"

jobs=$(nproc)
cmake -S . -B build/release -DCMAKE_BUILD_TYPE=Release -DKORDAX_TESTS=OFF >/dev/null
cmake --build build/release -j"$jobs"
exec build/release/app/Kordax10 "$@"
