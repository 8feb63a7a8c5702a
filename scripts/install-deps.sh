#!/usr/bin/env bash
# Installs the Debian packages needed to build, run and test Web_Tagforge.
# Packages already present are skipped, so a prepared machine runs no apt at all.
set -euo pipefail
PACKAGES=(
  cmake g++ make ccache clang-format dpkg-dev clang libclang-rt-dev
  qt6-base-dev qt6-webengine-dev libqscintilla2-qt6-dev libtidy-dev libgl-dev libqt6svg6
  xvfb xauth xdotool imagemagick poppler-utils
)
missing=()
for p in "${PACKAGES[@]}"; do
  dpkg -s "$p" >/dev/null 2>&1 || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  SUDO=""
  [ "$(id -u)" -ne 0 ] && SUDO="sudo"
  echo "Installing: ${missing[*]}"
  $SUDO apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq "${missing[@]}" >/dev/null
fi
