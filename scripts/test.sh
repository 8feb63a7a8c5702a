#!/usr/bin/env bash
# Installs what is missing, checks the code's formatting, builds and runs the whole
# test suite offscreen, then runs every fuzz target for a short while (scripts/fuzz.sh).
# The formatting check runs first but fails the run only at the end, so that one run
# shows both the format and the test results.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
format=0
bash scripts/check-format.sh || format=$?
bash scripts/build.sh
export QT_QPA_PLATFORM=offscreen QTWEBENGINE_DISABLE_SANDBOX=1
export QTWEBENGINE_CHROMIUM_FLAGS="--disable-gpu"
export XDG_RUNTIME_DIR="${XDG_RUNTIME_DIR:-$(mktemp -d)}"
chmod 700 "$XDG_RUNTIME_DIR"
(cd build && ctest --output-on-failure -j"$(nproc)" --timeout 300)
bash scripts/fuzz.sh "${FUZZ_SECONDS:-12}"
exit "$format"
