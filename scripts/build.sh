#!/usr/bin/env bash
# Configures and builds everything (game, tools, tests, benchmarks) into build/, or into the folder
# given first, configured with the CMake options that follow it:
#   bash scripts/build.sh build-asan -DFORTFALL_SANITIZE=ON
set -euo pipefail
cd "$(dirname "$0")/.."
build_dir=${1:-build}
shift $(($# > 0 ? 1 : 0))
bash scripts/setup.sh
cmake -S . -B "$build_dir" -DCMAKE_BUILD_TYPE=${BUILD_TYPE:-RelWithDebInfo} "$@" >/dev/null
cmake --build "$build_dir" -j "$(nproc)"
