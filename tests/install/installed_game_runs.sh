#!/usr/bin/env bash
# Installs the game into a fresh prefix without root, checks what the prefix holds (the game, its
# data, a desktop entry and an icon; no tests or tools) and runs it from another folder.
#   installed_game_runs.sh CMAKE BUILD_DIR SOURCE_DIR
set -euo pipefail
cmake=$1 build_dir=$2 source_dir=$3

prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
fail() {
    echo "FAIL: $*"
    exit 1
}

"$cmake" --install "$build_dir" --prefix "$prefix" >/dev/null || fail "cmake --install exited with $?"

[[ -x "$prefix/bin/fortfall" ]] || fail "no executable bin/fortfall"
[[ -f "$prefix/share/fortfall/assets/levels/levels.json" ]] || fail "no level list in share/fortfall/assets"
[[ ! -e "$prefix/share/fortfall/assets/art/test" ]] || fail "the tests' art was installed"
entry="$prefix/share/applications/fortfall.desktop"
for line in "[Desktop Entry]" "Type=Application" "Name=Fortfall" "Exec=fortfall" "Icon=fortfall" "Categories=Game;"; do
    grep -qxF "$line" "$entry" || fail "fortfall.desktop lacks $line"
done
grep -q "<svg" "$prefix/share/icons/hicolor/scalable/apps/fortfall.svg" || fail "no scalable icon"
stray=$(cd "$prefix" && find . -type f ! -path ./bin/fortfall ! -path './share/fortfall/assets/*' \
    ! -path ./share/applications/fortfall.desktop ! -path ./share/icons/hicolor/scalable/apps/fortfall.svg)
[[ -z "$stray" ]] || fail "installed beyond the game: $stray"

bash "$source_dir/tests/install/run_from_elsewhere.sh" "$prefix/bin/fortfall" "$source_dir" "$build_dir" \
    "$prefix/share/fortfall"
