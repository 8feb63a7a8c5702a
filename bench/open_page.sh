#!/usr/bin/env bash
# Start-up benchmark of the whole process in a real window: starts an editor with a page
# named on its command line, waits until a visible window's title names the page (the
# document is shown), notes the time and the process's memory at that moment, then ends
# the editor. One line per run:
#   <ms to the title>  rss=<KiB>  anon=<KiB>  engine=<yes|no>
# (resident and anonymous memory from /proc, engine: a browser-engine library mapped).
#
#   bench/open_page.sh [-n RUNS] [-w] PAGE -- PROGRAM [ARGS...]
#     -n RUNS  runs (default 1); -w one warm-up run first, not printed
#
# Needs an X display in DISPLAY with a window manager (Xvfb and openbox will do, see the
# README) and xdotool. Every run gets the same private HOME, made on the first run, so
# settings written by the first start are there for the others; nothing of the user's
# own settings is touched. Compare editors in one call each, alternating, e.g.
#   for i in 1 2 3 4 5; do bench/open_page.sh P -- build/bin/tagforge; bench/open_page.sh P -- geany; done
# The time is taken from just before the program's start, so a whole-process timer that
# runs this script (e.g. /usr/bin/time -v) adds only the script's own start and end.
set -euo pipefail
runs=1
warmup=0
while [ $# -gt 0 ] && [ "$1" != "--" ]; do
  case "$1" in
    -n) runs=$2; shift 2 ;;
    -w) warmup=1; shift ;;
    -*) echo "unknown option $1" >&2; exit 2 ;;
    *) page=$1; shift ;;
  esac
done
[ "${1:-}" = "--" ] && shift
if [ -z "${page:-}" ] || [ $# -eq 0 ]; then
  echo "usage: $0 [-n RUNS] [-w] PAGE -- PROGRAM [ARGS...]" >&2
  exit 2
fi
[ -n "${DISPLAY:-}" ] || { echo "no DISPLAY: start Xvfb and a window manager first" >&2; exit 2; }
page=$(readlink -f "$page")
name=$(basename "$page")
pattern=$(printf '%s' "$name" | sed 's/[][\.*^$+?(){}|]/\\&/g')

# One private home per program, kept between calls in the temp folder.
key=$(printf '%s' "$1" | md5sum | cut -c1-8)
home=${TMPDIR:-/tmp}/open_page_home.$key
mkdir -p "$home/run" && chmod 700 "$home/run"

one_run() {
  local start end pid status rss anon engine
  start=$(date +%s%N)
  HOME=$home XDG_CONFIG_HOME=$home/.config XDG_DATA_HOME=$home/.local/share \
    XDG_RUNTIME_DIR=$home/run "$@" "$page" >/dev/null 2>&1 &
  pid=$!
  until xdotool search --onlyvisible --name "$pattern" >/dev/null 2>&1; do
    if ! kill -0 "$pid" 2>/dev/null; then
      echo "the program ended before showing the page" >&2
      return 1
    fi
    sleep 0.01
  done
  end=$(date +%s%N)
  status=/proc/$pid/status
  rss=$(awk '/^VmRSS:/ {print $2}' "$status" 2>/dev/null || echo ?)
  anon=$(awk '/^RssAnon:/ {print $2}' "$status" 2>/dev/null || echo ?)
  engine=no
  grep -q 'libQt6WebEngine' "/proc/$pid/maps" 2>/dev/null && engine=yes
  kill "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
  echo "$(( (end - start) / 1000000 )) rss=$rss anon=$anon engine=$engine"
}

[ "$warmup" = 1 ] && one_run "$@" >/dev/null
for ((i = 0; i < runs; i++)); do one_run "$@"; done
