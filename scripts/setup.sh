#!/usr/bin/env bash
# Installs the Debian packages Fortfall builds and runs with. Safe to run again:
# packages already present are skipped, so a set-up machine needs no network.
set -euo pipefail

packages=(
  build-essential cmake pkg-config
  libgtest-dev libgmock-dev libbenchmark-dev
  libbox2d-dev
  libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev
  libopenal-dev
  libpolyclipping-dev
  nlohmann-json3-dev libpugixml-dev
  fonts-noto-core fonts-noto-cjk
  python3 xvfb xdotool imagemagick  # the windowed smoke test: its runner, display, input, screenshots
  # scripts/fuzz.sh: clang 16 (the first to build the game: parenthesised aggregate initialisation in
  # the routines' waits), libFuzzer and the sanitizer runtimes, the symboliser for their reports, and
  # jq to pick the seeds out of a save.
  clang-16 libclang-rt-16-dev llvm-16 jq
)

missing=()
for package in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$package")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  echo "setup: every package is present"
  exit 0
fi

echo "setup: installing ${missing[*]}"
sudo_cmd=()
if [ "$(id -u)" -ne 0 ]; then
  sudo_cmd=(sudo)
fi
export DEBIAN_FRONTEND=noninteractive
"${sudo_cmd[@]}" apt-get update -qq || echo "setup: apt-get update failed; trying the cached package lists"
"${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
