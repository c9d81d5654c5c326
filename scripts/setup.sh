#!/usr/bin/env bash
# Installs what building, running and testing the programs needs on Debian 12.
set -euo pipefail
SUDO=""
if [ "$(id -u)" != 0 ]; then SUDO="sudo"; fi
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -qq
$SUDO apt-get install -y -qq --no-install-recommends \
  cmake ninja-build g++ clang libclang-rt-14-dev clang-format \
  qt6-base-dev qt6-multimedia-dev libgl-dev \
  gstreamer1.0-plugins-base gstreamer1.0-plugins-good \
  fonts-dejavu-core fonts-liberation2 lame xvfb xauth \
  libcups2-dev cups-daemon cups-client poppler-utils openbox \
  dbus-daemon at-spi2-core python3-pyatspi >/dev/null
