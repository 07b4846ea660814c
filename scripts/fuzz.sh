#!/usr/bin/env bash
# Builds the coverage-guided fuzz targets (fuzz/*_fuzz.cpp) with clang into build-fuzz/ and runs
# each for SECONDS (default 60) on its seed corpus, taken from the shipped data files and a save
# written by a headless run. Prints the executions and the result of every target; exits non-zero
# when a target crashed, keeping the input under build-fuzz/crashes/<target>/.
#
#   bash scripts/fuzz.sh [SECONDS] [TARGET...]      e.g. bash scripts/fuzz.sh 120 save_store_fuzz
#
# Inputs that reach new code stay in build-fuzz/corpus/<target>/ for the next run. To replay a
# crash with the readers' log lines, on the fuzzing stack (see below):
#   (ulimit -s 256; build-fuzz/<target> build-fuzz/crashes/<target>/crash-...)
set -euo pipefail
cd "$(dirname "$0")/.."

seconds=${1:-60}
shift || true
if ! [[ "$seconds" =~ ^[0-9]+$ ]] || [ "$seconds" -eq 0 ]; then
  echo "fuzz: SECONDS must be a whole number above 0, not '$seconds'" >&2
  exit 2
fi

bash scripts/setup.sh

build=build-fuzz
all_targets=()
for source in fuzz/*_fuzz.cpp; do all_targets+=("$(basename "$source" .cpp)"); done
targets=("$@")
[ ${#targets[@]} -gt 0 ] || targets=("${all_targets[@]}")
for target in "${targets[@]}"; do
  if [ ! -f "fuzz/$target.cpp" ]; then
    echo "fuzz: no target '$target' (known: ${all_targets[*]})" >&2
    exit 2
  fi
done

CC=clang-16 CXX=clang++-16 cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DFORTFALL_FUZZ=ON >/dev/null
cmake --build "$build" -j 6 --target fortfall "${targets[@]}"

export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy ALSOFT_DRIVERS=null
# The sanitizers name source lines in their reports through the symboliser of the same clang.
export ASAN_SYMBOLIZER_PATH=/usr/lib/llvm-16/bin/llvm-symbolizer
# Scratch files and preference folders of the targets live in memory where the machine has room.
scratch=$(mktemp -d "$([ -d /dev/shm ] && echo /dev/shm || echo "${TMPDIR:-/tmp}")/fortfall-fuzz.XXXXXX")
trap 'rm -rf "$scratch"' EXIT
export TMPDIR=$scratch

# The save seed: what a fresh game leaves after a short headless run.
save_dir=$scratch/save
mkdir -p "$save_dir"
if ! FORTFALL_DATA_DIR=$save_dir ASAN_OPTIONS=detect_leaks=0 "$build/fortfall" --headless --frames 600 \
  >"$scratch/headless.log" 2>&1; then
  echo "fuzz: the headless run for the save seed failed (the save seeds may be missing):" >&2
  tail -n 20 "$scratch/headless.log" >&2
fi
save_file=$save_dir/preferences.json

# Copies the given files into the target's seed folder, laid anew at every run.
seed_files() {
  local folder=$1
  shift
  mkdir -p "$folder"
  for file in "$@"; do [ -f "$file" ] && cp "$file" "$folder/"; done
  return 0
}

# Writes the output of a jq filter on a file as one seed, when there is something to write.
seed_jq() {
  local folder=$1 name=$2 filter=$3 file=$4
  mkdir -p "$folder"
  [ -f "$file" ] && jq -er "$filter" "$file" >"$folder/$name" 2>/dev/null || rm -f "$folder/$name"
}

make_seeds() {
  local target=$1 folder=$2
  case "$target" in
    save_store_fuzz)
      seed_jq "$folder" headless_save '.string.SaveData' "$save_file" ;;
    remote_data_fuzz)
      seed_jq "$folder" aimData '.aimData' assets/services/remote_config.json
      seed_jq "$folder" weaponData '.weaponData' assets/services/remote_config.json
      seed_jq "$folder" cachedWeaponData \
        '.string.SaveData | fromjson | .s | split("|")[] | select(startswith("cachedWeaponData&"))
         | ltrimstr("cachedWeaponData&")' "$save_file"
      seed_files "$folder" assets/levels/levels.json ;;
    remote_config_fuzz) seed_files "$folder" assets/services/remote_config.json ;;
    level_file_fuzz) seed_files "$folder" assets/levels/Level_*.json ;;
    level_list_fuzz) seed_files "$folder" assets/levels/levels.json ;;
    catalogue_fuzz) seed_files "$folder" assets/catalogues/*.json ;;
    localization_fuzz) seed_files "$folder" assets/Localizations/*.xml ;;
    fonts_fuzz) seed_files "$folder" assets/render/fonts.json ;;
    synth_preset_fuzz) seed_files "$folder" assets/sounds/presets/*.json ;;
    *) echo "fuzz: no seeds are named for $target" >&2 ;;
  esac
  if [ -z "$(ls -A "$folder")" ]; then
    echo "fuzz: $target has no seeds; it starts from an empty input" >&2
  fi
}

room_kib=16
crashed=()
summary=()
for target in "${targets[@]}"; do
  seeds=$scratch/seeds/$target
  corpus=$build/corpus/$target
  crashes=$build/crashes/$target
  log=$build/fuzz-logs/$target.log
  mkdir -p "$seeds" "$corpus" "$crashes" "$(dirname "$log")"
  make_seeds "$target" "$seeds"
  echo "fuzz: $target for ${seconds} s"
  status=0
  # The readers log every problem they meet; -close_fd_mask=3 keeps that out of the way while the
  # fuzzer's own report still reaches the log. Unbounded recursion overflows the game's 8 MiB stack
  # only some 50,000 levels deep; on a 256 KiB stack it does at 1,000 to 2,000 (XML elements, JSON
  # values), which the targets' nesting mutations reach within room_kib of the largest seed
  # (-len_control=0 gives them that room from the start). A reader that refuses input nested more
  # than a few hundred levels deep passes.
  largest=$(find "$seeds" -type f -printf '%s\n' | sort -n | tail -n 1)
  max_len=$(( ${largest:-0} + room_kib * 1024 ))
  (ulimit -s 256 && "$build/$target" -max_total_time="$seconds" -timeout=10 -max_len="$max_len" \
    -len_control=0 -close_fd_mask=3 -print_final_stats=1 -artifact_prefix="$crashes/" "$corpus" "$seeds") \
    >"$log" 2>&1 || status=$?
  runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -n 1)
  coverage=$(grep -o 'cov: [0-9]*' "$log" | tail -n 1 | cut -d' ' -f2 || true)
  if [ "$status" -ne 0 ]; then
    artifact=$(sed -n 's/.*Test unit written to //p' "$log" | tail -n 1)
    headline=$(grep -m 1 '^SUMMARY: ' "$log" || grep -m 1 -E 'ERROR: |deadly signal' "$log" || true)
    # The innermost frame in the game's own code, when the report's stack reaches one.
    frame=$(sed -n '/ERROR: \|runtime error: /,$p' "$log" | grep -E '^ *#[0-9]+ |runtime error: ' |
      grep -m 1 -oE "$PWD/(src|engine)/[^ :]+:[0-9]+" | sed "s|$PWD/||" || true)
    crashed+=("$target")
    summary+=("$target: CRASH after ${runs:-?} runs: ${headline:-exit $status}${frame:+ (game frame $frame)};
      input ${artifact:-none}; log $log")
  else
    summary+=("$target: ${runs:-?} runs, coverage ${coverage:-?}, no crash")
  fi
done

echo
echo "fuzz summary (${seconds} s per target):"
printf '  %s\n' "${summary[@]}"
if [ ${#crashed[@]} -gt 0 ]; then
  echo "fuzz: ${#crashed[@]} target(s) crashed: ${crashed[*]}" >&2
  exit 1
fi
