#!/usr/bin/env bash
# Checks that every C++ file of src, tests, bench and fuzz follows the project's style
# (.clang-format). Lists the files that differ and fails; changes nothing.
# Reformat with: clang-format -i <file>...
set -euo pipefail
cd "$(dirname "$0")/.."
if ! command -v clang-format >/dev/null; then
  echo "check-format: clang-format is not installed (scripts/install-deps.sh installs it)" >&2
  exit 1
fi
mapfile -d '' files < <(find src tests bench fuzz -type f \( -name '*.cpp' -o -name '*.h' \) -print0 | sort -z)
# One run over all files; every violation is reported as "file:line:col: error: ...".
report=$(clang-format --dry-run --Werror "${files[@]}" 2>&1) && status=0 || status=$?
if [ "$status" -ne 0 ]; then
  mapfile -t bad < <(grep -oE '^[^:]+:[0-9]+:[0-9]+: error' <<<"$report" | cut -d: -f1 | sort -u)
  if [ ${#bad[@]} -eq 0 ]; then
    echo "$report" >&2 # clang-format itself failed
    exit "$status"
  fi
  echo "check-format: ${#bad[@]} of ${#files[@]} files are not formatted (clang-format -i <file>):" >&2
  printf '  %s\n' "${bad[@]}" >&2
  exit 1
fi
echo "check-format: ${#files[@]} files formatted"
