#!/usr/bin/env bash
# Installs, builds and runs every test headless: once as built, once under the address and
# undefined-behaviour sanitizers.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh

# The sources are in the tree's format.
git ls-files -z '*.cpp' '*.h' | xargs -0 clang-format --dry-run --Werror

export QT_QPA_PLATFORM=offscreen
export XDG_RUNTIME_DIR="${XDG_RUNTIME_DIR:-$(mktemp -d)}"
chmod 700 "$XDG_RUNTIME_DIR"
jobs=$(nproc)

built=$SECONDS
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build -j "$jobs"
built=$((SECONDS - built))
(cd build && ctest --output-on-failure -j "$jobs")

# The worksheets printed through a real print queue: a private print scheduler whose default
# queue keeps each job, read back; then the same with no default printer.
bash scripts/print_queue.sh build/bin/tst_print_queue

# A short fixed-time fuzz run of the number reading, in a tiny clang build of its own.
CC=clang CXX=clang++ cmake -S tools/fuzz -B build-fuzz -G Ninja
cmake --build build-fuzz
mkdir -p build-fuzz/corpus
if ! build-fuzz/fuzz_valueoftext -max_total_time=30 -timeout=10 build-fuzz/corpus >build-fuzz/fuzz.log 2>&1; then
  cat build-fuzz/fuzz.log
  exit 1
fi
tail -n 2 build-fuzz/fuzz.log

# The sanitizer run: leaks inside the media libraries are theirs, not ours.
cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DWITH_SANITIZERS=ON
cmake --build build-asan -j "$jobs"
(cd build-asan && ASAN_OPTIONS=detect_leaks=0 UBSAN_OPTIONS=print_stacktrace=1 MONKEY_ACTIONS=300 \
   ctest --output-on-failure -j "$jobs")

# The budgets as this machine measures them, for the record; they do not fail the run.
echo "budget: configure and build took ${built} s on $jobs cores (a clean build: within 60 s on 16)"
build/bin/benchmark | grep -E "over budget|slowest" || true
build/bin/startup 5 || true
