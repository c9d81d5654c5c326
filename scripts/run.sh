#!/usr/bin/env bash
# Installs, builds and starts the program set.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build
if [ -x build/bin/Vuzir ]; then first=Vuzir; else first=Kelvora_turkm; fi
cd build/bin && exec "./$first"
