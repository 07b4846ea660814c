#!/usr/bin/env bash
# Sets up, builds and runs every test headless, twice: in the normal build (build/), then in a
# build with AddressSanitizer and UndefinedBehaviorSanitizer (build-asan/), where a memory fault,
# a leak or undefined behaviour fails the test that meets it.
set -euo pipefail
cd "$(dirname "$0")/.."
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy ALSOFT_DRIVERS=null

# Runs a step and says how long it took (ctest reports its own total last).
phase() {
    local started=$SECONDS
    "$@"
    echo "test.sh: $* took $((SECONDS - started)) s"
}

phase bash scripts/build.sh
phase ctest --test-dir build --output-on-failure -j "$(nproc)"
phase bash scripts/build.sh build-asan -DFORTFALL_SANITIZE=ON
ctest --test-dir build-asan --output-on-failure -j "$(nproc)"
