#!/usr/bin/env bash
# Starts the game headless from a fresh working folder, as a player would, and checks that it read
# its data from EXPECTED_ROOT without complaint, wrote the screenshot and the sound it was asked for
# into that working folder, and wrote nothing into the source tree.
#   run_from_elsewhere.sh GAME SOURCE_DIR BUILD_DIR EXPECTED_ROOT
set -euo pipefail
game=$1 source_dir=$2 build_dir=$3 expected_root=$4

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
mkdir "$scratch/work" "$scratch/data"
touch "$scratch/started"
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy ALSOFT_DRIVERS=null FORTFALL_DATA_DIR="$scratch/data"

fail() {
    echo "FAIL: $*"
    sed 's/^/  log: /' "$scratch/log"
    exit 1
}

cd "$scratch/work"
"$game" --headless --frames 30 --screenshot shot.png >"$scratch/log" 2>&1 || fail "the game exited with $?"
"$game" --wav Rocket_Explosion boom.wav >>"$scratch/log" 2>&1 || fail "the sound writer exited with $?"

[[ -s shot.png ]] || fail "no shot.png in the working folder"
[[ -s boom.wav ]] || fail "no boom.wav in the working folder"
grep -qF -e "Data files from $expected_root" -e "Data files from $(realpath "$expected_root")" "$scratch/log" ||
    fail "the data was not read from $expected_root"
if grep -iE '\[error\]|not found|could not|cannot' "$scratch/log"; then fail "the log reports missing data"; fi

written=$(find "$source_dir" \( -path "$source_dir/.git" -o -path "$source_dir/build*" -o -path "$build_dir" \) \
    -prune -o -newer "$scratch/started" -print)
[[ -z "$written" ]] || fail "files appeared in the source tree: $written"
echo "the game ran from $scratch/work with its data from $expected_root"
