#!/usr/bin/env bash
# Builds the engine's libFuzzer targets with clang into ./build-fuzz and runs each for a
# bounded time from its seed corpus (fuzz/corpus/<target>/, grown in
# build-fuzz/corpus/<target>/). A crash, hang, leak or failed expectation stops the run;
# the input that caused it lands in build-fuzz/findings/.
# Usage: scripts/fuzz.sh [seconds per target (default 20)] [target ...]
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-20}"
[ $# -gt 0 ] && shift
if ! command -v clang++ >/dev/null; then
  echo "fuzz.sh: clang++ is missing (scripts/install-deps.sh installs it)" >&2
  exit 1
fi
source scripts/ccache-env.sh
cmake -S . -B build-fuzz -DCMAKE_CXX_COMPILER=clang++ -DTF_FUZZ=ON \
  -DCMAKE_BUILD_TYPE=RelWithDebInfo "${ccache_launcher[@]}" >/dev/null
cmake --build build-fuzz --target tf_fuzz -j"$(nproc)" >/dev/null

targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
  for f in fuzz/fuzz_*.cpp; do targets+=("$(basename "$f" .cpp)"); done
fi
mkdir -p build-fuzz/findings
status=0
for t in "${targets[@]}"; do
  corpus="build-fuzz/corpus/$t"
  mkdir -p "$corpus"
  seeds=()
  [ -d "fuzz/corpus/$t" ] && seeds=("fuzz/corpus/$t")
  log="build-fuzz/findings/$t.log"
  if "build-fuzz/fuzz/$t" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
    -max_len=65536 -artifact_prefix="build-fuzz/findings/$t-" "$corpus" "${seeds[@]}" \
    >"$log" 2>&1; then
    echo "$t: $(grep -o 'Done [0-9]* runs' "$log" | tail -1), no finding"
  else
    echo "$t: FINDING (see $log)"
    grep -E "ERROR|expectation failed|SUMMARY|Test unit written" "$log" | head -5
    status=1
  fi
done
exit "$status"
