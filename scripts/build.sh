#!/usr/bin/env bash
# Configures and builds Web_Tagforge into ./build (program: build/bin/tagforge).
# With no argument it builds everything (program, tests, benchmarks); arguments name
# the targets to build instead, e.g. `scripts/build.sh tagforge`.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/ccache-env.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE="${BUILD_TYPE:-RelWithDebInfo}" "${ccache_launcher[@]}" >/dev/null
targets=()
for t in "$@"; do targets+=(--target "$t"); done
cmake --build build -j"$(nproc)" "${targets[@]}"
