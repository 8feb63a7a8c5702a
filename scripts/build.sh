#!/usr/bin/env bash
# Configures and builds Web_Tagforge into ./build (program: build/bin/tagforge).
# With no argument it builds everything (program, tests, benchmarks); arguments name
# the targets to build instead, e.g. `scripts/build.sh tagforge`.
set -euo pipefail
cd "$(dirname "$0")/.."
launcher=()
if command -v ccache >/dev/null; then
  launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
  # ccache refuses every compile that uses the precompiled header unless it may ignore
  # the header's macros and time stamps; the header itself is built just before its
  # users, so its fresh time stamp must not count either. Paths below the checkout and
  # the build folder are hashed relative to it, so another clone hits the same entries.
  export CCACHE_SLOPPINESS="${CCACHE_SLOPPINESS:-pch_defines,time_macros,include_file_mtime,include_file_ctime}"
  export CCACHE_BASEDIR="${CCACHE_BASEDIR:-$PWD}"
  export CCACHE_NOHASHDIR="${CCACHE_NOHASHDIR:-1}"
  # A precompiled header is known by its checksum file (CMakeLists.txt, tf_pch_checksum),
  # not by its bytes, which differ each time it is built.
  export CCACHE_PCH_EXTSUM="${CCACHE_PCH_EXTSUM:-1}"
fi
cmake -S . -B build -DCMAKE_BUILD_TYPE="${BUILD_TYPE:-RelWithDebInfo}" "${launcher[@]}" >/dev/null
targets=()
for t in "$@"; do targets+=(--target "$t"); done
cmake --build build -j"$(nproc)" "${targets[@]}"
