#!/usr/bin/env bash
# Takes the README's screenshots under Xvfb with a window manager, so they can be
# refreshed after the user interface changes: the main window with a coloured page and
# the Tag Manager, and the Table tool. Writes docs/screenshots/*.png.
# Needs: xvfb xdotool imagemagick openbox (scripts/install-deps.sh installs them).
set -euo pipefail
cd "$(dirname "$0")/.."
program=${1:-build/bin/tagforge}
page="$PWD/data/samples/Price list.html"
out=docs/screenshots
mkdir -p "$out"

shot() { # name, keys...
  local name=$1; shift
  local home; home=$(mktemp -d)
  mkdir -p "$home/run"; chmod 700 "$home/run"
  local disp=:$((60 + RANDOM % 200))
  Xvfb "$disp" -screen 0 1280x800x24 >/dev/null 2>&1 &
  local xpid=$!
  sleep 1
  DISPLAY=$disp openbox >/dev/null 2>&1 &
  local wmpid=$!
  sleep 0.5
  HOME=$home XDG_CONFIG_HOME=$home/.config XDG_DATA_HOME=$home/.local/share \
    XDG_RUNTIME_DIR=$home/run DISPLAY=$disp QTWEBENGINE_DISABLE_SANDBOX=1 \
    "$program" "$page" >"$home/log" 2>&1 &
  local apid=$!
  sleep 6
  DISPLAY=$disp xdotool key super+Up 2>/dev/null || true
  for k in "$@"; do
    DISPLAY=$disp xdotool key --delay 100 "$k"
    sleep 1.5
  done
  DISPLAY=$disp import -window root "$out/$name.png"
  kill $apid 2>/dev/null || true
  sleep 0.5
  kill -9 $apid 2>/dev/null || true
  kill $wmpid $xpid 2>/dev/null || true
  rm -rf "$home"
  echo "$out/$name.png"
}

shot main-window
shot table-tool ctrl+End ctrl+t
